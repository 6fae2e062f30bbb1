#pragma once

#include <atomic>
#include <cstdint>

#include "engine/render/restore.h"
#include "engine/render/texture_handle.h"
#include "platform/graphics_device.h"

// A vertex the renderer draws itself: pre-transformed screen position and ARGB colour.
struct ScreenVertex {
    float x;
    float y;
    float z;
    float rhw;
    uint32_t color;
};
constexpr uint32_t kScreenVertexFormat =
    platform::vertex_format::kXyzRhw | platform::vertex_format::kDiffuse;

// A rectangle of whole pixels.
struct IntRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

// Blend modes shared by pattern files, effect programs and sprites.
enum : uint32_t {
    kBlendAlpha = 1,
    kBlendAdditive = 2,
    kBlendSubtractive = 3,  // destination minus source
    kBlendMultiply = 4,
};

// The drawing front: scenes under the render lock, present, clear, lines, rectangles and
// user-memory primitives, and a cache of the render states sprites switch between, so
// that only states that change reach the device.
class CRenderer : public IRestore {
  public:
    CRenderer() = default;
    CRenderer(const CRenderer&) = delete;
    CRenderer& operator=(const CRenderer&) = delete;

    // After the device exists: registers for resets and clears target, depth and stencil.
    bool Init();

    // A non-blocking attempt on the render lock; true keeps the lock until EndScene.
    bool BeginScene();
    void EndScene();
    // Presents a pending frame when the render lock is free; true when it went out.
    bool Present();
    // Clears target and depth (1.0) to the clear colour.
    void Clear();
    void SetClearColor(uint32_t argb) { clear_color_ = argb; }
    uint32_t GetClearColor() const { return clear_color_; }

    bool IsPresentPending() const { return present_pending_; }
    // The caller holds the render lock.
    void SetPresentPending(bool pending) { present_pending_ = pending; }

    void DrawPrimitive(platform::PrimitiveType type, uint32_t count, const void* vertices,
                       uint32_t stride, uint32_t format);
    void DrawTexturedPrimitive(TextureHandle texture, platform::PrimitiveType type, uint32_t count,
                               const void* vertices, uint32_t stride, uint32_t format);
    void DrawLine(float x0, float y0, float x1, float y1, uint32_t color);
    void DrawRect(float left, float top, float right, float bottom, uint32_t color, bool filled);
    void DrawFloatRect(const IntRect& rect, uint32_t color, bool filled);
    void SetSamplerState(uint32_t stage, platform::SamplerState state, uint32_t value);

    void SetBlendMode(uint32_t mode);
    void SetFilter(uint32_t filter);
    void SetAlphaMode(bool blend_enable, bool test_enable);
    void SetZMode(bool test_enable, bool write_enable);
    void SetZFunc(uint32_t comparison);
    void SetCullMode(uint32_t mode);
    void SetStencilMode(uint32_t mode, uint8_t value);
    // Lets the device compile what draws in these states need, ahead of them.
    void PrepareDrawStates(const platform::DrawStateSet* sets, size_t count);
    // Lets the device compile what its first present needs, ahead of it.
    void PreparePresent();

    uint32_t GetBlendMode() const { return blend_mode_; }
    uint32_t GetFilter() const { return filter_; }
    uint32_t GetCullMode() const { return cull_mode_; }
    uint32_t GetStencilMode() const { return stencil_mode_; }
    uint8_t GetStencilValue() const { return stencil_value_; }
    bool GetZTest() const { return z_test_; }
    bool GetZWrite() const { return z_write_; }
    uint32_t GetZFunc() const { return z_func_; }
    bool GetAlphaBlend() const { return alpha_blend_; }
    bool GetAlphaTest() const { return alpha_test_; }

    void OnLostDevice() override;
    void OnResetDevice() override;

  private:
    platform::GraphicsDevice* Device() const;
    void ClearStencil(uint8_t value);
    void RestoreDepthStates();

    platform::GraphicsDevice* device_ = nullptr;
    uint32_t blend_mode_ = 0;
    uint32_t filter_ = 0;
    uint32_t cull_mode_ = 0;
    uint32_t stencil_mode_ = 0;
    bool z_test_ = false;
    bool z_write_ = false;
    uint32_t z_func_ = 0;
    bool alpha_blend_ = false;
    bool alpha_test_ = false;
    uint8_t stencil_value_ = 0;
    std::atomic<bool> present_pending_{false};
    uint32_t clear_color_ = 0;
};

CRenderer* GetRenderer();
// Replaces the global renderer with a fresh one, off the reset list (tests).
void ResetRenderer();
