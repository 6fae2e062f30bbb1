/*
 * Shared per-tick steps from which the object programs are put together: ending, fading, moving,
 * riding a parent and spawning. Steps that end an object call Die and return true, and the caller
 * should then leave the object alone for that tick. Several steps share params 0 and 1 as the
 * angle and speed of flight, and counters[0] as a flag that asks for the end. FadeOrphanedTrail
 * uses that same counter as an opacity instead, so one object should not mix the two uses.
 */
#include "fighters/nebbit/nebbit_object_steps.h"

#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "effects/ribbon_trail.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/nebbit/nebbit_ids.h"

namespace nebbit {

namespace {

constexpr std::int32_t kClashEnd = 5;
constexpr float kStageLeft = -100.0f;
constexpr float kStageRight = 1380.0f;
constexpr float kStageBottom = -100.0f;
constexpr float kStageTop = 1060.0f;
constexpr std::uint32_t kGreenAndRed = 0x00FFFF00u;

}  // namespace

bool EndedByClash(NebbitObject& o) {
    if (o.hitResult != kClashEnd) return false;
    object_kit::Die(o);
    return true;
}

bool EndedByOwnerHit(NebbitObject& o, std::int32_t mode, std::int32_t a, std::int32_t b) {
    if (!o.CheckOwnerHit(mode, a, b)) return false;
    object_kit::Die(o);
    return true;
}

bool EndedOffStage(NebbitObject& o) {
    // The edges count as inside: an object at x 1380 stays, one just past it ends.
    if (o.x <= kStageRight && o.x >= kStageLeft && o.y <= kStageTop && o.y >= kStageBottom) {
        return false;
    }
    object_kit::Die(o);
    return true;
}

void PolarVelocity(NebbitObject& o) {
    // Only sets the velocity from the angle and speed parameters; the position changes when the
    // caller moves the object.
    o.SetVelocityPolar(o.Param(0), o.Param(1));
}

bool Fade(NebbitObject& o, std::int32_t step, std::int32_t limit) {
    const std::int32_t alpha = object_kit::Alpha(o) - step;
    // Tested before storing, so no opacity below the limit is ever written. With step 5 and limit
    // 6, 11 becomes 6, and the next call would give 1 and ends the object.
    if (alpha < limit) {
        object_kit::Die(o);
        return true;
    }
    object_kit::SetAlpha(o, alpha);
    return false;
}

bool FadeWithGreenAndRed(NebbitObject& o, std::int32_t step, std::int32_t limit) {
    const std::int32_t alpha = object_kit::Alpha(o) - step;
    if (alpha < limit) {
        object_kit::Die(o);
        return true;
    }
    const auto red = static_cast<std::uint32_t>((o.color >> 16) & 0xFFu) - step;
    const auto green = static_cast<std::uint32_t>((o.color >> 8) & 0xFFu) - step;
    // Blue is kept while red and green are written back. Each is masked to its own 8 bits, so
    // neither can spill into a neighbouring channel.
    o.color = (o.color & ~kGreenAndRed) | ((red & 0xFFu) << 16) | ((green & 0xFFu) << 8);
    object_kit::SetAlpha(o, alpha);
    return false;
}

void PickSpinSide(NebbitObject& o) {
    o.values[1] = RandomInt(100) < 50 ? 1.0f : -1.0f;
}

bool EnteredPart(const NebbitObject& o, std::int16_t n) {
    return object_kit::PartJustBegun(o, n);
}

bool MoveAndStep(NebbitObject& o) {
    object_kit::Move(o);
    return object_kit::StepOrDie(o);
}

bool RunSinkingSpark(NebbitObject& o) {
    PolarVelocity(o);
    // params is indexed directly below, so the three entries must exist first.
    object_kit::EnsureParams(o, 3);
    // Slows by a tenth a tick but never under 0.5. The velocity was taken above, so the new speed
    // first shows on the next tick.
    o.params[1] = std::max(0.5f, o.params[1] * 0.9f);
    MoveScaled(o, 1.0f, 0.2f);
    object_kit::ScaleBy(o, 0.99f);
    // Fade is not reached before tick 12. From a full 255 it then takes 50 calls to end the spark.
    return o.partTicks >= 12 && Fade(o, 5, 6);
}

void RideBarEnd(NebbitObject& o, const CharacterObjectExBase& bar, float side) {
    // The side's sign picks the end of the bar: scale 2 and side -1 give a reach of -100, the end
    // opposite to side 1. Facing mirrors x only.
    const float reach = 50.0f * bar.scaleX * side;
    o.x = bar.x + o.facing * CosDeg(-bar.rotationZ) * reach;
    o.y = bar.y + SinDeg(-bar.rotationZ) * reach;
}

bool RunBarCap(NebbitObject& o, std::int16_t id, bool mines) {
    object_kit::ScaleUp(o, 0.005f);
    const CharacterObjectExBase* bar = o.parentObject;
    // While the bar has hits left the cap rides it, throws sparks and returns early. With its hits
    // spent the cap still rides but shrinks, and with no bar it shrinks where it is.
    if (bar) {
        // Also true on tick 0, so the first child appears at once and the next after 60 ticks.
        if (o.partTicks % 60 == 0) {
            object_kit::SpawnChild(o, id, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, 1.0f);
        }
        RideBarEnd(o, *bar, o.Param(1));
        if (bar->hitsLeft > 0) {
            if (o.partTicks % 5 == 0) {
                const float angle = object_kit::DrawF(360);
                const float speed = object_kit::DrawF(7) + 4.0f;
                SpawnHere(o, id, angle, speed, 3.0f);
            }
            if (mines && o.partTicks % 10 == 0)
                SpawnHere(o, id, bar->rotationZ + 90.0f, 0.0f, 7.0f);
            return false;
        }
    }
    object_kit::ScaleBy(o, 0.9f);
    // The fade waits until the cap has shrunk to half size; until then the result is false.
    return o.scaleX <= 0.5f && FadeWithGreenAndRed(o, 10, 10);
}

bool RunCapRing(NebbitObject& o) {
    const CharacterObjectExBase* cap = o.parentObject;
    // A ring has no life without its cap, so it ends at once instead of fading.
    if (!cap) {
        object_kit::Die(o);
        return true;
    }
    o.x = cap->x;
    o.y = cap->y;
    object_kit::ScaleUp(o, 0.02f);
    return o.partTicks >= 15 && FadeWithGreenAndRed(o, 10, 10);
}

bool RunShrinkingSpark(NebbitObject& o) {
    object_kit::EnsureParams(o, 3);
    // The speed is cut before the velocity is taken, so the cut counts on this tick, and unlike
    // the sinking spark it has no lower bound.
    o.params[1] *= 0.9f;
    PolarVelocity(o);
    object_kit::ScaleBy(o, 0.9f);
    if (o.partTicks >= 25 && FadeWithGreenAndRed(o, 5, 5)) return true;
    object_kit::Move(o);
    return false;
}

void EndWithOwner(NebbitObject& o) {
    // Only raises the flag, and only from 0, so a value already set by another step is kept.
    // Acting on it is left to the caller.
    if (o.Owner().hp <= 0 && o.counters[0] == 0) o.counters[0] = 1;
}

bool RunStoryGlow(NebbitObject& o, std::int16_t action, std::int32_t dx, std::int32_t dy) {
    // The flag is not taken back: once the owner has left the action the glow fades out, even if
    // the owner returns to it.
    if (o.Owner().action != action && o.counters[0] == 0) o.counters[0] = 1;
    if (o.counters[0] == 1) {
        object_kit::ScaleBy(o, 0.9f);
        return FadeWithGreenAndRed(o, 10, 10);
    }
    o.FollowOwner(dx, dy);
    object_kit::ScaleBy(o, 0.9f);
    return false;
}

bool FlyStoryShot(NebbitObject& o, bool floorStops) {
    if (EndedOffStage(o)) return true;
    // Flies on only while nothing was hit, no end was asked for and, if the floor stops it, it is
    // above 0.
    if (o.hitResult == 0 && o.counters[0] != 1 && (!floorStops || o.y > 0.0f)) {
        object_kit::Move(o);
        return false;
    }
    o.rotationZ = object_kit::DrawF(360);
    // True here means the shot stopped and went to its next part, not that it died, unlike the
    // true for leaving the stage.
    o.NextPart();
    o.vx = 0.0f;
    o.vy = 0.0f;
    return true;
}

void EnterFieldPart(NebbitObject& o, std::int16_t id) {
    using namespace object_kit;
    // Must come first, since the switch reads the part chosen here.
    GotoStartPart(o);
    switch (o.part) {
        case 1:
            o.hitsLeft = 1;
            o.scaleY = 4.0f;
            break;
        case 2:
            o.hitsLeft = 1;
            // Part 2 brings in the rest of the field: four children of the same id, told apart by
            // the last parameter, 3, 5, 6 and 9. The first is put on the floor, the others at the
            // object's own place.
            SpawnChild(o, id, o.x, FloorUnder(o), o.facing, kLayerBack, 0.0f, 0.0f, 3.0f);
            SpawnChild(o, id, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, 5.0f);
            SpawnChild(o, id, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, 6.0f);
            SpawnChild(o, id, o.x, o.y, o.facing, kLayerBack, 0.0f, 0.0f, 9.0f);
            break;
        case 3:
            SetAlpha(o, 0);
            break;
        case 4:
            SetScale(o, 0.5f + DrawF(50) * 0.01f);
            break;
        case 7:
            SetScale(o, 0.5f + DrawF(50) * 0.01f);
            o.rotationZ = DrawF(360);
            o.hitsLeft = 1;
            break;
        default:
            break;
    }
}

void SpawnHere(NebbitObject& o, std::int16_t id, float p0, float p1, float p2) {
    object_kit::Spawn(o, id, o.x, o.y, o.facing, kLayerFront, p0, p1, p2);
}

}  // namespace nebbit

namespace nebbit {

void SetTrailMode(NebbitObject& o, std::uint8_t record, std::int8_t drop) {
    // Objects without a trail pass through unchanged, so callers need no check.
    if (!o.ribbonTrail) return;
    o.ribbonTrail->recording = record;
    o.ribbonTrail->shrinkStep = drop;
}

bool FadeOrphanedTrail(NebbitObject& o) {
    object_kit::SetAlpha(o, 0);
    // The counter holds the trail's opacity and must be set, to at most 255, before the first
    // call. From 255 it loses 5 a call and the object ends on the 51st, while the object itself
    // stays invisible.
    o.counters[0] = static_cast<std::int16_t>(o.counters[0] - 5);
    if (o.counters[0] <= 0) {
        object_kit::Die(o);
        return true;
    }
    SetTrailMode(o, 0, 1);
    o.SetRibbonTrailAlpha(static_cast<std::uint8_t>(o.counters[0]));
    return false;
}

}  // namespace nebbit
