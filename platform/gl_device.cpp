#include "platform/gl_device.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <span>
#include <string_view>
#include <thread>

#include "platform/effect_source.h"
#include "platform/gl_functions.h"
#include "platform/vertex_stream_ring.h"
#include "platform/window.h"

namespace platform {
namespace {

constexpr uint32_t kStageCount = 8;
constexpr size_t kStateCount = static_cast<size_t>(RenderState::kCount);
constexpr size_t kSamplerStateCount = static_cast<size_t>(SamplerState::kCount);
constexpr size_t kStageStateCount = static_cast<size_t>(TextureStageState::kCount);

// What the device draws from: every accepted vertex format is widened to this.
struct BatchVertex {
    float position[4];
    uint32_t color;
    float uv0[2];
    float uv1[2];
    float slot;  // which of the batch's textures the vertex samples; -1 for none
};

// Consecutive draws of the device's own program that differ only in their texture share
// one batch: each texture takes a slot, the slots live on unit 0 and the units from 2 on
// (unit 1 is stage 1's); 13 units stay within the 16 every GL 3.3 driver offers.
constexpr int kSlotCount = 12;
constexpr uint32_t kUnitCount = kSlotCount + 1;
constexpr int kAnySlot = kSlotCount;  // a draw that samples several slots
// A run of one slot covering at least this many pixels is drawn on its own (measured with
// the sprite benchmark: below it, tiny sprites that change texture every few vertices
// cost more in state changes than the slot switch costs their pixels).
constexpr float kSoloRunArea = 4096.0f;
// An opaque picture blended over what lies below it covers it exactly, so a draw of at least
// this many pixels from a texture without transparent texels, in vertices without
// transparency, is drawn without blending and writes its pixels without reading them: the
// software driver then skips reading the target. Smaller draws stay in their batch.
constexpr float kOpaqueDrawArea = 16384.0f;
// Each half of the vertex stream (512 kB): a busy battle fills one in dozens of frames, so
// its fence has long passed when the stream comes back to it.
constexpr size_t kStreamHalfVertices = 13107;
// Set to 1, every picture is blended as before: to compare what the two ways show.
constexpr char kBlendOpaqueVariable[] = "VELMORA_BLEND_OPAQUE";
constexpr char kSlowDrawVariable[] = "VELMORA_SLOW_DRAW_MS";

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}
constexpr uint32_t SlotUnit(int slot) {
    return slot == 0 ? 0u : static_cast<uint32_t>(slot) + 1;
}

// llvmpipe builds a shader variant for each combination of power-of-two sides among the
// textures a draw samples, and the slot program samples every slot: with textures
// landing in any slot, nearly every new mix of sprites cost a 30-90 ms compile in the
// middle of a battle. So each slot only ever holds textures of one size class, and an
// empty slot holds a small filler of its class; most sprites have no power-of-two side.
constexpr int kSizeClassCount = 4;  // bit 0: width a power of two; bit 1: height
constexpr std::array<int, kSlotCount> kSlotSizeClass = {0, 0, 0, 0, 1, 1, 1, 2, 3, 3, 3, 3};

const char kVertexPreamble[] = R"(#version 330 core
layout(location = 0) in vec4 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_uv0;
layout(location = 3) in vec2 a_uv1;
layout(location = 4) in float a_slot;
flat out int v_slot;
out vec4 v_color;
out vec2 v_uv0;
out vec2 v_uv1;
uniform vec2 u_target_size;
// The game's clip space has y up, depth 0 to 1 and pixel centres on whole screen
// coordinates; the back buffer is stored top row first.
vec4 GameClipToGl(vec4 p) {
    return vec4(p.x + p.w / u_target_size.x, -p.y + p.w / u_target_size.y, 2.0 * p.z - p.w, p.w);
}
)";

const char kOwnVertexMain[] = R"(
uniform int u_pretransformed;
void main() {
    v_color = a_color;
    v_uv0 = a_uv0;
    v_uv1 = a_uv1;
    v_slot = int(a_slot);
    if (u_pretransformed != 0) {
        float w = a_position.w != 0.0 ? 1.0 / a_position.w : 1.0;
        vec3 ndc = vec3((a_position.x + 0.5) * 2.0 / u_target_size.x - 1.0,
                        (a_position.y + 0.5) * 2.0 / u_target_size.y - 1.0,
                        2.0 * a_position.z - 1.0);
        gl_Position = vec4(ndc * w, w);
    } else {
        gl_Position = GameClipToGl(a_position);
    }
}
)";

const char kEffectVertexMain[] = R"(
void main() {
    v_color = a_color;
    v_uv0 = a_uv0;
    v_uv1 = a_uv1;
    v_slot = int(a_slot);
    gl_Position = GameClipToGl(TransformVertex());
}
)";

const char kFragmentPreamble[] = R"(#version 330 core
in vec4 v_color;
in vec2 v_uv0;
in vec2 v_uv1;
flat in int v_slot;
uniform sampler2D s0;
uniform sampler2D s1;
uniform int u_alpha_test;
uniform int u_alpha_func;
uniform float u_alpha_ref;
out vec4 o_color;
)";

// The device's own shading, in two forms. llvmpipe runs every case of a switch on a
// varying for every pixel, so picking the slot per vertex samples every slot's texture where
// one is drawn: a draw whose textured vertices use one slot takes the single-slot form.
std::string OwnMultiSlotSampling() {
    std::string text;
    for (uint32_t unit = 2; unit < kUnitCount; ++unit) {
        text += "uniform sampler2D s" + std::to_string(unit) + ";\n";
    }
    text +=
        "vec4 SampleSlot() {\n    switch (v_slot) {\n        case 0: return texture(s0, v_uv0);\n";
    for (int slot = 1; slot < kSlotCount; ++slot) {
        text += slot + 1 < kSlotCount ? "        case " + std::to_string(slot) + ": "
                                      : std::string("        default: ");
        text += "return texture(s" + std::to_string(slot + 1) + ", v_uv0);\n";
    }
    return text + "    }\n}\n";
}
const std::string kOwnMultiSlotSampling = OwnMultiSlotSampling();

// s0 is pointed at the unit of the batch's one slot.
const char kOwnSingleSlotSampling[] = R"(
vec4 SampleSlot() {
    return texture(s0, v_uv0);
}
)";

const char kOwnShading[] = R"(
uniform int u_alpha_modulate;
vec4 ShadePixel() {
    if (v_slot < 0) return v_color;
    vec4 t = SampleSlot();
    return vec4(t.rgb * v_color.rgb, u_alpha_modulate != 0 ? t.a * v_color.a : t.a);
}
)";

// The alpha test compares 8-bit alpha with the reference, as the frame buffer stores it.
const char kFragmentMain[] = R"(
bool AlphaPasses(float alpha) {
    float a = floor(clamp(alpha, 0.0, 1.0) * 255.0 + 0.5);
    switch (u_alpha_func) {
        case 1: return false;
        case 2: return a < u_alpha_ref;
        case 3: return a == u_alpha_ref;
        case 4: return a <= u_alpha_ref;
        case 5: return a > u_alpha_ref;
        case 6: return a != u_alpha_ref;
        case 7: return a >= u_alpha_ref;
        default: return true;
    }
}
void main() {
    vec4 c = ShadePixel();
    if (u_alpha_test != 0 && !AlphaPasses(c.a)) discard;
    o_color = c;
}
)";

// The device's own shading where the alpha test cannot change a pixel (AlphaTestMatters):
// a shader that may discard costs llvmpipe about a seventh more per pixel.
const char kFragmentMainUntested[] = R"(
void main() {
    o_color = ShadePixel();
}
)";

GLenum GlCompare(uint32_t value) {
    // 0 was never set: the device's own default.
    static const GLenum table[] = {GL_LEQUAL,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                   GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    return value < 9 ? table[value] : GL_ALWAYS;
}

GLenum GlBlendFactor(uint32_t value) {
    switch (value) {
        case blend::kZero:
            return GL_ZERO;
        case blend::kOne:
            return GL_ONE;
        case blend::kSrcColor:
            return GL_SRC_COLOR;
        case blend::kInvSrcColor:
            return GL_ONE_MINUS_SRC_COLOR;
        case blend::kSrcAlpha:
            return GL_SRC_ALPHA;
        case blend::kInvSrcAlpha:
            return GL_ONE_MINUS_SRC_ALPHA;
        case blend::kDestAlpha:
            return GL_DST_ALPHA;
        case blend::kInvDestAlpha:
            return GL_ONE_MINUS_DST_ALPHA;
        case blend::kDestColor:
            return GL_DST_COLOR;
        case blend::kInvDestColor:
            return GL_ONE_MINUS_DST_COLOR;
        default:
            return GL_ONE;
    }
}

GLenum GlBlendEquation(uint32_t value) {
    switch (value) {
        case blend_op::kSubtract:
            return GL_FUNC_SUBTRACT;
        case blend_op::kRevSubtract:
            return GL_FUNC_REVERSE_SUBTRACT;
        case blend_op::kMin:
            return GL_MIN;
        case blend_op::kMax:
            return GL_MAX;
        default:
            return GL_FUNC_ADD;
    }
}

GLenum GlStencilOp(uint32_t value) {
    switch (value) {
        case stencil_op::kZero:
            return GL_ZERO;
        case stencil_op::kReplace:
            return GL_REPLACE;
        case stencil_op::kIncrSat:
            return GL_INCR;
        case stencil_op::kDecrSat:
            return GL_DECR;
        case stencil_op::kInvert:
            return GL_INVERT;
        case stencil_op::kIncr:
            return GL_INCR_WRAP;
        case stencil_op::kDecr:
            return GL_DECR_WRAP;
        default:
            return GL_KEEP;
    }
}

GLint GlAddress(uint32_t value) {
    switch (value) {
        case address::kMirror:
            return GL_MIRRORED_REPEAT;
        case address::kClamp:
            return GL_CLAMP_TO_EDGE;
        default:
            return GL_REPEAT;
    }
}

struct Program {
    GLuint name = 0;
    GLint target_size = -1;
    GLint pretransformed = -1;
    GLint alpha_test = -1;
    GLint alpha_func = -1;
    GLint alpha_ref = -1;
    GLint alpha_modulate = -1;
    GLint slot_sampler = -1;        // s0, which the single-slot sampling reads
    std::vector<GLint> parameters;  // by the effect's parameter index
    std::vector<int> components;
    // What the program's uniforms were last given.
    mutable std::array<float, 7> fixed{};
    mutable bool fixed_valid = false;
    mutable std::vector<float> constants;
    mutable GLint slot_sampler_unit = 0;
};

class GlEffect;

class GlDevice final : public GraphicsDevice {
  public:
    GlDevice(int width, int height) : width_(width), height_(height) { SetDefaultStates(); }
    ~GlDevice() override;

    bool Init(bool vsync, std::string* error);

    void SetRenderState(RenderState state, uint32_t value) override {
        std::lock_guard<std::recursive_mutex> guard(mutex_);
        uint32_t& slot = states_[static_cast<size_t>(state)];
        if (slot != value) {
            slot = value;
            dirty_ = true;
        }
    }
    void SetSamplerState(uint32_t stage, SamplerState state, uint32_t value) override {
        if (stage >= kStageCount || state >= SamplerState::kCount) return;
        std::lock_guard<std::recursive_mutex> guard(mutex_);
        uint32_t& slot = samplers_[stage][static_cast<size_t>(state)];
        if (slot != value) {
            slot = value;
            dirty_ = true;
        }
    }
    void SetTextureStageState(uint32_t stage, TextureStageState state, uint32_t value) override {
        if (stage >= kStageCount || state >= TextureStageState::kCount) return;
        std::lock_guard<std::recursive_mutex> guard(mutex_);
        uint32_t& slot = stage_states_[stage][static_cast<size_t>(state)];
        if (slot != value) {
            slot = value;
            dirty_ = true;
        }
    }
    void SetTexture(uint32_t stage, DeviceTexture* texture) override {
        if (stage >= kStageCount) return;
        std::lock_guard<std::recursive_mutex> guard(mutex_);
        if (textures_[stage] != texture) {
            textures_[stage] = texture;
            (stage == 0 ? texture0_dirty_ : dirty_) = true;
        }
    }

    bool BindThread() override {
        std::lock_guard<std::recursive_mutex> guard(mutex_);
        if (bound_thread_ && HoldsContext()) return true;
        if (!AcquireContext()) return false;
        bound_thread_ = true;
        return true;
    }
    void UnbindThread() override {
        std::lock_guard<std::recursive_mutex> guard(mutex_);
        if (!bound_thread_ || !HoldsContext()) return;
        bound_thread_ = false;
        ReleaseContext();
    }

    bool BeginScene() override {
        std::lock_guard<std::recursive_mutex> guard(mutex_);
        return AcquireContext();
    }
    void EndScene() override {
        std::lock_guard<std::recursive_mutex> guard(mutex_);
        if (!HoldsContext()) return;
        Flush();
        // The drawing thread may keep the context for good: free released textures here.
        DeleteDoomedTextures();
        ReleaseContext();
    }

    void Clear(uint32_t flags, uint32_t argb, float z, uint32_t stencil) override;
    void DrawPrimitiveUp(PrimitiveType type, uint32_t count, const void* vertices, uint32_t stride,
                         uint32_t format) override;
    PresentResult Present() override;

    std::unique_ptr<DeviceTexture> CreateTexture(int width, int height,
                                                 TextureFormat format) override {
        if (width < 1 || height < 1 || width > kMaxTextureSize || height > kMaxTextureSize) {
            return nullptr;
        }
        return std::make_unique<DeviceTexture>(width, height, format);
    }
    void DestroyTexture(std::unique_ptr<DeviceTexture> texture) override {
        if (!texture) return;
        std::lock_guard<std::recursive_mutex> guard(mutex_);
        for (uint32_t stage = 0; stage < kStageCount; ++stage) {
            if (textures_[stage] == texture.get()) {
                textures_[stage] = nullptr;
                (stage == 0 ? texture0_dirty_ : dirty_) = true;
            }
        }
        for (auto& slot : slots_) {
            if (slot.texture == texture.get()) slot.texture = nullptr;
        }
        // The GL name goes once the batches that may use it are drawn, on the GL thread.
        if (texture->device_name != 0) doomed_textures_.push_back(texture->device_name);
    }

    std::unique_ptr<DeviceEffect> CreateEffect(const char* source, size_t size,
                                               std::string* error) override;

    bool Reset(bool windowed) override {
        std::lock_guard<std::recursive_mutex> guard(mutex_);
        return Window::SetFullscreen(!windowed);
    }

    bool ReadBackBuffer(std::vector<uint32_t>* pixels, int* width, int* height) override;
    void PrepareDrawStates(const DrawStateSet* sets, size_t count) override;
    void PreparePresent() override;
    void PrepareTextures(DeviceTexture* const* textures, size_t count) override;
    int BackBufferWidth() const override { return width_; }
    int BackBufferHeight() const override { return height_; }
    uint64_t DrawCallCount() const override { return draw_calls_; }
    uint64_t PresentCount() const override { return presents_; }

    // For the effects.
    std::recursive_mutex& mutex() { return mutex_; }
    // Block -1 takes the device's own shaders, with the given texture sampling.
    bool BuildProgram(const EffectSource& source, int vertex_block, int fragment_block,
                      Program* program, const char* own_sampling = kOwnMultiSlotSampling.c_str(),
                      const char* main = kFragmentMain);
    // Whether the alpha test can change what a draw leaves in the target under the current
    // states. The game keeps "alpha at least 1" on for every draw; it only discards pixels
    // whose alpha is 0, which leave the colour unchanged under the blends that weigh the
    // source by its alpha, so it matters only where they would write depth or stencil.
    bool AlphaTestMatters() const;
    void UseEffectProgram(const Program* program, const float* constants) {
        effect_program_ = program;
        effect_constants_ = constants;
        dirty_ = true;
    }
    void ConstantsChanged() { dirty_ = true; }
    void ForgetProgram(Program* program);
    bool AcquireContext();
    void ReleaseContext();

  private:
    static constexpr int kMaxTextureSize = 8192;

    void SetDefaultStates();
    bool HoldsContext() const {
        return hold_depth_ > 0 && hold_thread_ == std::this_thread::get_id();
    }
    void ApplyState();
    void UseBatchProgram(int slot);
    void DrawBatch(GLint first);
    void LogSlowDraw(double ms, int slot) const;
    float ScreenArea(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c) const;
    bool SelectSlot();
    bool IsOpaqueDraw(bool has_color, float area);
    void UploadTexture(DeviceTexture* texture);
    void Flush();
    void PlaceInStream(size_t vertices);
    void DropStreamFences();
    void DeleteDoomedTextures();

    const int width_;
    const int height_;
    std::recursive_mutex mutex_;
    gl::Functions gl_;

    std::thread::id hold_thread_;
    int hold_depth_ = 0;
    bool bound_thread_ = false;

    // Requested state, and what the driver was last given.
    std::array<uint32_t, kStateCount> states_{};
    std::array<std::array<uint32_t, kSamplerStateCount>, kStageCount> samplers_{};
    std::array<std::array<uint32_t, kStageStateCount>, kStageCount> stage_states_{};
    std::array<DeviceTexture*, kStageCount> textures_{};
    const Program* effect_program_ = nullptr;
    const float* effect_constants_ = nullptr;
    bool dirty_ = true;
    bool texture0_dirty_ = true;
    bool slot_mode_ = false;
    struct Slot {
        DeviceTexture* texture = nullptr;
        GLuint name = 0;
    };
    std::array<Slot, kSlotCount> slots_{};
    std::array<GLuint, kSizeClassCount> slot_fillers_{};  // one small texture per size class
    int current_slot_ = -1;
    std::array<GLuint, kUnitCount> applied_unit_samplers_{};
    bool pretransformed_ = true;
    std::array<uint32_t, kStateCount> applied_states_{};
    bool applied_valid_ = false;
    // The waiting batch is an opaque draw (blending off, alpha written: the back buffer's
    // alpha is never read, and 255 is what a window shows as opaque).
    bool opaque_draw_ = false;
    bool opaque_draws_allowed_ = true;
    bool applied_opaque_draw_ = false;
    std::vector<BatchVertex> incoming_;  // a draw's vertices before they join the batch
    std::array<GLuint, kUnitCount> applied_textures_{};
    std::array<std::array<uint32_t, kSamplerStateCount>, kStageCount> applied_samplers_{};
    bool applied_samplers_valid_ = false;
    bool applied_textures_valid_ = false;
    const Program* applied_program_ = nullptr;
    // The effect program the waiting batch draws with (null: one of the device's own, chosen
    // at the flush by the slots the batch uses), and the fixed uniforms it takes.
    const Program* batch_program_ = nullptr;
    // The waiting batch cut where its textured vertices change slot: each run samples one
    // slot (-1 while it has drawn nothing textured); untextured vertices join the run
    // before them.
    struct SlotRun {
        size_t first;
        int slot;
        float area;  // in pixels, overlaps counted again
    };
    std::vector<SlotRun> batch_runs_;
    std::array<float, 7> batch_fixed_{};

    std::vector<BatchVertex> batch_;
    GLenum batch_mode_ = GL_TRIANGLES;
    std::vector<GLuint> doomed_textures_;
    VertexStreamRing stream_{kStreamHalfVertices};
    size_t stream_first_ = 0;                // the waiting batch's first vertex in the stream
    std::array<GLsync, 2> stream_fences_{};  // per half of the stream, set when it was left
    uint64_t draw_calls_ = 0;
    uint64_t presents_ = 0;
    bool warned_format_ = false;
    // Draws whose driver call costs the drawing thread more CPU than this are named on
    // standard error (VELMORA_SLOW_DRAW_MS; 0 logs none): a program variant compiling
    // mid-battle shows as one. Prepared draws are meant to compile and are not named.
    double slow_draw_ms_ = 0.0;
    bool preparing_ = false;
    // The sides of the textures on stages 0 and 1 when the waiting batch's states were set.
    std::array<std::array<int, 2>, 2> batch_stage_sizes_{};

    GLuint framebuffer_ = 0;
    GLuint color_texture_ = 0;
    GLuint depth_stencil_ = 0;
    GLuint vertex_array_ = 0;
    GLuint vertex_buffer_ = 0;
    std::array<GLuint, kStageCount> sampler_objects_{};
    Program own_program_;
    Program own_single_slot_program_;
    // The same two without the alpha test, for the draws where it changes nothing.
    Program own_untested_program_;
    Program own_untested_single_slot_program_;
    std::vector<Program*> effect_programs_;
};

class GlEffect final : public DeviceEffect {
  public:
    GlEffect(GlDevice* device, EffectSource source) : device_(device), source_(std::move(source)) {
        values_.assign(source_.parameters.size() * 4, 0.0f);
        constants_ = values_;
        programs_.resize(source_.passes.size());
        built_.assign(source_.passes.size(), false);
    }
    ~GlEffect() override {
        std::lock_guard<std::recursive_mutex> guard(device_->mutex());
        if (in_pass_) device_->UseEffectProgram(nullptr, nullptr);
        for (auto& program : programs_) device_->ForgetProgram(&program);
    }

    bool SetVector(const char* name, const float value[4]) override {
        int index = Find(name, 4);
        if (index < 0) return false;
        std::memcpy(&values_[static_cast<size_t>(index) * 4], value, 4 * sizeof(float));
        return true;
    }
    bool SetFloat(const char* name, float value) override {
        int index = Find(name, 1);
        if (index < 0) return false;
        values_[static_cast<size_t>(index) * 4] = value;
        return true;
    }
    void CommitChanges() override {
        if (!in_pass_) return;
        std::lock_guard<std::recursive_mutex> guard(device_->mutex());
        if (constants_ != values_) {
            constants_ = values_;
            device_->ConstantsChanged();
        }
    }
    bool Begin(unsigned* passes) override {
        if (passes) *passes = static_cast<unsigned>(source_.passes.size());
        begun_ = true;
        return true;
    }
    bool BeginPass(unsigned pass) override;
    void EndPass() override { in_pass_ = false; }
    void End() override {
        std::lock_guard<std::recursive_mutex> guard(device_->mutex());
        in_pass_ = false;
        begun_ = false;
        device_->UseEffectProgram(nullptr, nullptr);
    }
    void OnLostDevice() override {}
    void OnResetDevice() override {}
    // Compiles every pass now, while the scene that made the effect loads, so that no
    // draw in the battle waits for a compiler. When another thread holds the context the
    // passes are compiled at their first use instead.
    void BuildPasses();
    // With the context held: the pass's program, compiled now if it was not; null for a
    // missing pass or one that does not compile.
    const Program* PassProgram(unsigned pass) {
        if (pass >= source_.passes.size() || !source_.passes[pass].defined) return nullptr;
        BuildPass(pass);
        return programs_[pass].name != 0 ? &programs_[pass] : nullptr;
    }

  private:
    // With the context held: compiles the pass, once.
    void BuildPass(size_t pass);
    int Find(const char* name, int components) const {
        if (!name) return -1;
        for (size_t i = 0; i < source_.parameters.size(); ++i) {
            const auto& p = source_.parameters[i];
            if (p.components == components && p.name == name) return static_cast<int>(i);
        }
        return -1;
    }

    GlDevice* device_;
    const EffectSource source_;
    std::vector<float> values_;
    std::vector<float> constants_;  // what the running pass uses
    std::vector<Program> programs_;
    std::vector<bool> built_;
    bool begun_ = false;
    bool in_pass_ = false;
};

void GlEffect::BuildPasses() {
    std::lock_guard<std::recursive_mutex> guard(device_->mutex());
    if (!device_->AcquireContext()) return;
    for (size_t pass = 0; pass < source_.passes.size(); ++pass) {
        if (source_.passes[pass].defined) BuildPass(pass);
    }
    device_->ReleaseContext();
}

void GlEffect::BuildPass(size_t pass) {
    if (built_[pass]) return;
    built_[pass] = true;
    device_->BuildProgram(source_, source_.passes[pass].vertex_block,
                          source_.passes[pass].fragment_block, &programs_[pass]);
}

bool GlEffect::BeginPass(unsigned pass) {
    if (!begun_ || pass >= source_.passes.size() || !source_.passes[pass].defined) return false;
    std::lock_guard<std::recursive_mutex> guard(device_->mutex());
    Program& program = programs_[pass];
    if (!built_[pass]) {
        if (!device_->AcquireContext()) {
            built_[pass] = true;  // as before: a pass that could not be built stays off
            return false;
        }
        BuildPass(pass);
        device_->ReleaseContext();
    }
    if (program.name == 0) return false;
    constants_ = values_;
    device_->UseEffectProgram(&program, constants_.data());
    in_pass_ = true;
    return true;
}

GlDevice::~GlDevice() {
    if (!framebuffer_) return;
    if (!AcquireContext()) return;
    Flush();
    DeleteDoomedTextures();
    gl_.DeleteFramebuffers(1, &framebuffer_);
    gl_.DeleteTextures(1, &color_texture_);
    gl_.DeleteRenderbuffers(1, &depth_stencil_);
    DropStreamFences();
    gl_.DeleteBuffers(1, &vertex_buffer_);
    gl_.DeleteVertexArrays(1, &vertex_array_);
    gl_.DeleteSamplers(kStageCount, sampler_objects_.data());
    gl_.DeleteTextures(kSizeClassCount, slot_fillers_.data());
    if (own_program_.name) gl_.DeleteProgram(own_program_.name);
    if (own_single_slot_program_.name) gl_.DeleteProgram(own_single_slot_program_.name);
    if (own_untested_program_.name) gl_.DeleteProgram(own_untested_program_.name);
    if (own_untested_single_slot_program_.name) {
        gl_.DeleteProgram(own_untested_single_slot_program_.name);
    }
    hold_depth_ = 1;
    ReleaseContext();
}

void GlDevice::SetDefaultStates() {
    auto set = [&](RenderState s, uint32_t v) { states_[static_cast<size_t>(s)] = v; };
    set(RenderState::kZEnable, 1);
    set(RenderState::kZWriteEnable, 1);
    set(RenderState::kZFunc, compare::kLessEqual);
    set(RenderState::kAlphaBlendEnable, 0);
    set(RenderState::kAlphaTestEnable, 0);
    set(RenderState::kAlphaRef, 0);
    set(RenderState::kAlphaFunc, compare::kAlways);
    set(RenderState::kBlendOp, blend_op::kAdd);
    set(RenderState::kSrcBlend, blend::kOne);
    set(RenderState::kDestBlend, blend::kZero);
    set(RenderState::kCullMode, cull::kCounterClockwise);
    set(RenderState::kStencilEnable, 0);
    set(RenderState::kStencilFunc, compare::kAlways);
    set(RenderState::kStencilRef, 0);
    set(RenderState::kStencilMask, 0xFFFFFFFFu);
    set(RenderState::kStencilWriteMask, 0xFFFFFFFFu);
    set(RenderState::kStencilFail, stencil_op::kKeep);
    set(RenderState::kStencilZFail, stencil_op::kKeep);
    set(RenderState::kStencilPass, stencil_op::kKeep);
    for (uint32_t stage = 0; stage < kStageCount; ++stage) {
        auto& s = samplers_[stage];
        s[static_cast<size_t>(SamplerState::kMagFilter)] = filter::kPoint;
        s[static_cast<size_t>(SamplerState::kMinFilter)] = filter::kPoint;
        s[static_cast<size_t>(SamplerState::kMipFilter)] = filter::kNone;
        s[static_cast<size_t>(SamplerState::kAddressU)] = address::kWrap;
        s[static_cast<size_t>(SamplerState::kAddressV)] = address::kWrap;
        stage_states_[stage][static_cast<size_t>(TextureStageState::kColorOp)] =
            stage == 0 ? texture_op::kModulate : texture_op::kDisable;
        stage_states_[stage][static_cast<size_t>(TextureStageState::kAlphaOp)] =
            stage == 0 ? texture_op::kSelectArg1 : texture_op::kDisable;
    }
}

bool GlDevice::AcquireContext() {
    if (hold_depth_ > 0) {
        if (hold_thread_ != std::this_thread::get_id()) return false;
        ++hold_depth_;
        return true;
    }
    if (!Window::MakeContextCurrent()) return false;
    hold_thread_ = std::this_thread::get_id();
    hold_depth_ = 1;
    return true;
}

void GlDevice::ReleaseContext() {
    if (!HoldsContext()) return;
    if (--hold_depth_ > 0) return;
    Flush();
    DeleteDoomedTextures();
    gl_.Flush();
    Window::ReleaseContext();
    hold_thread_ = std::thread::id();
}

bool GlDevice::Init(bool vsync, std::string* error) {
    if (!AcquireContext()) {
        *error = "cannot make the GL context current";
        return false;
    }
    struct Releaser {
        GlDevice* device;
        ~Releaser() { device->ReleaseContext(); }
    } releaser{this};
    if (!gl::LoadFunctions(&gl_)) {
        *error = "the GL driver lacks entry points";
        return false;
    }
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    const char* blend_opaque = std::getenv(kBlendOpaqueVariable);
    opaque_draws_allowed_ = !(blend_opaque && std::string_view(blend_opaque) == "1");
    if (const char* slow_draw = std::getenv(kSlowDrawVariable)) {
        slow_draw_ms_ = std::max(0.0, std::atof(slow_draw));
    }

    gl_.GenTextures(1, &color_texture_);
    gl_.BindTexture(GL_TEXTURE_2D, color_texture_);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_BGRA,
                   GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl_.BindTexture(GL_TEXTURE_2D, 0);
    gl_.GenRenderbuffers(1, &depth_stencil_);
    gl_.BindRenderbuffer(GL_RENDERBUFFER, depth_stencil_);
    gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
    gl_.GenFramebuffers(1, &framebuffer_);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_texture_,
                             0);
    gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                depth_stencil_);
    if (gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        *error = "the back buffer is incomplete";
        return false;
    }
    gl_.Viewport(0, 0, width_, height_);
    // The back buffer has no alpha of its own: subtractive and multiply modes would
    // otherwise leave holes in what the window shows.
    gl_.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    gl_.FrontFace(GL_CCW);
    // Sprites turned about x or y (spinning stage props, shadows laid on the floor) carry
    // depths outside 0..1 in screen space; they are drawn whole with their depth clamped,
    // never cut away by the near and far planes.
    gl_.Enable(GL_DEPTH_CLAMP);

    gl_.GenVertexArrays(1, &vertex_array_);
    gl_.BindVertexArray(vertex_array_);
    gl_.GenBuffers(1, &vertex_buffer_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    gl_.BufferData(GL_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(stream_.Capacity() * sizeof(BatchVertex)), nullptr,
                   GL_STREAM_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(BatchVertex));
    gl_.EnableVertexAttribArray(0);
    gl_.VertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(offsetof(BatchVertex, position)));
    gl_.EnableVertexAttribArray(1);
    gl_.VertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                            reinterpret_cast<void*>(offsetof(BatchVertex, color)));
    gl_.EnableVertexAttribArray(2);
    gl_.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(offsetof(BatchVertex, uv0)));
    gl_.EnableVertexAttribArray(3);
    gl_.VertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(offsetof(BatchVertex, uv1)));
    gl_.EnableVertexAttribArray(4);
    gl_.VertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(offsetof(BatchVertex, slot)));
    gl_.GenTextures(kSizeClassCount, slot_fillers_.data());
    for (int size_class = 0; size_class < kSizeClassCount; ++size_class) {
        const int width = (size_class & 1) ? 1 : 3;
        const int height = (size_class & 2) ? 1 : 3;
        const std::array<uint32_t, 9> clear{};
        gl_.BindTexture(GL_TEXTURE_2D, slot_fillers_[size_class]);
        gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA,
                       GL_UNSIGNED_INT_8_8_8_8_REV, clear.data());
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    }
    gl_.BindTexture(GL_TEXTURE_2D, 0);
    gl_.GenSamplers(kStageCount, sampler_objects_.data());
    for (uint32_t unit = 0; unit < kUnitCount; ++unit) {
        const GLuint sampler = sampler_objects_[unit < kStageCount ? unit : 0];
        gl_.BindSampler(unit, sampler);
        applied_unit_samplers_[unit] = sampler;
    }
    EffectSource none;
    if (!BuildProgram(none, -1, -1, &own_program_) ||
        !BuildProgram(none, -1, -1, &own_single_slot_program_, kOwnSingleSlotSampling) ||
        !BuildProgram(none, -1, -1, &own_untested_program_, kOwnMultiSlotSampling.c_str(),
                      kFragmentMainUntested) ||
        !BuildProgram(none, -1, -1, &own_untested_single_slot_program_, kOwnSingleSlotSampling,
                      kFragmentMainUntested)) {
        *error = "the device's own shaders do not compile";
        return false;
    }
    return true;
}

GLuint CompileShader(const gl::Functions& gl, GLenum kind, const std::string& text) {
    GLuint shader = gl.CreateShader(kind);
    const char* pointer = text.c_str();
    gl.ShaderSource(shader, 1, &pointer, nullptr);
    gl.CompileShader(shader);
    GLint ok = 0;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        gl.GetShaderInfoLog(shader, sizeof(log), nullptr, log);
        std::fprintf(stderr, "graphics: a shader does not compile: %s\n", log);
        gl.DeleteShader(shader);
        return 0;
    }
    return shader;
}

bool GlDevice::BuildProgram(const EffectSource& source, int vertex_block, int fragment_block,
                            Program* program, const char* own_sampling, const char* main) {
    // Linking changes the bound program: draw what is waiting first.
    Flush();
    std::string uniforms;
    for (const auto& p : source.parameters) {
        uniforms += (p.components == 4 ? "uniform vec4 " : "uniform float ") + p.name + ";\n";
    }
    std::string vertex = kVertexPreamble + uniforms;
    if (vertex_block < 0) {
        vertex += kOwnVertexMain;
    } else {
        vertex += source.vertex_blocks[static_cast<size_t>(vertex_block)].code;
        vertex += kEffectVertexMain;
    }
    std::string fragment = kFragmentPreamble + uniforms + source.fragment_common;
    fragment += fragment_block < 0
                    ? std::string(own_sampling) + kOwnShading
                    : source.fragment_blocks[static_cast<size_t>(fragment_block)].code;
    fragment += main;

    GLuint vs = CompileShader(gl_, GL_VERTEX_SHADER, vertex);
    GLuint fs = CompileShader(gl_, GL_FRAGMENT_SHADER, fragment);
    if (!vs || !fs) {
        if (vs) gl_.DeleteShader(vs);
        if (fs) gl_.DeleteShader(fs);
        return false;
    }
    GLuint name = gl_.CreateProgram();
    gl_.AttachShader(name, vs);
    gl_.AttachShader(name, fs);
    gl_.LinkProgram(name);
    gl_.DeleteShader(vs);
    gl_.DeleteShader(fs);
    GLint ok = 0;
    gl_.GetProgramiv(name, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        gl_.GetProgramInfoLog(name, sizeof(log), nullptr, log);
        std::fprintf(stderr, "graphics: a shader program does not link: %s\n", log);
        gl_.DeleteProgram(name);
        return false;
    }
    program->name = name;
    program->target_size = gl_.GetUniformLocation(name, "u_target_size");
    program->pretransformed = gl_.GetUniformLocation(name, "u_pretransformed");
    program->alpha_test = gl_.GetUniformLocation(name, "u_alpha_test");
    program->alpha_func = gl_.GetUniformLocation(name, "u_alpha_func");
    program->alpha_ref = gl_.GetUniformLocation(name, "u_alpha_ref");
    program->alpha_modulate = gl_.GetUniformLocation(name, "u_alpha_modulate");
    program->slot_sampler = gl_.GetUniformLocation(name, "s0");
    program->slot_sampler_unit = 0;
    program->parameters.clear();
    program->components.clear();
    for (const auto& p : source.parameters) {
        program->parameters.push_back(gl_.GetUniformLocation(name, p.name.c_str()));
        program->components.push_back(p.components);
    }
    gl_.UseProgram(name);
    for (uint32_t unit = 0; unit < kUnitCount; ++unit) {
        const std::string sampler = "s" + std::to_string(unit);
        gl_.Uniform1i(gl_.GetUniformLocation(name, sampler.c_str()), static_cast<GLint>(unit));
    }
    gl_.UseProgram(0);
    applied_program_ = nullptr;
    if (vertex_block >= 0 || fragment_block >= 0) effect_programs_.push_back(program);
    return true;
}

void GlDevice::ForgetProgram(Program* program) {
    auto it = std::find(effect_programs_.begin(), effect_programs_.end(), program);
    if (it == effect_programs_.end()) return;
    effect_programs_.erase(it);
    if (effect_program_ == program) {
        effect_program_ = nullptr;
        dirty_ = true;
    }
    if (AcquireContext()) {
        if (applied_program_ == program || batch_program_ == program) {
            Flush();
            applied_program_ = nullptr;
            dirty_ = true;
        }
        gl_.DeleteProgram(program->name);
        ReleaseContext();
    }
    program->name = 0;
}

void GlDevice::UploadTexture(DeviceTexture* texture) {
    if (texture->device_name == 0) gl_.GenTextures(1, &texture->device_name);
    texture->TakeChangedPixels([&](const uint32_t* texels) {
        const size_t count =
            static_cast<size_t>(texture->Width()) * static_cast<size_t>(texture->Height());
        texture->opaque = texels && std::all_of(texels, texels + count, [](uint32_t texel) {
                              return texel >= 0xFF000000u;
                          });
        gl_.BindTexture(GL_TEXTURE_2D, texture->device_name);
        gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
        gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_BGRA,
                       GL_UNSIGNED_INT_8_8_8_8_REV, texels);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    });
}

bool GlDevice::AlphaTestMatters() const {
    auto state = [&](RenderState s) { return states_[static_cast<size_t>(s)]; };
    if (!state(RenderState::kAlphaTestEnable)) return false;
    const uint32_t func = state(RenderState::kAlphaFunc);
    const uint32_t ref = state(RenderState::kAlphaRef) & 0xFF;
    if (func == compare::kAlways || (func == compare::kGreaterEqual && ref == 0)) return false;
    const bool discards_only_alpha_zero =
        (func == compare::kGreaterEqual && ref == 1) || (func == compare::kGreater && ref == 0);
    if (!discards_only_alpha_zero) return true;
    // A pixel of alpha 0 still writes depth and stencil, and with other blends its colour.
    if (state(RenderState::kZEnable) && state(RenderState::kZWriteEnable)) return true;
    if (state(RenderState::kStencilEnable)) return true;
    const uint32_t destination = state(RenderState::kDestBlend);
    return !(state(RenderState::kAlphaBlendEnable) &&
             state(RenderState::kBlendOp) == blend_op::kAdd &&
             state(RenderState::kSrcBlend) == blend::kSrcAlpha &&
             (destination == blend::kInvSrcAlpha || destination == blend::kOne));
}

void GlDevice::ApplyState() {
    auto state = [&](RenderState s) { return states_[static_cast<size_t>(s)]; };
    auto changed = [&](RenderState s) {
        return !applied_valid_ || applied_states_[static_cast<size_t>(s)] != state(s);
    };
    auto enable = [&](GLenum cap, bool on) { on ? gl_.Enable(cap) : gl_.Disable(cap); };

    if (changed(RenderState::kZEnable)) enable(GL_DEPTH_TEST, state(RenderState::kZEnable) != 0);
    if (changed(RenderState::kZWriteEnable)) {
        gl_.DepthMask(state(RenderState::kZWriteEnable) ? GL_TRUE : GL_FALSE);
    }
    if (changed(RenderState::kZFunc)) gl_.DepthFunc(GlCompare(state(RenderState::kZFunc)));
    if (changed(RenderState::kAlphaBlendEnable) || opaque_draw_ != applied_opaque_draw_) {
        enable(GL_BLEND, state(RenderState::kAlphaBlendEnable) != 0 && !opaque_draw_);
    }
    if (!applied_valid_ || opaque_draw_ != applied_opaque_draw_) {
        gl_.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, opaque_draw_ ? GL_TRUE : GL_FALSE);
        applied_opaque_draw_ = opaque_draw_;
    }
    if (changed(RenderState::kBlendOp)) {
        gl_.BlendEquation(GlBlendEquation(state(RenderState::kBlendOp)));
    }
    if (changed(RenderState::kSrcBlend) || changed(RenderState::kDestBlend)) {
        gl_.BlendFunc(GlBlendFactor(state(RenderState::kSrcBlend)),
                      GlBlendFactor(state(RenderState::kDestBlend)));
    }
    if (changed(RenderState::kCullMode)) {
        // Screen y grows downward, so the game's clockwise is GL's counter-clockwise.
        uint32_t mode = state(RenderState::kCullMode);
        enable(GL_CULL_FACE, mode == cull::kClockwise || mode == cull::kCounterClockwise);
        gl_.CullFace(mode == cull::kClockwise ? GL_FRONT : GL_BACK);
    }
    if (changed(RenderState::kStencilEnable)) {
        enable(GL_STENCIL_TEST, state(RenderState::kStencilEnable) != 0);
    }
    if (changed(RenderState::kStencilFunc) || changed(RenderState::kStencilRef) ||
        changed(RenderState::kStencilMask)) {
        gl_.StencilFunc(GlCompare(state(RenderState::kStencilFunc)),
                        static_cast<GLint>(state(RenderState::kStencilRef) & 0xFF),
                        state(RenderState::kStencilMask));
    }
    if (changed(RenderState::kStencilFail) || changed(RenderState::kStencilZFail) ||
        changed(RenderState::kStencilPass)) {
        gl_.StencilOp(GlStencilOp(state(RenderState::kStencilFail)),
                      GlStencilOp(state(RenderState::kStencilZFail)),
                      GlStencilOp(state(RenderState::kStencilPass)));
    }
    if (changed(RenderState::kStencilWriteMask)) {
        gl_.StencilMask(state(RenderState::kStencilWriteMask));
    }
    applied_states_ = states_;
    applied_valid_ = true;

    // Slots sample with stage 0's sampler; only the device's own program reads them, and
    // only while stages 2 to 7 hold nothing of their own.
    slot_mode_ = effect_program_ == nullptr;
    for (uint32_t stage = 2; stage < kStageCount; ++stage) {
        if (textures_[stage]) slot_mode_ = false;
    }
    auto slot_of_unit = [](uint32_t unit) { return unit == 0 ? 0 : static_cast<int>(unit) - 1; };

    auto gl_filter = [](uint32_t f) { return f == filter::kLinear ? GL_LINEAR : GL_NEAREST; };
    for (uint32_t stage = 0; stage < kStageCount; ++stage) {
        DeviceTexture* texture = textures_[stage];
        const bool slot_unit = slot_mode_ && stage != 1;
        if (!slot_unit && texture && (texture->device_name == 0 || texture->HasChangedPixels())) {
            gl_.ActiveTexture(GL_TEXTURE0 + stage);
            UploadTexture(texture);
            applied_textures_[stage] = texture->device_name;
        }
        // Stage 0's texture takes the slot of its size class below; the others start empty.
        GLuint name = texture ? texture->device_name : 0;
        if (slot_unit) name = slot_fillers_[kSlotSizeClass[slot_of_unit(stage)]];
        if (!applied_textures_valid_ || applied_textures_[stage] != name) {
            gl_.ActiveTexture(GL_TEXTURE0 + stage);
            gl_.BindTexture(GL_TEXTURE_2D, name);
            applied_textures_[stage] = name;
        }
        const auto& s = samplers_[stage];
        if (applied_samplers_valid_ && applied_samplers_[stage] == s) continue;
        GLuint sampler = sampler_objects_[stage];
        gl_.SamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER,
                              gl_filter(s[static_cast<size_t>(SamplerState::kMagFilter)]));
        gl_.SamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                              gl_filter(s[static_cast<size_t>(SamplerState::kMinFilter)]));
        gl_.SamplerParameteri(sampler, GL_TEXTURE_WRAP_S,
                              GlAddress(s[static_cast<size_t>(SamplerState::kAddressU)]));
        gl_.SamplerParameteri(sampler, GL_TEXTURE_WRAP_T,
                              GlAddress(s[static_cast<size_t>(SamplerState::kAddressV)]));
        applied_samplers_[stage] = s;
    }
    // The units past the stages serve only as slots.
    for (uint32_t unit = kStageCount; slot_mode_ && unit < kUnitCount; ++unit) {
        const GLuint name = slot_fillers_[kSlotSizeClass[slot_of_unit(unit)]];
        if (applied_textures_valid_ && applied_textures_[unit] == name) continue;
        gl_.ActiveTexture(GL_TEXTURE0 + unit);
        gl_.BindTexture(GL_TEXTURE_2D, name);
        applied_textures_[unit] = name;
    }
    applied_samplers_valid_ = true;
    applied_textures_valid_ = true;

    for (uint32_t unit = 2; unit < kUnitCount; ++unit) {
        GLuint sampler =
            slot_mode_ || unit >= kStageCount ? sampler_objects_[0] : sampler_objects_[unit];
        if (applied_unit_samplers_[unit] != sampler) {
            gl_.BindSampler(unit, sampler);
            applied_unit_samplers_[unit] = sampler;
        }
    }
    slots_ = {};
    current_slot_ = -1;
    if (slot_mode_) {
        SelectSlot();  // every slot is free: it takes one
    } else if (textures_[0]) {
        slots_[0] = {textures_[0], textures_[0]->device_name};
        current_slot_ = 0;
    }
    texture0_dirty_ = false;
    for (uint32_t stage = 0; stage < 2; ++stage) {
        const DeviceTexture* texture = textures_[stage];
        batch_stage_sizes_[stage] = {texture ? texture->Width() : 0,
                                     texture ? texture->Height() : 0};
    }

    batch_fixed_ = {
        static_cast<float>(width_),
        static_cast<float>(height_),
        pretransformed_ ? 1.0f : 0.0f,
        AlphaTestMatters() ? 1.0f : 0.0f,
        static_cast<float>(state(RenderState::kAlphaFunc)),
        static_cast<float>(state(RenderState::kAlphaRef) & 0xFF),
        (stage_states_[0][static_cast<size_t>(TextureStageState::kAlphaOp)] == texture_op::kModulate
             ? 2.0f
             : 0.0f)};
    // An effect's constants may change before the batch is drawn: they are sent now. The
    // device's own program is picked when the batch is drawn.
    batch_program_ = effect_program_;
    if (effect_program_) {
        UseBatchProgram(-1);
        const Program* program = effect_program_;
        const size_t count = program->parameters.size() * 4;
        if (effect_constants_ && (program->constants.size() != count ||
                                  !std::equal(program->constants.begin(), program->constants.end(),
                                              effect_constants_))) {
            program->constants.assign(effect_constants_, effect_constants_ + count);
            for (size_t i = 0; i < program->parameters.size(); ++i) {
                const float* value = effect_constants_ + i * 4;
                if (program->components[i] == 4) {
                    gl_.Uniform4fv(program->parameters[i], 1, value);
                } else {
                    gl_.Uniform1f(program->parameters[i], *value);
                }
            }
        }
    }
    dirty_ = false;
}

void GlDevice::UseBatchProgram(int slot) {
    const Program* program = batch_program_;
    GLint slot_unit = 0;
    if (!program) {
        const bool tested = batch_fixed_[3] != 0.0f;
        if (slot == kAnySlot) {
            program = tested ? &own_program_ : &own_untested_program_;
        } else {
            program = tested ? &own_single_slot_program_ : &own_untested_single_slot_program_;
        }
        if (slot >= 0 && slot < kSlotCount) slot_unit = static_cast<GLint>(SlotUnit(slot));
    }
    if (program != applied_program_) {
        gl_.UseProgram(program->name);
        applied_program_ = program;
    }
    // Uniform changes cost the driver a constant upload: send only what differs.
    const auto& fixed = batch_fixed_;
    if (!program->fixed_valid || program->fixed != fixed) {
        gl_.Uniform2f(program->target_size, fixed[0], fixed[1]);
        gl_.Uniform1i(program->pretransformed, static_cast<GLint>(fixed[2]));
        gl_.Uniform1i(program->alpha_test, static_cast<GLint>(fixed[3]));
        gl_.Uniform1i(program->alpha_func, static_cast<GLint>(fixed[4]));
        gl_.Uniform1f(program->alpha_ref, fixed[5]);
        gl_.Uniform1i(program->alpha_modulate, fixed[6] != 0.0f ? 1 : 0);
        program->fixed = fixed;
        program->fixed_valid = true;
    }
    const bool single_slot =
        program == &own_single_slot_program_ || program == &own_untested_single_slot_program_;
    if (single_slot && program->slot_sampler_unit != slot_unit) {
        gl_.Uniform1i(program->slot_sampler, slot_unit);
        program->slot_sampler_unit = slot_unit;
    }
}

bool GlDevice::SelectSlot() {
    DeviceTexture* texture = textures_[0];
    if (!texture) {
        current_slot_ = -1;
        texture0_dirty_ = false;
        return true;
    }
    const bool changed = texture->device_name == 0 || texture->HasChangedPixels();
    const int size_class = TextureSizeClass(texture->Width(), texture->Height());
    int free_slot = -1;
    for (int k = 0; k < kSlotCount; ++k) {
        if (kSlotSizeClass[k] != size_class) continue;
        if (slots_[k].name == 0) {
            if (free_slot < 0) free_slot = k;
            continue;
        }
        if (slots_[k].texture != texture) continue;
        // New pixels must not reach the draws already waiting.
        if (changed || slots_[k].name != texture->device_name) return false;
        current_slot_ = k;
        texture0_dirty_ = false;
        return true;
    }
    if (free_slot < 0) return false;
    const int k = free_slot;
    const uint32_t unit = SlotUnit(k);
    gl_.ActiveTexture(GL_TEXTURE0 + unit);
    UploadTexture(texture);
    gl_.BindTexture(GL_TEXTURE_2D, texture->device_name);
    applied_textures_[unit] = texture->device_name;
    slots_[k] = {texture, texture->device_name};
    current_slot_ = k;
    texture0_dirty_ = false;
    return true;
}

void GlDevice::Flush() {
    if (batch_.empty()) return;
    // Vertices stream through one buffer, each batch after the last, written without
    // waiting: a buffer the driver still draws from would otherwise make it finish the
    // whole frame so far before every draw. The stream's fences keep a batch off vertices
    // the driver has yet to read.
    const size_t size = batch_.size() * sizeof(BatchVertex);
    gl_.BindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    PlaceInStream(batch_.size());
    void* target = gl_.MapBufferRange(
        GL_ARRAY_BUFFER, static_cast<GLintptr>(stream_first_ * sizeof(BatchVertex)),
        static_cast<GLsizeiptr>(size),
        GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
    if (target) {
        std::memcpy(target, batch_.data(), size);
        gl_.UnmapBuffer(GL_ARRAY_BUFFER);
        DrawBatch(static_cast<GLint>(stream_first_));
    }
    batch_.clear();
    batch_runs_.clear();
}

float GlDevice::ScreenArea(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c) const {
    float x[3], y[3];
    const BatchVertex* v[3] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) {
        x[i] = v[i]->position[0];
        y[i] = v[i]->position[1];
        if (!pretransformed_) {
            // A vertex behind the eye: take the whole screen.
            const float w = v[i]->position[3];
            if (!(w > 0.0f)) return static_cast<float>(width_) * static_cast<float>(height_);
            x[i] *= 0.5f * static_cast<float>(width_) / w;
            y[i] *= 0.5f * static_cast<float>(height_) / w;
        }
    }
    return 0.5f * std::abs((x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]));
}

// llvmpipe spends far more on a state change between draws than on a single-slot pixel,
// but the slot-picking program samples every slot for each pixel: a run covering enough
// pixels draws alone with the single-slot program, the runs between draw together.
void GlDevice::DrawBatch(GLint first) {
    auto draw = [&](size_t begin, size_t end, int slot) {
        UseBatchProgram(slot);
        const double start = slow_draw_ms_ > 0.0 ? ThreadCpuMs() : 0.0;
        gl_.DrawArrays(batch_mode_, first + static_cast<GLint>(begin),
                       static_cast<GLsizei>(end - begin));
        ++draw_calls_;
        if (slow_draw_ms_ > 0.0) {
            const double ms = ThreadCpuMs() - start;
            if (ms > slow_draw_ms_ && !preparing_) LogSlowDraw(ms, slot);
        }
    };
    const size_t runs = batch_runs_.size();
    if (batch_program_ || runs <= 1) {
        draw(0, batch_.size(), runs == 1 ? batch_runs_[0].slot : -1);
        return;
    }
    auto end_of = [&](size_t run) {
        return run + 1 < runs ? batch_runs_[run + 1].first : batch_.size();
    };
    size_t small_from = 0;  // the first run not yet drawn
    for (size_t i = 0; i <= runs; ++i) {
        if (i < runs && batch_runs_[i].area < kSoloRunArea) continue;
        if (small_from < i) {
            draw(batch_runs_[small_from].first, end_of(i - 1),
                 i - small_from == 1 ? batch_runs_[small_from].slot : kAnySlot);
        }
        if (i < runs) draw(batch_runs_[i].first, end_of(i), batch_runs_[i].slot);
        small_from = i + 1;
    }
}

void GlDevice::LogSlowDraw(double ms, int slot) const {
    auto state = [&](RenderState s) { return applied_states_[static_cast<size_t>(s)]; };
    auto sampler = [&](uint32_t stage, SamplerState s) {
        return applied_samplers_[stage][static_cast<size_t>(s)];
    };
    char program[48];
    if (batch_program_) {
        std::snprintf(program, sizeof(program), "effect %p",
                      static_cast<const void*>(batch_program_));
    } else if (slot == kAnySlot || slot < 0) {
        std::snprintf(program, sizeof(program), "own, several slots");
    } else {
        std::snprintf(program, sizeof(program), "own, slot %d of class %d", slot,
                      kSlotSizeClass[static_cast<size_t>(slot)]);
    }
    std::fprintf(
        stderr,
        "graphics: slow draw %.1f ms, frame %llu draw %llu: %s; blend %u %u>%u op %u%s; z %u %u "
        "func %u; alpha test %u; stencil %u func %u; stage 0 %dx%d filter %u address %u %u; "
        "stage 1 %dx%d filter %u address %u %u\n",
        ms, static_cast<unsigned long long>(presents_),
        static_cast<unsigned long long>(draw_calls_), program,
        state(RenderState::kAlphaBlendEnable), state(RenderState::kSrcBlend),
        state(RenderState::kDestBlend), state(RenderState::kBlendOp),
        applied_opaque_draw_ ? " opaque" : "", state(RenderState::kZEnable),
        state(RenderState::kZWriteEnable), state(RenderState::kZFunc),
        state(RenderState::kAlphaTestEnable), state(RenderState::kStencilEnable),
        state(RenderState::kStencilFunc), batch_stage_sizes_[0][0], batch_stage_sizes_[0][1],
        sampler(0, SamplerState::kMagFilter), sampler(0, SamplerState::kAddressU),
        sampler(0, SamplerState::kAddressV), batch_stage_sizes_[1][0], batch_stage_sizes_[1][1],
        sampler(1, SamplerState::kMagFilter), sampler(1, SamplerState::kAddressU),
        sampler(1, SamplerState::kAddressV));
}

void GlDevice::PlaceInStream(size_t vertices) {
    const VertexStreamRing::Placement placement = stream_.Place(vertices);
    stream_first_ = placement.first;
    bool fresh_buffer = placement.grown;
    if (placement.left >= 0) {
        GLsync& fence = stream_fences_[static_cast<size_t>(placement.left)];
        if (fence) gl_.DeleteSync(fence);
        fence = gl_.FenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    }
    if (placement.entered >= 0) {
        GLsync& fence = stream_fences_[static_cast<size_t>(placement.entered)];
        if (fence) {
            // Polled, never waited for: a half the driver still reads from (it was left half a
            // stream ago) is given up for a fresh buffer instead.
            const GLenum passed = gl_.ClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, 0);
            gl_.DeleteSync(fence);
            fence = nullptr;
            fresh_buffer = passed != GL_ALREADY_SIGNALED && passed != GL_CONDITION_SATISFIED;
        }
    }
    if (!fresh_buffer) return;
    DropStreamFences();
    gl_.BufferData(GL_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(stream_.Capacity() * sizeof(BatchVertex)), nullptr,
                   GL_STREAM_DRAW);
}

void GlDevice::DropStreamFences() {
    for (GLsync& fence : stream_fences_) {
        if (fence) gl_.DeleteSync(fence);
        fence = nullptr;
    }
}

void GlDevice::DeleteDoomedTextures() {
    if (doomed_textures_.empty()) return;
    gl_.DeleteTextures(static_cast<GLsizei>(doomed_textures_.size()), doomed_textures_.data());
    doomed_textures_.clear();
    // Deleting unbinds, and a new texture may take a deleted name: bind afresh.
    applied_textures_valid_ = false;
    dirty_ = true;
}

bool GlDevice::IsOpaqueDraw(bool has_color, float area) {
    if (!opaque_draws_allowed_ || area < kOpaqueDrawArea || effect_program_) return false;
    auto state = [&](RenderState s) { return states_[static_cast<size_t>(s)]; };
    if (state(RenderState::kAlphaBlendEnable) == 0 ||
        state(RenderState::kBlendOp) != blend_op::kAdd ||
        state(RenderState::kSrcBlend) != blend::kSrcAlpha ||
        state(RenderState::kDestBlend) != blend::kInvSrcAlpha) {
        return false;
    }
    DeviceTexture* texture = textures_[0];
    if (!texture) return false;
    // Opacity is learnt at the upload. A texture's first draw (or its first after new pixels)
    // uploads it here, so that it is drawn opaque from the start: its program variant then
    // compiles where the blended one did, not at its second draw (a battle's first frame).
    // The draws waiting may sample the unit it lands on: they go first.
    if (texture->device_name == 0 || texture->HasChangedPixels()) {
        Flush();
        gl_.ActiveTexture(GL_TEXTURE0);
        UploadTexture(texture);
        applied_textures_valid_ = false;
        dirty_ = true;
    }
    // Pixels changed since (by another thread) may hold transparent ones.
    if (!texture->opaque || texture->HasChangedPixels()) return false;
    return !has_color || std::all_of(incoming_.begin(), incoming_.end(),
                                     [](const BatchVertex& v) { return v.color >= 0xFF000000u; });
}

void GlDevice::DrawPrimitiveUp(PrimitiveType type, uint32_t count, const void* vertices,
                               uint32_t stride, uint32_t format) {
    if (!vertices || count == 0) return;
    const uint32_t position = format & 0x400E;
    const bool pretransformed = position == vertex_format::kXyzRhw;
    const bool has_color = (format & vertex_format::kDiffuse) != 0;
    const uint32_t tex_count = (format >> vertex_format::kTexCountShift) & 0xF;
    const uint32_t size = 16 + (has_color ? 4 : 0) + tex_count * 8;
    if ((!pretransformed && position != (vertex_format::kXyzw & 0x400E)) ||
        (format & ~(0x400Eu | vertex_format::kDiffuse | 0xF00u)) != 0 || stride < size ||
        count > (1u << 20)) {
        if (!warned_format_) {
            std::fprintf(stderr, "graphics: vertex format 0x%x is not drawn\n", format);
            warned_format_ = true;
        }
        return;
    }
    uint32_t vertex_count = 0;
    GLenum mode = GL_TRIANGLES;
    switch (type) {
        case PrimitiveType::kPointList:
            vertex_count = count;
            mode = GL_POINTS;
            break;
        case PrimitiveType::kLineList:
            vertex_count = count * 2;
            mode = GL_LINES;
            break;
        case PrimitiveType::kLineStrip:
            vertex_count = count + 1;
            mode = GL_LINES;
            break;
        case PrimitiveType::kTriangleList:
            vertex_count = count * 3;
            break;
        case PrimitiveType::kTriangleStrip:
        case PrimitiveType::kTriangleFan:
            vertex_count = count + 2;
            break;
        default:
            return;
    }

    std::lock_guard<std::recursive_mutex> guard(mutex_);
    if (!AcquireContext()) return;
    if (pretransformed != pretransformed_) {
        pretransformed_ = pretransformed;
        dirty_ = true;
    }
    const auto* bytes = static_cast<const uint8_t*>(vertices);
    auto widen = [&](uint32_t index) {
        const uint8_t* p = bytes + static_cast<size_t>(index) * stride;
        BatchVertex v{};
        std::memcpy(v.position, p, 16);
        p += 16;
        v.color = 0xFFFFFFFFu;
        if (has_color) {
            std::memcpy(&v.color, p, 4);
            p += 4;
        }
        if (tex_count >= 1) std::memcpy(v.uv0, p, 8);
        if (tex_count >= 2) std::memcpy(v.uv1, p + 8, 8);
        return v;
    };
    incoming_.clear();
    switch (type) {
        case PrimitiveType::kTriangleStrip:
            // Every other triangle of a strip turns the other way; keep each one's winding.
            for (uint32_t i = 0; i < count; ++i) {
                incoming_.push_back(widen(i + (i & 1)));
                incoming_.push_back(widen(i + 1 - (i & 1)));
                incoming_.push_back(widen(i + 2));
            }
            break;
        case PrimitiveType::kTriangleFan:
            for (uint32_t i = 0; i < count; ++i) {
                incoming_.push_back(widen(0));
                incoming_.push_back(widen(i + 1));
                incoming_.push_back(widen(i + 2));
            }
            break;
        case PrimitiveType::kLineStrip:
            for (uint32_t i = 0; i < count; ++i) {
                incoming_.push_back(widen(i));
                incoming_.push_back(widen(i + 1));
            }
            break;
        default:
            for (uint32_t i = 0; i < vertex_count; ++i) incoming_.push_back(widen(i));
            break;
    }
    float area = static_cast<float>(count);
    if (mode == GL_TRIANGLES) {
        area = 0.0f;
        for (size_t i = 0; i + 2 < incoming_.size(); i += 3) {
            area += ScreenArea(incoming_[i], incoming_[i + 1], incoming_[i + 2]);
        }
    }
    const bool opaque = mode == GL_TRIANGLES && IsOpaqueDraw(has_color, area);
    if (opaque != opaque_draw_) {
        opaque_draw_ = opaque;
        dirty_ = true;
    }
    if (texture0_dirty_ && !(slot_mode_ && !dirty_ && mode == batch_mode_ && SelectSlot())) {
        dirty_ = true;
    }
    if (dirty_ || mode != batch_mode_) {
        Flush();
        if (dirty_) ApplyState();
        batch_mode_ = mode;
    }
    if (batch_runs_.empty()) {
        batch_runs_.push_back({0, current_slot_, 0.0f});
    } else if (current_slot_ >= 0 && batch_runs_.back().slot != current_slot_) {
        if (batch_runs_.back().slot < 0) {
            batch_runs_.back().slot = current_slot_;
        } else {
            batch_runs_.push_back({batch_.size(), current_slot_, 0.0f});
        }
    }
    for (BatchVertex& vertex : incoming_) {
        vertex.slot = static_cast<float>(current_slot_);
        batch_.push_back(vertex);
    }
    batch_runs_.back().area += area;
    ReleaseContext();
}

void GlDevice::Clear(uint32_t flags, uint32_t argb, float z, uint32_t stencil) {
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    if (!AcquireContext()) return;
    Flush();
    if (dirty_) ApplyState();
    GLbitfield mask = 0;
    if (flags & clear_flag::kTarget) {
        gl_.ClearColor(static_cast<float>((argb >> 16) & 0xFF) / 255.0f,
                       static_cast<float>((argb >> 8) & 0xFF) / 255.0f,
                       static_cast<float>(argb & 0xFF) / 255.0f, 1.0f);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (flags & clear_flag::kZBuffer) {
        gl_.ClearDepth(std::clamp(z, 0.0f, 1.0f));
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (flags & clear_flag::kStencil) {
        gl_.ClearStencil(static_cast<GLint>(stencil & 0xFF));
        mask |= GL_STENCIL_BUFFER_BIT;
    }
    // A clear reaches the whole buffer whatever the write masks say.
    gl_.DepthMask(GL_TRUE);
    gl_.StencilMask(0xFF);
    if (mask) gl_.Clear(mask);
    gl_.DepthMask(states_[static_cast<size_t>(RenderState::kZWriteEnable)] ? GL_TRUE : GL_FALSE);
    gl_.StencilMask(states_[static_cast<size_t>(RenderState::kStencilWriteMask)]);
    ReleaseContext();
}

PresentResult GlDevice::Present() {
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    if (!AcquireContext()) return PresentResult::kStillDrawing;
    Flush();
    int window_width = 0, window_height = 0;
    Window::GetDrawableSize(&window_width, &window_height);
    if (window_width < 1 || window_height < 1) {
        window_width = width_;
        window_height = height_;
    }
    // Scale the picture to the window with its aspect kept; bars stay black.
    double scale = std::min(static_cast<double>(window_width) / width_,
                            static_cast<double>(window_height) / height_);
    int shown_width = static_cast<int>(width_ * scale + 0.5);
    int shown_height = static_cast<int>(height_ * scale + 0.5);
    int left = (window_width - shown_width) / 2;
    int bottom = (window_height - shown_height) / 2;
    gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    gl_.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl_.ClearColor(0, 0, 0, 1);
    gl_.Clear(GL_COLOR_BUFFER_BIT);
    // The back buffer is stored top row first; the window's first row is its bottom.
    gl_.BlitFramebuffer(0, 0, width_, height_, left, bottom + shown_height, left + shown_width,
                        bottom, GL_COLOR_BUFFER_BIT,
                        shown_width == width_ && shown_height == height_ ? GL_NEAREST : GL_LINEAR);
    Window::SwapBuffers();
    ++presents_;
    gl_.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, applied_opaque_draw_ ? GL_TRUE : GL_FALSE);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    ReleaseContext();
    return PresentResult::kOk;
}

bool GlDevice::ReadBackBuffer(std::vector<uint32_t>* pixels, int* width, int* height) {
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    if (!AcquireContext()) return false;
    Flush();
    pixels->assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
    gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    gl_.PixelStorei(GL_PACK_ALIGNMENT, 4);
    gl_.ReadPixels(0, 0, width_, height_, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels->data());
    for (auto& pixel : *pixels) pixel |= 0xFF000000u;
    if (width) *width = width_;
    if (height) *height = height_;
    ReleaseContext();
    return true;
}

void GlDevice::PrepareDrawStates(const DrawStateSet* sets, size_t count) {
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    if (!sets || count == 0 || !AcquireContext()) return;
    Flush();
    preparing_ = true;
    const auto states = states_;
    const auto samplers = samplers_;
    const auto textures = textures_;
    const Program* effect_program = effect_program_;
    const float* effect_constants = effect_constants_;
    const bool pretransformed = pretransformed_;
    const bool opaque_draw = opaque_draw_;
    auto set = [&](RenderState state, uint32_t value) {
        states_[static_cast<size_t>(state)] = value;
    };
    for (const DrawStateSet& draw : std::span(sets, count)) {
        // Every effect this device made is a GlEffect.
        const Program* program =
            draw.effect ? static_cast<GlEffect*>(draw.effect)->PassProgram(draw.pass) : nullptr;
        if (draw.effect && !program) continue;
        set(RenderState::kAlphaBlendEnable, 1);
        set(RenderState::kBlendOp, blend_op::kAdd);
        set(RenderState::kSrcBlend, draw.source_blend);
        set(RenderState::kDestBlend, draw.destination_blend);
        set(RenderState::kZEnable, draw.z_test ? 1 : 0);
        set(RenderState::kZWriteEnable, draw.z_test && draw.z_write ? 1 : 0);
        set(RenderState::kZFunc, draw.z_test ? draw.z_func : compare::kAlways);
        set(RenderState::kStencilEnable, draw.stencil_func != 0 ? 1 : 0);
        if (draw.stencil_func != 0) {
            set(RenderState::kStencilFunc, draw.stencil_func);
            set(RenderState::kStencilFail, stencil_op::kKeep);
            set(RenderState::kStencilZFail, stencil_op::kReplace);
            set(RenderState::kStencilPass, stencil_op::kKeep);
        }
        auto& sampler = samplers_[0];
        // As the renderer sets them: the mip filter follows the others.
        sampler[static_cast<size_t>(SamplerState::kMagFilter)] = draw.filter;
        sampler[static_cast<size_t>(SamplerState::kMinFilter)] = draw.filter;
        sampler[static_cast<size_t>(SamplerState::kMipFilter)] = draw.filter;
        sampler[static_cast<size_t>(SamplerState::kAddressU)] = draw.address;
        sampler[static_cast<size_t>(SamplerState::kAddressV)] =
            draw.address_v != 0 ? draw.address_v : draw.address;
        samplers_[1] = samplers[1];
        for (auto state : {SamplerState::kMagFilter, SamplerState::kMinFilter}) {
            samplers_[1][static_cast<size_t>(state)] = filter::kPoint;
        }
        for (auto state : {SamplerState::kAddressU, SamplerState::kAddressV}) {
            samplers_[1][static_cast<size_t>(state)] = address::kWrap;
        }
        // Every slot then holds the filler of its size class, as the draws' textures would.
        textures_.fill(nullptr);
        effect_program_ = program;
        effect_constants_ = nullptr;
        pretransformed_ = true;
        opaque_draw_ = draw.opaque && !program;
        ApplyState();
        if (program) {
            // The pass samples stages 0 and 1 straight: fillers of the classes stand in.
            auto bind = [&](uint32_t unit, int size_class) {
                const GLuint name =
                    size_class < 0 ? 0 : slot_fillers_[size_class & (kSizeClassCount - 1)];
                gl_.ActiveTexture(GL_TEXTURE0 + unit);
                gl_.BindTexture(GL_TEXTURE_2D, name);
                applied_textures_[unit] = name;
            };
            bind(0, draw.size_class);
            bind(1, draw.second_size_class);
            batch_mode_ = GL_TRIANGLES;
            batch_runs_.push_back({0, -1, 0.0f});
            BatchVertex vertex{};
            vertex.position[3] = 1.0f;
            vertex.slot = -1.0f;
            batch_.insert(batch_.end(), 3, vertex);
            Flush();
            continue;
        }
        // One triangle without area on a slot of the class, or on two slots so that the
        // slot-picking program draws them.
        const int wanted = draw.several_textures ? 2 : 1;
        batch_mode_ = GL_TRIANGLES;
        for (int slot = 0; slot < kSlotCount && static_cast<int>(batch_runs_.size()) < wanted;
             ++slot) {
            if (kSlotSizeClass[slot] != (draw.size_class & (kSizeClassCount - 1))) continue;
            batch_runs_.push_back({batch_.size(), slot, 0.0f});
            BatchVertex vertex{};
            vertex.position[3] = 1.0f;
            vertex.slot = static_cast<float>(slot);
            batch_.insert(batch_.end(), 3, vertex);
        }
        Flush();
    }
    states_ = states;
    samplers_ = samplers;
    textures_ = textures;
    effect_program_ = effect_program;
    effect_constants_ = effect_constants;
    pretransformed_ = pretransformed;
    opaque_draw_ = opaque_draw;
    dirty_ = true;
    texture0_dirty_ = true;
    preparing_ = false;
    ReleaseContext();
}

void GlDevice::PrepareTextures(DeviceTexture* const* textures, size_t count) {
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    if (!textures || count == 0 || !AcquireContext()) return;
    // The uploads bind on unit 0, which the draws waiting may sample: they go first.
    Flush();
    gl_.ActiveTexture(GL_TEXTURE0);
    for (DeviceTexture* texture : std::span(textures, count)) {
        if (texture->device_name == 0 || texture->HasChangedPixels()) UploadTexture(texture);
    }
    applied_textures_valid_ = false;
    dirty_ = true;
    ReleaseContext();
}

void GlDevice::PreparePresent() {
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    if (!AcquireContext()) return;
    Flush();
    // One pixel copied as Present copies the picture (turned upside down) into the window's
    // back buffer, which Present clears before its own copy and nothing shows until then.
    gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    gl_.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl_.BlitFramebuffer(0, 0, 1, 1, 0, 1, 1, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl_.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, applied_opaque_draw_ ? GL_TRUE : GL_FALSE);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    ReleaseContext();
}

std::unique_ptr<DeviceEffect> GlDevice::CreateEffect(const char* source, size_t size,
                                                     std::string* error) {
    EffectSource parsed;
    std::string reason;
    if (!ParseEffectSource(source, size, &parsed, &reason)) {
        if (error) *error = reason;
        return nullptr;
    }
    auto effect = std::make_unique<GlEffect>(this, std::move(parsed));
    effect->BuildPasses();
    return effect;
}

}  // namespace

std::unique_ptr<GraphicsDevice> CreateGlDevice(int back_buffer_width, int back_buffer_height,
                                               bool wait_for_vertical_retrace, std::string* error) {
    std::string reason;
    if (back_buffer_width < 1 || back_buffer_height < 1 || back_buffer_width > 8192 ||
        back_buffer_height > 8192) {
        reason = "bad back-buffer size";
    } else if (!Window::Exists()) {
        reason = "no window";
    } else {
        auto device = std::make_unique<GlDevice>(back_buffer_width, back_buffer_height);
        if (device->Init(wait_for_vertical_retrace, &reason)) return device;
    }
    if (error) *error = reason;
    return nullptr;
}

}  // namespace platform
