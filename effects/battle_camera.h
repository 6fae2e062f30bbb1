#pragma once

#include <cstdint>

class CSpriteEx;

// Frames the two fighters on the 1280-unit stage: zooms out as they part (never below half
// size), follows their midpoint and height, eases toward its target every frame, can be
// locked on x, y or zoom, shakes on request, and places every world-space sprite on screen.
// A world point (x, y) is drawn at ((x + viewX) * zoom, (-y + viewY) * zoom).
class BattleCamera {
  public:
    void Reset(const float* x1, const float* y1, const float* x2, const float* y2);
    void SetTargets(const float* x1, const float* y1, const float* x2, const float* y2);
    void ComputeTarget();
    void Step();
    // Jumps to the target without easing.
    void Snap();
    void SetShake(float amplitude) { shakeAmplitude = amplitude; }
    void SetLockX(std::uint8_t flag, float value);
    void SetLockY(std::uint8_t flag, float value);
    void SetLockZoom(std::uint8_t flag, float value);
    void ApplyToSprite(CSpriteEx& sprite) const;
    void ApplyParallaxToSprite(CSpriteEx& sprite, float factorX, float factorY) const;

    float targetX = 0.0f;
    float targetY = 0.0f;
    float targetZoom = 1.0f;
    float viewX = 0.0f;
    float viewY = 0.0f;
    float zoom = 1.0f;
    float currentX = 640.0f;
    float currentY = 0.0f;
    float lockXValue = 0.0f;
    float lockYValue = 0.0f;
    float lockZoomValue = 0.0f;
    std::uint8_t lockX = 0;
    std::uint8_t lockY = 0;
    std::uint8_t lockZoom = 0;
    float shakeX = 0.0f;
    float shakeY = 0.0f;
    float shakePhaseX = 0.0f;
    float shakePhaseY = 0.0f;
    float shakeAmplitude = 0.0f;
    const float* fighter1X = nullptr;
    const float* fighter2X = nullptr;
    const float* fighter1Y = nullptr;
    const float* fighter2Y = nullptr;
    float viewLeft = 0.0f;
    float viewTop = 0.0f;
    float viewRight = 0.0f;
    float viewBottom = 0.0f;

  private:
    // The fighters' positions; a camera without fighters looks at the stage centre.
    float X1() const { return fighter1X ? *fighter1X : 640.0f; }
    float X2() const { return fighter2X ? *fighter2X : 640.0f; }
    float Y1() const { return fighter1Y ? *fighter1Y : 0.0f; }
    float Y2() const { return fighter2Y ? *fighter2Y : 0.0f; }
};

// The one camera of the program; the battle resets it at match start.
BattleCamera& GetBattleCamera();
