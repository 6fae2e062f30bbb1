#include "fighters/fighter_descriptor.h"
#include "fighters/qolbey/qolbey.h"

namespace qolbey {
namespace {

// The dive 310 has no input row: the runs enter every other attack built so far.
constexpr std::int16_t kDive = 310;

std::vector<ActionIdRange> ScriptedActions() {
    std::vector<ActionIdRange> ranges;
    for (const Qolbey::Entry& entry : NormalAttackActions()) {
        if (entry.first == kDive) continue;
        ranges.push_back({entry.first, entry.last});
    }
    return ranges;
}

}  // namespace

const FighterDescriptor& Descriptor() {
    static const FighterDescriptor descriptor{Qolbey::kCharacterId, "qolbey", &Qolbey::Create,
                                              "qolbey_runs.txt", &ScriptedActions};
    return descriptor;
}

}  // namespace qolbey
