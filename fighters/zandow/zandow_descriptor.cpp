#include "fighters/fighter_descriptor.h"
#include "fighters/zandow/zandow.h"

namespace zandow {
namespace {

// The landing strike 310 and the falling strike 409 have no input row: the runs enter every
// other attack built so far.
constexpr std::int16_t kLandingStrike = 310;
constexpr std::int16_t kFallingStrike = 409;

std::vector<ActionIdRange> ScriptedActions() {
    std::vector<ActionIdRange> ranges;
    for (const auto& group : {NormalAttackActions(), RingAttackActions(), NormalShotActions(),
                              NormalVolleyActions(), DashAttackActions()}) {
        for (const Zandow::Entry& entry : group) {
            if (entry.first == kLandingStrike || entry.first == kFallingStrike) continue;
            ranges.push_back({entry.first, entry.last});
        }
    }
    return ranges;
}

}  // namespace

const FighterDescriptor& Descriptor() {
    static const FighterDescriptor descriptor{Zandow::kCharacterId, "zandow", &Zandow::Create,
                                              "zandow_runs.txt", &ScriptedActions};
    return descriptor;
}

}  // namespace zandow
