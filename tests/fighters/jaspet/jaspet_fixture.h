#pragma once

#include <vector>

#include "fighters/jaspet/jaspet.h"
#include "fighters/jaspet/jaspet_ids.h"
#include "support/fighter_test_bench.h"

// Two Jaspets on the shared fighter test bench: the fighter at x 480 facing right, the
// opponent at 800 facing left, both standing with full spirit.
class JaspetFixture : public FighterTestBench<Jaspet> {
  protected:
    JaspetFixture() : FighterTestBench<Jaspet>(Jaspet::kCharacterId, "jaspet") {}

    // The effective level of skill card index `index` (0: the card is not held).
    void SetLevel(int index, int level) {
        fighter->skillLevels[static_cast<std::size_t>(index)] =
            static_cast<std::uint8_t>(level == 0 ? kSkillNotHeld : level);
        fighter->effectiveSkillLevels[static_cast<std::size_t>(index)] =
            static_cast<std::uint8_t>(level);
    }

    // What a shooting attack did when run to its end (the opponent far away): the objects
    // `id` its action made, the spirit it spent and the action it ended in.
    struct ShotOutcome {
        std::vector<TracedObject> made;
        std::int32_t spent = 0;
        std::int16_t ending = 0;
    };
    ShotOutcome RunShot(std::int16_t action, std::int16_t id, int button, bool held, bool air) {
        opponent->x = 1200.0f;
        if (air) fighter->y = 300.0f;
        fighter->SetAction(action);
        const std::int32_t spirit = fighter->spirit;
        ShotOutcome out;
        StartTrace();
        for (int i = 0; i < 200 && fighter->action == action; ++i) {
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
