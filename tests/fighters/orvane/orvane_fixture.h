#pragma once

#include <algorithm>
#include <vector>

#include "fighters/orvane/orvane.h"
#include "support/fighter_test_bench.h"

// Two Orvanes on the shared fighter test bench: the fighter at x 480 facing right, the
// opponent at 800 facing left, both standing with full spirit.
class OrvaneFixture : public FighterTestBench<Orvane> {
  protected:
    OrvaneFixture() : FighterTestBench<Orvane>(Orvane::kCharacterId, "orvane") {}

    // The effective level of skill card index `index` (card 100 + index; 0: not held).
    void SetLevel(int index, int level) {
        fighter->skillLevels[static_cast<std::size_t>(index)] =
            static_cast<std::uint8_t>(level == 0 ? kSkillNotHeld : level);
        fighter->effectiveSkillLevels[static_cast<std::size_t>(index)] =
            static_cast<std::uint8_t>(level);
    }

    // What the fighter's own action made while `action` ran to its end (the opponent far
    // away, `button` held throughout when `held`, started 300 up when `air`).
    struct Outcome {
        std::vector<TracedObject> made;  // by the action itself, in order
        std::vector<int> madeAt;         // the frame of each (1 = the first frame run)
        std::vector<float> fighterX;     // the fighter's x at the end of that frame
        std::int32_t spent = 0;          // the most spirit paid at any frame
        std::int16_t gauge = 0;
        int frames = 0;
    };
    Outcome RunSkill(std::int16_t action, int button, bool held, bool air) {
        opponent->x = 1200.0f;
        if (air) fighter->y = 300.0f;
        fighter->SetAction(action);
        const std::int32_t spirit = fighter->spirit;
        const std::int16_t gauge = fighter->cardGauge;
        Outcome out;
        StartTrace();
        std::int32_t lowest = spirit;  // spirit regains after its delay
        for (int i = 0; i < 400 && fighter->action == action; ++i) {
            fighter->heldCounts[button] = held ? i + 1 : 0;
            RunFrame();
            ++out.frames;
            lowest = std::min<std::int32_t>(lowest, fighter->spirit);
        }
        const auto& trace = Trace(0);
        for (std::size_t i = 0; i < trace.size(); ++i) {
            for (const TracedObject& o : trace[i].created) {
                if (!o.byAction) continue;
                out.made.push_back(o);
                out.madeAt.push_back(static_cast<int>(i) + 1);
                out.fighterX.push_back(trace[i].x);
            }
        }
        out.spent = spirit - lowest;
        out.gauge = static_cast<std::int16_t>(fighter->cardGauge - gauge);
        return out;
    }
};
