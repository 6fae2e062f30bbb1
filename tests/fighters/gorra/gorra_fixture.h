#pragma once

#include <vector>

#include "fighters/gorra/gorra.h"
#include "support/fighter_test_bench.h"

// Two Gorras on the shared fighter test bench: the fighter at x 480 facing right, the
// opponent at 800 facing left, both standing with full spirit.
class GorraFixture : public FighterTestBench<Gorra> {
  protected:
    GorraFixture() : FighterTestBench<Gorra>(Gorra::kCharacterId, "gorra") {}

    // The effective level of skill card 100 + `index` (0: the card is not held).
    void SetLevel(int index, int level) {
        fighter->skillLevels[static_cast<std::size_t>(index)] =
            static_cast<std::uint8_t>(level == 0 ? kSkillNotHeld : level);
        fighter->effectiveSkillLevels[static_cast<std::size_t>(index)] =
            static_cast<std::uint8_t>(level);
    }

    // Frames run until the fighter leaves `action` (at most `limit`), `held` kept held
    // (-1: none); the objects the fighter made meanwhile, with the part it stood in.
    struct Made {
        TracedObject object;
        std::int16_t part;
    };
    std::vector<Made> RunWhileIn(std::int16_t action, int held = -1, int limit = 300) {
        std::vector<Made> made;
        StartTrace();
        for (int frame = 0; frame < limit && fighter->action == action; ++frame) {
            if (held >= 0) fighter->heldCounts[held] = 5;
            RunFrame();
            const TracedFrame& traced = Trace(0).back();
            for (const TracedObject& o : traced.created) {
                if (o.byAction) made.push_back({o, traced.part});
            }
        }
        return made;
    }
    static int Count(const std::vector<Made>& made, std::int16_t id) {
        int count = 0;
        for (const Made& m : made) count += m.object.action == id ? 1 : 0;
        return count;
    }
};
