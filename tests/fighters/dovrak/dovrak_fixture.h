#pragma once

#include <vector>

#include "fighters/dovrak/dovrak.h"
#include "support/fighter_test_bench.h"

// Two Dovraks on the shared fighter test bench: the fighter at x 480 facing right, the
// opponent at 800 facing left, both standing with full spirit.
class DovrakFixture : public FighterTestBench<Dovrak> {
  protected:
    DovrakFixture() : FighterTestBench<Dovrak>(Dovrak::kCharacterId, "dovrak") {}

    // The objects `id` that skill `action` made, played to its end (the opponent far away,
    // at most 200 frames) from fresh fighters holding card 100 + `card` at `level`, the B
    // button held throughout when `held`.
    std::vector<MadeObject> PlaySkill(std::int16_t action, int card, int level, std::int16_t id,
                                      bool held = false) {
        Reset();
        SetLevel(card, level);
        return RunAction(action, {.button = kButtonB, .held = held, .limit = 200}).Only(id);
    }
};
