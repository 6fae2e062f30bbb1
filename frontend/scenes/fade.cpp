/*
 * Runs a full-screen fade on a single counter. StepOut starts it from idle and reports true at
 * full colour without moving past it; Update carries a running counter on and back to idle.
 */
#include "frontend/scenes/fade.h"

#include "engine/render/renderer.h"

void CFade::Init() {
    counter_ = 0;
    color_ = 0;
}

void CFade::Update() {
    if (counter_ == kEndCounter) {
        counter_ = 0;
        color_ = 0;
    }
    if (counter_ != 0) ++counter_;
}

bool CFade::StepOut() {
    if (counter_ == kFullCounter) return true;
    // Mirrors to the point of equal darkness: 80 becomes 40, alpha 170 either way, then darkens
    // from there.
    if (counter_ > kFullCounter) counter_ = kEndCounter - counter_;
    ++counter_;
    return false;
}

uint32_t CFade::Alpha() const {
    if (counter_ <= 0) return 0;
    const int32_t darkness = counter_ <= kFullCounter ? counter_ : kEndCounter - counter_;
    return static_cast<uint32_t>(darkness * 255 / kFullCounter);
}

bool CFade::Render() {
    if (counter_ == 0) return true;
    CRenderer* renderer = GetRenderer();
    if (!renderer->BeginScene()) return false;
    renderer->DrawRect(0.0f, 0.0f, 640.0f, 480.0f, (Alpha() << 24) | (color_ & 0x00FFFFFF), true);
    renderer->EndScene();
    return true;
}
