// Vossel's great sun 612 (on the ground) and 662 (in the air): declared at frame 4 (5 in the
// air), then a light rising at the middle of the stage out of which a great sun 862 climbs,
// drawing the opponent in and firing rings of shots. The air form hangs as it casts, then
// falls.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/vossel/vossel_attack_steps.h"
#include "fighters/vossel/vossel_ids.h"

namespace {
namespace vossel_spells_great_sun_local {

using namespace vossel;

constexpr int kSoundRise = 114;
// The light rises at the stage's middle, on the ground line.
constexpr float kStageMiddle = 640.0f;

void EnterGreatSun(Vossel& t) {
    t.hitResult = 0;
    t.StopMotion();
}

void RaiseTheLight(Vossel& t) {
    t.PlayCharacterSound(kSoundRise);
    fighter_kit::Spawn(t, kObjectGreatSun, kStageMiddle, 0.0f, kLayerBack, {0.0f, 0.0f, 5.0f});
}

void UpdateGroundGreatSun(Vossel& t) {
    if (t.FollowFloor()) return;
    fighter_kit::ShowSpellBackdrop(t, kSpellBackdrop);
    if (fighter_kit::StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 4)) {
        fighter_kit::DeclareSpell(t, {0.0f, 111.0f}, fighter_kit::DeclareOrder::kFreezeFirst);
    }
    if (FrameStarted(t, 0, 7)) RaiseTheLight(t);
}

void UpdateAirGreatSun(Vossel& t) {
    t.vy -= t.gravity;
    if (t.IsLanding()) {
        fighter_kit::PutOnFloor(t);
        t.StopMotion();
        t.SetAction(kLanding);
        return;
    }
    fighter_kit::ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.StepAnimation()) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 5)) {
        fighter_kit::DeclareSpell(t, {0.0f, 111.0f}, fighter_kit::DeclareOrder::kFreezeFirst);
    }
    if (FrameStarted(t, 0, 8)) RaiseTheLight(t);
}

constexpr Vossel::Entry kVosselSpellsGreatSun[] = {
    {612, 612, EnterGreatSun, UpdateGroundGreatSun},
    {662, 662, EnterGreatSun, UpdateAirGreatSun},
};

}  // namespace vossel_spells_great_sun_local
using namespace vossel_spells_great_sun_local;
}  // namespace

namespace vossel {

std::span<const Vossel::Entry> SpellGreatSunActions() {
    return kVosselSpellsGreatSun;
}

}  // namespace vossel
