// The shots of the B and C normals: the bursting bullet 800 (a bullet with its glow, and the
// fragments it bursts into) and the homing bullet 801 (two bullet forms and their burst).
#include "battle/object/actions/object_program_kit.h"
#include "fighters/dovrak/dovrak_ids.h"
#include "fighters/dovrak/dovrak_object.h"
#include "fighters/dovrak/dovrak_object_steps.h"

namespace {

using namespace dovrak;
using namespace object_kit;
using Object = DovrakObject;

// 800 ------------------------------------------------------------------------------------
constexpr std::int16_t kBulletFlies = 25;  // frame ticks before a bullet bursts by itself
constexpr int kFragmentsPerPart = 3;
constexpr float kFragmentFall = 0.25f;
constexpr std::int32_t kFragmentFade = 10;
constexpr float kBulletTrailWidth = 5.0f;
constexpr std::int32_t kBulletTrailLength = 5;

// p2 picks the form: 0 the bullet, 1 its glow, anything else a fragment with random rotation and
// size.
void EnterBullet(Object& o) {
    o.GotoPart(static_cast<std::int16_t>(o.Param(2)));
    if (o.part == 0) {
        o.hitsLeft = 1;
        HeadingMotion(o);
        o.rotationZ = o.Param(0);
        // The glow enters as part 1, which spawns nothing, so the chain of spawns stops there.
        SpawnChild(o, kObjectBullet, o.x, o.y, o.facing, kLayerBack, o.Param(0), 0.0f, 1.0f);
        o.AttachRibbonTrail(kObjectTrail, kBulletTrailWidth, kBulletTrailLength, 1, 2);
    } else if (o.part == 1) {
        o.rotationZ = o.Param(0);
    } else {
        o.rotationZ = DrawF(360);
        SetScale(o, DrawF(10) * 0.05f + 1.0f);
        HeadingMotion(o);
    }
}

// Three fragments in each of the parts 2 and 3, thrown around the bullet's heading.
void BurstShot(Object& o) {
    // Position, facing and p0 are still read below, so this relies on Die leaving them intact
    // until the function returns.
    Die(o);
    for (float part : {2.0f, 3.0f}) {
        for (int i = 0; i < kFragmentsPerPart; ++i) {
            // The draw spreads the fragments over a half circle: with p0 = 0, a draw of 90 goes
            // straight ahead and a draw of 0 goes to 90.
            const float heading = o.Param(0) + 90.0f - DrawF(180);
            const float speed = DrawF(8) + 2.0f;
            Spawn(o, kObjectBullet, o.x, o.y, o.facing, kLayerFront, heading, speed, part);
        }
    }
}

// The order decides how a bullet goes. A result that ends it, leaving the bounds, or a true
// CheckOwnerHit removes it without fragments; any other contact, or 25 frame ticks, reaches
// BurstShot.
void UpdateBullet(Object& o) {
    if (EndedByResult(o) || OutOfStandardBounds(o)) return;
    if (o.part == 0) {
        if (o.CheckOwnerHit(0, 0, 3)) {
            Die(o);
            return;
        }
        if (o.frameTimer >= kBulletFlies || o.hitResult != 0) {
            BurstShot(o);
            return;
        }
    } else if (o.part == 1) {
        // The glow takes over the parent's place and velocity each frame, since the shared Move
        // below then carries it by that velocity. With no parent it is removed.
        auto* parent = o.parentObject;
        if (!parent) {
            Die(o);
            return;
        }
        o.x = parent->x;
        o.y = parent->y;
        o.facing = parent->facing;
        o.rotationZ = parent->rotationZ;
        o.vx = parent->vx;
        o.vy = parent->vy;
    } else {
        o.vy -= kFragmentFall;
        if (FadeOut(o, kFragmentFade)) return;
    }
    Move(o);
    StepOrDie(o);
}

// 801 ------------------------------------------------------------------------------------
constexpr std::int8_t kHomingHits = 10;
constexpr std::int8_t kSecondHomingHits = 7;
constexpr float kHomingTurn = 0.1f;
constexpr float kSecondHomingTurn = 0.5f;
constexpr float kSlowAfterContact = 2.0f;
constexpr std::int16_t kHomingRehit = 3;
constexpr std::int32_t kHomingGrazes = 4;
constexpr std::int32_t kHomingClashes = 1;
constexpr float kHomingTrailWidth = 20.0f;
constexpr std::int32_t kHomingTrailLength = 20;
constexpr float kBurstShrink = 0.9f;
constexpr std::int32_t kBurstFadesFrom = 10;
constexpr std::int32_t kBurstFade = 10;

// Parts 0 and 2 are the flying forms, with 10 and 7 hits. The burst leaves early and gets no hits,
// heading or trail.
void EnterHomingBullet(Object& o) {
    o.GotoPart(static_cast<std::int16_t>(o.Param(2)));
    if (o.part != 0 && o.part != 2) return;
    o.hitsLeft = o.part == 0 ? kHomingHits : kSecondHomingHits;
    HeadingMotion(o);
    o.rotationZ = o.Param(0);
    o.AttachRibbonTrail(kObjectTrail, kHomingTrailWidth, kHomingTrailLength, 1, 2);
}

void BurstHoming(Object& o) {
    // Spawned before Die, in part 1, so the burst appears at the bullet's last place. It cannot
    // burst again, because part 1 never enters FlyHoming.
    SpawnHere(o, kObjectHomingBullet, 0.0f, 0.0f, 1.0f);
    Die(o);
}

// A bullet's flight; false when it burst.
bool FlyHoming(Object& o) {
    if (o.CheckOwnerHit(0, 2, 2)) {
        Die(o);
        return false;
    }
    // Enough grazes or clashes do not remove the bullet directly; they use up its hits, so it
    // still ends through the burst.
    if (o.CheckGrazed(kHomingGrazes) || o.CheckBulletClash(kHomingClashes)) o.hitsLeft = 0;
    if (o.hitResult == kHitDestroyedInClash || o.hitResult == kHitSurvivedClash ||
        o.hitResult == kHitGrazed) {
        o.hitsLeft = 0;
    }
    if (o.hitResult != 0) {
        EnsureParams(o, 2);
        // Set again in each frame the result stands, so the bullet crawls at 2.5 after the gain of
        // 0.5. Once the third frame clears the result, it needs seven more frames to reach 6 and
        // home again, if nothing touches it meanwhile.
        o.params[1] = kSlowAfterContact;
        if (RehitWait(o, kHomingRehit) && o.hitsLeft <= 0) {
            BurstHoming(o);
            return false;
        }
    }
    // A bullet with no hits left bursts in this same frame, even when the rehit wait has not run
    // out.
    if (o.hitsLeft <= 0) {
        BurstHoming(o);
        return false;
    }
    HomingAcceleration(o, o.part == 0 ? kHomingTurn : kSecondHomingTurn);
    return true;
}

// The burst shrinks by a tenth each frame and starts to fade at part tick 10, when about a third
// of its size is left. For the flying forms FlyHoming comes before Move, so the step uses the
// newly turned heading.
void UpdateHomingBullet(Object& o) {
    if (EndedByResult(o)) return;
    if (o.part == 1) {
        ScaleBy(o, kBurstShrink);
        if (o.partTicks >= kBurstFadesFrom && FadeDarkening(o, kBurstFade)) return;
    } else if (!FlyHoming(o)) {
        return;
    }
    if (OutOfStandardBounds(o)) return;
    Move(o);
    StepOrDie(o);
}

constexpr Object::Entry kDovrakShotObjects[] = {
    {kObjectBullet, kObjectBullet, EnterBullet, UpdateBullet},
    {kObjectHomingBullet, kObjectHomingBullet, EnterHomingBullet, UpdateHomingBullet},
};

}  // namespace

namespace dovrak {

std::span<const DovrakObject::Entry> ShotObjects() {
    return kDovrakShotObjects;
}

}  // namespace dovrak
