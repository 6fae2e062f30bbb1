#include "effects/system_effect_object.h"

#include <iterator>

#include "engine/render/draw_backend.h"
#include "engine/render/renderer.h"

namespace {

constexpr int kFilterPoint = 1;
constexpr int kFilterLinear = 2;

// How one kind fades in, holds and fades out.
struct SystemEffectTiming {
    std::int32_t fadeInStep;
    std::int32_t holdFrames;  // the timer value at which the fade-out starts
    std::int32_t fadeOutStep;
    float driftX;  // added to x every frame, before the rest
};

constexpr SystemEffectTiming kTimings[] = {
    {3, 120, 3, 0.0f},   // kind 0
    {10, 120, 5, 0.2f},  // kind 1
    {3, 180, 3, 0.0f},   // kind 2
};

const SystemEffectTiming* TimingOf(std::int32_t kind) {
    if (kind < 0 || kind >= static_cast<std::int32_t>(std::size(kTimings))) return nullptr;
    return &kTimings[kind];
}

std::int32_t AlphaOf(std::uint32_t color) {
    return static_cast<std::int32_t>(color >> 24);
}

void SetAlpha(std::uint32_t& color, std::int32_t alpha) {
    color = (color & 0x00FFFFFFu) | (static_cast<std::uint32_t>(alpha) << 24);
}

}  // namespace

SystemEffectObjectBase::SystemEffectObjectBase() {
    ResetDrawParams();
}

SystemEffectObjectBase::~SystemEffectObjectBase() {
    if (texture != 0) GetDrawBackend().ReleaseTexture(texture);
}

void SystemEffectObjectBase::Draw() {
    CRenderer* renderer = GetRenderer();
    if (renderer) renderer->SetFilter(kFilterLinear);
    sprite.ResetCorners();
    sprite.ScaleXAbout(scaleX, pivotX);
    sprite.ScaleYAbout(scaleY, pivotY);
    sprite.Rotate(rotationX, rotationY, rotationZ, pivotX, pivotY, 0.0f);
    sprite.Translate(x, y, 0.0f);
    sprite.SetColor(color);
    sprite.Draw();
    if (renderer) renderer->SetFilter(kFilterPoint);
}

void SystemEffectObject::Init() {
    if (!TimingOf(kind)) return;  // other kinds keep the full alpha
    timer = 0;
    SetAlpha(color, 0);
}

void SystemEffectObject::Update() {
    const SystemEffectTiming* timing = TimingOf(kind);
    if (!timing) return;
    x += timing->driftX;
    std::int32_t alpha = AlphaOf(color);
    if (timer == 0) {
        // Fading in: the step that would pass full alpha lands on it and starts the hold.
        if (alpha <= 255 - timing->fadeInStep) {
            SetAlpha(color, alpha + timing->fadeInStep);
        } else {
            SetAlpha(color, 255);
            timer = 1;
        }
        return;
    }
    if (timer < timing->holdFrames) {
        ++timer;
        if (timer < timing->holdFrames) return;
    }
    // Fading out from the frame the timer reaches the hold length.
    if (alpha < timing->fadeOutStep) {
        alive = 0;
        return;
    }
    SetAlpha(color, alpha - timing->fadeOutStep);
}
