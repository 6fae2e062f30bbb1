// The B and C attacks 400-418: volleys of shots 800, orbs 801, discs 807 and columns 808,
// and the dash attacks 408 and 418. Each B and C attack costs 200 spirit and counts as
// contact from its first shot on.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "engine/core/cos_table.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"

namespace {

using namespace tavren;
using namespace fighter_kit;

constexpr int kRangedButtonB = 1;
constexpr int kRangedButtonC = 2;
constexpr std::int32_t kShotCost = 200;
constexpr std::int16_t kVolleyDelay = 45;
constexpr std::int16_t kOrbDelay = 60;
constexpr std::int16_t kRangedVolleyShots = 5;

struct Offset {
    float dx, dy;  // ahead along the facing, up
};

// A facing of -1 mirrors only the horizontal part: {114, 96} then gives x - 114, y + 96.
Offset At(const Tavren& t, Offset p) {
    return {t.x + p.dx * t.facing, t.y + p.dy};
}

// The angle of the opponent seen from the fighter (x along the facing, downward positive),
// clamped: the pose of the shooting arm.
std::int16_t PoseAngle(const Tavren& t, float low, float high) {
    // Without a target the arm is level; this 0 skips the clamp, so it can lie outside low..high.
    if (!t.target) return 0;
    // World y grows upward, hence the minus sign: an opponent 100 ahead and 100 above gives -45,
    // which the -30..30 pose range of 400 clamps to -30.
    const float angle = -Atan2Deg(t.target->y - t.y, (t.target->x - t.x) * t.facing);
    return static_cast<std::int16_t>(std::clamp(angle, low, high));
}

// The members of the B volley.
struct RangedVolley {
    bool air;
    float aimMin, aimMax;
    float poseMin, poseMax;
    // Ticks that parts 2 and 6 must exceed before the volley moves on.
    std::int32_t aimTime;
    Offset charge;
    Offset muzzle;
};

// 400 and 404 shoot roughly level, 401 holds the arm raised (-60..-40) and 406 lowered (40..60).
// The muzzle offsets follow the arm, highest for 401 and lowest for 406.
constexpr RangedVolley kVolley400 = {false, -35, 35, -30, 30, 15, {65, 55}, {114, 96}};
constexpr RangedVolley kVolley401 = {false, -70, -35, -60, -40, 15, {65, 55}, {90, 158}};
constexpr RangedVolley kVolley404 = {true, -35, 35, -30, 30, 20, {-35, 135}, {83, 117}};
constexpr RangedVolley kVolley406 = {true, 30, 65, 40, 60, 20, {-35, 135}, {67, 75}};

// How a B or C attack takes up the motion it starts from.
struct Start {
    float keptMotion;  // share of the velocity kept; 0 stops the fighter outright
    bool floats;       // gravity off and the arm pose cleared (the air volleys)
    bool chargeable;   // a held button may charge it
};

constexpr Start kGroundStart = {0.0f, false, true};
constexpr Start kAirVolleyStart = {0.2f, true, true};
constexpr Start kAirOrbStart = {0.25f, false, true};
constexpr Start kDiscStart = {0.0f, false, false};

// The start is a template argument so that each variant is a plain function of the fighter alone,
// as the action table takes it.
template <const Start& S>
void EnterRangedShot(Tavren& t) {
    if (S.keptMotion == 0.0f) {
        t.StopMotion();
    } else {
        t.vx *= S.keptMotion;
        t.vy *= S.keptMotion;
    }
    if (S.floats) {
        // The fighter hangs without gravity until UpdateVolley turns it on again at the end of the
        // aiming part.
        t.gravity = 0.0f;
        t.actionStep() = 0;
    }
    t.hitResult = 0;
    t.actionFlag() = 0;
    // For the volleys this is the firing clock, where 0 means not firing, and actionTimer below
    // counts the shots already fired.
    t.actionCounter() = 0;
    t.actionTimer() = 0;
    t.actionFrames() = 0;
    // Starts as held; ReleaseClearsHold may clear it before the update reaches its charge check.
    if (S.chargeable) t.holdFlag() = 1;
    t.hitChainLatch = 1;
}

void EnterDashAttack(Tavren& t, float speed) {
    t.vx = speed;
    t.vy = 0.0f;
    // The dash begins flat. The update functions switch gravity on when the hop starts, at frame 2
    // of part 0 for B and frame 3 for C.
    t.gravity = 0.0f;
    t.hitsLeft = 1;
    t.momentumFlag = 0;
    t.hitResult = 0;
    t.hitChainLatch = 0;
}
void EnterDashB(Tavren& t) {
    EnterDashAttack(t, 14.0f);
}
void EnterDashC(Tavren& t) {
    EnterDashAttack(t, 8.5f);
}

// One frame of firing: a shot (or a pair) every third frame, five in all.
void FireRangedVolley(Tavren& t, const RangedVolley& v) {
    if (t.actionCounter() < 1) return;
    // The clock fires at 1, 4, 7, 10 and 13; after that the shot count of five blocks further fire
    // although the clock keeps running.
    if (t.actionCounter() % 3 == 1 && t.actionTimer() < kRangedVolleyShots) {
        t.hitResult = 1;
        // Only the first shot pays, so the 200 covers the whole volley, while the card gauge grows
        // by 10 at every shot.
        if (t.actionTimer() == 0) t.ConsumeSpirit(kShotCost, kVolleyDelay);
        t.GainCardGauge(10);
        const Offset muzzle = At(t, v.muzzle);
        if (!t.holdFlag()) {
            // Quick volley: shots 0 to 4 leave at the aim angle -10, -5, 0, +5 and +10, an even
            // fan.
            const float angle = t.aimAngle() + 5.0f * static_cast<float>(t.actionTimer() - 2);
            Spawn(t, kObjectShot, muzzle.dx, muzzle.dy, kLayerFront, {angle, 15.0f, 0.0f});
        } else {
            // Charged volley: two shots at a time, ten in all, scattered up to 30 degrees around
            // the aim and slowed by up to 5.
            for (int pair = 0; pair < 2; ++pair) {
                const float angle = t.aimAngle() + static_cast<float>(t.RandomBetween(-30, 30));
                const float speed = 15.0f - static_cast<float>(t.RandomBetween(0, 5));
                Spawn(t, kObjectShot, muzzle.dx, muzzle.dy, kLayerFront, {angle, speed, 0.0f});
            }
        }
        t.PlayCharacterSound(kVoiceVolley);
        ++t.actionTimer();
    }
    ++t.actionCounter();
}

// Part 0 winds up. If the button is still held when part 1 begins, the volley jumps to the charge
// in part 4 and fires from part 6; otherwise it fires from part 2. Air volleys use part 8 for
// landing. The steps run in order: floor or fall, animation, end test, part changes, then firing.
void UpdateVolley(Tavren& t, const RangedVolley& v) {
    if (!v.air) {
        if (t.FollowFloor()) return;
    } else {
        if (t.part == 8 && t.FollowFloor()) return;
        t.vy -= t.gravity;
        // The part test keeps a landing from restarting itself. Clearing the clock below also
        // stops a volley that is still firing.
        if (t.part < 8 && t.IsLanding()) {
            t.GotoPart(8);
            t.airActionCount = 0;
            PutOnFloor(t);
            t.StopMotion();
            t.actionCounter() = 0;
        }
    }
    // Read in part 0 alone: letting go later must not turn a charged volley into a quick one,
    // since FireRangedVolley still looks at the flag.
    if (t.part == 0) ReleaseClearsHold(t, kRangedButtonB);
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        return;
    }
    // Parts reached by the animation itself end the quick volley, or the air landing.
    if (PartStarted(t, 4) || (v.air && PartStarted(t, 8))) {
        // In effect ground volleys end standing and air volleys end falling.
        t.SetAction(PartStarted(t, 4) && !v.air ? kStand : kFall);
        return;
    }
    // Must stay below the end test, which would otherwise take this jump into part 4 for the quick
    // volley running out.
    if (PartStarted(t, 1) && t.holdFlag()) {
        t.GotoPart(4);
        const Offset charge = At(t, v.charge);
        Effect(t, kEffectCharge, charge.dx, charge.dy);
    }
    // Aim and arm pose are taken once, as the firing part begins, and the clock set to 1 lets the
    // first shot leave in this same frame.
    if (PartStarted(t, 2) || PartStarted(t, 6)) {
        t.AimAtOpponent(v.aimMax, v.aimMin);
        t.actionStep() = PoseAngle(t, v.poseMin, v.poseMax);
        t.actionCounter() = 1;
    }
    // The fifth shot comes on the 13th frame of firing, so it fits within the shortest aim time of
    // 15.
    if ((t.part == 2 || t.part == 6) && t.partTicks > v.aimTime) {
        t.NextPart();
        if (v.air) t.gravity = 0.35f;
    } else if (t.part == 4 && t.partTicks >= 15) {
        t.NextPart();
    }
    FireRangedVolley(t, v);
}

template <const RangedVolley& V>
void UpdateVolleyOf(Tavren& t) {
    UpdateVolley(t, V);
}

void UpdateDiscs(Tavren& t) {
    if (t.FollowFloor()) return;
    // Holds part 2 for a little over 10 ticks, then moves on without stepping the animation in
    // that frame.
    if (t.part == 2 && t.partTicks > 10) {
        t.NextPart();
        return;
    }
    if (t.StepAnimation()) {
        t.SetAction(kCrouch);
        return;
    }
    if (PartStarted(t, 2)) {
        t.GainCardGauge(30);
        t.hitResult = 1;
        // Both discs start at the same point and differ only in their last parameter, 0 or 1; the
        // cost below is paid once for the pair.
        for (float pair : {0.0f, 1.0f}) {
            Spawn(t, kObjectDisc, t.x + 94.0f * t.facing, t.y, kLayerBack, {0.0f, 0.0f, pair});
        }
        t.PlayCharacterSound(kVoiceDisc);
        t.ConsumeSpirit(kShotCost, kVolleyDelay);
    }
    if (PartStarted(t, 4)) t.SetAction(kCrouch);
}

void UpdateDashB(Tavren& t) {
    // Part 0 contains the hop, so the floor is followed only from the landing on.
    if (t.part == 1 || t.part == 2) {
        if (t.FollowFloor()) return;
    }
    // The hop starts with vy 3.5 and loses 0.75 a frame: 2.75, 2, 1.25, 0.5, then -0.25, so it
    // turns downward on the fifth frame.
    if (t.part == 0 && t.frame == 2) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            PutOnFloor(t);
            t.gravity = 0.0f;
            t.vy = 0.0f;
            t.NextPart();
            PlayCommonSound(kSoundStrike);
        }
    }
    if (t.part == 1 && t.partTicks > 10) t.NextPart();
    if (t.part == 2) BrakeForward(t, 1.0f);
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        return;
    }
    // Comes after the landing test, so the hop is first checked against the floor on the following
    // frame.
    if (FrameStarted(t, 0, 2)) {
        t.vy = 3.5f;
        t.gravity = 0.75f;
    }
    if (PartStarted(t, 1)) PlayCommonSound(kSoundHeavySwing);
}

// The members of the C orb.
struct Orb {
    std::int16_t id;
    bool air;
    // The falling frames: part 0 after frame `fall0`, part 2 after frame `fall2`.
    std::int16_t fall0, fall2;
    // Has to be lower than shotFrame, or the quick orb would leave before the charge check: 6
    // before 8, 4 before 5, 3 before 4.
    std::int16_t chargeFrame;
    Offset charge;
    std::int16_t shotFrame;
    std::int16_t chargedShotFrame;  // of part 2
    Offset muzzle;
};

// The zero falling frames of 410 are not read, because it stays on the ground.
constexpr Orb kOrb410 = {410, false, 0, 0, 6, {67, 57}, 8, 2, {48, 100}};
constexpr Orb kOrb414 = {414, true, 7, 3, 4, {-34, 128}, 5, 1, {62, 108}};
constexpr Orb kOrb416 = {416, true, 3, 0, 3, {14, 197}, 4, 1, {55, 80}};

void FireOrb(Tavren& t, const Orb& o, float charged) {
    float heading = 0.0f;
    // 416 shoots at a fixed 45 and is thrown back and up by the shot. The others aim at the
    // opponent within 10 degrees of level, and the orb flies at exactly the angle of the arm.
    if (o.id == 416) {
        t.vx = -5.0f;
        t.vy = 6.5f;
        t.gravity = 0.6f;
        t.actionParam2() = 45.0f;
        heading = 45.0f;
    } else {
        t.actionStep() = PoseAngle(t, -10.0f, 10.0f);
        heading = static_cast<float>(t.actionStep());
    }
    t.PlayCharacterSound(kVoiceOrb);
    t.ConsumeSpirit(kShotCost, kOrbDelay);
    t.hitResult = 1;
    t.GainCardGauge(50);
    const Offset muzzle = At(t, o.muzzle);
    Spawn(t, kObjectOrb, muzzle.dx, muzzle.dy, kLayerFront, {heading, 10.0f, 1.0f, charged});
}

// The quick orb is fired in part 0. A held button at chargeFrame leads to part 1 instead, which
// lasts 25 ticks before the charged shot of part 2; part 3 is the landing of the air orbs.
void UpdateRangedOrb(Tavren& t, const Orb& o) {
    if (!o.air) {
        if (t.FollowFloor()) return;
    } else {
        if (t.part == 3 && t.FollowFloor()) return;
        // 414 falls from frame 8 of part 0 and frame 4 of part 2, 416 from frames 4 and 1. At
        // other times, the charge included, this function does not lower vy.
        const bool falling =
            (t.part == 0 && t.frame > o.fall0) || (t.part == 2 && t.frame > o.fall2);
        if (falling) {
            t.gravity = 0.6f;
            t.vy -= 0.6f;
            if (t.IsLanding()) {
                t.StopMotion();
                PutOnFloor(t);
                t.GotoPart(3);
            }
        }
    }
    ReleaseClearsHold(t, kRangedButtonC);
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        return;
    }
    // Part 1 reached by the animation means the quick orb is over; the charge jump below returns
    // at once, so it does not pass this test in the same frame. Part 3 reached from part 2 ends a
    // charged air orb.
    if (PartStarted(t, 1) || (o.air && PartStarted(t, 3))) {
        t.SetAction(o.air ? kFall : kStand);
        return;
    }
    if (FrameStarted(t, 0, o.chargeFrame) && t.holdFlag()) {
        const Offset charge = At(t, o.charge);
        Effect(t, kEffectCharge, charge.dx, charge.dy);
        t.GotoPart(1);
        return;
    }
    // Whether the orb is charged follows from the part, not from the hold flag, so a release after
    // the jump changes nothing.
    if (FrameStarted(t, 0, o.shotFrame)) FireOrb(t, o, 0.0f);
    if (FrameStarted(t, 2, o.chargedShotFrame)) FireOrb(t, o, 1.0f);
    if (t.part == 1 && t.partTicks >= 25) t.NextPart();
}

template <const Orb& O>
void UpdateOrbOf(Tavren& t) {
    UpdateRangedOrb(t, O);
}

void UpdateColumns(Tavren& t) {
    if (t.FollowFloor()) return;
    ReleaseClearsHold(t, kRangedButtonC);
    if (t.StepAnimation() || PartStarted(t, 3)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 5)) {
        t.ConsumeSpirit(kShotCost, kOrbDelay);
        t.hitResult = 1;
        t.GainCardGauge(50);
        t.PlayCharacterSound(kVoiceColumn);
        // One payment and one sound cover both columns, which share the fighter's position and are
        // told apart by the last parameter.
        for (float pair : {0.0f, 1.0f}) {
            Spawn(t, kObjectColumn, t.x, t.y, kLayerBack, {0.0f, 0.0f, pair});
        }
    }
    if (t.part == 1 && t.partTicks > 20) t.NextPart();
}

void UpdateDashC(Tavren& t) {
    // Floor contact is followed before the hop and again after the landing, but not in between.
    if ((t.part == 0 && t.frame < 3) || t.part == 2) {
        if (t.FollowFloor()) return;
    }
    // Needs no part check: gravity is 0 until the hop and again after landing.
    t.vy -= t.gravity;
    if ((t.part == 0 || t.part == 1) && t.IsLanding()) {
        PutOnFloor(t);
        t.gravity = 0.0f;
        t.vy = 0.0f;
        t.GotoPart(2);
    }
    if (t.part == 2) BrakeForward(t, 1.0f);
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 3)) {
        // Losing 1.75 a frame, vy is still 0.75 after 11 frames and -1 after 12, where the fall
        // begins.
        t.vy = 20.0f;
        t.gravity = 1.75f;
        PlayCommonSound(kSoundStrike);
    }
}

// Rows share the enter functions; the member constants given to the update templates make the
// difference between volleys or orbs.
constexpr Tavren::Entry kRangedEntries[] = {
    {400, 400, EnterRangedShot<kGroundStart>, UpdateVolleyOf<kVolley400>},
    {401, 401, EnterRangedShot<kGroundStart>, UpdateVolleyOf<kVolley401>},
    {402, 402, EnterRangedShot<kDiscStart>, UpdateDiscs},
    {404, 404, EnterRangedShot<kAirVolleyStart>, UpdateVolleyOf<kVolley404>},
    {406, 406, EnterRangedShot<kAirVolleyStart>, UpdateVolleyOf<kVolley406>},
    {408, 408, EnterDashB, UpdateDashB},
    {410, 410, EnterRangedShot<kGroundStart>, UpdateOrbOf<kOrb410>},
    {412, 412, EnterRangedShot<kGroundStart>, UpdateColumns},
    {414, 414, EnterRangedShot<kAirOrbStart>, UpdateOrbOf<kOrb414>},
    {416, 416, EnterRangedShot<kAirOrbStart>, UpdateOrbOf<kOrb416>},
    {418, 418, EnterDashC, UpdateDashC},
};

}  // namespace

namespace tavren {

std::span<const Tavren::Entry> RangedAttackActions() {
    return kRangedEntries;
}

}  // namespace tavren
