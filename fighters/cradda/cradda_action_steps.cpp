/*
 * Gathers the small moves that Cradda's actions are put together from: slowing, landing, launching
 * the dash, paying costs, arming attacks and throwing out objects. Falling and animation stepping
 * are handed to fighter_kit, and a true result from those steps tells the calling action that it
 * has moved on. The attack helpers share hitResult and hitsLeft: Arm clears the contact and sets
 * the hits, and ReArmEvery clears the contact again while hits remain. Nothing here lowers
 * hitsLeft.
 */
#include "fighters/cradda/cradda_action_steps.h"

#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/cradda/cradda_ids.h"

namespace cradda {

namespace {

constexpr float kDashSpeed = 9.0f;
constexpr float kDashSpeedHeld = 13.0f;
constexpr std::int32_t kSkillSpirit = 200;
constexpr std::int16_t kSkillSpiritDelay = 120;
constexpr std::int32_t kSkillGauge = 50;
constexpr int kRingDrops = 10;

}  // namespace

void Slide(Cradda& t, float step) {
    if (t.vx > 0.0f) {
        // Clamping keeps a large step from reversing the fighter: vx 0.3 with step 0.5 ends at 0,
        // not -0.2.
        t.vx = t.vx > step ? t.vx - step : 0.0f;
    } else if (t.vx < 0.0f) {
        t.vx = -t.vx > step ? t.vx + step : 0.0f;
    }
}

bool FallInto(Cradda& t, std::int16_t part) {
    return fighter_kit::FallAndLand(t, part);
}

bool StepEndsIn(Cradda& t, std::int16_t next) {
    return fighter_kit::StepEndsIn(t, next);
}

bool FloorOrFallInto(Cradda& t, std::int16_t rise, std::int16_t landing) {
    if (t.part < rise || t.part >= landing) return t.FollowFloor();
    return FallInto(t, landing);
}

bool StepStandsOrFalls(Cradda& t, std::int16_t landing) {
    if (StepEndsIn(t, kStand)) return true;
    // Tested after the animation step, so it looks at the part that step left her in.
    if (!PartStarted(t, landing) || t.IsOnGround()) return false;
    t.SetAction(kFall);
    return true;
}

void LaunchDash(Cradda& t) {
    t.PlayCharacterSound(kSoundDash);
    t.SetWalkVelocity(fighter_kit::HoldingForward(t) ? kDashSpeedHeld : kDashSpeed);
    // A nonzero result stands as a contact already made; Arm and EnterHexSkill put it back to 0.
    t.hitResult = 1;
}

void StartDashRun(Cradda& t) {
    t.SetActionAtPart(kDash, 1);
    LaunchDash(t);
}

void Arm(Cradda& t, std::int8_t hits) {
    t.hitResult = 0;
    t.hitsLeft = hits;
}

void StopUnlessSliding(Cradda& t) {
    if (!t.momentumFlag) t.StopMotion();
}

void PayShot(Cradda& t, std::int32_t spirit, std::int16_t delay, std::int32_t gauge) {
    t.ConsumeSpirit(spirit, delay);
    t.GainCardGauge(gauge);
}

void PaySkill(Cradda& t) {
    PayShot(t, kSkillSpirit, kSkillSpiritDelay, kSkillGauge);
}

void EnterHexSkill(Cradda& t, std::int8_t index) {
    t.skillSlot = index;
    t.hitResult = 0;
    t.StopMotion();
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.actionCounters[3] = 0;
    t.holdFlag() = 1;
}

void ReArmEvery(Cradda& t, std::int16_t& counter, std::int16_t every) {
    // With no hits left the result stays set and the counter stops, so a spent attack cannot
    // connect again through here.
    if (t.hitResult == 0 || t.hitsLeft <= 0) return;
    if (++counter < every) return;
    counter = 0;
    t.hitResult = 0;
}

float HandX(const Cradda& t) {
    return FramePointPosition(t, kEffectPoint).x;
}
float HandY(const Cradda& t) {
    return FramePointPosition(t, kEffectPoint).y;
}

void SpawnFacing(Cradda& t, std::int16_t id, float x, float y, std::int8_t facing,
                 std::int8_t layer, std::initializer_list<float> params) {
    // The array behind a braced list lasts only for the caller's full expression, so this pointer
    // is good for the call alone.
    t.CreateObject(id, x, y, facing, layer, params.size() ? params.begin() : nullptr,
                   static_cast<std::int32_t>(params.size()));
}

std::int8_t LayerBySine(float angle) {
    return SinDeg(angle) > 0.0f ? kLayerBack : kLayerFront;
}

void RingDrops(Cradda& t) {
    for (int i = 0; i < kRingDrops; ++i) {
        const float angle = 36.0f * static_cast<float>(i) + static_cast<float>(RandomInt(20));
        const float speed = 15.0f + static_cast<float>(RandomInt(5));
        const std::int8_t facing = SinDeg(angle) >= 0.0f ? -1 : 1;
        SpawnFacing(t, kObjectImpactSplash, t.x, t.y, facing, kLayerFront, {angle, speed, 4.0f});
    }
}

}  // namespace cradda
