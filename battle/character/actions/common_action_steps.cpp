/*
 * Provides the building blocks that the common action programs apply to a fighter: braking, wall
 * contact, landings and part checks. Their state lives in the fighter, mainly in vx, vy and
 * actionCounters, whose meaning depends on the running action. A negative vx moves the fighter
 * backwards, so the brakes act below 0 and stop there. The landing helpers record the speed before
 * they switch the action, which lets the next action read it.
 */
#include "battle/character/actions/common_action_steps.h"

#include <cmath>

#include "battle/character/actions/common_action_ids.h"
#include "battle/character/actions/weather_start.h"
#include "battle/character/clamp_wide.h"
#include "battle/floor_table.h"
#include "battle/stage_services.h"
#include "effects/common_sound.h"

namespace common_action {

namespace {

constexpr int kImpactSparkCount = 5;
constexpr std::int32_t kBounceWeather = 18;
constexpr float kRiseEndSpeed = 2.0f;
constexpr float kBounceShake = 5.0f;
constexpr float kWallPushPerFrame = -2.0f;
constexpr float kLandingScale = 100.0f;
constexpr float kLandingShake = 2.0f;

}  // namespace

// Meant for work done once per part. UpdateRecovery, UpdateKnockedDown and StepKnockedOut step the
// animation first and test afterwards, so they catch the part on the tick it begins.
bool PartStarted(const CharacterEx& fighter, int n) {
    return fighter.part == n && fighter.partTicks == 0 && fighter.frame == 0 &&
           fighter.frameTimer == 0;
}

void EffectAt(CharacterEx& fighter, std::int32_t id, float dx, float dy, int layer,
              std::int8_t facing) {
    fighter.CreateEffect(id, fighter.x + dx, fighter.y + dy, facing,
                         static_cast<std::uint8_t>(layer));
}

void EffectAt(CharacterEx& fighter, std::int32_t id, float dx, float dy, int layer) {
    EffectAt(fighter, id, dx, dy, layer, fighter.facing);
}

void ImpactSparks(CharacterEx& fighter, float dy) {
    for (int i = 0; i < kImpactSparkCount; ++i) {
        EffectAt(fighter, kEffectImpactSpark, 0.0f, dy, kLayerFront);
    }
}

void HitReactionSetup(CharacterEx& fighter) {
    fighter.stageBound = 1;
    fighter.snapToFloor = 1;
    fighter.rotationZ = 0.0f;
}

void Friction(CharacterEx& fighter, float s) {
    if (fighter.vx < 0.0f) {
        fighter.vx += s;
        // Without the cap the last step would reverse the slide: -1.0 with `s` 1.5 becomes 0.5,
        // then 0.
        if (fighter.vx > 0.0f) fighter.vx = 0.0f;
    }
}

bool AtWall(const CharacterEx& fighter) {
    return fighter.CheckWall() != 0;
}

void CornerPush(CharacterEx& fighter, float k) {
    if (AtWall(fighter) && fighter.wallPushback) fighter.pushVelocity = fighter.vx * k;
}

void LandingRecord(CharacterEx& fighter) {
    // Speeds are kept as hundredths, so -12.5 becomes -1250. The counter has 16 bits and holds
    // speeds up to about 327, hence the clamp. Both must be read before StopMotion.
    fighter.actionCounters[0] = ClampWide<std::int16_t>(TruncWide(fighter.vx * kLandingScale));
    fighter.actionCounters[1] = ClampWide<std::int16_t>(TruncWide(fighter.vy * kLandingScale));
    fighter.StopMotion();
}

void BounceLanding(CharacterEx& fighter) {
    LandingRecord(fighter);
    fighter.y = FloorHeightAt(fighter.x);
    fighter.SetAction(kGroundBounce);
    ShakeCamera(kBounceShake);
    PlayCommonSound(kSoundImpact);
}

void ShortenWeather18(CharacterEx& fighter) {
    if (fighter.weather != kBounceWeather) return;
    std::int16_t& timer = GetWeatherGlobals().WeatherTimer;
    // Integer arithmetic rounds down: 999 becomes 749, and 1 becomes 0.
    timer = static_cast<std::int16_t>(timer * 3 / 4);
}

void WallBrake(CharacterEx& fighter, float c) {
    if (!AtWall(fighter) || fighter.vx >= 0.0f) return;
    fighter.vx += c;
    if (fighter.vx > 0.0f) fighter.vx = 0.0f;
    if (fighter.wallPushback) fighter.pushVelocity = fighter.vx;
}

void AirCountdown(CharacterEx& fighter, float c) {
    std::int16_t& frames = fighter.actionCounters[0];
    // The countdown also runs away from the wall, so a fighter that reaches the wall late pushes
    // less. Starting from 7, a first tick at the wall pushes with 6 * -2 = -12, the next with -10.
    if (frames > 0) --frames;
    if (!AtWall(fighter) || fighter.vx >= 0.0f) return;
    fighter.vx += c;
    if (fighter.vx > 0.0f) fighter.vx = 0.0f;
    if (fighter.wallPushback) fighter.pushVelocity = frames * kWallPushPerFrame;
}

void KnockDownLanding(CharacterEx& fighter, float y, float shake) {
    LandingRecord(fighter);
    // The height must be set before SetAction, because the set-up of 97 places its dust and sparks
    // at the fighter's position.
    fighter.y = y;
    fighter.SetAction(kKnockedDown);
    ShakeCamera(shake);
    PlayCommonSound(kSoundImpact);
}

void LandFromSpin(CharacterEx& fighter, float y, std::int16_t next) {
    PlayCommonSound(kSoundImpact);
    LandingRecord(fighter);
    fighter.y = y;
    fighter.SetAction(next);
    fighter.rotationZ = 0.0f;
    ShakeCamera(kLandingShake);
    fighter.ResetDrawParams();
}

bool RiseEnded(CharacterEx& fighter) {
    // vy is positive on the way up, so this is met shortly before the top of the arc.
    if (fighter.part != 1 || !(fighter.vy < kRiseEndSpeed)) return false;
    fighter.NextPart();
    return true;
}

bool StepTo(CharacterEx& fighter, std::int16_t next) {
    // After true the fighter is already in `next`; a caller may still replace it, as the
    // knock-down does with 99.
    if (!fighter.StepAnimation()) return false;
    fighter.SetAction(next);
    return true;
}

}  // namespace common_action
