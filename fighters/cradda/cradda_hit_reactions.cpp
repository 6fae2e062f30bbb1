// Cradda's airborne hit reactions 71-75, 77 and 88: the common programs, and a new trap
// condition drawn whenever one of them brings the fighter down on the floor or (74, 75)
// against a wall.
#include "fighters/cradda/cradda.h"

namespace {
namespace cradda_hit_reactions_local {

using namespace cradda;

// The common programs leave these reactions only where the flight ends.
void UpdateReaction(Cradda& t) {
    const std::int16_t before = t.action;
    t.UpdateCommonAction();
    if (t.action != before) RerollTrap(t);
}

constexpr Cradda::Entry kHitReactionEntries[] = {
    {71, 75, nullptr, UpdateReaction},
    {77, 77, nullptr, UpdateReaction},
    {88, 88, nullptr, UpdateReaction},
};

}  // namespace cradda_hit_reactions_local
using namespace cradda_hit_reactions_local;
}  // namespace

namespace cradda {

std::span<const Cradda::Entry> HitReactionActions() {
    return kHitReactionEntries;
}

}  // namespace cradda
