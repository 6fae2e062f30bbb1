/*
 * Sets up, moves and ends the pieces around a shield object, and holds the shield on its fighter.
 * The shield spawns them as children under its own object id; a piece gets its first angles and
 * scale in EnterShieldPiece and then passes through RunShieldPiece once a frame. The rings and the
 * glow read the shield's state through their parent: the rings fade once its ending counter is
 * set, and the glow brightens or dims with its part. The caller may step a piece's animation only
 * when RunShieldPiece returned false.
 */
#include "fighters/vossel/vossel_shield_steps.h"

#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/vossel/vossel.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_object_steps.h"

namespace vossel {

namespace {

using object_kit::DrawF;

// The cast relies on the parent being a VosselObject, which holds because SurroundShield spawns
// the rings from one.
bool ShieldEnded(const CharacterObject* shield) {
    return static_cast<const VosselObject*>(shield)->counters[kShieldEnding] != 0;
}

bool RunShieldRings(VosselObject& o, float height, float turn, float tilt, bool tinted) {
    // Tested first, since the ring reads its parent further down.
    if (ParentGone(o)) {
        object_kit::Die(o);
        return true;
    }
    PlaceOnOwner(o, height);
    // From the 0.1 set at the start the rings need 95 frames to reach full size.
    object_kit::SetScale(o, std::min(2.0f, o.scaleX + 0.02f));
    o.rotationZ -= turn;
    o.rotationX += tilt;
    if (!ShieldEnded(o.parent)) return false;
    return tinted ? TintFade(o, 10) : Fade(o, 10);
}

bool RunShieldGlow(VosselObject& o) {
    if (ParentGone(o)) {
        object_kit::Die(o);
        return true;
    }
    // A new random angle every fourth tick makes the glow shimmer.
    if (o.partTicks % 4 == 0) o.rotationZ = DrawF(360);
    o.x = o.parent->x;
    o.y = o.parent->y;
    const std::int32_t alpha = object_kit::Alpha(o);
    // The glow comes up while the shield is active and goes down at rest, about 26 frames from one
    // end to the other. It does not end by itself, even at zero, but waits until its parent is
    // gone.
    object_kit::SetAlpha(
        o, o.parent->part == kShieldActive ? std::min(255, alpha + 10) : std::max(0, alpha - 10));
    return false;
}

}  // namespace

void SurroundShield(VosselObject& o, std::int16_t id) {
    object_kit::SpawnChild(o, id, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kShieldGlow);
    for (int i = 0; i < 3; ++i) {
        SpawnHere(o, id, 0.0f, 0.2f + 0.01f * DrawF(30), kShieldHalo);
    }
    // Param 0 becomes the ring's starting rotationX, so the two rings cross.
    for (const float tilt : {45.0f, -45.0f}) {
        object_kit::SpawnChild(o, id, o.x, o.y, o.facing, kLayerFront, tilt, 0.0f, kShieldRings);
    }
}

void EnterShieldPiece(VosselObject& o) {
    switch (o.part) {
        case kShieldRings:
            object_kit::SetScale(o, 0.1f);
            o.rotationX = o.params[0];
            o.rotationY = 30.0f;
            break;
        case kShieldSparks:
            object_kit::SetScale(o, 0.5f + 0.1f * DrawF(5));
            break;
        case kShieldRays:
            o.rotationZ = o.params[0];
            break;
        case kShieldHalo:
            o.rotationZ = DrawF(360);
            o.rotationX = DrawF(120) - 60.0f;
            o.rotationY = DrawF(120) - 60.0f;
            object_kit::SetScale(o, 0.5f + 0.1f * DrawF(10));
            break;
        default:
            break;
    }
}

void PlaceOnOwner(VosselObject& o, float height) {
    const Vossel& owner = o.Owner();
    o.x = owner.x;
    o.y = owner.y + height;
}

void ShedRay(VosselObject& o, std::int16_t id) {
    object_kit::SpawnChild(o, id, o.x, o.y, o.facing, kLayerBack, DrawF(360), 0.0f, kShieldRays);
}

void ShedSpark(VosselObject& o, std::int16_t id) {
    const float angle = DrawF(360);
    const float speed = DrawF(10) + 10.0f;
    object_kit::SpawnChild(o, id, o.x, o.y, o.facing, kLayerBack, angle, speed, kShieldSparks);
}

bool EndShield(VosselObject& o) {
    object_kit::ScaleBy(o, 0.98f);
    return TintFade(o, 5);
}

bool RunShieldPiece(VosselObject& o, float height, float ringTurn, float ringTilt,
                    bool tintedRingFade) {
    switch (o.part) {
        case kShieldRings:
            return RunShieldRings(o, height, ringTurn, ringTilt, tintedRingFade);
        case kShieldSparks:
            PolarVelocity(o);
            object_kit::Move(o);
            o.params[1] *= 0.97f;
            // Sparks fly at full brightness for 15 ticks, slowing by 3% a frame, then shrink and
            // fade.
            if (o.partTicks < 15) return false;
            object_kit::ScaleBy(o, 0.98f);
            return Fade(o, 10);
        case kShieldRays:
            if (ParentGone(o)) {
                object_kit::Die(o);
                return true;
            }
            // The distance from the shield, 10 units on the first frame and 20 on the second. The
            // place is worked out from the parent each time, so rays stay with a moving shield.
            // The angle is negated to match the sense in which rotationZ turns the picture.
            o.values[0] += 10.0f;
            o.x = o.parent->x + CosDeg(-o.params[0]) * o.values[0] * o.facing;
            o.y = o.parent->y + SinDeg(-o.params[0]) * o.values[0];
            o.scaleX += 0.05f;
            return Fade(o, 10);
        case kShieldGlow:
            return RunShieldGlow(o);
        default:  // the halo
            object_kit::ScaleUp(o, o.params[1]);
            o.params[1] *= 0.95f;
            return Fade(o, 10);
    }
}

}  // namespace vossel
