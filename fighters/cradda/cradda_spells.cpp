// Cradda's spell cards built so far: 600, the geyser, a column of water at its hand that
// throws rings of drops while it holds.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/cradda/cradda_action_steps.h"
#include "fighters/cradda/cradda_ids.h"

namespace {
namespace cradda_spells_local {

using namespace cradda;

constexpr std::int16_t kObjectGeyser = 850;
constexpr std::int32_t kEffectGeyserFlash = 3;
constexpr int kSoundGeyser = 100;

void EnterGeyser(Cradda& t) {
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.hitResult = 0;
    t.StopMotion();
}

void UpdateGeyser(Cradda& t) {
    if (t.FollowFloor()) return;
    fighter_kit::ShowSpellBackdrop(t, kSpellBackdrop);
    // Parts 3 and 4 are held for 60 and 40 ticks by these two tests, made before the step;
    // returning at once leaves the new part's start to the next update.
    if (t.part == 3 && t.partTicks >= 60) {
        t.NextPart();
        return;
    }
    if (t.part == 4 && t.partTicks >= 40) {
        t.NextPart();
        return;
    }
    if (fighter_kit::StepEndsSpell(t)) return;
    // The start tests come after StepEndsSpell, so they read the part and frame as the step leaves
    // them, and none of them runs once the spell has ended.
    if (PartStarted(t, 1)) fighter_kit::DeclareAtHand(t);
    if (FrameStarted(t, 2, 1)) {
        fighter_kit::Spawn(t, kObjectGeyser, HandX(t), HandY(t), kLayerFront, {0.0f, 0.0f, 3.0f});
        fighter_kit::Effect(t, kEffectGeyserFlash, HandX(t), HandY(t));
    }
    if (PartStarted(t, 3)) {
        t.PlayCharacterSound(kSoundGeyser);
        // This column stands at the fighter's own x, at hand height, and starts in part 0, where
        // the earlier spawn used HandX and part 3.
        fighter_kit::Spawn(t, kObjectGeyser, t.x, HandY(t), kLayerFront, {0.0f, 0.0f, 0.0f});
    }
}

constexpr Cradda::Entry kCraddaSpells[] = {
    {600, 600, EnterGeyser, UpdateGeyser},
};

}  // namespace cradda_spells_local
using namespace cradda_spells_local;
}  // namespace

namespace cradda {

std::span<const Cradda::Entry> SpellActions() {
    return kCraddaSpells;
}

}  // namespace cradda
