#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <tuple>

#include "platform/graphics_device.h"
#include "support/recording_graphics_device.h"

// A device that records the mix of draw states of every draw and every prepared set instead of
// drawing: what the software driver compiles a program variant for. The draw-state tests of
// the screens compare the two.
namespace mix_recording {

using platform::DrawStateSet;
using platform::RenderState;
using platform::SamplerState;

// What the driver compiles a variant for: blending, sampling, the texture's shape (bit 0 a
// power-of-two width, bit 1 height; -1 none) and whether several textures share the batch.
struct Mix {
    bool several = false;
    int size_class = -1;
    uint32_t source = 0;
    uint32_t destination = 0;
    uint32_t filter = 0;
    bool z_test = false;
    auto Key() const { return std::tie(several, size_class, source, destination, filter, z_test); }
    bool operator<(const Mix& other) const { return Key() < other.Key(); }
    std::string Describe() const {
        return (several ? "several textures" : "size class " + std::to_string(size_class)) +
               " blend " + std::to_string(source) + "/" + std::to_string(destination) + " filter " +
               std::to_string(filter) + (z_test ? " with depth" : "");
    }
};

constexpr uint32_t kNoBlending = 0xFFFFFFFFu;

inline int SizeClass(const platform::DeviceTexture* texture) {
    return texture ? platform::TextureSizeClass(texture->Width(), texture->Height()) : -1;
}

// Keeps the states that reach it and records the mix of every draw and every prepared set.
class MixRecordingDevice : public RecordingGraphicsDevice {
  public:
    void SetRenderState(RenderState state, uint32_t value) override {
        states_[static_cast<size_t>(state)] = value;
    }
    void SetSamplerState(uint32_t stage, SamplerState state, uint32_t value) override {
        if (stage == 0 && state == SamplerState::kMagFilter) filter_ = value;
    }
    void SetTexture(uint32_t stage, platform::DeviceTexture* texture) override {
        if (stage == 0) texture_ = texture;
    }
    void DrawPrimitiveUp(platform::PrimitiveType, uint32_t, const void*, uint32_t,
                         uint32_t) override {
        Mix mix;
        mix.size_class = SizeClass(texture_);
        const bool blending = State(RenderState::kAlphaBlendEnable) != 0;
        mix.source = blending ? State(RenderState::kSrcBlend) : kNoBlending;
        mix.destination = blending ? State(RenderState::kDestBlend) : kNoBlending;
        mix.filter = filter_;
        mix.z_test = State(RenderState::kZEnable) != 0;
        drawn.insert(mix);
        // Sprites of different textures drawn in a row share a batch that samples several.
        if (texture_) {
            mix.several = true;
            mix.size_class = 0;
            drawn.insert(mix);
        }
    }
    void PrepareDrawStates(const DrawStateSet* sets, size_t count) override {
        for (size_t i = 0; i < count; ++i) {
            const DrawStateSet& set = sets[i];
            if (set.opaque) continue;  // an unblended variant, not the blended one
            prepared.insert({set.several_textures, set.several_textures ? 0 : set.size_class,
                             set.source_blend, set.destination_blend, set.filter, set.z_test});
        }
    }

    std::set<Mix> drawn;
    std::set<Mix> prepared;

  private:
    uint32_t State(RenderState state) const { return states_[static_cast<size_t>(state)]; }

    uint32_t states_[static_cast<size_t>(RenderState::kCount)] = {};
    uint32_t filter_ = 0;
    platform::DeviceTexture* texture_ = nullptr;
};

}  // namespace mix_recording
