#pragma once

#include <vector>

#include "fighters/halmet/halmet.h"
#include "fighters/halmet/halmet_ids.h"
#include "support/fighter_test_bench.h"

// Two Halmets on the shared fighter test bench: the fighter at x 480 facing right, the
// opponent at 800 facing left, both standing with full spirit.
class HalmetFixture : public FighterTestBench<Halmet> {
  protected:
    HalmetFixture() : FighterTestBench<Halmet>(Halmet::kCharacterId, "halmet") {}

    // The effective level of skill card index `index` (0: the card is not held).
    void SetLevel(int index, int level) {
        fighter->skillLevels[static_cast<std::size_t>(index)] =
            static_cast<std::uint8_t>(level == 0 ? kSkillNotHeld : level);
        fighter->effectiveSkillLevels[static_cast<std::size_t>(index)] =
            static_cast<std::uint8_t>(level);
    }

    // The objects `id` the fighter's own action made while `action` ran (the opponent far
    // away, `button` held throughout when `held`), with the spirit it spent.
    struct Outcome {
        std::vector<TracedObject> made;
        std::int32_t spent = 0;
        std::int16_t ending = 0;
    };
    Outcome RunAttack(std::int16_t action, std::int16_t id, int button, bool held, bool air) {
        opponent->x = 1200.0f;
        if (air) fighter->y = 300.0f;
        fighter->SetAction(action);
        const std::int32_t spirit = fighter->spirit;
        Outcome out;
        StartTrace();
        for (int i = 0; i < 300 && fighter->action == action; ++i) {
            fighter->heldCounts[button] = held ? i + 1 : 0;
            RunFrame();
        }
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& o : frame.created) {
                if (o.action == id && o.byAction) out.made.push_back(o);
            }
        }
        out.spent = spirit - fighter->spirit;
        out.ending = fighter->action;
        return out;
    }
};
