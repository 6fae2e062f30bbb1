/*
 * Runs the pieces thrown off by a skipping shot, one frame per call, picking the behaviour by part
 * number. Splashes and ring pieces are spawned under their thrower's own action id, so only the
 * part tells them apart. True means the piece ended and its frame stops there.
 */
#include "fighters/nebbit/nebbit_skip_pieces.h"

#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/nebbit/nebbit_attack_steps.h"
#include "fighters/nebbit/nebbit_object_steps.h"

namespace nebbit {

namespace {

bool RunSplash(NebbitObject& o, float fx, float fy) {
    PolarVelocity(o);
    object_kit::EnsureParams(o, 3);
    // Decays geometrically, 20 to 18 to 16.2, but never below 0.5.
    o.params[1] = std::max(0.5f, o.params[1] * 0.9f);
    SpinBySide(o);
    object_kit::ScaleUp(o, 0.02f);
    if (Fade(o, 5, 6)) return true;
    MoveScaled(o, fx, fy);
    return false;
}

// The glow rides on the shot, throwing a ring piece every 10 frames while the shot flies.
bool RunGlow(NebbitObject& o, IsShotPart isShot) {
    o.rotationZ -= 25.0f;
    auto* shot = static_cast<NebbitObject*>(o.parentObject);
    // Without a parent there is no position to copy, so the glow fades where it is.
    if (!shot) return Fade(o, 10, 11);
    o.x = shot->x;
    o.y = shot->y;
    if (isShot(shot->part)) {
        if (o.partTicks % 10 == 0) {
            SpawnHere(o, o.action, o.rotationX, 0.0f, static_cast<float>(kSkipRingPiece));
        }
        return false;
    }
    // Reached once the shot's part is no longer a flying one; the glow still follows it while
    // shrinking.
    object_kit::SetScale(o, o.scaleX - 0.02f);
    return Fade(o, 10, 11);
}

}  // namespace

void SixSplashes(NebbitObject& o, float y) {
    for (int k = 0; k < 6; ++k) {
        const float angle = 60.0f * static_cast<float>(k) + 30.0f + object_kit::DrawF(30);
        object_kit::Spawn(o, o.action, o.x, y, o.facing, LayerUpTo180(angle), angle, 20.0f,
                          static_cast<float>(kSkipSplash));
    }
}

bool RunSkipPiece(NebbitObject& o, IsShotPart isShot) {
    switch (o.part) {
        case kSkipFade:
            o.rotationZ += 38.0f;
            object_kit::ScaleBy(o, 0.85f);
            if (Fade(o, 7, 7)) return true;
            object_kit::Move(o);
            return false;
        case kSkipSplash:
            return RunSplash(o, 1.0f, 0.25f);
        case kSkipGlow:
            return RunGlow(o, isShot);
        case kSkipRingPiece:
            o.rotationZ -= 25.0f;
            object_kit::ScaleUp(o, 0.05f);
            // Only the horizontal speed is damped.
            o.vx *= 0.95f;
            if (Fade(o, 10, 11)) return true;
            object_kit::Move(o);
            return false;
        default:
            // Also catches part 0 and any part above 5.
            return RunSplash(o, 0.25f, 1.0f);
    }
}

}  // namespace nebbit
