// Vossel's sun 600 (on the ground) and 650 (in the air): declared with the band across the
// screen and a 60-frame freeze, then a growing sun 850 thrown from the hand that speeds up as
// it goes; the air form hops back as it throws.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "fighters/vossel/vossel_attack_steps.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_spell_steps.h"

namespace {
namespace vossel_spells_sun_local {

using namespace vossel;

constexpr int kSoundSun = 100;
constexpr std::int16_t kAirLanding = 3;

void EnterSun(Vossel& t) {
    t.StopMotion();
}

void Declare(Vossel& t) {
    fighter_kit::DeclareSpell(t, {3.0f, 120.0f}, fighter_kit::DeclareOrder::kFreezeFirst,
                              kBandedDeclareFreeze);
    PutUpDeclarationBand(t);
}

// The sun `sunAhead` along the facing and the flash at the hand `flashAhead`, both `up`.
void ThrowSun(Vossel& t, float sunAhead, float flashAhead, float up, float angle) {
    SpawnAhead(t, kObjectSpellSun, sunAhead, up, {angle, 0.0f, 7.0f});
    SpawnAhead(t, kObjectSpellSun, flashAhead, up, {angle, 0.0f, 6.0f});
    t.PlayCharacterSound(kSoundSun);
    ShakeCamera(5.0f);
}

void UpdateGroundSun(Vossel& t) {
    if (t.FollowFloor()) return;
    fighter_kit::ShowSpellBackdrop(t, kSpellBackdrop);
    if (fighter_kit::StepEndsSpell(t)) return;
    if (PartStarted(t, 1)) Declare(t);
    if (FrameStarted(t, 2, 1)) ThrowSun(t, 85.0f, 23.0f, 136.0f, 0.0f);
}

void UpdateAirSun(Vossel& t) {
    if (RunAirSpellFrame(t, kAirLanding)) return;
    if (PartStarted(t, 1)) Declare(t);
    if (FrameStarted(t, 2, 1)) {
        ThrowSun(t, 51.0f, 51.0f, 108.0f, 45.0f);
        // A hop back as it throws.
        t.vx = -5.0f;
        t.vy = 12.5f;
        t.gravity = 0.3f;
    }
}

constexpr Vossel::Entry kVosselSpellsSun[] = {
    {600, 600, EnterSun, UpdateGroundSun},
    {650, 650, EnterSun, UpdateAirSun},
};

}  // namespace vossel_spells_sun_local
using namespace vossel_spells_sun_local;
}  // namespace

namespace vossel {

std::span<const Vossel::Entry> SpellSunActions() {
    return kVosselSpellsSun;
}

}  // namespace vossel
