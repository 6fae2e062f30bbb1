#pragma once

#include <algorithm>
#include <vector>

#include "fighters/kestal/kestal.h"
#include "support/fighter_test_bench.h"

// Two Kestals on the shared fighter test bench: the fighter at x 480 facing right, the
// opponent at 800 facing left, both standing with full spirit.
class KestalFixture : public FighterTestBench<Kestal> {
  protected:
    KestalFixture() : FighterTestBench<Kestal>(Kestal::kCharacterId, "kestal") {}

    // The effective level of skill card 100 + `index` (0: the card is not held).
    void SetLevel(int index, int level) {
        fighter->skillLevels[static_cast<std::size_t>(index)] =
            static_cast<std::uint8_t>(level == 0 ? kSkillNotHeld : level);
        fighter->effectiveSkillLevels[static_cast<std::size_t>(index)] =
            static_cast<std::uint8_t>(level);
    }

    // What one action did from its start until it ended (the opponent far away, no button
    // held, so holds let go at once): the objects it made with the part and frame it stood
    // on as it made each, the parts it played in order, the spirit spent and card gauge won.
    struct MadeObject {
        TracedObject object;
        std::int16_t part;
        std::int16_t frame;
    };
    struct ActionRun {
        std::vector<MadeObject> made;
        std::vector<std::int16_t> parts;
        std::int32_t spent = 0;
        std::int32_t gauge = 0;
        int frames = 0;
    };
    ActionRun RunAction(std::int16_t action, bool air = false, int limit = 400) {
        opponent->x = 1200.0f;
        if (air) fighter->y = 300.0f;
        fighter->SetAction(action);
        ActionRun run;
        run.parts.push_back(fighter->part);
        StartTrace();
        while (fighter->action == action && run.frames < limit) {
            const std::int32_t spirit = fighter->spirit;
            const std::int32_t gauge = fighter->cardGauge;
            RunFrame();
            // Spirit that recovers or gauge that drains meanwhile is not the action's.
            run.spent += std::max(0, spirit - fighter->spirit);
            run.gauge += std::max(0, fighter->cardGauge - gauge);
            ++run.frames;
            const TracedFrame& frame = Trace(0).back();
            for (const TracedObject& o : frame.created) {
                if (o.byAction) run.made.push_back({o, frame.part, frame.frame});
            }
            if (fighter->action == action && fighter->part != run.parts.back()) {
                run.parts.push_back(fighter->part);
            }
        }
        return run;
    }
    static std::vector<MadeObject> Only(const std::vector<MadeObject>& made, std::int16_t id) {
        std::vector<MadeObject> found;
        for (const MadeObject& m : made) {
            if (m.object.action == id) found.push_back(m);
        }
        return found;
    }
};
