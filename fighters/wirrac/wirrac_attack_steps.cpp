/*
 * Small steps that attack programs string together, each reading and changing the fighter passed
 * in; nothing is kept between calls. Arm resets the contact result and hit count before an
 * attack's hits are made. The functions that return bool guard the rest of a frame: GroundGoesOn
 * returns true to carry on, while StepEnds, HeldSwitches and AirSkillLanded return true once they
 * have moved the fighter to another part or action, so the caller must stop there.
 */
#include "fighters/wirrac/wirrac_attack_steps.h"

#include "engine/core/cos_table.h"
#include "fighters/wirrac/wirrac_ids.h"

namespace wirrac {

namespace {

constexpr int kRingPairs = 10;
constexpr float kRingSpacing = 36.0f;
constexpr float kRingStart = 18.0f;
constexpr float kRingRadius = 80.0f;
constexpr float kRingSpeed = 15.0f;

}  // namespace

void Arm(Wirrac& t, std::int8_t hits) {
    t.hitResult = 0;
    t.hitsLeft = hits;
}

void StopUnlessSliding(Wirrac& t) {
    if (!t.momentumFlag) t.StopMotion();
}

bool GroundGoesOn(Wirrac& t, std::int32_t reason) {
    return fighter_kit::GroundAttackGoesOn(t, reason);
}

bool StepEnds(Wirrac& t, std::int16_t end, std::int16_t natural) {
    if (fighter_kit::StepEndsIn(t, end)) return true;
    // All counters at zero in a part above 0 means the animation has just entered it, so the
    // switch happens on that first tick only.
    if (natural >= 0 && t.part > 0 && t.frame == 0 && t.frameTimer == 0 && t.partTicks == 0) {
        t.SetAction(natural);
        return true;
    }
    return false;
}

bool HeldSwitches(Wirrac& t, std::int16_t frame, WorldPoint at) {
    if (!FrameStarted(t, 0, frame) || !t.holdFlag()) return false;
    t.NextPart();
    fighter_kit::Effect(t, kEffectCharge, at.x, at.y);
    return true;
}

bool HeldSwitches(Wirrac& t, std::int16_t frame) {
    // The anchor is read before NextPart runs in the other overload, so the effect sits where the
    // old frame had it.
    return HeldSwitches(t, frame, FramePointPosition(t, kEffectPoint));
}

void PayShot(Wirrac& t, std::int32_t spirit, std::int16_t delay, std::int32_t gauge) {
    t.ConsumeSpirit(spirit, delay);
    t.GainCardGauge(gauge);
}

void RingOfBullets(Wirrac& t, float cx, float cy) {
    for (int k = 0; k < kRingPairs; ++k) {
        const float a = kRingSpacing * static_cast<float>(k) + kRingStart;
        // For k = 0, a is 18: the bullet starts about 76 ahead and 25 below the centre. Its
        // heading of 108 is a quarter turn from that direction.
        const float x = cx + t.facing * kRingRadius * CosDeg(-a);
        const float y = cy + kRingRadius * SinDeg(-a);
        fighter_kit::Spawn(t, kObjectRingBullet, x, y, kLayerFront,
                           {a + 90.0f, kRingSpeed, kRingBulletShot});
        fighter_kit::Spawn(t, kObjectRingBullet, x, y, kLayerFront,
                           {a + 90.0f, kRingSpeed, kRingBulletFlash});
    }
    t.PlayCharacterSound(kSoundRing);
}

void SplashBothWays(Wirrac& t, float x, float y) {
    // Negating an int8_t gives an int, so the cast keeps both list elements one type.
    for (const std::int8_t facing : {t.facing, static_cast<std::int8_t>(-t.facing)}) {
        fighter_kit::Effect(t, kEffectWaveSplash, x, y, facing, kLayerBack);
    }
}

bool AirSkillLanded(Wirrac& t) {
    if (t.part != 0) return false;
    t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    fighter_kit::PutOnFloor(t);
    t.StopMotion();
    t.NextPart();
    return true;
}

void HeldAura(Wirrac& t) {
    fighter_kit::Spawn(t, kObjectAura, t.x, t.y, kLayerBack, {0.0f, 0.0f, kAuraHeld});
}

float ChunkBurst(Wirrac& t, int count, float spacing, float x, float y, float speed, float part) {
    float angle = 0.0f;
    for (int k = 0; k < count; ++k) {
        angle = spacing * static_cast<float>(k) + fighter_kit::Roll(30);
        fighter_kit::Spawn(t, kObjectAura, x, y, angle <= 180.0f ? kLayerFront : kLayerBack,
                           {angle, speed, part});
    }
    return angle;
}

float ChunkBurstAhead(Wirrac& t, int count, float spacing, float ahead, float speed, float part) {
    return ChunkBurst(t, count, spacing, t.x + ahead * t.facing, t.y, speed, part);
}

}  // namespace wirrac
