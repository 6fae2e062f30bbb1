#pragma once

#include <cstdint>

// The full-screen colour drawn over every scene: alpha 0 (invisible) to 1 (opaque),
// moved by step each frame; the colour's own alpha byte is scaled by alpha.
struct ScreenOverlay {
    float alpha = 0.0f;
    float step = 0.0f;
    uint32_t color = 0;

    // Towards opaque over the frames; 0 or fewer frames: opaque at once.
    void FadeIn(uint32_t argb, int frames);
    // Towards invisible over the frames; 0 or fewer frames: invisible at once.
    void FadeOut(uint32_t argb, int frames);
    // One frame's step; the step stops at either end.
    void Update();
    // The colour the rectangle is drawn in, 0 when nothing is drawn.
    uint32_t DrawColor() const;
};

ScreenOverlay* GetScreenOverlay();
void ScreenFadeIn(uint32_t argb, int frames);
void ScreenFadeOut(uint32_t argb, int frames);
bool IsScreenFadingIn();
// Draws the overlay (when visible) in its own drawing pass; false when the render lock
// was busy.
bool DrawScreenOverlay();
