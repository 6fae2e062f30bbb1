/*
 * Implements the graphics device with lists and counters in place of drawing. State writes,
 * texture binds, clears and prepared textures are appended in call order, each kind to its own
 * list, so the order between kinds is not kept. Scene and thread calls simply succeed, and a test
 * can set the results of Present and Reset through public fields.
 */
#pragma once

#include <utility>
#include <vector>

#include "platform/graphics_device.h"

// A device that draws nothing and records what reaches it, for tests of the state caches.
class RecordingGraphicsDevice : public platform::GraphicsDevice {
  public:
    // The defaulted equality lets a test compare the whole list of writes with an expected one.
    struct StateWrite {
        platform::RenderState state;
        uint32_t value;
        bool operator==(const StateWrite&) const = default;
    };
    struct SamplerWrite {
        uint32_t stage;
        platform::SamplerState state;
        uint32_t value;
        bool operator==(const SamplerWrite&) const = default;
    };
    struct TextureBind {
        uint32_t stage;
        platform::DeviceTexture* texture;
        bool operator==(const TextureBind&) const = default;
    };
    // Has no equality operator, so tests compare its fields one by one.
    struct ClearCall {
        uint32_t flags;
        uint32_t argb;
        float z;
        uint32_t stencil;
    };

    // Presents, present_result and reset_result are left alone: the present count runs on over a
    // Forget and chosen results stay in force.
    void Forget() {
        states.clear();
        samplers.clear();
        binds.clear();
        clears.clear();
        prepared.clear();
        draws = 0;
    }

    // Repeated writes of the same value are recorded too; that is how a test sees whether a cache
    // above filtered them.
    void SetRenderState(platform::RenderState state, uint32_t value) override {
        states.push_back({state, value});
    }
    void SetSamplerState(uint32_t stage, platform::SamplerState state, uint32_t value) override {
        samplers.push_back({stage, state, value});
    }
    // Not recorded, so a test cannot see texture stage states here.
    void SetTextureStageState(uint32_t, platform::TextureStageState, uint32_t) override {}
    // Keeps the bare pointer, null included, without owning the texture.
    void SetTexture(uint32_t stage, platform::DeviceTexture* texture) override {
        binds.push_back({stage, texture});
    }
    bool BindThread() override { return true; }
    void UnbindThread() override {}
    bool BeginScene() override { return true; }
    void EndScene() override {}
    void Clear(uint32_t flags, uint32_t argb, float z, uint32_t stencil) override {
        clears.push_back({flags, argb, z, stencil});
    }
    // Only the number of calls counts; primitive type and vertices are ignored.
    void DrawPrimitiveUp(platform::PrimitiveType, uint32_t, const void*, uint32_t,
                         uint32_t) override {
        ++draws;
    }
    // Only successful presents are counted. With present_result set to another value, the count
    // stands still and the caller gets that value.
    platform::PresentResult Present() override {
        if (present_result == platform::PresentResult::kOk) ++presents;
        return present_result;
    }
    // Sizes below 1 give null, which lets tests reach a caller's failure path.
    std::unique_ptr<platform::DeviceTexture> CreateTexture(
        int width, int height, platform::TextureFormat format) override {
        if (width < 1 || height < 1) return nullptr;
        return std::make_unique<platform::DeviceTexture>(width, height, format);
    }
    // The parameter owns the texture, so it is freed as the call ends. Pointers to it in binds and
    // prepared stay listed and are then good only for identity checks.
    void DestroyTexture(std::unique_ptr<platform::DeviceTexture>) override {}
    void PrepareTextures(platform::DeviceTexture* const* textures, size_t count) override {
        prepared.insert(prepared.end(), textures, textures + count);
    }
    // No effect can be created on this device, whatever the source; the error string is left
    // untouched.
    std::unique_ptr<platform::DeviceEffect> CreateEffect(const char*, size_t,
                                                         std::string*) override {
        return nullptr;
    }
    bool Reset(bool) override { return reset_result; }
    bool ReadBackBuffer(std::vector<uint32_t>*, int*, int*) override { return false; }
    int BackBufferWidth() const override { return 640; }
    int BackBufferHeight() const override { return 480; }
    uint64_t DrawCallCount() const override { return draws; }
    uint64_t PresentCount() const override { return presents; }

    std::vector<StateWrite> states;
    std::vector<SamplerWrite> samplers;
    std::vector<TextureBind> binds;
    std::vector<ClearCall> clears;
    std::vector<platform::DeviceTexture*> prepared;  // every texture handed to PrepareTextures
    uint64_t draws = 0;
    uint64_t presents = 0;
    platform::PresentResult present_result = platform::PresentResult::kOk;
    bool reset_result = true;
};
