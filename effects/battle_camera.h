#pragma once

#include <cstdint>

class CSpriteEx;

// Frames the two fighters on the 1280-unit stage: zooms out as they part (never below half
// size), follows their midpoint and height, eases toward its target every frame, can be
// locked on x, y or zoom, shakes on request, and places every world-space sprite on screen.
// A world point (x, y) is drawn at ((x + viewX) * zoom, (-y + viewY) * zoom).
// The camera keeps copies of the fighters' positions, never pointers into the fighters: the
// battle hands it the positions (SetTargets) before it computes its target each frame.
class BattleCamera {
  public:
    void Reset(float x1, float y1, float x2, float y2);
    // Stores the positions the next ComputeTarget frames.
    void SetTargets(float x1, float y1, float x2, float y2);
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
    // The fighters' positions as last handed over; the stage centre until then.
    float fighter1X = 640.0f;
    float fighter2X = 640.0f;
    float fighter1Y = 0.0f;
    float fighter2Y = 0.0f;
    float viewLeft = 0.0f;
    float viewTop = 0.0f;
    float viewRight = 0.0f;
    float viewBottom = 0.0f;
};

// The camera of the current battle (BattleEffectGlobals); the battle resets it at match start.
BattleCamera& GetBattleCamera();
