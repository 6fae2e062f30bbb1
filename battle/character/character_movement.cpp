// The movement helpers of the common actions and the fighter modules.
#include <algorithm>

#include "battle/character/actions/common_action_ids.h"
#include "battle/character/actions/weather_start.h"
#include "battle/character/character_ex.h"
#include "battle/character/clamp_wide.h"
#include "battle/floor_table.h"
#include "effects/weather_globals.h"
#include "engine/core/cos_table.h"

namespace {

constexpr float kFloorSnapDistance = 5.0f;
constexpr float kFallGravity = 0.5f;
constexpr float kFallSpeedLimit = 10.0f;
constexpr float kWalkSpeedPerLevel = 0.5f;
constexpr std::int32_t kForecastCycle = 20;  // forecasts run 0-19, then 0 again

}  // namespace

// Returns true when the fighter has just been put into a falling action, and false when it has no
// floor, is on the ground or was set down on the floor below.
bool CharacterEx::FollowFloor() {
    using namespace common_action;
    if (noFloor || IsOnGround()) return false;
    const float floor = FloorHeightAt(x);
    // A gap of 4 is closed by setting the fighter down, while a gap of 6 starts a fall. A negative
    // gap passes too, so a fighter below the floor is lifted onto it. Waking and knocked-out
    // fighters are set down from whatever height.
    if (y - floor <= kFloorSnapDistance || action == kWakeUp ||
        action == common_action::kKnockedOut) {
        y = floor;
        return false;
    }
    if (IsInHitStun()) {
        // The air hit's entry turns the knockback back into the same speed.
        rotationZ = 0.0f;
        knockbackY = 0.0f;
        knockbackX = -vx;
        scaleX = scaleY = 1.0f;
        SetAction(kAirHit);
        rotationZ = 0.0f;
        gravity = kFallGravity;
        return true;
    }
    if (action >= kActionStoryStart && action <= 799) {
        rotationZ = 0.0f;
        gravity = kFallGravity;
        SetAction(kStoryFall);
        rotationZ = 0.0f;
        vy = 0.0f;
        gravity = kFallGravity;
        vx = std::clamp(vx, -kFallSpeedLimit, kFallSpeedLimit);
        return true;
    }
    vy = 0.0f;
    gravity = kFallGravity;
    rotationZ = 0.0f;
    vx = std::clamp(vx, -kFallSpeedLimit, kFallSpeedLimit);
    scaleX = scaleY = 1.0f;
    SetAction(kFall);
    return true;
}

bool CharacterEx::IsLanding() const {
    return FloorHeightAt(x) >= y && vy < 0.0f && !noFloor;
}

// vx is measured along facing, because ApplyVelocity multiplies it by facing. Turning must
// therefore flip its sign, or the fighter would reverse its movement across the stage.
void CharacterEx::FaceOpponent() {
    if (!target) return;
    if (facing == 1 && target->x < x) {
        facing = -1;
        vx = -vx;
    }
    if (facing == -1 && target->x > x) {
        facing = 1;
        vx = -vx;
    }
}

// The level bonus is added after walkFactor and in the direction of travel: speed -4 with factor 1
// and level 2 gives -5. A speed of 0 gets no bonus.
void CharacterEx::SetWalkVelocity(float speed) {
    vx = speed * walkFactor;
    const float bonus = kWalkSpeedPerLevel * static_cast<float>(walkSpeedLevel);
    if (speed > 0.0f) vx += bonus;
    if (speed < 0.0f) vx -= bonus;
}

void CharacterEx::AimAtOpponent(float max, float min) {
    if (!target) return;
    // Multiplying by facing makes forward positive for both directions, so one pair of limits
    // serves either side. The angle is negated: a target ahead and above gives a negative one.
    const float dx = (target->x - x) * static_cast<float>(facing);
    const float dy = target->y - y;
    float angle = -Atan2Deg(dy, dx);
    if (angle < min) angle = min;
    if (angle > max) angle = max;
    aimAngle() = angle;
}

void CharacterEx::GainCardGauge(std::int32_t amount) {
    const std::int32_t gain = TruncWide(cardGainFactor * static_cast<float>(amount));
    cardGauge = ClampWide<std::int16_t>(std::int64_t{cardGauge} + gain);
}

// The frames wait in freezePending until UpdateCounters moves them into freezeTimer, which the
// opponent reads through OpponentFreezes.
void CharacterEx::FreezeOpponent(std::int16_t frames) {
    freezePending = frames;
}

bool CharacterEx::InterruptGroundAction(std::int32_t reason) {
    (void)reason;
    return false;
}

void CharacterEx::AdvanceWeatherForecast() {
    using namespace common_action;
    const std::int32_t forecast = GetWeatherGlobals().ForecastWeather;
    if (GetWeatherGlobals().ActiveWeather != kNoWeather || forecast < 0 ||
        forecast >= kForecastCycle)
        return;
    ShowForecast((forecast + 1) % kForecastCycle);
}
