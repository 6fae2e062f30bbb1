// The aura spells, each on the ground and hanging in the air: 607 / 657 start the aura
// timer (twice the walk, no card gauge) with its sparks 857, and 611 / 661 raise the aura
// 861. Their pictures stay 60 frames after them.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_ids.h"
#include "fighters/gorra/gorra_spell_steps.h"

namespace {
namespace gorra_spells_auras_local {

using namespace fighter_kit;
using namespace gorra;

constexpr int kOwnSoundAuraSpell = 13;
constexpr std::int16_t kAuraLinger = 60;
constexpr std::int16_t kGroundAuraFrames = 360;
constexpr std::int16_t kAirAuraFrames = 450;
constexpr float kAirFormGravity = 0.6f;

void EnterAuraSpell(Gorra& t) {
    EnterSpellFrame(t);
}

// The aura 857 and its timer.
void StartAura(Gorra& t, std::int16_t frames) {
    SpawnAt(t, kObjectSpellSparks, 0.0f, 0.0f, {0.0f, 0.0f, 0.0f});
    t.auraTimer = frames;
    t.PlayCharacterSound(kOwnSoundAuraSpell);
}

// The aura 861 about the middle: its air form whenever the fighter is off height 0.
void RaiseSpellAura(Gorra& t) {
    const float airForm = t.y == 0.0f ? 0.0f : 1.0f;
    SpawnAt(t, kObjectSpellAura, 0.0f, 100.0f, {airForm, 0.0f, 0.0f});
    t.PlayCharacterSound(kOwnSoundAuraSpell);
}

// The shared body: the step with its ends (standing, or falling for the air forms), the
// declaration at 0:2 and the aura at 0:8.
template <bool kAir, bool kTimed>
void UpdateAuraSpell(Gorra& t) {
    if (kAir) {
        ShowSpellBackdrop(t, kSpellBackdrop);
    } else if (!GroundSpellGoesOn(t)) {
        return;
    }
    if (t.StepAnimation()) {
        EndSpell(t, kSpellBackdrop, kAuraLinger);
        if (kAir) {
            t.SetAction(kFall);
            t.gravity = kAirFormGravity;
        }
        return;
    }
    DeclareAt(t, 2, 32.0f, 144.0f);
    if (!FrameStarted(t, 0, 8)) return;
    if (kTimed) {
        StartAura(t, kAir ? kAirAuraFrames : kGroundAuraFrames);
    } else {
        RaiseSpellAura(t);
    }
}

constexpr Gorra::Entry kAuraSpellEntries[] = {
    {607, 607, EnterAuraSpell, UpdateAuraSpell<false, true>},
    {657, 657, EnterAuraSpell, UpdateAuraSpell<true, true>},
    {611, 611, EnterAuraSpell, UpdateAuraSpell<false, false>},
    {661, 661, EnterAuraSpell, UpdateAuraSpell<true, false>},
};

}  // namespace gorra_spells_auras_local
using namespace gorra_spells_auras_local;
}  // namespace

namespace gorra {

std::span<const Gorra::Entry> AuraSpellActions() {
    return kAuraSpellEntries;
}

}  // namespace gorra
