/*
 * Checks ids and frame data against fixed lists. Both reaction tests accept 0 or an id inside one
 * of their ranges, and the grounded test adds the air ranges to its own.
 */
#include "tools/databuild/attack_hit_rules.h"

#include <algorithm>
#include <initializer_list>

namespace {

struct IdRange {
    int first, last;
};

// Both ends count, so {145, 145} is the single id 145.
bool InRanges(int id, std::initializer_list<IdRange> ranges) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [id](const IdRange& r) { return id >= r.first && id <= r.last; });
}

// The common air and knock-down reactions the battle's common actions play out.
constexpr std::initializer_list<IdRange> kAirReactions = {
    {70, 78}, {88, 89}, {145, 145}, {149, 149}};

}  // namespace

bool IsAttackFrame(const CharacterPatternWriter::Frame& frame) {
    return !frame.attackBoxes.empty() || frame.attackFlags != 0 || frame.damage != 0;
}

// So 67, 140 and 145 pass, while 68 and 141 do not.
bool IsGroundHitReaction(int action) {
    return action == 0 || InRanges(action, {{50, 67}, {140, 140}, {143, 144}}) ||
           InRanges(action, kAirReactions);
}

bool IsAirHitReaction(int action) {
    return action == 0 || InRanges(action, kAirReactions);
}

bool IsHitBurst(int effect) {
    return effect >= 1 && effect <= 8;
}
