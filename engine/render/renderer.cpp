/*
 * Draws primitives and sets render states on the device that Init saw, keeping a copy of the main
 * states in fields. A frame runs from BeginScene, which takes the render lock, to EndScene, which
 * gives it back; Present takes the lock for itself. The state setters record the wanted value even
 * when no device can take it. That record lets OnResetDevice put the states back after a reset,
 * and lets RestoreDepthStates undo what stencil masking changed.
 */
#include "engine/render/renderer.h"

#include <memory>

#include "engine/render/direct3d.h"
#include "engine/render/texture_manager.h"

using platform::RenderState;

namespace {

std::unique_ptr<CRenderer>& Instance() {
    static std::unique_ptr<CRenderer> instance = std::make_unique<CRenderer>();
    return instance;
}

// One row of blend states: the source colour times `source` and the target colour times
// `destination`, joined by `op`. Mode 4, with zero and source colour, thus leaves the target
// multiplied by the source.
struct BlendStates {
    uint32_t op;
    uint32_t source;
    uint32_t destination;
};

// Indexed by blend mode 1 to 4.
constexpr BlendStates kBlendTable[] = {
    {},
    {platform::blend_op::kAdd, platform::blend::kSrcAlpha, platform::blend::kInvSrcAlpha},
    {platform::blend_op::kAdd, platform::blend::kSrcAlpha, platform::blend::kOne},
    {platform::blend_op::kRevSubtract, platform::blend::kSrcAlpha, platform::blend::kOne},
    {platform::blend_op::kAdd, platform::blend::kZero, platform::blend::kSrcColor},
};

bool IsBlendMode(uint32_t mode) {
    return mode >= kBlendAlpha && mode <= kBlendMultiply;
}

}  // namespace

CRenderer* GetRenderer() {
    return Instance().get();
}

// device_ serves here only for comparison and is not followed, so a pointer to a device already
// freed does no harm. Null makes the drawing and state calls skip the device.
platform::GraphicsDevice* CRenderer::Device() const {
    // A device released or replaced since Init is not drawn on.
    platform::GraphicsDevice* device = GetDirect3D()->GetDevice();
    return device == device_ ? device : nullptr;
}

void ResetRenderer() {
    // The reset list holds a plain pointer to the old renderer, so it has to leave the list before
    // the assignment below destroys it.
    GetDirect3D()->RemoveRestore(Instance().get());
    Instance() = std::make_unique<CRenderer>();
}

bool CRenderer::Init() {
    device_ = GetDirect3D()->GetDevice();
    if (!device_) return false;
    platform::GraphicsDevice* device = device_;
    // Repeated calls to Init are fine here, as AddRestore keeps a single entry for each object.
    GetDirect3D()->AddRestore(this);
    present_pending_ = false;
    clear_color_ = 0;
    device->Clear(platform::clear_flag::kTarget | platform::clear_flag::kZBuffer, 0, 1.0f, 0);
    device->SetRenderState(RenderState::kStencilMask, 0xFF);
    ClearStencil(0);
    return true;
}

// On true the render lock stays held until EndScene, so each success needs exactly one EndScene.
// On false the lock is not held and EndScene must not be called. A busy lock gives false at once
// instead of waiting.
bool CRenderer::BeginScene() {
    CCriticalSection* lock = GetDirect3D()->GetRenderLock();
    if (!lock->TryLock()) return false;
    // Read under the lock: a release or reset of the device holds it.
    platform::GraphicsDevice* device = Device();
    if (!device || !device->BeginScene()) {
        lock->Unlock();
        return false;
    }
    return true;
}

void CRenderer::EndScene() {
    platform::GraphicsDevice* device = Device();
    if (device) device->EndScene();
    // Unlocks even when the device is gone, since BeginScene took the lock.
    GetDirect3D()->GetRenderLock()->Unlock();
}

bool CRenderer::Present() {
    if (!present_pending_) return false;
    CCriticalSection* lock = GetDirect3D()->GetRenderLock();
    if (!lock->TryLock()) return false;
    CScopedLock scoped(lock);
    platform::GraphicsDevice* device = Device();
    // The flag is tested again because a reset may have cleared it between the first test and
    // taking the lock.
    if (!device || !present_pending_) return false;
    // On failure the flag stays set, so a later call tries the same frame again.
    if (device->Present() != platform::PresentResult::kOk) return false;
    present_pending_ = false;
    return true;
}

// Leaves the stencil alone; ClearStencil clears that separately.
void CRenderer::Clear() {
    platform::GraphicsDevice* device = Device();
    if (!device) return;
    device->Clear(platform::clear_flag::kTarget | platform::clear_flag::kZBuffer, clear_color_,
                  1.0f, 0);
}

void CRenderer::ClearStencil(uint8_t value) {
    platform::GraphicsDevice* device = Device();
    if (device) device->Clear(platform::clear_flag::kStencil, 0, 1.0f, value);
}

// `count` is in primitives, not vertices: 1 for a line list reads 2 vertices, 2 for a triangle
// strip reads 4. `stride` is the size of one vertex in bytes.
void CRenderer::DrawPrimitive(platform::PrimitiveType type, uint32_t count, const void* vertices,
                              uint32_t stride, uint32_t format) {
    platform::GraphicsDevice* device = Device();
    if (device) device->DrawPrimitiveUp(type, count, vertices, stride, format);
}

void CRenderer::DrawTexturedPrimitive(TextureHandle texture, platform::PrimitiveType type,
                                      uint32_t count, const void* vertices, uint32_t stride,
                                      uint32_t format) {
    // The texture stays bound after the draw, which is why untextured drawing binds handle 0 for
    // itself.
    GetTextureManager()->SetTexture(texture, 0);
    DrawPrimitive(type, count, vertices, stride, format);
}

void CRenderer::DrawLine(float x0, float y0, float x1, float y1, uint32_t color) {
    GetTextureManager()->SetTexture(0, 0);
    // Both ends move by half a pixel, so 10, 20 is sent as 9.5, 19.5. Direct3D 9 puts pixel
    // centres on whole coordinates, and the shift accounts for that.
    const ScreenVertex line[2] = {{x0 - 0.5f, y0 - 0.5f, 0.0f, 1.0f, color},
                                  {x1 - 0.5f, y1 - 0.5f, 0.0f, 1.0f, color}};
    DrawPrimitive(platform::PrimitiveType::kLineList, 1, line, sizeof(ScreenVertex),
                  kScreenVertexFormat);
}

void CRenderer::DrawRect(float left, float top, float right, float bottom, uint32_t color,
                         bool filled) {
    if (!filled) {
        DrawLine(left, top, left, bottom, color);
        DrawLine(right, top, right, bottom, color);
        DrawLine(left, top, right, top, color);
        DrawLine(left, bottom, right, bottom, color);
        return;
    }
    GetTextureManager()->SetTexture(0, 0);
    // Strip order: top left, top right, bottom left, bottom right. With left 10 and right 12 the
    // edges lie at 9.5 and 11.5, around the pixel centres 10 and 11. The depth is 0.5, while lines
    // and outlines lie at 0, which matters when the depth test is on.
    const ScreenVertex quad[4] = {{left - 0.5f, top - 0.5f, 0.5f, 1.0f, color},
                                  {right - 0.5f, top - 0.5f, 0.5f, 1.0f, color},
                                  {left - 0.5f, bottom - 0.5f, 0.5f, 1.0f, color},
                                  {right - 0.5f, bottom - 0.5f, 0.5f, 1.0f, color}};
    DrawPrimitive(platform::PrimitiveType::kTriangleStrip, 2, quad, sizeof(ScreenVertex),
                  kScreenVertexFormat);
}

void CRenderer::DrawFloatRect(const IntRect& rect, uint32_t color, bool filled) {
    DrawRect(static_cast<float>(rect.left), static_cast<float>(rect.top),
             static_cast<float>(rect.right), static_cast<float>(rect.bottom), color, filled);
}

// Not recorded in a field: OnResetDevice does not put these values back, and SetFilter does not
// notice a filter changed here.
void CRenderer::SetSamplerState(uint32_t stage, platform::SamplerState state, uint32_t value) {
    platform::GraphicsDevice* device = Device();
    if (device) device->SetSamplerState(stage, state, value);
}

void CRenderer::SetBlendMode(uint32_t mode) {
    platform::GraphicsDevice* device = Device();
    if (mode == blend_mode_) return;
    const uint32_t old_mode = blend_mode_;
    blend_mode_ = mode;
    if (!device || !IsBlendMode(mode) || (old_mode != 0 && !IsBlendMode(old_mode))) return;
    const BlendStates& to = kBlendTable[mode];
    // An old mode of 0 means the device's blend states are not known, so all three are written.
    // Otherwise only the differences between the two rows go out: from 1 to 2 just the destination
    // factor, from 1 to 3 the operation and the destination factor.
    const bool all = old_mode == 0;
    const BlendStates& from = kBlendTable[all ? mode : old_mode];
    if (all || from.op != to.op) device->SetRenderState(RenderState::kBlendOp, to.op);
    if (all || from.source != to.source) {
        device->SetRenderState(RenderState::kSrcBlend, to.source);
    }
    if (all || from.destination != to.destination) {
        device->SetRenderState(RenderState::kDestBlend, to.destination);
    }
}

void CRenderer::PrepareDrawStates(const platform::DrawStateSet* sets, size_t count) {
    if (platform::GraphicsDevice* device = Device()) device->PrepareDrawStates(sets, count);
}

void CRenderer::PreparePresent() {
    if (platform::GraphicsDevice* device = Device()) device->PreparePresent();
}

void CRenderer::SetFilter(uint32_t filter) {
    platform::GraphicsDevice* device = Device();
    if (filter == filter_) return;
    filter_ = filter;
    // A value other than point or linear is remembered but not sent to the device.
    if (!device || (filter != platform::filter::kPoint && filter != platform::filter::kLinear)) {
        return;
    }
    device->SetSamplerState(0, platform::SamplerState::kMagFilter, filter);
    device->SetSamplerState(0, platform::SamplerState::kMinFilter, filter);
    device->SetSamplerState(0, platform::SamplerState::kMipFilter, filter);
}

void CRenderer::SetAlphaMode(bool blend_enable, bool test_enable) {
    platform::GraphicsDevice* device = Device();
    alpha_blend_ = blend_enable;
    alpha_test_ = test_enable;
    if (!device) return;
    device->SetRenderState(RenderState::kAlphaBlendEnable, blend_enable);
    device->SetRenderState(RenderState::kAlphaTestEnable, test_enable);
    // With a reference of 1 and a greater-or-equal test, pixels of alpha 0 are dropped and those
    // of alpha 1 to 255 pass.
    device->SetRenderState(RenderState::kAlphaRef, 1);
    device->SetRenderState(RenderState::kAlphaFunc, platform::compare::kGreaterEqual);
    device->SetTextureStageState(0, platform::TextureStageState::kAlphaOp,
                                 platform::texture_op::kModulate);
}

// Writes on every call, without comparing to the old values. The fields are also what
// RestoreDepthStates goes back to after masking.
void CRenderer::SetZMode(bool test_enable, bool write_enable) {
    platform::GraphicsDevice* device = Device();
    z_test_ = test_enable;
    z_write_ = write_enable;
    if (!device) return;
    device->SetRenderState(RenderState::kZEnable, test_enable);
    device->SetRenderState(RenderState::kZWriteEnable, write_enable);
}

void CRenderer::SetZFunc(uint32_t comparison) {
    platform::GraphicsDevice* device = Device();
    z_func_ = comparison;
    if (device) device->SetRenderState(RenderState::kZFunc, comparison);
}

void CRenderer::SetCullMode(uint32_t mode) {
    platform::GraphicsDevice* device = Device();
    if (mode == cull_mode_) return;
    cull_mode_ = mode;
    // A mode out of range is remembered but not sent to the device.
    if (!device || mode < platform::cull::kNone || mode > platform::cull::kCounterClockwise) {
        return;
    }
    device->SetRenderState(RenderState::kCullMode, mode);
}

// Undoes the depth states forced by stencil mode 1, which turned the test on and writing off. So
// the test needs a write only when it should be off, and writing only when it should be on; the
// comparison was replaced in either case. The caller must have checked that there is a device.
void CRenderer::RestoreDepthStates() {
    platform::GraphicsDevice* device = Device();
    if (!z_test_) device->SetRenderState(RenderState::kZEnable, 0);
    if (z_write_) device->SetRenderState(RenderState::kZWriteEnable, 1);
    device->SetRenderState(RenderState::kZFunc, z_func_);
}

// Masked drawing takes several calls in order. Mode 1 with a nonzero value turns the stencil on
// and blocks depth; mode 2 makes the shapes drawn next write `value` into the stencil; mode 3
// brings depth back and tests later drawing against `value`; mode 1 with 0 ends it. Mode 4 fills
// the whole stencil with `value`. Other modes are recorded and change no device state.
void CRenderer::SetStencilMode(uint32_t mode, uint8_t value) {
    platform::GraphicsDevice* device = Device();
    stencil_mode_ = mode;
    stencil_value_ = value;
    if (!device) return;
    switch (mode) {
        case 1:
            if (value != 0) {
                // Every pixel of the mask fails the depth test: nothing reaches the colour
                // buffer, the stencil takes the value.
                device->SetRenderState(RenderState::kStencilEnable, 1);
                device->SetRenderState(RenderState::kZEnable, 1);
                device->SetRenderState(RenderState::kZWriteEnable, 0);
                device->SetRenderState(RenderState::kZFunc, platform::compare::kNever);
            } else {
                RestoreDepthStates();
                device->SetRenderState(RenderState::kStencilEnable, 0);
            }
            break;
        case 2:
            // The stencil test has to pass so that the failing depth test decides the outcome: its
            // z-fail operation then writes the reference. With value 1, each pixel the mask covers
            // becomes 1.
            device->SetRenderState(RenderState::kStencilFunc, platform::compare::kAlways);
            device->SetRenderState(RenderState::kStencilRef, value);
            device->SetRenderState(RenderState::kStencilZFail, platform::stencil_op::kReplace);
            break;
        case 3:
            RestoreDepthStates();
            device->SetRenderState(RenderState::kStencilFunc, platform::compare::kGreater);
            device->SetRenderState(RenderState::kStencilRef, value);
            break;
        case 4:
            ClearStencil(value);
            break;
        default:
            break;
    }
}

// Unbinds stage 0 before the device is reset.
void CRenderer::OnLostDevice() {
    GetTextureManager()->SetTexture(0, 0);
}

void CRenderer::OnResetDevice() {
    platform::GraphicsDevice* device = Device();
    GetTextureManager()->ForgetBindings();
    // Copies are taken first because the fields are cleared below and the setters then fill them
    // again.
    const uint32_t blend_mode = blend_mode_;
    const uint32_t filter = filter_;
    const uint32_t cull_mode = cull_mode_;
    const bool z_test = z_test_, z_write = z_write_, alpha_blend = alpha_blend_,
               alpha_test = alpha_test_;
    const uint32_t z_func = z_func_;
    // SetFilter, SetBlendMode and SetCullMode return early on an unchanged value. Zeroing the
    // fields makes the saved values count as changes, so they reach the reset device; a blend mode
    // of 0 also has SetBlendMode write all three states.
    blend_mode_ = filter_ = cull_mode_ = stencil_mode_ = z_func_ = 0;
    z_test_ = z_write_ = alpha_blend_ = alpha_test_ = false;
    stencil_value_ = 0;
    // A frame still pending from before the reset is not presented any more.
    present_pending_ = false;

    SetAlphaMode(alpha_blend, alpha_test);
    SetZMode(z_test, z_write);
    SetZFunc(z_func);
    SetFilter(filter);
    SetBlendMode(blend_mode);
    // A saved mode outside the valid range is not applied again; cull_mode_ then stays 0.
    if (cull_mode >= platform::cull::kNone && cull_mode <= platform::cull::kCounterClockwise) {
        SetCullMode(cull_mode);
    }
    if (device) device->SetRenderState(RenderState::kStencilMask, 0xFF);
    // Stencil masking does not carry over a reset: the mode and value stay 0 and the buffer starts
    // empty.
    ClearStencil(0);
}
