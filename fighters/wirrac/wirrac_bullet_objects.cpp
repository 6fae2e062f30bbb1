// The bullets of Wirrac's ranged normals: 800 (the single bullet, the multi-hit bullet that
// slows on every contact, the heavy bullet, their flashes, sparks and debris) and 801 (the
// ring bullets, their flashes and sparks, and the burst that stops before the fighter and
// throws out a ring).
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_object_steps.h"

namespace {
namespace wirrac_bullet_objects_local {

using namespace wirrac;
using namespace object_kit;
using Object = WirracObject;

// Values of hitResult. 5 ends an 800 object before its part runs, 4 takes a multi-hit bullet's
// remaining hits, and 6 lets its larger form hit again without waiting.
constexpr std::int32_t kClashEnded = 5;
constexpr std::int32_t kLostClash = 4;
constexpr std::int32_t kGrazed = 6;

// 800's parts.
constexpr std::int16_t kSpark = 1;
constexpr std::int16_t kFlash = 2;
constexpr std::int16_t kRingFlash = 3;
constexpr std::int16_t kMultiHit = 4;
constexpr std::int16_t kSmallMultiHit = 5;
constexpr std::int16_t kHeavy = 6;

void EnterBullet(Object& o) {
    o.rotationZ = o.Param(0);
    // The part is settled here, so the switch must come after it.
    GotoStartPart(o);
    switch (o.part) {
        case 0:
        case kHeavy:
            o.hitsLeft = 1;
            FlashPair(o, kObjectBullet);
            break;
        case kRingFlash:
            o.rotationY = 60.0f;
            break;
        case kMultiHit:
            o.hitsLeft = o.Param(3) != 0.0f ? 8 : 6;
            FlashPair(o, kObjectBullet);
            break;
        case 7:
        case 8:
            o.rotationZ = DrawF(360);
            // Debris gets its velocity once. RunBulletPart then only pulls vy down by 0.35 a tick;
            // setting the polar velocity again there would wipe out the fall.
            PolarVelocity(o);
            break;
        default:
            break;
    }
}

// False when the frame's program stops (it ended or changed part).
bool RunSingle(Object& o) {
    if (VanishesWhenOwnerHit(o, 1, 4)) return false;
    PolarVelocity(o);
    o.rotationZ = o.Param(0);
    if (o.hitResult != 0) {
        // The bullet itself becomes the spark. The polar velocity set above is overwritten with a
        // backward and upward throw, and returning false skips the animation step for this tick.
        o.GotoPart(kSpark);
        const float back = DrawF(50) * 0.1f;
        const float up = DrawF(50) * 0.1f;
        o.vx = -back - 2.0f;
        o.vy = up + 4.0f;
        return false;
    }
    Move(o);
    return true;
}

// A multi-hit bullet slows to 3 on every contact and may hit again once its counter passes
// 4; with 3 or fewer hits left part 4 goes on as the smaller part 5.
bool RunMultiHit(Object& o) {
    if (VanishesWhenOwnerHit(o, 2, 5)) return false;
    PolarVelocity(o);
    EnsureParams(o, 2);
    // The velocity was already set from the old speed, so a change here shows on the next tick.
    // From 3 the speed climbs 5, 7, 9 and so on, reaching the 17.5 cap on the eighth step.
    o.params[1] = std::min(17.5f, o.params[1] + 2.0f);
    o.rotationZ = o.Param(0);
    if (o.hitResult != 0) {
        // A lost clash takes every remaining hit, so the bullet breaks up below whatever its count
        // was.
        if (o.hitResult == kLostClash) o.hitsLeft = 0;
        o.CheckGrazed(15);
        if (o.hitsLeft < 1) {
            DebrisBurst(o, kObjectBullet, 6, 7);
            Die(o);
            return false;
        }
        // This runs on each tick that hitResult stays set, holding the bullet at 3 until it is
        // re-armed.
        o.params[1] = 3.0f;
        const bool grazeResets = o.part == kMultiHit && o.hitResult == kGrazed;
        // With the counter at 0 on contact, five ticks raise it to 5 and the sixth clears
        // hitResult. The raise below also follows a reset, so the next wait starts from 1 and is
        // one tick shorter.
        if (o.counters[0] > 4 || grazeResets) {
            o.counters[0] = 0;
            o.hitResult = 0;
            if (o.part == kMultiHit && o.hitsLeft < 4) {
                // The frame number is carried across the part change so the smaller bullet goes on
                // from the same point of its animation.
                const std::int16_t frame = o.frame;
                o.GotoPart(kSmallMultiHit);
                o.SetFrame(frame);
                return false;
            }
        }
        ++o.counters[0];
    }
    Move(o);
    return true;
}

bool RunHeavy(Object& o) {
    if (VanishesWhenOwnerHit(o, 1, 2)) return false;
    PolarVelocity(o);
    if (o.hitResult != 0) {
        o.NextPart();
        DebrisBurst(o, kObjectBullet, 4, 7);
        Die(o);
        return false;
    }
    Move(o);
    return true;
}

// False when the frame's program stops.
bool RunBulletPart(Object& o) {
    switch (o.part) {
        case 0:
            return RunSingle(o);
        case kSpark:
            // A spark thrown up at 4 stops rising after ten ticks of this pull.
            o.vy -= 0.4f;
            o.rotationZ += 12.0f;
            if (Fades(o, 10, 11)) return false;
            Move(o);
            return true;
        case kFlash:
            return RunFlash(o);
        case kRingFlash:
            return RunRingFlash(o);
        case kMultiHit:
        case kSmallMultiHit:
            return RunMultiHit(o);
        case kHeavy:
            return RunHeavy(o);
        default:
            o.vy -= 0.35f;
            if (Fades(o, 7, 7)) return false;
            Move(o);
            return true;
    }
}

void UpdateBullet(Object& o) {
    if (o.hitResult == kClashEnded) {
        Die(o);
        return;
    }
    const bool goesOn = RunBulletPart(o);
    // The bounds are tested after the part has moved the object, and also when the part has
    // stopped, because that call stands first.
    if (LeavesStage(o, -100.0f, 1380.0f, 1260.0f, -200.0f) || !goesOn) return;
    StepOrDie(o);
}

// 801's parts.
constexpr std::int16_t kRingShot = 0;
constexpr std::int16_t kRingGrowingFlash = 1;
constexpr std::int16_t kRingShrinkingFlash = 2;
constexpr std::int16_t kRingSpark = 3;
constexpr std::int16_t kBurst = 4;
// The burst's states (work counter 1).
constexpr std::int16_t kBurstFlying = 0;
constexpr std::int16_t kBurstOpen = 1;
constexpr std::int16_t kBurstFading = 2;

void EnterRingBullet(Object& o) {
    GotoStartPart(o);
    switch (o.part) {
        case kRingShot:
            // The course is fixed here: RunRingShot moves the bullet without working out its
            // velocity again.
            PolarVelocity(o);
            o.rotationZ = o.Param(0);
            o.hitsLeft = 1;
            o.scaleY = 0.1f;
            break;
        case kRingSpark:
            SetScale(o, DrawF(10) * 0.1f + 0.5f);
            break;
        case kBurst: {
            const Wirrac& owner = o.Owner();
            // The offset is stored along the facing, so StayAtOwner can multiply by the facing
            // again. With the owner at 160, the burst at 100 and facing -1, it is 60, and 160 - 60
            // gives 100 back.
            o.values[0] = (o.x - owner.x) * o.facing;
            o.values[1] = o.y - owner.y;
            o.counters[4] = Draw(100) < 51 ? 1 : 0;
            break;
        }
        default:
            break;
    }
}

// A spent ring bullet breaks into two flashes and six sparks.
bool RunRingShot(Object& o) {
    if (VanishesWhenOwnerHit(o, 0, 5)) return false;
    o.CheckGrazed(5);
    if (o.hitsLeft < 1) {
        // The last argument is the part: 1 the growing flash, 2 the shrinking one, 3 the sparks.
        SpawnHere(o, kObjectRingBullet, 0.0f, 0.0f, 1.0f);
        SpawnHere(o, kObjectRingBullet, 0.0f, 0.0f, 2.0f);
        for (int k = 0; k < 6; ++k) {
            // Separate variables fix the order of the two draws; as call arguments they could be
            // evaluated in either order.
            const float angle = DrawF(360);
            const float speed = DrawF(10) + 5.0f;
            SpawnHere(o, kObjectRingBullet, angle, speed, 3.0f);
        }
        Die(o);
        return false;
    }
    if (LeavesStage(o, -100.0f, 1380.0f, 960.0f, -200.0f)) return false;
    Move(o);
    return true;
}

bool BurstOwnerCasting(const Object& o) {
    const std::int16_t action = o.Owner().action;
    return action == 410 || action == 411 || action == 414 || action == 415;
}

void StayAtOwner(Object& o) {
    const Wirrac& owner = o.Owner();
    o.x = owner.x + o.facing * o.values[0];
    o.y = owner.y + o.values[1];
}

// Ten pairs of ring bullets from an ellipse about the stopped burst: those on its far side
// go behind the fighters.
void OpenBurst(Object& o) {
    for (int i = 0; i < 10; ++i) {
        const float a = 36.0f * static_cast<float>(i) + 18.0f;
        // The ellipse is 20 across and 45 up from its centre. At a = 18 the pair starts about 19
        // ahead and 14 below, heading about 3 at speed 21.9. Headings stay within 10 of level, so
        // the ring flies forward as a group instead of spreading.
        const float x = o.x + o.facing * CosDeg(-a) * 20.0f;
        const float y = o.y + SinDeg(-a) * 45.0f;
        const std::int8_t layer = a > 90.0f && a < 270.0f ? kLayerFront : kLayerBack;
        const float heading = 10.0f * SinDeg(a);
        const float speed = 2.0f * CosDeg(a) + 20.0f;
        Spawn(o, kObjectRingBullet, x, y, o.facing, layer, heading, speed, kRingBulletShot);
        Spawn(o, kObjectRingBullet, x, y, o.facing, layer, heading, speed, kRingBulletFlash);
    }
    o.Owner().PlayCharacterSound(kSoundRing);
}

// False when the frame's program stops.
bool RunBurst(Object& o) {
    Wirrac& owner = o.Owner();
    // Tested before the state on every tick, so leaving the four casting actions sends the burst
    // into its fade from any state.
    if (!BurstOwnerCasting(o)) o.counters[0] = kBurstFading;
    switch (o.counters[0]) {
        case kBurstFlying:
            PolarVelocity(o);
            EnsureParams(o, 2);
            // The step uses the speed from before this cut. Starting at 15 it covers 15, 12, 9, 6
            // and 3, 45 in all, and opens on the sixth tick, when the speed falls below 0.
            o.params[1] -= 3.0f;
            o.values[0] += o.vx;
            o.values[1] += o.vy;
            // The burst is placed from its offset and never calls Move, so it follows the owner
            // while it flies and while it is open.
            StayAtOwner(o);
            if (o.params[1] < 0.0f) {
                o.params[1] = 0.0f;
                o.counters[0] = kBurstOpen;
                // Sets the field that Arm clears, so opening the ring registers as contact for the
                // owner whether or not a bullet has hit.
                owner.hitResult = 1;
                OpenBurst(o);
            }
            return true;
        case kBurstOpen:
            o.vx = o.vy = 0.0f;
            StayAtOwner(o);
            if (owner.part >= 3) o.counters[0] = kBurstFading;
            return true;
        default:
            o.vx = o.vy = 0.0f;
            return !Fades(o, 10, 10);
    }
}

bool RunRingPart(Object& o) {
    switch (o.part) {
        case kRingShot:
            return RunRingShot(o);
        case kRingGrowingFlash:
            ScaleUp(o, 0.1f);
            return !Fades(o, 15, 15, kGreenAndBlue);
        case kRingShrinkingFlash:
            ScaleBy(o, 0.85f);
            return !Fades(o, 15, 15, kGreenAndBlue);
        case kRingSpark:
            EnsureParams(o, 2);
            // The speed decays, so the velocity must be worked out again each tick. After 20 ticks
            // about 36 percent of the speed is left, and only then does the fade begin.
            o.params[1] *= 0.95f;
            PolarVelocity(o);
            if (o.partTicks >= 20 && Fades(o, 10, 10, kGreenAndBlue)) return false;
            Move(o);
            return true;
        case kBurst:
            return RunBurst(o);
        default:
            return true;
    }
}

void UpdateRingBullet(Object& o) {
    // The stage edges are tested in RunRingShot alone; the flashes, sparks and burst end by
    // fading.
    if (RunRingPart(o)) StepOrDie(o);
}

constexpr Object::Entry kWirracBulletObjects[] = {
    {kObjectBullet, kObjectBullet, EnterBullet, UpdateBullet},
    {kObjectRingBullet, kObjectRingBullet, EnterRingBullet, UpdateRingBullet},
};

}  // namespace wirrac_bullet_objects_local
using namespace wirrac_bullet_objects_local;
}  // namespace

namespace wirrac {

// The span views a constant array with static storage, so it stays valid for the whole run.
std::span<const WirracObject::Entry> BulletObjects() {
    return kWirracBulletObjects;
}

}  // namespace wirrac
