// The objects of the slot 3 skills: the gunner 825 (its volleys on the ground and in the
// air, aimed shots, bullets, homing shells and their bursts), the blades 826 riding the
// blade ring's radius (and the ring's flash) and the orbiters 827 circling the blink.
#include <algorithm>

#include "battle/collision/hit_result.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/pirrel/pirrel.h"
#include "fighters/pirrel/pirrel_ids.h"
#include "fighters/pirrel/pirrel_object_steps.h"

namespace {

using namespace object_kit;
using namespace pirrel;
using Object = PirrelObject;

// 825 ---------------------------------------------------------------------------------
constexpr std::int8_t kGunnerIndex = 3;
constexpr int kSoundAimedShot = 3;
constexpr int kSoundShellBurst = 4;

// A latch: nothing resets it once set, so the object fades on every later update even if the
// condition that set it has passed. The gunner and the orbiter both keep it in counter 0.
std::int16_t& Dismissed(Object& o) {
    return o.counters[0];
}
// Limits the level 4 gunner to one repeat of its aimed shot. UpdateGunner sets it when it sends
// the gunner back, and RunGunner reads it to dismiss the gunner after the second shot.
std::int16_t& SecondShotFired(Object& o) {
    return o.counters[1];
}
// Valid only after EnterGunnerObject has filled counter 4. The level is copied at entry, so a
// later change on the owner does not alter a gunner already out.
std::int16_t GunnerLevel(const Object& o) {
    return o.counters[4];
}

// One object type plays several roles, chosen by the start part: 0-7 are the gunner, 8 a bullet, 9
// a homing shell and 10 a burst flash. The first parameter is the heading and, for bullets and
// shells, the second is the speed.
void EnterGunnerObject(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kGunnerIndex;
    o.rotationZ = o.params[0];
    o.gravity = 0.0f;
    o.counters[4] = static_cast<std::int16_t>(o.Owner().effectiveSkillLevels[kGunnerIndex]);
    GotoStartPart(o);
    switch (o.part) {
        case 2:
            // The jump goes backward and up. Losing 0.45 a tick, the rise of 13.5 is spent after
            // 30 ticks.
            o.vx = -4.0f;
            o.vy = 13.5f;
            o.gravity = 0.45f;
            break;
        case 8:
            o.hitsLeft = 1;
            SpawnChild(o, kObjectBullet, o.x, o.y, o.facing, kLayerBack, o.rotationZ, 0.0f, 3.0f);
            break;
        case 9:
            o.hitsLeft = 1;
            break;
        case 10:
            SetScale(o, 0.2f);
            break;
        default:
            break;
    }
}

// The gunner itself (parts 0-7); false when the tick ends without the tail.
bool RunGunner(Object& o) {
    const Pirrel& owner = o.Owner();
    // The owner standing on the very first frame of either action dismisses a gunner that is
    // already out, so a new one has to be created after that frame.
    if ((owner.action == 560 || owner.action == 561) && owner.part == 0 && owner.frame == 0) {
        Dismissed(o) = 1;
    }
    // A dismissed gunner no longer moves. Parts 0-3 also skip the tail, which freezes the pose and
    // stops the volley, while parts 4-7 go on stepping as they fade and can still reach their
    // firing frame.
    if (Dismissed(o) != 0) {
        if (FadeOut(o, 10)) return false;
        return o.part >= 4;
    }
    if (o.CheckOwnerHit(0, 3, 5)) {
        Die(o);
        return false;
    }
    // The closing frames fade while the gunner keeps moving and stepping; false is returned only
    // once the fade has finished.
    if ((o.part == 1 && o.frame > 17) || (o.part == 3 && o.frame > 19)) {
        if (FadeOut(o, 10)) return false;
    }
    // Parts 5 and 7 follow the aimed shot. Level 3 leaves after one shot; level 4 passes here the
    // first time, is sent back by UpdateGunner, and leaves on its second arrival. The fade starts
    // on the next tick.
    const bool shotDone = o.part == 5 || o.part == 7;
    if (shotDone && (GunnerLevel(o) == 3 || (GunnerLevel(o) > 3 && SecondShotFired(o) != 0))) {
        Dismissed(o) = 1;
    }
    if (o.part == 2 || o.part == 3 || o.part == 6 || o.part == 7) o.vy -= o.gravity;
    Move(o);
    return true;
}

// False when the bullet ended.
bool FlyGunnerBullet(Object& o) {
    if (o.CheckOwnerHit(0, 0, 3)) {
        Die(o);
        return false;
    }
    // The bullet brakes by 0.5 a tick but never below 3: fired at 25, it reaches that floor after
    // 44 ticks.
    o.params[1] = std::max(3.0f, o.params[1] - 0.5f);
    HeadAlongParams(o);
    if (EndsOffStage(o)) return false;
    // A hit and running out of time end the bullet the same way, scattering five sparks in random
    // directions at speeds from 10 upward.
    if (o.partTicks > 120 || o.hitResult != 0) {
        for (int i = 0; i < 5; ++i) {
            const float heading = DrawF(360);
            const float speed = 10.0f + DrawF(15);
            SpawnHere(o, kObjectBullet, heading, speed, 2.0f);
        }
        Die(o);
        return false;
    }
    Move(o);
    return true;
}

// False when the shell burst.
bool FlyShell(Object& o) {
    // All three counters are zero only on the shell's first tick, so the trail is attached once.
    if (o.partTicks == 0 && o.frameTimer == 0 && o.frame == 0) {
        o.AttachRibbonTrail(kObjectTrail, 15.0f, 10, 1, 2);
    }
    if (o.CheckOwnerHit(0, 3, 5)) {
        Die(o);
        return false;
    }
    // The shell speeds up for as long as it flies: from 5 it reaches 10 after 20 ticks. The turn
    // comes before the rotation and velocity are taken from the parameters, so both follow the new
    // heading.
    o.params[1] += 0.25f;
    o.TurnTowardTarget(0.0f, 0.2f, 100.0f);
    o.rotationZ = o.params[0];
    HeadAlongParams(o);
    if (o.partTicks % 4 == 0) SpawnHere(o, kObjectRisingShot, o.rotationZ, 0.0f, 3.0f);
    Move(o);
    o.CheckGrazed(0);
    // The shell flies on until it hits something or reaches 180 ticks; either way it falls through
    // to the burst below.
    if (o.hitResult == 0 && o.partTicks < 180) return true;
    o.Owner().PlayCharacterSound(kSoundShellBurst);
    SpawnHere(o, kObjectGunner, 0.0f, 0.0f, 10.0f);
    for (const float part : {5.0f, 5.0f, 6.0f, 6.0f}) {
        SpawnHere(o, kObjectRisingShot, o.params[0], o.params[1], part);
    }
    Die(o);
    return false;
}

// A volley shot and its muzzle flash from `up` above the gunner, `tilt` below level.
void FireVolleyShot(Object& o, float up, float tilt) {
    const float heading = static_cast<float>(fighter_kit::RollSigned(9) - 4) + tilt;
    const float x = o.x + 56.0f * o.facing;
    const float y = o.y + up;
    Spawn(o, kObjectGunner, x, y, o.facing, kLayerFront, heading, 25.0f, 8.0f);
    Spawn(o, kObjectBullet, x, y, o.facing, kLayerFront, heading, 25.0f, 1.0f);
}

// The volley fires every third frame from `first`; a lower level cuts it to frame `last`.
void SpreadVolley(Object& o, int first, float up, float tilt, int cutAtLevel0) {
    // Shots fall at offsets 0, 3, 6 and so on up to 18, seven at most. With `first` 2 those are
    // frames 2, 5, 8, 11, 14, 17 and 20.
    const int shot = o.frame - first;
    if (shot >= 0 && shot % 3 == 0 && shot <= 18) FireVolleyShot(o, up, tilt);
    const int level = GunnerLevel(o);
    if (level == 4) return;
    // On the ground the cut falls on frame 12 at level 0, 15 at level 1 and 18 at levels 2 and 3,
    // which leaves 4, 5 or 6 shots. The jump lands on offset 19, past the last shot and inside the
    // frames where RunGunner fades the gunner out.
    const int cut = cutAtLevel0 + 3 * std::min(level, 2);
    if (o.frame == cut) o.SetFrame(static_cast<std::int16_t>(first + 19));
}

// Positive angles point below level. A target 100 ahead and 100 above gives -45, which the ground
// range of -10 to 10 turns into -10. Without a target the aim is 0 before clamping, so the air
// shot with its range of 20 to 50 then fires at 20.
void FireAimedShot(Object& o, float lowest, float highest, float ahead, float up) {
    float aim = 0.0f;
    if (o.target) {
        aim = -Atan2Deg(o.target->y - o.y, o.facing * (o.target->x - o.x));
    }
    aim = std::clamp(aim, lowest, highest);
    const float x = o.x + ahead * o.facing;
    const float y = o.y + up;
    Spawn(o, kObjectGunner, x, y, o.facing, kLayerFront, aim, 5.0f, 9.0f);
    Spawn(o, kObjectRisingShot, x, y, o.facing, kLayerFront, aim, 5.0f, 4.0f);
    o.Owner().PlayCharacterSound(kSoundAimedShot);
}

// The tail's firing on the first tick of the frames named.
void GunnerFires(Object& o) {
    if (o.frameTimer != 0) return;
    if (o.part == 1) SpreadVolley(o, 2, 106.0f, 0.0f, 12);
    if (o.part == 3) SpreadVolley(o, 4, 100.0f, 30.0f, 14);
    if (o.part == 4 && o.frame == 4) FireAimedShot(o, -10.0f, 10.0f, 72.0f, 95.0f);
    if (o.part == 6 && o.frame == 4) FireAimedShot(o, 20.0f, 50.0f, 64.0f, 105.0f);
}

// The role's own step runs first, and false from it ends the tick because the object has died or
// must not animate. The shared tail then advances the animation before GunnerFires looks at the
// frame, so a shot leaves on the tick its frame is reached.
void UpdateGunner(Object& o) {
    if (EndsOnVanish(o)) return;
    if (EndsOffStage(o)) return;
    bool goesOn = true;
    if (o.part <= 7) {
        goesOn = RunGunner(o);
    } else if (o.part == 8) {
        goesOn = FlyGunnerBullet(o);
    } else if (o.part == 9) {
        goesOn = FlyShell(o);
    } else if (o.part == 10) {
        goesOn = !BurstFlash(o, 4, 5);
    }
    if (!goesOn) return;
    // At level 4 the gunner returns once from part 5 to 4, or from 7 to 6, after more than three
    // ticks there, and so passes the firing frame again.
    if ((o.part == 5 || o.part == 7) && GunnerLevel(o) == 4 && o.partTicks > 3 &&
        SecondShotFired(o) == 0) {
        o.GotoPart(static_cast<std::int16_t>(o.part - 1));
        SecondShotFired(o) = 1;
    }
    if (StepOrDie(o)) return;
    // The ground volley ends where the jump would begin; the aimed shots end where the next
    // form or the bullet would begin, so a gunner never plays on into its own bullet.
    if (PartJustBegun(o, 2) || PartJustBegun(o, 6) || PartJustBegun(o, 8)) {
        Die(o);
        return;
    }
    // The backward jump turns into a near hover for the air volley: a fifth of the speed is kept
    // and gravity drops from 0.45 to 0.05.
    if (PartJustBegun(o, 3)) {
        o.vx *= 0.2f;
        o.vy *= 0.2f;
        o.gravity = 0.05f;
    }
    GunnerFires(o);
}

// 826 ---------------------------------------------------------------------------------
constexpr std::int8_t kBladeIndex = 7;

// The last parameter is 0, so a blade made here starts in part 1 without spawning further blades;
// otherwise EnterBlade would recurse.
void SpawnBlade(Object& o, float angle, std::int8_t facing) {
    const float p[] = {angle, 0.0f, 1.0f, 0.0f};
    o.CreateChildObject(kObjectBladeRing, o.x, o.y, facing, kLayerFront, p, 4);
}

void EnterBlade(Object& o) {
    EnsureParams(o, 4);
    o.gravity = 0.0f;
    o.skillSlot = kBladeIndex;
    GotoStartPart(o);
    if (o.part == 1) {
        o.hitsLeft = 1;
        // The fourth parameter sets the size of the ring: 1, 2 or 3 gives two, four or six blades,
        // counting this one. Opposite facings at the same angle put two blades on opposite sides
        // of the owner.
        const int extra = static_cast<int>(o.params[3]);
        if (extra == 1) SpawnBlade(o, 0.0f, -1);
        if (extra == 2) {
            SpawnBlade(o, 45.0f, -1);
            SpawnBlade(o, -45.0f, 1);
            SpawnBlade(o, -45.0f, -1);
        }
        if (extra == 3) {
            SpawnBlade(o, 0.0f, -1);
            SpawnBlade(o, -45.0f, 1);
            SpawnBlade(o, -45.0f, -1);
            SpawnBlade(o, 45.0f, 1);
            SpawnBlade(o, 45.0f, -1);
        }
        if (o.parent) o.JoinObjectList(o.parent);
    }
    if (o.part <= 4) {
        o.pivotX = 0.0f;
        o.pivotY = 80.0f;
    }
    // UpdateBlade takes 0.1 off before using this, so the flash grows by about 0.61 on its first
    // tick, then 0.51, and settles at 0.01 from the seventh.
    if (o.part == 5) o.values[0] = 0.71f;
    o.rotationZ = o.facing * -o.params[0];
}

// A blade on the owner's ring; false when it ended.
bool RideRing(Object& o) {
    const Pirrel& owner = o.Owner();
    if (o.CheckOwnerHit(1, 1, 2) || !OwnerIn(o, 565, 568)) {
        Die(o);
        return false;
    }
    // The owner's action value 0 is the ring's radius and its action counter 0 the ring's clock;
    // the blades only read them. Facing flips both axes: at radius 100, angle 45 and facing -1 the
    // blade sits about 71 behind and 71 below the owner's origin.
    const float radius = owner.actionValues[0];
    o.x = owner.x + o.facing * radius * CosDeg(o.params[0]);
    o.y = owner.y + o.facing * radius * SinDeg(o.params[0]);
    if (o.part == 1 && owner.actionCounters[0] == 1) o.NextPart();
    if (o.part == 2 && owner.actionCounters[0] > 19) {
        o.NextPart();
        // Clearing the result and restoring one hit lets a blade that has already struck hit again
        // in part 3.
        o.hitResult = kHitNone;
        o.hitsLeft = 1;
    }
    // Only part 3 ends at radius zero; in the earlier parts a blade survives it.
    if (o.part == 3 && radius == 0.0f) {
        Die(o);
        return false;
    }
    return true;
}

// Parts 0-3 ride the ring, part 5 is the growing, darkening flash, and part 4 just plays its
// animation.
void UpdateBlade(Object& o) {
    if (EndsOnVanish(o)) return;
    o.rotationZ = o.facing * -o.params[0];
    bool goesOn = true;
    if (o.part <= 3) {
        goesOn = RideRing(o);
    } else if (o.part == 5) {
        o.values[0] = std::max(0.01f, o.values[0] - 0.1f);
        ScaleUp(o, o.values[0]);
        goesOn = !FadeOutDarkening(o, 10, 0x0000FFFF);
    }
    if (goesOn) StepOrDie(o);
}

// 827 ---------------------------------------------------------------------------------
constexpr std::int8_t kOrbiterIndex = 11;

void EnterOrbiterObject(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kOrbiterIndex;
    GotoStartPart(o);
}

// Circles the fighter at the blink distance while it gathers; false when it faded away.
bool Orbit(Object& o) {
    const Pirrel& owner = o.Owner();
    // The orbiter lasts only while the owner is in part 1 of actions 570-574. After that it stays
    // where it is and fades, still animating until the fade ends.
    if (!OwnerIn(o, 570, 574) || owner.part != 1) Dismissed(o) = 1;
    if (Dismissed(o) != 0) return !FadeOut(o, 20);
    const float radius = owner.actionValues[0];
    // The path is an ellipse half as high as it is wide: radius 200 at parameter -30 gives about
    // 173 ahead and 50 up. x is kept within 41 to 1239 and set first, since the floor is then
    // looked up for the object itself.
    o.x = std::clamp(owner.x + o.facing * CosDeg(-o.params[0]) * radius, 41.0f, 1239.0f);
    o.y = std::max(owner.y + SinDeg(-o.params[0]) * radius * 0.5f, FloorUnder(o));
    return true;
}

// Parts 1 and 2 follow the owner; any other part plays in place until its animation ends.
void UpdateOrbiterObject(Object& o) {
    if (EndsOnVanish(o)) return;
    if ((o.part == 1 || o.part == 2) && !Orbit(o)) return;
    StepOrDie(o);
}

constexpr Object::Entry kSkillSlot3ObjectsEntries[] = {
    {kObjectGunner, kObjectGunner, EnterGunnerObject, UpdateGunner},
    {kObjectBladeRing, kObjectBladeRing, EnterBlade, UpdateBlade},
    {kObjectOrbiter, kObjectOrbiter, EnterOrbiterObject, UpdateOrbiterObject},
};

}  // namespace

namespace pirrel {

// The span refers to a constant array that lives as long as the program, so callers may keep it.
std::span<const PirrelObject::Entry> SkillSlot3Objects() {
    return kSkillSlot3ObjectsEntries;
}

}  // namespace pirrel
