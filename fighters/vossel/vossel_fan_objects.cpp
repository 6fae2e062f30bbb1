// The four orbs 822 of skills 550-553: they grow and drift apart before the fighter; at
// frame 3 of its part 2 each fires a shot along its heading (the shot's size by level), or,
// with the button still held, a beam that hits six times, one hit per 3 frames, with its tip
// and root throwing sparks.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_object_steps.h"

namespace {
namespace vossel_fan_objects_local {

using namespace vossel;
using Object = VosselObject;
using object_kit::DrawF;

constexpr std::int16_t kFlash = 0;
constexpr std::int16_t kOrb = 1;
// Parts 2, 3 and 4 are the three shot sizes, the middle one written as kSmallShot + 1. Fire picks
// one by number, so they must stay consecutive and in this order.
constexpr std::int16_t kSmallShot = 2;
constexpr std::int16_t kLargeShot = 4;
constexpr std::int16_t kSpark = 5;
constexpr std::int16_t kBeam = 6;
constexpr std::int16_t kTip = 7;
constexpr std::int16_t kRoot = 8;
constexpr std::int16_t kImpact = 9;
constexpr std::int16_t kImpactRing = 10;
constexpr std::int8_t kBeamHits = 6;
constexpr std::int32_t kClashLost = 4;
constexpr float kShotSpeed = 17.5f;
constexpr float kBeamTexture = 256.0f;
constexpr int kSoundFire = 64;
// Counters.
constexpr int kEnded = 0;
constexpr int kRehit = 1;
// Values.
constexpr int kScroll = 0;  // a flash's growth; the beam's texture scroll
constexpr int kLength = 1;  // the beam's length

// Covers all four skills, so an orb or beam doesn't end merely because the owner passes from one
// of these actions to another.
bool OwnerFans(const Vossel& owner) {
    return owner.action >= 550 && owner.action <= 553;
}

// The params mean different things by part. An orb takes p0 and p1 as its drift and keeps its
// firing heading in p3, while shots, sparks and beams take p0 as their heading.
void EnterFan(Object& o) {
    object_kit::GotoStartPart(o);
    o.skillSlot = kFanIndex;
    switch (o.part) {
        case kFlash:
            // The value slot is shared. In a flash it holds the growth per run, in a beam the
            // texture scroll, which is safe to share because no object is both.
            o.values[kScroll] = 0.3f;
            o.rotationZ = o.Param(0);
            break;
        case kOrb:
            object_kit::SetScale(o, 0.0f);
            o.vx = o.Param(0);
            o.vy = o.Param(1);
            break;
        case kSmallShot:
        case kSmallShot + 1:
        case kLargeShot:
            PolarVelocity(o);
            o.hitsLeft = 1;
            o.rotationZ = o.Param(0);
            break;
        case kSpark:
            o.rotationZ = o.Param(0);
            object_kit::SetScale(o, 0.75f + DrawF(5) * 0.1f);
            break;
        case kBeam:
            o.rotationZ = o.Param(0);
            // The beam starts with no width, as its length is still zero. StepBeam is given the
            // scroll and the length on each run.
            o.SetSpriteRect(0.0f, 0.0f, 0.0f, kBeamTexture);
            o.scaleX = 1.0f;
            o.scaleY = 0.75f;
            o.hitsLeft = kBeamHits;
            // Tip and root are children so that they can read the beam's length, place and ended
            // flag. Neither is given a position of its own to keep.
            object_kit::SpawnChild(o, kObjectFanOrb, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
                                   kTip);
            object_kit::SpawnChild(o, kObjectFanOrb, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
                                   kRoot);
            break;
        case kImpact:
            o.rotationZ = DrawF(360);
            object_kit::SpawnChild(o, kObjectFanOrb, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
                                   kImpactRing);
            break;
        default:
            break;
    }
}

void ThrowSparks(Object& o) {
    for (int i = 0; i < 7; ++i) {
        // The seven sparks spread up to 90 degrees either side of straight ahead. A draw of 90
        // gives angle 0.
        const float angle = DrawF(180) - 90.0f;
        const float speed = DrawF(12) + 8.0f;
        SpawnHere(o, kObjectFanOrb, angle, speed, kSpark);
    }
}

// The orb fires along its heading p3: a beam while the button is still held, else a shot
// whose size grows with the level, with its flash.
void Fire(Object& o) {
    // Everything is spawned at the orb's place before the orb dies. The hold flag is read only
    // here, so letting go of the button later doesn't turn a beam into a shot.
    Vossel& owner = o.Owner();
    owner.PlayCharacterSound(kSoundFire);
    const float heading = o.Param(3);
    if (owner.holdFlag()) {
        SpawnHere(o, kObjectFanOrb, heading, 0.0f, kBeam);
    } else {
        const int level = fighter_kit::SkillLevel(owner, kFanIndex);
        // Levels 0 and 1 give part 2, level 2 gives part 3, and level 3 or more gives part 4.
        const std::int16_t size = level < 2 ? 2 : (level < 3 ? 3 : 4);
        SpawnHere(o, kObjectFanOrb, heading, kShotSpeed, size);
        SpawnHere(o, kObjectFanOrb, heading, kShotSpeed, kFlash);
    }
    ThrowSparks(o);
    object_kit::Die(o);
}

// An orb either fires and dies or is marked as ended, and the mark is never taken back. From then
// on it only shrinks and fades, still drifting.
void RunOrb(Object& o) {
    if (o.counters[kEnded]) {
        object_kit::ScaleBy(o, 0.9f);
        if (TintFade(o, 15)) return;
    } else {
        if (EndedByOwnerHit(o, 1, 6)) return;
        o.rotationZ = DrawF(360);
        const Vossel& owner = o.Owner();
        // Tested before the ending condition below. Firing kills the orb, so it can't fire twice
        // even if frame 3 lasts several ticks.
        if (OwnerFans(owner) && owner.part == 2 && owner.frame == 3) {
            Fire(o);
            return;
        }
        if (!OwnerFans(owner) || owner.part >= 3) o.counters[kEnded] = 1;
        // Grows from 0 by 0.1 per run and stops at 1.0.
        object_kit::SetScale(o, std::min(1.0f, o.scaleX + 0.1f));
    }
    MoveAndStep(o);
}

void RunShot(Object& o) {
    if (EndedByOwnerHit(o, 1, 6)) return;
    PolarVelocity(o);
    o.CheckGrazed(0);
    o.CheckBulletClash(1);
    // Read after the graze and clash checks, so a hit lost in them ends the shot on this same run.
    // The impact is spawned first, while the shot still has its place.
    if (o.hitsLeft <= 0) {
        SpawnHere(o, kObjectFanOrb, 0.0f, 0.0f, kImpact);
        object_kit::Die(o);
        return;
    }
    // About one run in four leaves a trailing spark, which belongs to another object id and starts
    // in its part 7.
    if (DrawF(100) <= 25.0f) {
        const float angle = DrawF(360);
        const float speed = DrawF(7) + 6.0f;
        SpawnHere(o, kObjectOrb, angle, speed, 7.0f);
    }
    // The sizes are neighbouring parts, so a shot that runs out of frames would step into the next
    // one, from part 2 to part 3. Ending it on any change of part prevents that.
    const std::int16_t part = o.part;
    if (MoveAndStep(o)) return;
    if (o.part != part) object_kit::Die(o);
}

// The last condition catches an owner who has begun one of these skills afresh, so a beam from the
// previous use doesn't live on into the new one.
bool BeamEnds(const Object& o) {
    const Vossel& owner = o.Owner();
    return o.hitsLeft <= 0 || !OwnerFans(owner) || owner.part >= 3 ||
           (owner.part == 0 && owner.frame == 0);
}

void RunBeam(Object& o) {
    // Scroll and length advance in both states, so the beam keeps flowing and lengthening while it
    // narrows. It gains 45 per run, 180 after four.
    o.values[kScroll] -= 20.0f;
    o.values[kLength] += 45.0f;
    if (o.counters[kEnded] == 0) {
        // The box reaches 100 behind the root and as far ahead as the beam is long, 80 to each
        // side, turned by the heading. It is set again on every run because the length has
        // changed.
        o.SetExtraAttackBox(-100, 80, static_cast<std::int32_t>(o.values[kLength]), -80,
                            static_cast<std::int16_t>(o.Param(0)), 0, 0);
        o.rotationZ = o.Param(0);
        o.CheckGrazed(0);
        // A lost clash takes all remaining hits at once, and BeamEnds then sees none left and
        // starts the narrowing.
        if (o.hitResult == kClashLost) o.hitsLeft = 0;
        object_kit::ReArm(o, 2, o.counters[kRehit]);
        if (BeamEnds(o)) o.counters[kEnded] = 1;
        if (EndedByOwnerHit(o, 1, 6)) return;
    } else if (NarrowsAway(o)) {
        return;
    }
    StepBeam(o, o.values[kScroll], o.values[kLength]);
}

bool ParentBeamEnded(const Object& o) {
    // The order matters, as ParentGone guards the read that follows. The cast relies on the parent
    // being one of these objects, which holds for a tip or root spawned by EnterFan.
    return ParentGone(o) || static_cast<const Object*>(o.parent)->counters[kEnded] != 0;
}

void SparkAt(Object& o, float base) {
    const float angle = DrawF(360);
    const float speed = DrawF(15) + base;
    SpawnHere(o, kObjectLaser, angle, speed, 3.0f);
}

// Returns true once the tip is dead. It dies at once if the beam is gone, because its place
// depends on the beam's length.
bool RunTip(Object& o) {
    o.rotationZ = DrawF(360);
    if (ParentGone(o)) {
        object_kit::Die(o);
        return true;
    }
    const float length = o.parent->values[kLength];
    // The tip is put at the far end along the beam's rotation. With length 90 and rotation 0 it
    // lies 90 ahead, and with rotation 90 it lies at the parent's y - 90.
    const float turn = -o.parent->rotationZ;
    o.x = o.parent->x + static_cast<float>(o.facing) * length * CosDeg(turn);
    o.y = o.parent->y + length * SinDeg(turn);
    if (!ParentBeamEnded(o)) {
        SparkAt(o, 10.0f);
        SparkAt(o, 15.0f);
        return false;
    }
    // Shrinks by a fifth per run and ends at 0.01 or less, which takes 21 runs from a size of 1.0.
    object_kit::ScaleBy(o, 0.8f);
    if (o.scaleX > 0.01f) return false;
    object_kit::Die(o);
    return true;
}

bool RunRoot(Object& o) {
    o.rotationZ = DrawF(360);
    if (EndedByOwnerHit(o, 1, 4)) return true;
    // Unlike the tip, the root outlives its beam. It keeps its last place, shrinks away there and
    // goes on throwing sparks until it is gone.
    if (!ParentGone(o)) {
        o.x = o.parent->x;
        o.y = o.parent->y;
    }
    SparkAt(o, 10.0f);
    if (!ParentBeamEnded(o)) return false;
    object_kit::ScaleBy(o, 0.85f);
    if (o.scaleX > 0.01f) return false;
    object_kit::Die(o);
    return true;
}

// The clash test comes first for every part. Orbs, shots, beams and sparks do their own stepping
// and return, while the rest report whether they ended and share the step at the bottom, which
// must not run on a dead object.
void UpdateFan(Object& o) {
    if (EndedByClash(o)) return;
    bool ended = false;
    switch (o.part) {
        case kOrb:
            RunOrb(o);
            return;
        case kSmallShot:
        case kSmallShot + 1:
        case kLargeShot:
            RunShot(o);
            return;
        case kBeam:
            RunBeam(o);
            return;
        case kFlash:
            object_kit::ScaleUp(o, o.values[kScroll]);
            // The growth falls from 0.3 by 0.02 per run to a floor of 0.005, so the flash bursts
            // open and then barely swells.
            o.values[kScroll] = std::max(0.005f, o.values[kScroll] - 0.02f);
            ended = TintFade(o, 10);
            break;
        case kSpark:
            PolarVelocity(o);
            // EnterFan doesn't do this, so it must come before p1 is written directly. The spark
            // loses 5% of its speed each run.
            object_kit::EnsureParams(o, 2);
            o.params[1] *= 0.95f;
            if (TintFade(o, 6)) return;
            object_kit::ScaleBy(o, 0.99f);
            MoveAndStep(o);
            return;
        case kTip:
            ended = RunTip(o);
            break;
        case kRoot:
            ended = RunRoot(o);
            break;
        case kImpact:
            object_kit::ScaleBy(o, 0.95f);
            ended = Fade(o, 15);
            break;
        default:
            object_kit::ScaleUp(o, 0.05f);
            ended = Fade(o, 10);
            break;
    }
    if (!ended) object_kit::StepOrDie(o);
}

constexpr Object::Entry kVosselFanObjects[] = {
    {kObjectFanOrb, kObjectFanOrb, EnterFan, UpdateFan},
};

}  // namespace vossel_fan_objects_local
using namespace vossel_fan_objects_local;
}  // namespace

namespace vossel {

// Views a table with static storage, so callers may keep it.
std::span<const VosselObject::Entry> FanObjects() {
    return kVosselFanObjects;
}

}  // namespace vossel
