#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The 3D device the renderer draws through: render states, sampler states, texture
// stages, user-memory primitives, clear and present, in the game's own conventions
// (pre-transformed screen vertices with pixel centres on whole coordinates, ARGB colours,
// depth 0 to 1). The GL implementation lives in gl_device.*; tests stand a recording fake
// in its place. Nothing in this header needs GL.
namespace platform {

enum class RenderState : uint32_t {
    kZEnable,
    kZWriteEnable,
    kZFunc,
    kAlphaBlendEnable,
    kAlphaTestEnable,
    kAlphaRef,
    kAlphaFunc,
    kBlendOp,
    kSrcBlend,
    kDestBlend,
    kCullMode,
    kStencilEnable,
    kStencilFunc,
    kStencilRef,
    kStencilMask,
    kStencilWriteMask,
    kStencilFail,
    kStencilZFail,
    kStencilPass,
    kCount
};

enum class SamplerState : uint32_t {
    kMagFilter,
    kMinFilter,
    kMipFilter,
    kAddressU,
    kAddressV,
    kCount
};

enum class TextureStageState : uint32_t { kColorOp, kAlphaOp, kCount };

namespace compare {
enum : uint32_t {
    kNever = 1,
    kLess,
    kEqual,
    kLessEqual,
    kGreater,
    kNotEqual,
    kGreaterEqual,
    kAlways
};
}
namespace blend_op {
enum : uint32_t { kAdd = 1, kSubtract, kRevSubtract, kMin, kMax };
}
namespace blend {
enum : uint32_t {
    kZero = 1,
    kOne,
    kSrcColor,
    kInvSrcColor,
    kSrcAlpha,
    kInvSrcAlpha,
    kDestAlpha,
    kInvDestAlpha,
    kDestColor,
    kInvDestColor
};
}
namespace cull {
enum : uint32_t { kNone = 1, kClockwise, kCounterClockwise };
}
namespace stencil_op {
enum : uint32_t { kKeep = 1, kZero, kReplace, kIncrSat, kDecrSat, kInvert, kIncr, kDecr };
}
namespace filter {
enum : uint32_t { kNone = 0, kPoint, kLinear };
}
namespace address {
enum : uint32_t { kWrap = 1, kMirror, kClamp };
}
namespace texture_op {
enum : uint32_t { kDisable = 1, kSelectArg1, kModulate };
}

enum class PrimitiveType : uint32_t {
    kPointList = 1,
    kLineList,
    kLineStrip,
    kTriangleList,
    kTriangleStrip,
    kTriangleFan
};

// Vertex format bits: a position (pre-transformed x, y, z, rhw or clip-space x, y, z, w),
// optionally an ARGB colour and up to two texture coordinate pairs, in that order.
namespace vertex_format {
constexpr uint32_t kXyzRhw = 0x004;
constexpr uint32_t kXyzw = 0x4002;
constexpr uint32_t kDiffuse = 0x040;
constexpr uint32_t kTexCountShift = 8;
constexpr uint32_t kTex1 = 0x100;
constexpr uint32_t kTex2 = 0x200;
}  // namespace vertex_format

namespace clear_flag {
constexpr uint32_t kTarget = 1;
constexpr uint32_t kZBuffer = 2;
constexpr uint32_t kStencil = 4;
}  // namespace clear_flag

enum class TextureFormat : uint32_t { kA8R8G8B8, kA1R5G5B5 };

// A texture's pixels, kept as one ARGB word per texel whatever the format (the 16-bit
// format only limits what values the texels hold). Any thread may create and fill one;
// the device uploads the pixels on its own thread before the texture is first drawn, and
// refills them after an Unlock, so a half-written texture is never drawn. Once uploaded
// the pixels are dropped: nothing in the game reads a texture back, and a sheet kept twice
// (here and in the driver) doubled the memory of every picture. A Lock after the upload
// starts again from transparent black.
class DeviceTexture {
  public:
    DeviceTexture(int width, int height, TextureFormat format);
    DeviceTexture(const DeviceTexture&) = delete;
    DeviceTexture& operator=(const DeviceTexture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    TextureFormat Format() const { return format_; }

    // Returns the texels (row pitch in texels through pitch) and holds the texture's lock
    // until Unlock. The texels start transparent black.
    uint32_t* Lock(int* pitch);
    void Unlock();

    // For the device: runs fn(texels) under the lock when the pixels changed since the last
    // call, and reports whether it ran.
    template <typename Fn>
    bool TakeChangedPixels(Fn fn) {
        std::lock_guard<std::mutex> guard(mutex_);
        if (!changed_) return false;
        fn(pixels_.empty() ? nullptr : pixels_.data());  // null: never locked, no pixels
        changed_ = false;
        std::vector<uint32_t>().swap(pixels_);
        return true;
    }

    bool HasChangedPixels() {
        std::lock_guard<std::mutex> guard(mutex_);
        return changed_;
    }

    // The device's own name for the texture (0 until first uploaded).
    uint32_t device_name = 0;
    // Set by the device at each upload: every texel's alpha is 255.
    bool opaque = false;

  private:
    const int width_;
    const int height_;
    const TextureFormat format_;
    std::mutex mutex_;
    std::vector<uint32_t> pixels_;
    bool changed_ = true;
};

// A compiled shader effect: named parameters, one technique of numbered passes.
class DeviceEffect {
  public:
    virtual ~DeviceEffect() = default;
    // False for a name the effect does not declare (or of another type).
    virtual bool SetVector(const char* name, const float value[4]) = 0;
    virtual bool SetFloat(const char* name, float value) = 0;
    // Copies the parameters into the running pass's constants.
    virtual void CommitChanges() = 0;
    // Starts the technique; passes receives the number of passes.
    virtual bool Begin(unsigned* passes) = 0;
    // Selects the pass's programs and takes its constants; false for a missing pass or one
    // that does not compile.
    virtual bool BeginPass(unsigned pass) = 0;
    virtual void EndPass() = 0;
    // Ends the technique and restores the device's own programs.
    virtual void End() = 0;
    virtual void OnLostDevice() = 0;
    virtual void OnResetDevice() = 0;
};

enum class PresentResult { kOk, kStillDrawing, kDeviceLost };

// States a draw of the device's own sprites, or of an effect's pass, may meet. The software
// driver compiles a program variant (30-150 ms) at the first draw of each mix of them;
// preparing the mixes a scene will meet moves that cost to a screen that may stall.
// A texture's size class: bit 0 set when its width is a power of two, bit 1 its height.
constexpr int TextureSizeClass(int width, int height) {
    auto pow2 = [](int n) { return n > 0 && (n & (n - 1)) == 0; };
    return (pow2(width) ? 1 : 0) | (pow2(height) ? 2 : 0);
}

struct DrawStateSet {
    bool several_textures = false;  // a batch sampling several textures at once
    int size_class = 0;             // TextureSizeClass of the texture
    uint32_t source_blend = blend::kSrcAlpha;
    uint32_t destination_blend = blend::kInvSrcAlpha;
    uint32_t filter = filter::kPoint;
    bool z_test = false;  // with writes, passing always
    bool opaque = false;  // a large opaque picture, which the device draws without blending
    uint32_t address = address::kWrap;  // stage 0's, both directions unless address_v is set
    // With an effect, its pass draws instead of the device's own program; stage 1 then holds
    // a texture of second_size_class (-1: none), sampled point and wrapped.
    DeviceEffect* effect = nullptr;
    unsigned pass = 0;
    int second_size_class = -1;
    uint32_t address_v = 0;  // when not 0, stage 0's addressing along v
    // With z_test: whether the depth is written, and the test.
    bool z_write = true;
    uint32_t z_func = compare::kAlways;
    // Not 0: the stencil is tested with this function and takes the reference where the
    // depth test fails (a stencil mask and what it masks).
    uint32_t stencil_func = 0;

    bool operator==(const DrawStateSet&) const = default;
};

class GraphicsDevice {
  public:
    virtual ~GraphicsDevice() = default;

    virtual void SetRenderState(RenderState state, uint32_t value) = 0;
    virtual void SetSamplerState(uint32_t stage, SamplerState state, uint32_t value) = 0;
    virtual void SetTextureStageState(uint32_t stage, TextureStageState state, uint32_t value) = 0;
    // Binds the texture (null unbinds) on one of the 8 stages.
    virtual void SetTexture(uint32_t stage, DeviceTexture* texture) = 0;

    // Keeps the device on the calling thread (the drawing thread) until UnbindThread; while
    // it is kept there, work from other threads fails at once. Without it, any thread may
    // use the device between other threads' calls.
    virtual bool BindThread() = 0;
    virtual void UnbindThread() = 0;

    virtual bool BeginScene() = 0;
    virtual void EndScene() = 0;
    virtual void Clear(uint32_t flags, uint32_t argb, float z, uint32_t stencil) = 0;
    // Draws count primitives from user memory (vertices stride bytes apart).
    virtual void DrawPrimitiveUp(PrimitiveType type, uint32_t count, const void* vertices,
                                 uint32_t stride, uint32_t format) = 0;
    virtual PresentResult Present() = 0;

    // Textures may be created and destroyed on any thread.
    virtual std::unique_ptr<DeviceTexture> CreateTexture(int width, int height,
                                                         TextureFormat format) = 0;
    virtual void DestroyTexture(std::unique_ptr<DeviceTexture> texture) = 0;

    // Builds an effect from its source text; null (and the reason in error) when the text
    // is malformed.
    virtual std::unique_ptr<DeviceEffect> CreateEffect(const char* source, size_t size,
                                                       std::string* error) = 0;

    // Switches between a window and full screen; the device's resources survive.
    virtual bool Reset(bool windowed) = 0;

    // The back buffer, top row first, one opaque ARGB word per pixel.
    virtual bool ReadBackBuffer(std::vector<uint32_t>* pixels, int* width, int* height) = 0;
    virtual int BackBufferWidth() const = 0;
    virtual int BackBufferHeight() const = 0;

    // Compiles what the driver needs for each set by a draw that covers no pixel. The
    // device's states are as they were afterwards. Nothing on a device that compiles nothing.
    virtual void PrepareDrawStates(const DrawStateSet* /*sets*/, size_t /*count*/) {}
    // Compiles what the first present needs (the copy to the window) without showing
    // anything; the back buffer and the states are as they were.
    virtual void PreparePresent() {}
    // Uploads each texture whose pixels the device has not taken yet, as its first draw
    // would, so that the draw finds it uploaded. Nothing on a device that uploads nothing.
    virtual void PrepareTextures(DeviceTexture* const* /*textures*/, size_t /*count*/) {}

    // Draw calls issued to the driver since the device was made (for measurements).
    virtual uint64_t DrawCallCount() const = 0;
    // Frames handed to the window since the device was made (for measurements).
    virtual uint64_t PresentCount() const = 0;
};

}  // namespace platform
