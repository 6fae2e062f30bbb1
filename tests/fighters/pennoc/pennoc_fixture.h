#pragma once

#include <vector>

#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_object.h"
#include "support/fighter_test_bench.h"

// Two Pennocs on the shared fighter test bench: the fighter at x 480 facing right, the
// opponent at 800 facing left, both standing with full spirit.
class PennocFixture : public FighterTestBench<Pennoc> {
  protected:
    PennocFixture() : FighterTestBench<Pennoc>(Pennoc::kCharacterId, "pennoc") {}

    // The fighter's live objects `id` in the part `part` (any part for -1).
    std::vector<PennocObject*> Units(std::int16_t id, std::int16_t part = -1) {
        std::vector<PennocObject*> found;
        for (CharacterObject* object : Objects(*fighter, id)) {
            auto* unit = static_cast<PennocObject*>(object);
            if (part < 0 || unit->part == part) found.push_back(unit);
        }
        return found;
    }

    // An object of the fighter made as its attacks make them, with three parameters.
    PennocObject* Make(std::int16_t id, float x, float y, float p0, float p1, float p2) {
        const float params[3] = {p0, p1, p2};
        return static_cast<PennocObject*>(
            fighter->CreateObject(id, x, y, fighter->facing, pennoc::kLayerFront, params, 3));
    }
};
