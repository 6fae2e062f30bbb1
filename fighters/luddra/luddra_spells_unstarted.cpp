// The entries 613 and 615: set-ups of two spell actions that nothing of Luddra's starts and
// that have no program of their own (their frames are the common ones).
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/luddra/luddra.h"

namespace {
namespace spells_unstarted_local {

void EnterHeldSpell(Luddra& t) {
    t.hitResult = 0;
    t.holdFlag() = 1;
}

void EnterStillSpell(Luddra& t) {
    t.hitResult = 1;
    t.StopMotion();
    t.actionCounters[3] = 0;
    t.actionCounters[4] = 0;
    t.actionCounter() = 0;
    t.actionTimer() = 0;
    t.holdFlag() = 1;
}

constexpr Luddra::Entry kUnstartedSpellEntries[] = {
    {613, 613, EnterHeldSpell, nullptr},
    {615, 615, EnterStillSpell, nullptr},
};

}  // namespace spells_unstarted_local
}  // namespace

namespace luddra {

std::span<const Luddra::Entry> UnstartedSpellActions() {
    return spells_unstarted_local::kUnstartedSpellEntries;
}

}  // namespace luddra
