/*
 * Grows one flash of light a frame at a time while its colour drains away. EnterBurstFlash has to
 * run first: it puts the opening growth step in values[0], which StepBurstFlash adds to the width
 * and then shrinks. Fading comes last in each frame, so a false result means the object has
 * already died.
 */
#include "fighters/vindra/vindra_burst_steps.h"

#include <algorithm>

#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_object.h"

namespace vindra {

namespace {

constexpr std::int16_t kBurstTallFlash = 4;
constexpr std::int16_t kBurstSpinningFlash = 5;
constexpr float kBurstLeastGrowth = 0.02f;
constexpr std::int32_t kBurstFadeFrom = 5;
constexpr std::uint32_t kBurstFadeStep = 10;

float& BurstGrowth(VindraObject& o) {
    return o.values[0];
}

// Blue and green go first; once both are nearly gone the flash fades out. False when it ended.
bool FadeBurstToRed(VindraObject& o) {
    if (o.partTicks < kBurstFadeFrom) return true;
    const std::uint32_t green = (o.color >> 8) & 0xFFu;
    const std::uint32_t blue = o.color & 0xFFu;
    // Channels stop at 0 because the unsigned subtraction would wrap. A blue of 255 falls to 5 in
    // 25 frames; alpha starts to drop on the 26th.
    if (green >= kBurstFadeStep || blue >= kBurstFadeStep) {
        const std::uint32_t g = green >= kBurstFadeStep ? green - kBurstFadeStep : 0;
        const std::uint32_t b = blue >= kBurstFadeStep ? blue - kBurstFadeStep : 0;
        o.color = (o.color & 0xFFFF0000u) | (g << 8) | b;
        return true;
    }
    o.color &= 0xFFFF0000u;
    const std::int32_t alpha = object_kit::Alpha(o);
    if (alpha < static_cast<std::int32_t>(kBurstFadeStep)) {
        object_kit::Die(o);
        return false;
    }
    object_kit::SetAlpha(o, alpha - static_cast<std::int32_t>(kBurstFadeStep));
    return true;
}

}  // namespace

void EnterBurstFlash(VindraObject& o) {
    const bool quick = o.part == kBurstTallFlash || o.part == kBurstSpinningFlash;
    BurstGrowth(o) = quick ? 0.75f : 0.9f;
}

bool StepBurstFlash(VindraObject& o) {
    o.scaleX += BurstGrowth(o);
    // The floor keeps the flash widening slowly: 0.75 reaches 0.05 after seven frames, then stays
    // at 0.02.
    BurstGrowth(o) = std::max(kBurstLeastGrowth, BurstGrowth(o) - 0.1f);
    if (o.part == kBurstTallFlash) {
        if (o.partTicks < 4) {
            o.scaleY += 0.5f;
        } else {
            o.scaleY *= 0.9f;
        }
    } else {
        o.scaleY = o.scaleX;
        object_kit::EnsureParams(o, 2);
        o.rotationZ += o.params[1];
        o.params[1] *= 0.95f;
    }
    return FadeBurstToRed(o);
}

}  // namespace vindra
