/*
 * Eases a two-fighter camera in two stages: ComputeTarget turns the stored fighter positions into
 * a goal, then Step moves the current values toward it and derives the view offsets used to place
 * sprites. SetTargets must come before ComputeTarget, and ComputeTarget before Step, for a frame
 * to follow the newest positions. Vertical goals depend on the eased zoom, so zoom feeds back into
 * the next target.
 */
#include "effects/battle_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/cos_table.h"
#include "engine/sprite/sprite_ex.h"

namespace {

constexpr float kMinZoom = 0.5f;
constexpr float kStageWidth = 1280.0f;
constexpr float kHighFighter = 270.0f;  // above this the view follows the lower fighter up
constexpr float kMaxLift = 420.0f;

}  // namespace

void BattleCamera::SetTargets(float x1, float y1, float x2, float y2) {
    fighter1X = x1;
    fighter1Y = y1;
    fighter2X = x2;
    fighter2Y = y2;
}

// The first ComputeTarget works at zoom 1; the second redoes the height for the zoom just adopted.
// Step then fills the view offsets, so drawing can follow at once.
void BattleCamera::Reset(float x1, float y1, float x2, float y2) {
    shakeX = 0.0f;
    shakeY = 0.0f;
    shakeAmplitude = 0.0f;
    shakePhaseX = 0.0f;
    shakePhaseY = 0.0f;
    lockX = 0;
    lockY = 0;
    lockZoom = 0;
    zoom = 1.0f;
    SetTargets(x1, y1, x2, y2);
    ComputeTarget();
    currentX = targetX;
    currentY = targetY;
    zoom = targetZoom;
    ComputeTarget();
    Step();
}

// The view offsets keep their old values until the next Step.
void BattleCamera::Snap() {
    ComputeTarget();
    currentX = targetX;
    currentY = targetY;
    zoom = targetZoom;
    ComputeTarget();
}

void BattleCamera::SetLockX(std::uint8_t flag, float value) {
    lockX = flag;
    lockXValue = value;
}

void BattleCamera::SetLockY(std::uint8_t flag, float value) {
    lockY = flag;
    lockYValue = value;
}

void BattleCamera::SetLockZoom(std::uint8_t flag, float value) {
    lockZoom = flag;
    lockZoomValue = value;
}

void BattleCamera::ComputeTarget() {
    float x1 = fighter1X;
    float x2 = fighter2X;
    float y1 = fighter1Y;
    float y2 = fighter2Y;
    float dx = std::fabs(x1 - x2) + 80.0f;
    float dy = std::fabs(y1 - y2);
    dx = std::max(dx, 640.0f);

    // Height counts one and a half times as much as width. With dx 640 and dy 320 the distance is
    // 800, giving zoom 0.8.
    float squares = dx * dx + 2.25f * (dy * dy);
    float distance = std::sqrt(squares);
    targetZoom = 640.0f / distance;
    if (lockZoom) targetZoom = lockZoomValue;
    targetZoom = std::max(targetZoom, kMinZoom);

    targetX = lockX ? lockXValue : (x1 + x2) * 0.5f;
    targetX = std::min(targetX, 960.0f);
    // Half the visible width is 320 / zoom, so this keeps the left edge on the stage, even for a
    // locked x.
    targetX = std::max(targetX, 320.0f / targetZoom);

    // Runs from 0 at zoom 0.5 to 1 at zoom 1, so a fully zoomed-out view has no lift. Negative y
    // values raise the view.
    float level = (zoom - kMinZoom) * 2.0f;
    float lowest = std::min(y1, y2);
    if (lockY) {
        targetY = std::max(-level * lockYValue, -kMaxLift * level);
    } else {
        targetY = level * (-0.2f * dy);
        if (lowest > kHighFighter) targetY = -lowest * level;
        targetY = std::max(targetY, -kMaxLift * level);
    }
}

void BattleCamera::Step() {
    // Zoom: out quickly, in slowly, never past the target.
    if (targetZoom < zoom) {
        // The constant part lets the zoom arrive instead of creeping forever. From 1 toward 0.5
        // the first step gives 0.898.
        zoom -= (zoom - targetZoom) / 5.0f + 0.002f;
        zoom = std::max(zoom, targetZoom);
    } else if (targetZoom > zoom) {
        zoom += (targetZoom - zoom) / 80.0f + 0.002f;
        zoom = std::min(zoom, targetZoom);
    }
    zoom = std::max(zoom, kMinZoom);

    if (targetX > currentX) {
        currentX += (targetX - currentX) / 30.0f + 5.0f;
        currentX = std::min(currentX, targetX);
    } else {
        currentX -= (currentX - targetX) / 30.0f + 5.0f;
        currentX = std::max(currentX, targetX);
    }
    // The limits are applied again with the eased zoom, which can differ from the target zoom. At
    // zoom 0.5 both limits meet at 640, the stage centre.
    currentX = std::min(currentX, kStageWidth - 320.0f / zoom);
    currentX = std::max(currentX, 320.0f / zoom);

    float level = (zoom - kMinZoom) * 2.0f;
    if (lockY) {
        float step = std::fabs(targetY - currentY) / 10.0f + 1.0f;
        currentY = targetY > currentY ? std::min(currentY + step, targetY)
                                      : std::max(currentY - step, targetY);
    } else if (targetY > currentY) {
        currentY += (targetY - currentY) / 20.0f + 1.0f;
        currentY = std::min(currentY, targetY);
    } else {
        float lowest = std::min(fighter1Y, fighter2Y);
        // Rising after two high fighters closes a tenth of the gap per step instead of a
        // thirtieth.
        float rate = lowest > kHighFighter ? 10.0f : 30.0f;
        currentY -= (currentY - targetY) / rate + 1.0f;
        currentY = std::max(currentY, targetY);
    }
    currentY = std::max(currentY, -kMaxLift * level);
    currentY = std::min(currentY, 0.0f);

    if (shakeAmplitude >= 1.0f) {
        shakeX = CosDeg(shakePhaseX) * shakeAmplitude;
        shakeY = SinDeg(shakePhaseY) * shakeAmplitude;
        shakePhaseX += 83.0f;
        if (shakePhaseX >= 360.0f) shakePhaseX -= 360.0f;
        shakePhaseY += 107.0f;
        if (shakePhaseY >= 360.0f) shakePhaseY -= 360.0f;
        // An amplitude of 10 fades below 1 on the 45th step, which also clears the offsets.
        shakeAmplitude *= 0.95f;
        if (shakeAmplitude < 1.0f) {
            shakeAmplitude = 0.0f;
            shakeX = 0.0f;
            shakeY = 0.0f;
        }
    }

    // With zoom 1, current position (640, 0) and no shake, the offsets are (-320, 420), so that
    // world point appears at (320, 420).
    viewX = 320.0f / zoom - (currentX + shakeX);
    viewY = 420.0f / zoom - (currentY + shakeY);
    viewLeft = -viewX;
    viewTop = viewY;
    viewRight = 640.0f / zoom - viewX;
    viewBottom = viewY - 480.0f / zoom;
}

void BattleCamera::ApplyToSprite(CSpriteEx& sprite) const {
    // The offsets are in world units, so they must be added before scaling.
    sprite.Translate(viewX, viewY, 0.0f);
    sprite.ScaleX(zoom);
    sprite.ScaleY(zoom);
}

void BattleCamera::ApplyParallaxToSprite(CSpriteEx& sprite, float factorX, float factorY) const {
    // Factor 0 pins a layer's origin to screen point (320, 420); larger factors make it move more
    // with the camera.
    sprite.Translate((640.0f - (currentX + shakeX)) * factorX + 320.0f / zoom,
                     420.0f / zoom - (currentY + shakeY) * factorY, 0.0f);
    sprite.ScaleX(zoom);
    sprite.ScaleY(zoom);
}
