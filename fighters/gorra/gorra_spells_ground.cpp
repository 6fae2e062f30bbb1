// The ground spells that declare and release one object: the slow wave 600.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_ids.h"
#include "fighters/gorra/gorra_spell_steps.h"

namespace {

using namespace fighter_kit;
using namespace gorra;

constexpr int kOwnSoundSlowWave = 9;
constexpr std::int32_t kSlowWaveHold = 60;

void EnterSpell(Gorra& t) {
    EnterSpellFrame(t);
}

// 600: the wave 850 from 80 ahead; part 1 holds at most 60 ticks.
void UpdateSlowWaveSpell(Gorra& t) {
    if (!GroundSpellGoesOn(t)) return;
    if (HoldExceeded(t, 1, kSlowWaveHold)) return;
    if (StepEndsSpell(t)) return;
    DeclareAt(t, 3, 44.0f, 138.0f);
    if (FrameStarted(t, 0, 6)) {
        SpawnAt(t, kObjectSlowWave, 80.0f, 0.0f, {});
        t.PlayCharacterSound(kOwnSoundSlowWave);
    }
}

constexpr Gorra::Entry kGroundSpellEntries[] = {
    {600, 600, EnterSpell, UpdateSlowWaveSpell},
};

}  // namespace

namespace gorra {

std::span<const Gorra::Entry> GroundSpellActions() {
    return kGroundSpellEntries;
}

}  // namespace gorra
