// Wirrac's beam spell cards. The great beam 604 (card 204): motes 854 converge on the hands
// while frame 0:3 lasts, then the beam 854 fires at 0:6, the heavy beam instead when a
// weather held as the card began (that weather then ends). The turret beam 607 (card 207)
// and its air form 657: a beam 857 held 120 ticks that drains the weather timer.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "effects/weather_globals.h"
#include "fighters/wirrac/wirrac_attack_steps.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_spell_steps.h"

namespace {
namespace wirrac_spells_beams_local {

using namespace fighter_kit;
using namespace wirrac;

constexpr int kSoundBeam = 55;
constexpr int kSoundTurret = 56;
constexpr float kShotPart = 0.0f;
constexpr float kFlashPart = 1.0f;
constexpr float kMotePart = 3.0f;
constexpr float kSparkPart = 5.0f;
constexpr float kHeavyShotPart = 6.0f;
constexpr float kHeavyFlashPart = 7.0f;
constexpr float kTurretBeamPart = 3.0f;

// At 0:6, 120 ahead and 90 up: the beam (the heavy one, ending the weather, when one held as
// the card began), its flash and twelve sparks about it.
void FireGreatBeam(Wirrac& t) {
    const float x = t.x + 120.0f * t.facing;
    const float y = t.y + 90.0f;
    if (t.actionTimer() == 0) {
        Spawn(t, kObjectGreatBeam, x, y, kLayerFront, {0.0f, 40.0f, kShotPart});
    } else {
        WeatherGlobals& weather = GetWeatherGlobals();
        if (weather.ActiveWeather != kNoWeather) weather.WeatherTimer = 0;
        Spawn(t, kObjectGreatBeam, x, y, kLayerFront, {0.0f, 60.0f, kHeavyShotPart});
        for (int k = 0; k < 4; ++k) {
            const float heading = Roll(360);
            const float speed = 5.0f + Roll(5);
            Spawn(t, kObjectGreatBeam, x, y, kLayerFront, {heading, speed, kHeavyFlashPart});
        }
    }
    Spawn(t, kObjectGreatBeam, x, y, kLayerFront, {0.0f, 0.0f, kFlashPart});
    for (int k = 0; k < 12; ++k) {
        const float heading = 30.0f * static_cast<float>(k) + Roll(30);
        Spawn(t, kObjectGreatBeam, x, y, heading <= 180.0f ? kLayerFront : kLayerBack,
              {heading, 20.0f, kSparkPart});
    }
    t.PlayCharacterSound(kSoundBeam);
}

void UpdateGreatBeamSpell(Wirrac& t) {
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.FollowFloor()) return;
    if (t.actionCounter() == 1) {
        const float heading = Roll(360) + 180.0f;
        Spawn(t, kObjectGreatBeam, t.x, t.y + 100.0f, kLayerFront, {heading, 300.0f, kMotePart});
    }
    if (StepEnds(t, kStand, kStand)) return;
    if (FrameStarted(t, 0, 3)) {
        Declare(t, 50.0f, 110.0f);
        t.actionCounter() = 1;
    }
    if (FrameStarted(t, 0, 4)) t.actionCounter() = 0;
    if (FrameStarted(t, 0, 6)) FireGreatBeam(t);
}

// Before the step: the beam's 120 ticks take 5 from the weather timer each (while it is
// above 4); the recovery lasts 60 ticks (40 in the air); parts 3-4 fall into part 5. True
// when the frame's program stops.
bool TurretBeforeStep(Wirrac& t) {
    switch (t.part) {
        case 1: {
            std::int16_t& timer = GetWeatherGlobals().WeatherTimer;
            if (timer > 4) timer = static_cast<std::int16_t>(timer - 5);
            if (t.partTicks <= 119) return false;
            t.NextPart();
            return true;
        }
        case 2: {
            const bool done = t.action == 657 ? t.partTicks > 39 : t.partTicks >= 60;
            if (done) t.NextPart();
            return done;
        }
        case 3:
        case 4:
            return SpellFallLands(t);
        default:
            return false;
    }
}

void UpdateTurretSpell(Wirrac& t) {
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (TurretBeforeStep(t)) return;
    if (StepEnds(t, kStand)) return;
    if (FrameStarted(t, 3, 1)) t.gravity = 0.5f;
    if (PartStarted(t, 1)) {
        ShakeCamera(10.0f);
        t.PlayCharacterSound(kSoundTurret);
        Spawn(t, kObjectTurret, t.x + 90.0f * t.facing, t.y + 130.0f, kLayerFront,
              {15.0f, 0.0f, kTurretBeamPart});
    }
    if (FrameStarted(t, 0, 8)) Declare(t, -55.0f, 220.0f);
}

constexpr Wirrac::Entry kWirracBeamSpells[] = {
    {604, 604, EnterSpell, UpdateGreatBeamSpell},
    {607, 607, EnterSpell, UpdateTurretSpell},
    {657, 657, EnterSpell, UpdateTurretSpell},
};

}  // namespace wirrac_spells_beams_local
using namespace wirrac_spells_beams_local;
}  // namespace

namespace wirrac {

std::span<const Wirrac::Entry> BeamSpellActions() {
    return kWirracBeamSpells;
}

}  // namespace wirrac
