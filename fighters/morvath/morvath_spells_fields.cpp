// Morvath's spell 610: a healing field spread on the floor that follows the fighter.
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_attack_steps.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_spell_steps.h"

namespace {
namespace morvath_spells_fields_local {

using namespace morvath;
using fighter_kit::HoldReached;
using fighter_kit::StepEndsSpell;

constexpr int kSoundField = 58;

void EnterHealingField(Morvath& t) {
    t.hitResult = 1;
    t.StopMotion();
}

void UpdateHealingField(Morvath& t) {
    if (!OpenSpellFrame(t, true)) return;
    if (HoldReached(t, 1, 48)) return;
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 2)) Declare(t, 13.0f, 86.0f);
    if (PartStarted(t, 1)) {
        // At the floor line whatever the fighter's height.
        fighter_kit::Spawn(t, kObjectHealingField, t.x, 0.0f, kLayerBack, {0.0f, 0.0f, 0.0f});
        t.PlayCharacterSound(kSoundField);
    }
}

constexpr Morvath::Entry kMorvathFieldSpells[] = {
    {610, 610, EnterHealingField, UpdateHealingField},
};

}  // namespace morvath_spells_fields_local
}  // namespace

namespace morvath {

std::span<const Morvath::Entry> FieldSpellActions() {
    return morvath_spells_fields_local::kMorvathFieldSpells;
}

}  // namespace morvath
