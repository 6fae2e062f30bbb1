// Vossel's hovering sun 613: declared as part 1 begins, then a sun 863 set over the fighter's
// hand that drifts out before it and stays there, hurting seven times at most.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "fighters/vossel/vossel_attack_steps.h"
#include "fighters/vossel/vossel_ids.h"

namespace {
namespace vossel_spells_hover_local {

using namespace vossel;

void EnterHover(Vossel& t) {
    t.hitResult = 0;
    t.StopMotion();
}

void UpdateHover(Vossel& t) {
    if (t.FollowFloor()) return;
    fighter_kit::ShowSpellBackdrop(t, kSpellBackdrop);
    if (fighter_kit::StepEndsSpell(t)) return;
    if (PartStarted(t, 1)) {
        fighter_kit::DeclareSpell(t, {3.0f, 120.0f}, fighter_kit::DeclareOrder::kFreezeFirst);
    }
    if (FrameStarted(t, 2, 0)) {
        SpawnAhead(t, kObjectHoveringSun, 20.0f, 136.0f, {0.0f, 10.0f, 0.0f});
        ShakeCamera(5.0f);
    }
}

constexpr Vossel::Entry kVosselSpellsHover[] = {
    {613, 613, EnterHover, UpdateHover},
};

}  // namespace vossel_spells_hover_local
using namespace vossel_spells_hover_local;
}  // namespace

namespace vossel {

std::span<const Vossel::Entry> SpellHoverActions() {
    return kVosselSpellsHover;
}

}  // namespace vossel
