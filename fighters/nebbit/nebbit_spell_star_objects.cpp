// The star 861 of spells 611 and 661: a centre drifting toward the opponent, five points
// circling it on a widening radius, each with a beam spanning to the next point (together a
// star), which halts for 11 frames after each contact.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/nebbit/nebbit_ids.h"
#include "fighters/nebbit/nebbit_object_steps.h"

namespace {
namespace nebbit_spell_star_objects_local {

using namespace nebbit;
using namespace object_kit;
using Object = NebbitObject;

// 861: 0 a point, 1 a point's ring, 2 a beam, 3 a spark, 4 the centre.
constexpr std::int16_t kPoint = 0;
constexpr std::int16_t kRing = 1;
constexpr std::int16_t kBeam = 2;
constexpr std::int16_t kSpark = 3;
constexpr std::int16_t kCentre = 4;
// For five points 72 degrees apart, the point two places on is 144 degrees round the circle, and
// the chord to it runs at the point's own angle plus (180 + 144) / 2 = 162. Joining every second
// point is what draws a star and not a pentagon.
constexpr float kNextPoint = 162.0f;  // from a point to the next, seen from the centre
constexpr std::int32_t kCentreLife = 240;

// Shared by all five parts. The third spawn value selects the part, so the switch on o.part has to
// follow GotoStartPart.
void Enter(Object& o) {
    o.rotationZ = o.Param(0);
    GotoStartPart(o);
    switch (o.part) {
        case kPoint:
            SpawnChild(o, kObjectStar, o.x, o.y, o.facing, kLayerFront, o.Param(0) + kNextPoint,
                       0.0f, static_cast<float>(kBeam));
            // Radius gained per tick. RunPoint multiplies it by 0.97 each tick down to a floor of
            // 2, reached after 46 ticks.
            o.values[0] = 8.0f;
            break;
        case kBeam:
            o.scaleX = 0.0f;
            o.hitsLeft = 99;
            break;
        case kSpark:
            SetScale(o, 0.75f + DrawF(5) * 0.1f);
            break;
        case kCentre:
            // The points start at -90, -18, 54, 126 and 198 degrees. Their second value, 0, is the
            // starting radius, so the star opens out from the centre itself.
            for (int k = 0; k < 5; ++k) {
                SpawnChild(o, kObjectStar, o.x, o.y, o.facing, kLayerFront,
                           72.0f * static_cast<float>(k) - 90.0f, 0.0f, static_cast<float>(kPoint));
            }
            PolarVelocity(o);
            break;
        default:
            break;
    }
}

// True when the object ended.
bool RunCentre(Object& o) {
    // The flag raised at the end of the life is acted on one update later, which leaves the points
    // a chance to read it from a centre that still exists.
    if (o.counters[0] != 0) {
        Die(o);
        return true;
    }
    o.TurnTowardTarget(0.0f, 1.0f, 100.0f);
    PolarVelocity(o);
    EnsureParams(o, 3);
    // Added after the velocity is set, so each gain in speed counts from the next tick.
    o.params[1] += 0.01f;
    if (o.partTicks >= kCentreLife) o.counters[0] = 1;
    Move(o);
    return false;
}

// The point's end: no centre, or a centre that has ended its drift.
void EndPoint(Object& o) {
    o.counters[0] = 1;
    o.hitsLeft = 0;
}

// True when the object ended or its frame's program stops there.
bool RunPoint(Object& o) {
    ScaleUp(o, 0.005f);
    if (o.counters[0] == 0) {
        auto* centre = static_cast<Object*>(o.parentObject);
        if (!centre) {
            EndPoint(o);
        } else {
            if (o.partTicks % 60 == 0) {
                SpawnChild(o, kObjectStar, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
                           static_cast<float>(kRing));
            }
            if (centre->counters[0] == 1) {
                EndPoint(o);
                return true;
            }
            EnsureParams(o, 3);
            // params hold polar coordinates here: [0] the angle, [1] the radius. The position uses
            // the current values before they advance. At 2 degrees a tick, a full turn takes 180
            // ticks.
            o.x = centre->x + o.facing * CosDeg(-o.params[0]) * o.params[1];
            o.y = centre->y + SinDeg(-o.params[0]) * o.params[1];
            o.params[0] += 2.0f;
            o.params[1] += o.values[0];
            o.values[0] = std::max(2.0f, o.values[0] * 0.97f);
            if (o.partTicks % 5 == 0) {
                const float angle = DrawF(360);
                const float speed = DrawF(7) + 4.0f;
                SpawnHere(o, kObjectStar, angle, speed, kSpark);
            }
        }
    }
    if (o.counters[0] == 0) return false;
    ScaleBy(o, 0.9f);
    // The fade isn't called until the width has shrunk to 0.5, because && stops at the first
    // false.
    return o.scaleX <= 0.5f && FadeWithGreenAndRed(o, 10, 10);
}

// True when the object ended or its frame's program stops there.
bool RunBeam(Object& o) {
    auto* point = static_cast<Object*>(o.parentObject);
    // Also guards the code below: with no point the beam is marked as ending and returns in the
    // next block, so the later reads through point never meet null.
    if (o.counters[0] == 0 && (!point || point->counters[0] != 0)) {
        o.counters[0] = 1;
        o.hitsLeft = 0;
    }
    if (o.counters[0] != 0) {
        o.scaleY *= 0.9f;
        return o.scaleY <= 0.5f && FadeWithGreenAndRed(o, 10, 10);
    }
    o.scaleY = std::min(2.0f, o.scaleY + 0.05f);
    o.x = point->x;
    o.y = point->y;
    // Chord length 2 * R * sin(72), divided by the 100 units that scale 1 stands for in the attack
    // box. At radius 100 this gives about 1.90, a box 190 long.
    o.scaleX = 2.0f * SinDegInt(72) * point->Param(1) / 100.0f;
    EnsureParams(o, 3);
    o.params[0] = point->Param(0) + kNextPoint;
    o.rotationZ = o.params[0];
    o.SetExtraAttackBox(0, static_cast<std::int32_t>(10.0f * o.scaleY),
                        static_cast<std::int32_t>(100.0f * o.scaleX),
                        static_cast<std::int32_t>(-10.0f * o.scaleY),
                        static_cast<std::int16_t>(o.params[0]), 0, 0);
    // After a contact, updates 1 to 10 return true, so Update skips StepOrDie while the beam still
    // follows its point. Updates 11 to 19 step normally, and the 20th clears the result so that a
    // new contact can count, provided hits remain.
    if (o.hitResult == 0) return false;
    ++o.counters[1];
    if (o.counters[1] <= 10) return true;
    if (o.hitsLeft > 0 && o.counters[1] >= 20) {
        o.counters[1] = 0;
        o.hitResult = 0;
    }
    return false;
}

// True makes Update skip StepOrDie, whether the object has ended or is only held for this tick.
bool RunPart(Object& o) {
    switch (o.part) {
        case kCentre:
            return RunCentre(o);
        case kPoint:
            return RunPoint(o);
        case kRing: {
            const auto* point = static_cast<Object*>(o.parentObject);
            if (!point) {
                Die(o);
                return true;
            }
            o.x = point->x;
            o.y = point->y;
            ScaleUp(o, 0.02f);
            return o.partTicks >= 15 && Fade(o, 10, 10);
        }
        case kBeam:
            return RunBeam(o);
        default:
            EnsureParams(o, 3);
            // The speed is cut before PolarVelocity turns it into motion, so a spark slows by a
            // tenth each tick while it shrinks at the same rate.
            o.params[1] *= 0.9f;
            PolarVelocity(o);
            ScaleBy(o, 0.9f);
            if (o.partTicks >= 25 && FadeWithGreenAndRed(o, 5, 5)) return true;
            Move(o);
            return false;
    }
}

void Update(Object& o) {
    // A clash is checked first, and when it ends the object the part's own code doesn't run.
    if (EndedByClash(o) || RunPart(o)) return;
    StepOrDie(o);
}

constexpr Object::Entry kNebbitSpellStarObjects[] = {
    {kObjectStar, kObjectStar, Enter, Update},
};

}  // namespace nebbit_spell_star_objects_local
using namespace nebbit_spell_star_objects_local;
}  // namespace

namespace nebbit {

// The span views a constexpr array with static storage, so it stays valid for the whole run.
std::span<const NebbitObject::Entry> SpellStarObjects() {
    return kNebbitSpellStarObjects;
}

}  // namespace nebbit
