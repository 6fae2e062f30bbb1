#pragma once

#include <vector>

#include "fighters/dovrak/dovrak.h"
#include "support/fighter_test_bench.h"

// Two Dovraks on the shared fighter test bench: the fighter at x 480 facing right, the
// opponent at 800 facing left, both standing with full spirit.
class DovrakFixture : public FighterTestBench<Dovrak> {
  protected:
    DovrakFixture() : FighterTestBench<Dovrak>(Dovrak::kCharacterId, "dovrak") {}

    // Plays skill `action` from fresh fighters with card 100 + `card` at `level` (set again
    // every frame, as the frame copies the levels afresh), the B button held throughout when
    // `held`, until it ends (at most 200 frames); the objects `id` its frames made.
    std::vector<TracedObject> PlaySkill(std::int16_t action, int card, int level, std::int16_t id,
                                        bool held = false) {
        Reset();
        fighter->effectiveSkillLevels[card] = static_cast<std::uint8_t>(level);
        StartTrace();
        fighter->SetAction(action);
        std::vector<TracedObject> made;
        for (int frame = 0; frame < 200 && fighter->action == action; ++frame) {
            fighter->effectiveSkillLevels[card] = static_cast<std::uint8_t>(level);
            fighter->heldCounts[kButtonB] = held ? 10 : 0;
            RunFrame();
            for (const TracedObject& o : Trace(0).back().created) {
                if (o.action == id && o.byAction) made.push_back(o);
            }
        }
        return made;
    }
};
