#pragma once

#include <vector>

#include "fighters/pirrel/pirrel.h"
#include "fighters/pirrel/pirrel_ids.h"
#include "support/fighter_test_bench.h"

// Two Pirrels on the shared fighter test bench: the fighter at x 480 facing right, the
// opponent at 800 facing left, both standing with full spirit.
class PirrelFixture : public FighterTestBench<Pirrel> {
  protected:
    PirrelFixture() : FighterTestBench<Pirrel>(Pirrel::kCharacterId, "pirrel") {}

    // The fighter's live objects `id`, as its own class.
    std::vector<PirrelObject*> Live(std::int16_t id) {
        std::vector<PirrelObject*> found;
        for (CharacterObject* o : Objects(*fighter, id)) {
            found.push_back(static_cast<PirrelObject*>(o));
        }
        return found;
    }
};
