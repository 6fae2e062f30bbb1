// The objects of the skills of slots 0 and 1: the puff 810 of the claw and the shuttle, the
// rush's effect 811 on the fighter, the charging orb 815 with its homing shot and rings, and
// the lance 817 with its trail.
#include "battle/object/actions/object_program_kit.h"
#include "fighters/dovrak/dovrak_ids.h"
#include "fighters/dovrak/dovrak_object.h"
#include "fighters/dovrak/dovrak_object_steps.h"

namespace {

using namespace dovrak;
using namespace object_kit;
using Object = DovrakObject;

// In all four objects here p2 names the part to start in, so one id serves for both a main object
// and its side pieces.
void GotoStart(Object& o) {
    o.GotoPart(static_cast<std::int16_t>(o.Param(2)));
}

// 810 ---------------------------------------------------------------------------------------
constexpr float kPuffSlowdown = 0.9f;
constexpr float kPuffRise = 0.15f;
constexpr std::int32_t kPuffFadesFrom = 15;
constexpr std::int32_t kPuffFade = 10;

void EnterPuff(Object& o) {
    // Set before the early return below, so every part carries it, not just part 0.
    o.skillSlot = kCardClaw;
    GotoStart(o);
    if (o.part != 0) return;
    o.rotationZ = DrawF(360);
    SetScale(o, DrawF(10) * 0.05f + 1.0f);
}

void UpdatePuff(Object& o) {
    if (EndedByResult(o)) return;
    if (o.part == 0) {
        EnsureParams(o, 2);
        // The speed is cut before the velocity is taken: a p1 of 10 moves at 9, then 8.1. The sum
        // of these steps stays below nine times the starting p1, so the puff never drifts farther
        // than that, and its height changes by only 15 percent of the vertical speed.
        o.params[1] *= kPuffSlowdown;
        HeadingMotion(o);
        if (o.partTicks >= kPuffFadesFrom && FadeOut(o, kPuffFade)) return;
        o.x += o.facing * o.vx;
        o.y += o.vy * kPuffRise;
    }
    StepOrDie(o);
}

// 811 ---------------------------------------------------------------------------------------
void EnterRushEffect(Object& o) {
    GotoStart(o);
}

// Each part plays once on the fighter, following it through the rush step it belongs to.
void UpdateRushEffect(Object& o) {
    const Dovrak& owner = o.Owner();
    // The effect lives only while the owner is in one of these two actions; leaving them removes
    // it in whatever part it is.
    if (owner.action != 505 && owner.action != 506) {
        Die(o);
        return;
    }
    // Part 2 serves two owner parts, 2 and 4; the others need the same part number. When they do
    // not match, the effect stays where it is but goes on playing.
    const bool follows = o.part == 2 ? (owner.part == 2 || owner.part == 4) : owner.part == o.part;
    if (follows) o.FollowOwner(0, 0);
    if (StepOrDie(o)) return;
    // A part that runs out steps into the next one. Testing after the step catches the start of
    // part 1 or 2 and removes the object before it can play the effect of another rush step.
    if (PartJustBegun(o, 1) || PartJustBegun(o, 2)) Die(o);
}

// 815 ---------------------------------------------------------------------------------------
constexpr float kOrbTilt = 70.0f;
constexpr int kOwnSoundSkillShot = 1;
constexpr float kSkillShotSpeed = 15.0f;
constexpr std::int32_t kShotGrazes = 10;
constexpr std::int32_t kShotClashes = 3;
constexpr std::int16_t kShotRehit = 3;
constexpr float kShotAfterContact = 2.0f;
constexpr float kShotTurn = 0.5f;
constexpr std::int32_t kRingFade = 5;

// The meaning of `values` depends on the part. In the charge, 0 is the size still missing, 1 a
// swing that dies away, 3 a steady spin per frame and 4 a forward push. In the rings, 0 is the
// growth per frame, and the last one also keeps its spin in 1.
void EnterOrb(Object& o) {
    o.hitsLeft = 1;
    o.rotationZ = o.Param(0);
    o.skillSlot = kCardOrbs;
    GotoStart(o);
    switch (o.part) {
        case 0:
            o.rotationY = kOrbTilt;
            o.values[0] = 1.0f;
            o.values[1] = static_cast<float>(fighter_kit::RollSigned(360) - 180);
            o.values[3] = o.values[1] < 0.0f ? 2.0f : 0.0f;
            o.values[4] = 10.0f;
            break;
        case 1:
            o.AttachRibbonTrail(kObjectTrail, 10.0f, 20, 1, 2);
            o.hitsLeft = 2;
            HeadingMotion(o);
            o.rotationZ = o.Param(0);
            break;
        case 2:
            o.rotationY = kOrbTilt;
            o.values[0] = 0.15f;
            break;
        default:
            o.rotationY = kOrbTilt;
            o.values[0] = 0.2f;
            o.values[1] = 12.0f;
            break;
    }
}

// The charge: it swells and spins while drifting out; at its time (p3) it becomes the shot
// and two rings. False when it was removed.
bool Charge(Object& o) {
    if (o.CheckOwnerHit(0, 1, 2)) {
        Die(o);
        return false;
    }
    // The missing size shrinks by 15 percent a frame, so the scale runs 0, 0.15, 0.2775 and nears
    // 1 without passing it.
    SetScale(o, 1.0f - o.values[0]);
    o.values[0] *= 0.85f;
    o.rotationZ = o.values[2] + o.values[1];
    o.values[1] *= 0.95f;
    o.values[2] += o.values[3];
    if (static_cast<float>(o.partTicks) >= o.Param(3)) {
        o.Owner().PlayCharacterSound(kOwnSoundSkillShot);
        // All three start with heading 0, so they leave straight ahead whatever the orb's own
        // heading was. Only part 1 uses the speed; the rings stay in place. HomingAcceleration
        // caps the 15 at 12 on the shot's first update.
        for (float part : {1.0f, 2.0f, 3.0f}) SpawnHere(o, kObjectOrb, 0.0f, kSkillShotSpeed, part);
        Die(o);
        return false;
    }
    HeadingMotion(o);
    EnsureParams(o, 2);
    o.params[1] *= 0.95f;
    // HeadingMotion has just overwritten the velocity, so the push has to be added after it. A
    // quarter of the sum is applied, which makes the first push of 10 worth 2.5 units.
    o.vx += o.values[4];
    o.values[4] *= 0.95f;
    o.x += o.facing * o.vx * 0.25f;
    o.y += o.vy;
    return true;
}

// The homing shot; false when it was removed.
bool HomingShot(Object& o) {
    if (o.CheckOwnerHit(0, 1, 2)) {
        Die(o);
        return false;
    }
    // Unlike the homing bullet 801, this shot leaves no burst: grazes, clashes and spent hits all
    // just remove it.
    if (o.CheckGrazed(kShotGrazes) || o.CheckBulletClash(kShotClashes)) {
        Die(o);
        return false;
    }
    if (o.hitResult != 0) {
        // A lost clash takes both hits at once, and the test below then removes the shot in this
        // frame without waiting for the rehit count.
        if (o.hitResult == kHitDestroyedInClash) o.hitsLeft = 0;
        EnsureParams(o, 2);
        o.params[1] = kShotAfterContact;
        if (RehitWait(o, kShotRehit) && o.hitsLeft <= 0) {
            Die(o);
            return false;
        }
    }
    if (o.hitsLeft <= 0) {
        Die(o);
        return false;
    }
    HomingAcceleration(o, kShotTurn);
    Move(o);
    return true;
}

void UpdateOrb(Object& o) {
    if (EndedByResult(o)) return;
    // Parts 0 and 1 move themselves inside their helpers, so there is no shared Move and the
    // bounds test below sees their new place. The helpers answer false once the orb is removed,
    // and nothing may touch it after that.
    switch (o.part) {
        case 0:
            if (!Charge(o)) return;
            break;
        case 1:
            if (!HomingShot(o)) return;
            break;
        case 2:
            ScaleUp(o, o.values[0]);
            o.values[0] *= 0.9f;
            if (FadeDarkening(o, kRingFade)) return;
            break;
        default:
            ScaleUp(o, o.values[0]);
            // The turn starts at 12 degrees and loses a tenth each frame, so the ring never turns
            // more than 120 degrees in all.
            o.rotationZ -= o.values[1];
            o.values[1] *= 0.9f;
            o.values[0] *= 0.9f;
            if (FadeDarkening(o, kRingFade)) return;
            break;
    }
    if (OutOfStandardBounds(o)) return;
    StepOrDie(o);
}

// 817 ---------------------------------------------------------------------------------------
constexpr std::int32_t kLanceFade = 15;

void EnterLance(Object& o) {
    o.hitsLeft = 1;
    o.rotationZ = o.Param(0);
    o.skillSlot = kCardLances;
    GotoStart(o);
    // Only the lance itself gets a velocity; the trail pieces stay where they were dropped.
    if (o.part == 0) HeadingMotion(o);
}

void UpdateLance(Object& o) {
    if (EndedByResult(o)) return;
    // Wider than the standard bounds by 100 to the left, right and top and by 300 below, so a
    // lance at y -250 still flies.
    if (o.x > 1480.0f || o.x < -200.0f || o.y > 1160.0f || o.y < -400.0f) {
        Die(o);
        return;
    }
    if (o.part == 0) {
        if (o.CheckOwnerHit(0, 1, 4)) {
            Die(o);
            return;
        }
        o.CheckGrazed(0);
        // A lance without hits left is not removed at once: it flies on, fading and turning red,
        // and drops no more trail.
        if (o.hitsLeft <= 0) {
            if (FadeDarkening(o, kLanceFade)) return;
        } else if (o.partTicks % 2 == 0) {
            // On even part ticks a piece is left behind with the lance's rotation as its heading.
            // It starts in part 2, which takes the other branch, so trail pieces never spawn more.
            SpawnHere(o, kObjectLance, o.rotationZ, 0.0f, 2.0f);
        }
        HeadingMotion(o);
        Move(o);
    } else {
        // The piece grows longer by a fixed amount but thins by a factor, so its height never
        // reaches zero before the fade removes it.
        o.scaleX += 0.05f;
        o.scaleY *= 0.95f;
        if (FadeDarkening(o, kLanceFade)) return;
    }
    StepOrDie(o);
}

constexpr Object::Entry kDovrakSkillObjectsSlot01[] = {
    {kObjectPuff, kObjectPuff, EnterPuff, UpdatePuff},
    {kObjectRushEffect, kObjectRushEffect, EnterRushEffect, UpdateRushEffect},
    {kObjectOrb, kObjectOrb, EnterOrb, UpdateOrb},
    {kObjectLance, kObjectLance, EnterLance, UpdateLance},
};

}  // namespace

namespace dovrak {

std::span<const DovrakObject::Entry> SkillObjectsSlot01() {
    return kDovrakSkillObjectsSlot01;
}

}  // namespace dovrak
