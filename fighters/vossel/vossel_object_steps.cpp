/*
 * Holds the frame steps that several object programs are put together from: ways to end, fades,
 * rings, sparks and beams. Most steps that can end the object return true when they did, and the
 * caller must then leave its update without touching the object again. Start values come in as
 * parameters p0 and p1, and running values are kept in `values` or written back into `params`. The
 * steps that read the parent either check it first or leave that to their caller.
 */
#include "fighters/vossel/vossel_object_steps.h"

#include "battle/object/actions/object_program_kit.h"
#include "effects/mask_sprite.h"
#include "engine/core/cos_table.h"
#include "fighters/vossel/vossel_ids.h"

namespace vossel {

namespace {

constexpr std::int32_t kClashLost = 5;
constexpr std::int32_t kRingFade = 8;
constexpr float kRingStep = 0.1f;
constexpr float kBeamTexture = 256.0f;
constexpr std::uint32_t kGreenRed = 0x00FFFF00u;
constexpr float kGroundMaskScale = 20.0f;
// The pieces of the skill orbs 820 and 821.
constexpr std::int16_t kOrbRing = 4;
constexpr std::int16_t kOrbSpark = 5;
constexpr std::int16_t kOrbSparkNear = 6;

}  // namespace

bool EndedByClash(VosselObject& o) {
    if (o.hitResult != kClashLost) return false;
    object_kit::Die(o);
    return true;
}

bool EndedByOwnerHit(VosselObject& o, std::int32_t a, std::int32_t b) {
    if (!o.CheckOwnerHit(0, a, b)) return false;
    object_kit::Die(o);
    return true;
}

bool EndedOutside(VosselObject& o, float left, float right, float bottom, float top) {
    if (o.x >= left && o.x <= right && o.y >= bottom && o.y <= top) return false;
    object_kit::Die(o);
    return true;
}

void PolarVelocity(VosselObject& o) {
    o.SetVelocityPolar(o.Param(0), o.Param(1));
}

bool Fade(VosselObject& o, std::int32_t step) {
    return object_kit::FadeOut(o, step);
}

bool TintFade(VosselObject& o, std::int32_t step) {
    return object_kit::FadeOutDarkening(o, step, 0x0000FFFFu);
}

bool ParentGone(const VosselObject& o) {
    // A parent can still be pointed to after it died, so both the pointer and its alive mark are
    // tested. Call this before reading anything through `parent`.
    return !o.parent || o.parent->alive == 0;
}

bool MoveAndStep(VosselObject& o) {
    object_kit::Move(o);
    return object_kit::StepOrDie(o);
}

bool RunPulseRing(VosselObject& o, float shrink) {
    if (ParentGone(o) || o.parent->part != 0) {
        object_kit::Die(o);
        return true;
    }
    o.x = o.parent->x;
    o.y = o.parent->y;
    object_kit::ScaleUp(o, o.values[0]);
    o.values[0] *= shrink;
    // Tested before subtracting, so alpha cannot go below zero. From 255 it takes 31 steps of 8 to
    // reach 7, and the next frame starts the ring over at scale 1 with a fresh growth step.
    if (object_kit::Alpha(o) < kRingFade) {
        object_kit::SetAlpha(o, 255);
        object_kit::SetScale(o, 1.0f);
        o.values[0] = kRingStep;
    } else {
        object_kit::SetAlpha(o, object_kit::Alpha(o) - kRingFade);
    }
    return object_kit::StepOrDie(o);
}

// From full width the beam lasts 29 frames, as 0.85 to the 29th power is the first below 0.01. The
// hits are zeroed every frame.
bool NarrowsAway(VosselObject& o) {
    o.hitsLeft = 0;
    o.scaleY *= 0.85f;
    if (o.scaleY > 0.01f) return false;
    object_kit::Die(o);
    return true;
}

bool StepBeam(VosselObject& o, float offset, float length) {
    // The step goes first, so the cut is made on the frame now showing and is skipped for a beam
    // that has just ended.
    if (object_kit::StepOrDie(o)) return true;
    o.SetSpriteRect(offset, 0.0f, length, kBeamTexture);
    return false;
}

bool RunSparkOffParent(VosselObject& o) {
    // Without its parent the spark stays where it last was and goes on fading, whereas the orb
    // sparks in RunOrbPiece end at once.
    if (!ParentGone(o)) {
        const float angle = -o.Param(0);
        o.x = o.parent->x + CosDeg(angle) * o.values[0] * o.facing;
        o.y = o.parent->y + SinDeg(angle) * o.values[0];
    }
    object_kit::EnsureParams(o, 2);
    o.values[0] += o.params[1];
    o.params[1] *= 0.96f;
    object_kit::ScaleBy(o, 0.98f);
    return object_kit::FadeOutDarkening(o, 10, kGreenRed);
}

void DrawOpponentIn(VosselObject& o, float strength) {
    const Character* opponent = o.Owner().target;
    if (!opponent) return;
    // Behind the opponent: to its right while it faces right, or to its left facing left.
    const bool behind =
        (opponent->x > o.x && opponent->facing > 0) || (opponent->x < o.x && opponent->facing < 0);
    // An opponent at 700 facing right with the object at 500 has it at its back, so the push is
    // negative. At the very same x neither case holds and the push stays positive.
    o.Owner().pushVelocity = behind ? -strength : strength;
}

void PutGroundMask(VosselObject& o) {
    object_kit::PutMask(o, kObjectMask, o.x, 0.0f, kGroundMaskScale, kGroundMaskScale, o.facing);
}

void MaskFollows(VosselObject& o) {
    if (o.mask) o.mask->x = o.x;
}

void SpawnHere(VosselObject& o, std::int16_t id, float p0, float p1, float p2) {
    object_kit::Spawn(o, id, o.x, o.y, o.facing, kLayerFront, p0, p1, p2);
}

// The result tells the caller whether the part was one of these pieces, so it can go on to its own
// parts on false.
bool EnterOrbPiece(VosselObject& o) {
    switch (o.part) {
        case kOrbRing:
            o.values[0] = 0.05f + object_kit::DrawF(5) * 0.01f;
            object_kit::SetScale(o, o.Param(1));
            return true;
        case kOrbSpark:
            if (!ParentGone(o)) PlaceOnParentCircle(o);
            o.rotationZ = o.Param(0);
            return true;
        case kOrbSparkNear:
            if (!ParentGone(o)) PlaceOnParentCircle(o);
            object_kit::SetScale(o, 1.0f + object_kit::DrawF(10) * 0.1f);
            return true;
        default:
            return false;
    }
}

bool RunOrbPiece(VosselObject& o) {
    if (o.part == kOrbRing) {
        // The ring steps its animation only while it lives; the fade may just have ended it.
        if (!RunWideningRing(o)) object_kit::StepOrDie(o);
        return true;
    }
    if (o.part != kOrbSpark && o.part != kOrbSparkNear) return false;
    object_kit::EnsureParams(o, 2);
    const bool near = o.part == kOrbSparkNear;
    o.params[1] *= near ? 0.95f : 0.9f;
    if (near) {
        object_kit::ScaleBy(o, 0.99f);
    } else {
        o.scaleX *= 0.98f;
    }
    // Has to come before the placing below, which reads the parent without a check.
    if (ParentGone(o)) {
        object_kit::Die(o);
        return true;
    }
    PlaceOnParentCircle(o);
    // The fade is called only once its condition holds: a part 6 spark starting at radius 300
    // needs 22 frames at 0.95 to come within 100, and fades by 5 from then on. Part 5 goes by its
    // age instead.
    if (near ? o.params[1] <= 100.0f && Fade(o, 5) : o.partTicks >= 20 && Fade(o, 10)) {
        return true;
    }
    object_kit::StepOrDie(o);
    return true;
}

bool RunWideningRing(VosselObject& o) {
    object_kit::ScaleUp(o, o.Param(1) * o.values[0]);
    o.values[0] *= 0.95f;
    return Fade(o, 5);
}

void RunFadingOrb(VosselObject& o) {
    o.hitsLeft = 0;
    object_kit::ScaleBy(o, 0.9f);
    if (!Fade(o, 10)) object_kit::StepOrDie(o);
}

// The caller must know the parent exists. The angle is measured from the back: with p0 at 0 and p1
// at 100, an object facing right sits 100 to the left of its parent.
void PlaceOnParentCircle(VosselObject& o) {
    const float angle = 180.0f - o.Param(0);
    o.x = o.parent->x + static_cast<float>(o.facing) * o.Param(1) * CosDeg(angle);
    o.y = o.parent->y + o.Param(1) * SinDeg(angle);
}

}  // namespace vossel
