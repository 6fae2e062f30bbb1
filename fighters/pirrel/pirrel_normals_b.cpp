// Pirrel's B volleys 400-406: three volleys of bullets 800, or held through the first
// volley's frame a charge into five; every volley also leaves each mirror image. The dash
// B 408 vanishes into a short rush; 409 is its falling form.
#include <array>

#include "effects/common_sound.h"
#include "fighters/pirrel/pirrel_attack_steps.h"
#include "fighters/pirrel/pirrel_ids.h"

namespace {

using namespace fighter_kit;
using namespace pirrel;

constexpr float kBulletSpeed = 25.0f;
constexpr std::int32_t kVolleyGauge = 10;
constexpr std::int32_t kVolleySpirit = 200;
constexpr std::int16_t kVolleySpiritDelay = 45;
// Lies outside the aim limits in the table, which stay within -60 to 60. It is compared exactly,
// which works because it is stored and never calculated.
constexpr float kNoAim = 1000.0f;

// One row for each action: dx and chargeDx count along the facing, dy and chargeDy upwards from
// the fighter. The air rows start falling again after their last volley, at frames fixed in
// UpdateVolley.
struct Volley {
    std::int16_t action;
    bool air;
    float dx, dy;
    float imageDy[2];       // the mirror images' shot height in parts 0 and 1
    float lowest, highest;  // kNoAim: a random spread straight ahead
    std::array<std::int16_t, 3> unchargedFrames;
    float chargeDx, chargeDy;
    std::int16_t ending;
};
// Frames of part 1, shared by all rows; the uncharged frames belong to part 0.
constexpr std::array<std::int16_t, 5> kChargedFrames = {1, 4, 7, 10, 13};

constexpr Volley kVolleys[] = {
    {400, false, 76.0f, 106.0f, {106.0f, 106.0f}, -20.0f, 20.0f, {3, 6, 9}, 80.0f, 108.0f, kStand},
    {401, false, 73.0f, 138.0f, {138.0f, 138.0f}, -60.0f, -20.0f, {3, 6, 9}, 72.0f, 136.0f, kStand},
    {402, false, 70.0f, 64.0f, {64.0f, 64.0f}, kNoAim, kNoAim, {3, 6, 9}, 70.0f, 64.0f, kCrouch},
    {404, true, 67.0f, 130.0f, {140.0f, 130.0f}, -20.0f, 20.0f, {3, 6, 9}, 66.0f, 129.0f, kFall},
    {406, true, 56.0f, 100.0f, {100.0f, 100.0f}, 20.0f, 60.0f, {4, 7, 10}, 56.0f, 100.0f, kFall},
};

const Volley& VolleyOf(std::int16_t action) {
    for (const Volley& v : kVolleys) {
        if (v.action == action) return v;
    }
    // Every action that the table below gives to the volleys has its own row; another number would
    // get 400's.
    return kVolleys[0];
}

// The spread is added after the limits, so they bound the aim and not the final angle.
float ShotAngle(const Pirrel& t, const Volley& v) {
    const float spread = static_cast<float>(RollSigned(9) - 4);
    if (v.lowest == kNoAim) return spread;
    return AimAt(t, v.lowest, v.highest) + spread;
}

// One volley: the first of either part pays the spirit and counts as contact.
void FireVolley(Pirrel& t, const Volley& v, bool first) {
    if (first) {
        t.ConsumeSpirit(kVolleySpirit, kVolleySpiritDelay);
        t.hitResult = 1;
    }
    const float a = ShotAngle(t, v);
    t.actionValues[2] = a;
    const float sx = t.x + v.dx * t.facing;
    const float sy = t.y + v.dy;
    Spawn(t, kObjectBullet, sx, sy, kLayerFront, {a, kBulletSpeed, 0.0f});
    Spawn(t, kObjectBullet, sx, sy, kLayerFront, {a, kBulletSpeed, 1.0f});
    // Only 404 has two heights, 140 in part 0 and 130 in part 1.
    const float imageY = t.y + v.imageDy[t.part == 0 ? 0 : 1];
    FromMirrorImages(t, v.dx, [&](float imageX) {
        Spawn(t, kObjectBullet, imageX, imageY, kLayerFront, {a, kBulletSpeed, 4.0f});
        Spawn(t, kObjectBullet, imageX, imageY, kLayerFront, {a, kBulletSpeed, 1.0f});
    });
    t.GainCardGauge(kVolleyGauge);
}

void EnterVolley(Pirrel& t) {
    const Volley& v = VolleyOf(t.action);
    t.hitResult = 0;
    t.holdFlag() = 1;
    for (int i = 0; i < 4; ++i) t.actionCounters[i] = 0;
    if (v.air) {
        // The fighter hangs with a fifth of its speed until UpdateVolley turns gravity on again.
        t.gravity = 0.0f;
        t.vx *= 0.2f;
        t.vy *= 0.2f;
    } else {
        t.StopMotion();
    }
}

// The air volleys fall in parts 0 and 1 and land into part 2.
bool VolleyMoves(Pirrel& t, const Volley& v) {
    if (!v.air || t.part == 2) return !t.FollowFloor();
    t.vy -= t.gravity;
    if (t.IsLanding()) {
        t.airActionCount = 0;
        PutOnFloor(t);
        t.StopMotion();
        t.GotoPart(2);
    }
    return true;
}

void FireOnFrames(Pirrel& t, const Volley& v) {
    if (t.part == 0) {
        for (std::size_t i = 0; i < v.unchargedFrames.size(); ++i) {
            if (!FrameStarted(t, 0, v.unchargedFrames[i])) continue;
            // Only the first frame asks for the hold. Still held there, the attack moves to part 1
            // without firing; released, it fires at all three frames, and holding later changes
            // nothing. Either way one volley has index 0, so the spirit is paid once.
            if (i == 0 && t.holdFlag()) {
                t.NextPart();
                Effect(t, kEffectCharge, t.x + v.chargeDx * t.facing, t.y + v.chargeDy);
                return;
            }
            FireVolley(t, v, i == 0);
        }
    } else if (t.part == 1) {
        for (std::size_t i = 0; i < kChargedFrames.size(); ++i) {
            if (FrameStarted(t, 1, kChargedFrames[i])) FireVolley(t, v, i == 0);
        }
    }
}

void UpdateVolley(Pirrel& t) {
    const Volley& v = VolleyOf(t.action);
    ReleaseClearsHold(t, kPirrelButtonB);
    if (!VolleyMoves(t, v)) return;
    if (StepEndsIn(t, v.ending)) return;
    // Part 1 started here means that part 0 ran out after its volleys. The charge also enters part
    // 1, but from FireOnFrames below, after this test, and so is not ended by it. For the air
    // forms, part 2 started means the charged part ran out before landing.
    if (PartStarted(t, 1) || (v.air && PartStarted(t, 2))) {
        t.SetAction(v.ending);
        return;
    }
    FireOnFrames(t, v);
    if (v.air && (FrameStarted(t, 0, 12) || FrameStarted(t, 1, 15))) t.gravity = 0.6f;
}

// 408: the fighter stands a frame, then vanishes into a rush at 0:1.
void EnterVanishingDash(Pirrel& t) {
    t.vx = 17.5f;
    t.vy = 0.0f;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
    t.hitResult = 0;
    t.hitsLeft = 1;
}
void UpdateVanishingDash(Pirrel& t) {
    if (t.FollowFloor()) return;
    if (FirstTick(t)) {
        t.momentumFlag = 0;
        t.hitsLeft = 1;
        t.hitResult = 0;
        // Ends the entry's 17.5, so the fighter stands until 0:1 sets the speed of the rush.
        t.StopMotion();
        t.holdFlag() = 1;
    }
    if (t.part == 2) BrakeForward(t, 1.0f);
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 1)) {
        t.vx = 12.0f;
        // Left before Vanish, at the spot where the fighter was last seen.
        Spawn(t, kObjectStillImage, t.x, t.y, kLayerFront, {0.0f, 0.0f, 3.0f});
        Vanish(t);
    }
    if (PartStarted(t, 1)) PlayCommonSound(kSoundVanish);
    // The rush is timed by ticks; part 2 then brakes its 12 by 1 a tick, to a stop in 12 ticks.
    if (t.part == 1 && t.partTicks >= 13) t.NextPart();
}

// 409: the dash attack falling; nothing of Pirrel's starts it.
void EnterFallingDash(Pirrel& t) {
    t.gravity = 0.35f;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
    t.hitsLeft = 1;
    t.hitResult = 0;
}
void UpdateFallingDash(Pirrel& t) {
    if (FirstTick(t)) EnterFallingDash(t);
    // Landing is looked for first, so that running out of steps leads to the fall only while still
    // in the air.
    if (AirAttackLanded(t)) return;
    StepEndsIn(t, kFall);
}

// One row can serve a range: 400 to 402 share theirs, and VolleyOf tells them apart by t.action.
constexpr Pirrel::Entry kNormalsBEntries[] = {
    {400, 402, EnterVolley, UpdateVolley},
    {404, 404, EnterVolley, UpdateVolley},
    {406, 406, EnterVolley, UpdateVolley},
    {408, 408, EnterVanishingDash, UpdateVanishingDash},
    {409, 409, EnterFallingDash, UpdateFallingDash},
};

}  // namespace

namespace pirrel {

// Refers to the constant table and copies nothing, so the span stays valid for the whole run.
std::span<const Pirrel::Entry> NormalVolleyActions() {
    return kNormalsBEntries;
}

}  // namespace pirrel
