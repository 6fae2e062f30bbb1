// The objects of the fighter's own frame and moves: the companion carriers and sparks 815,
// the hand sparks 899 of the normals, the drift particle 980 and the guard flash 998.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/nebbit/nebbit_ids.h"
#include "fighters/nebbit/nebbit_object_steps.h"

namespace {
namespace nebbit_effect_objects_local {

using namespace nebbit;
using namespace object_kit;
using Object = NebbitObject;

// 815: parts 0 and 1 ride in front of skill 505, 3 and 4 in front of 506; part 2 the spark.
constexpr std::int16_t kSpark = 2;
constexpr std::int8_t kCompanionSkillIndex = 4;
constexpr std::int16_t kCompanionB = 505;
constexpr std::int16_t kCompanionC = 506;

int CompanionLevel(const Object& o) {
    return o.Owner().effectiveSkillLevels[kCompanionSkillIndex];
}

// The start part is entered first because the switch reads o.part. A level above 2 adds one
// contact: parts 0 and 3 get 5 instead of 4, parts 1 and 4 get 6 instead of 5.
void EnterSpark(Object& o) {
    o.skillSlot = kCompanionSkillIndex;
    GotoStartPart(o);
    const bool strong = CompanionLevel(o) > 2;
    switch (o.part) {
        case 0:
        case 3:
            o.hitsLeft = strong ? 5 : 4;
            break;
        case 1:
        case 4:
            o.hitsLeft = strong ? 6 : 5;
            break;
        case kSpark:
            o.rotationZ = o.Param(0);
            PickSpinSide(o);
            break;
        default:
            break;
    }
}

// The carrier fades once the skill passes its active frames.
bool CompanionPastActiveFrames(const Object& o) {
    const Nebbit& owner = o.Owner();
    // Parts 1 and 4 outlast 0 and 3: at frame 13 of the owner's part 0 the first pair is due to
    // fade, while the second waits for frame 7 of part 1.
    const bool lateSecondPart = owner.part == 1 && owner.frame > 6;
    if (o.part == 1 || o.part == 4) return lateSecondPart;
    return (owner.part == 0 && owner.frame > 12) || lateSecondPart;
}

// False when it ended.
bool RunCompanion(Object& o) {
    if (EndedByOwnerHit(o, 0, 3, 5)) return false;
    const bool onB = o.part <= 1;
    // Checked ahead of the fade, so leaving the skill removes even a half-faded carrier at once.
    if (o.Owner().action != (onB ? kCompanionB : kCompanionC)) {
        Die(o);
        return false;
    }
    // counters[1] is a one-way latch, 0 riding and 1 fading. Setting it also takes the remaining
    // hits, and from then on the carrier no longer follows the owner.
    if (o.counters[1] == 0 && CompanionPastActiveFrames(o)) {
        o.counters[1] = 1;
        o.hitsLeft = 0;
    }
    if (o.counters[1] == 1) {
        ScaleBy(o, 0.85f);
        return !FadeWithGreenAndRed(o, 20, 20);
    }
    o.FollowOwner(150, onB ? 120 : 195);
    o.CheckGrazed(0);
    if (o.hitResult != 0) {
        // A contact leaves hitResult set, which blocks the next one until it is cleared here on
        // the 6th tick counted, or the 5th for parts 0 and 1 from level 3.
        const std::int16_t reArm = onB && CompanionLevel(o) >= 3 ? 5 : 6;
        if (++o.counters[0] >= reArm) {
            o.hitResult = 0;
            o.counters[0] = 0;
        }
    }
    return true;
}

// False when it ended.
bool RunSpark(Object& o) {
    PolarVelocity(o);
    EnsureParams(o, 3);
    // Runs after PolarVelocity, so a lower speed shows on the next tick: 2.0 goes to 1.5, 1.0,
    // then stays at 0.5.
    o.params[1] = std::max(0.5f, o.params[1] - 0.5f);
    SpinBySide(o);
    ScaleUp(o, 0.02f);
    if (Fade(o, 5, 6)) return false;
    MoveScaled(o, 1.0f, 0.15f);
    return true;
}

void UpdateSpark(Object& o) {
    const bool alive = o.part == kSpark ? RunSpark(o) : RunCompanion(o);
    if (!alive || StepOrDie(o)) return;
    // Parts are separate kinds of object, so a carrier whose frames run on from part 1 into 2, or
    // a spark running from 2 into 3, has to end instead of changing kind.
    if (EnteredPart(o, kSpark) || EnteredPart(o, 3)) Die(o);
}

// 899: the hand sparks of the normals, each part on the move that made it.
void EnterHandSpark(Object& o) {
    o.rotationZ = o.Param(0);
    if (o.Param(2) > 0.0f) GotoStartPart(o);
}

bool OwnerIn(const Object& o, std::initializer_list<std::int16_t> actions) {
    return std::find(actions.begin(), actions.end(), o.Owner().action) != actions.end();
}

// Shrinks by 0.85 a frame, gone at a scale of 0.01; false then.
bool ShrinkAway(Object& o) {
    // Multiplying never reaches zero, hence the cutoff: from a scale of 1.5 it takes 31 calls.
    ScaleBy(o, 0.85f);
    if (o.scaleX > 0.01f) return true;
    Die(o);
    return false;
}

// Mirrors dx by the spark's own facing, which stays as it was even if the owner turns; RideOwner
// copies the owner's facing instead.
void PlaceAtOwner(Object& o, float dx, float dy) {
    const Nebbit& owner = o.Owner();
    o.x = owner.x + dx * o.facing;
    o.y = owner.y + dy;
}
void RideOwner(Object& o) {
    const Nebbit& owner = o.Owner();
    o.facing = owner.facing;
    o.x = owner.x;
    o.y = owner.y;
}

// False when it ended.
bool RunHandSpark(Object& o) {
    const Nebbit& owner = o.Owner();
    // A break means the owner's move no longer keeps the spark and leads to the Die below;
    // returning true lets it step its frame.
    switch (o.part) {
        case 4:
            if (o.counters[0] == 1) return ShrinkAway(o);
            PlaceAtOwner(o, 166.0f, 137.0f);
            if (owner.action != 408) break;
            if (owner.frame > 7) {
                o.counters[0] = 1;
                SetScale(o, 1.5f);
                // Nothing has ended here: false only skips this tick's frame step, and the next
                // tick goes straight to shrinking, whatever the owner does.
                return false;
            }
            return true;
        case 5:
            PlaceAtOwner(o, 166.0f, 137.0f);
            // Returns at once when the shrink has ended the spark, so Die is not called a second
            // time below.
            if (o.partTicks > 5 && !ShrinkAway(o)) return false;
            if (!OwnerIn(o, {408, 323, 302})) break;
            return true;
        case 6:
            if (o.counters[0] == 0) {
                PlaceAtOwner(o, 96.0f, 129.0f);
                // Once latched, the spark stops following and fades where it was left.
                if (owner.action != 300 || owner.frame >= 6) o.counters[0] = 1;
                return true;
            }
            ScaleBy(o, 0.95f);
            return !FadeWithGreenAndRed(o, 15, 15);
        case 7:
        case 8:
        case 9:
        case 10: {
            bool stays = false;
            if (o.part == 7) stays = owner.action == 307;
            if (o.part == 8) stays = OwnerIn(o, {308, 418});
            if (o.part == 9) {
                // The owner at part 0, frame 0 has just begun the move again under the same action
                // number, so a spark from the previous run must go.
                stays = OwnerIn(o, {301, 305, 306}) && !(owner.part == 0 && owner.frame == 0);
            }
            if (o.part == 10) stays = owner.action == 304;
            if (!stays) break;
            RideOwner(o);
            return true;
        }
        case 11:
            o.x = owner.x;
            o.y = owner.y;
            if (!OwnerIn(o, {408, 323, 302, 608})) break;
            return true;
        default:
            return true;
    }
    Die(o);
    return false;
}

void UpdateHandSpark(Object& o) {
    if (!RunHandSpark(o)) return;
    // RunHandSpark has already run, so during hit stop these parts still track the owner and can
    // still end; only their frames wait.
    if (o.part >= 7 && o.Owner().hitStop > 0) return;  // frozen with the fighter
    if (StepOrDie(o)) return;
    // Catches frames running on from part 7 into 8, up to 11 into 12, which would turn one move's
    // spark into another's.
    for (std::int16_t part = 8; part <= 12; ++part) {
        if (EnteredPart(o, part)) {
            Die(o);
            return;
        }
    }
}

// 980: the framework's drift particle.
void EnterDrift(Object& o) {
    o.InitDriftParticle();
}
void UpdateDrift(Object& o) {
    RunDriftParticle(o);
}

// 998: spinning and growing in front of the guarding owner, fading in part 1, whose start
// frees the owner's flag for the next guard.
void EnterGuardFlash(Object& o) {
    o.rotationZ = DrawF(360);
    o.rotationY = 60.0f;
}
void UpdateGuardFlash(Object& o) {
    o.rotationZ += 20.0f;
    ScaleUp(o, 0.05f);
    FollowGuardingOwner(o, o.Owner(), kGuardSparkPlacement);
    // Part 1 is entered in the step below, so the fade begins a tick later. Once it has finished,
    // the object is over and must not be stepped.
    if (o.part == 1 && Fade(o, 10, 10)) return;
    if (StepOrDie(o)) return;
    if (EnteredPart(o, 1)) o.Owner().guardSparkFlag() = 0;
}

// Each row covers a single object id, its first and last being equal, and pairs the setup with the
// per-tick update.
constexpr Object::Entry kNebbitEffectObjects[] = {
    {kObjectSpark, kObjectSpark, EnterSpark, UpdateSpark},
    {kObjectHandSpark, kObjectHandSpark, EnterHandSpark, UpdateHandSpark},
    {kObjectDriftParticle, kObjectDriftParticle, EnterDrift, UpdateDrift},
    {kObjectGuardSpark, kObjectGuardSpark, EnterGuardFlash, UpdateGuardFlash},
};

}  // namespace nebbit_effect_objects_local
using namespace nebbit_effect_objects_local;
}  // namespace

namespace nebbit {

std::span<const NebbitObject::Entry> EffectObjects() {
    return kNebbitEffectObjects;
}

}  // namespace nebbit
