#include "fighters/fighter_descriptor.h"
#include "fighters/zandow/zandow.h"

namespace zandow {
namespace {

// The landing strike 310 has no input row: the runs enter every other attack built so far.
constexpr std::int16_t kLandingStrike = 310;

std::vector<ActionIdRange> ScriptedActions() {
    std::vector<ActionIdRange> ranges;
    for (const Zandow::Entry& entry : NormalAttackActions()) {
        if (entry.first == kLandingStrike) continue;
        ranges.push_back({entry.first, entry.last});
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
