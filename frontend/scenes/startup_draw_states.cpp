#include "frontend/scenes/startup_draw_states.h"

#include <array>

namespace {

using platform::DrawStateSet;
namespace address = platform::address;
namespace blend = platform::blend;
namespace filter = platform::filter;

// Size classes: bit 0 the width a power of two, bit 1 the height.
constexpr int kNeitherPowerOfTwo = 0;
constexpr int kWidthPowerOfTwo = 1;
constexpr int kHeightPowerOfTwo = 2;

constexpr DrawStateSet Blended(int size_class, uint32_t sampling, uint32_t addressing) {
    return {false, size_class, blend::kSrcAlpha, blend::kInvSrcAlpha, sampling,
            false, false,      addressing};
}

constexpr std::array kStartupDrawStates = {
    // The logo: one large opaque picture, point-sampled, under the fade's rectangle
    // (an untextured draw meets the driver as one of the first size class).
    DrawStateSet{false, kNeitherPowerOfTwo, blend::kSrcAlpha, blend::kInvSrcAlpha, filter::kPoint,
                 false, true},
    Blended(kNeitherPowerOfTwo, filter::kPoint, address::kWrap),
    // The title filters its pictures: the opaque backdrop and the intro's layers.
    DrawStateSet{false, kNeitherPowerOfTwo, blend::kSrcAlpha, blend::kInvSrcAlpha, filter::kLinear,
                 false, true},
    Blended(kNeitherPowerOfTwo, filter::kLinear, address::kWrap),
    Blended(kWidthPowerOfTwo, filter::kLinear, address::kWrap),
    // Its untextured fades come after clamped pictures and meet the driver with their
    // sampler state.
    Blended(kNeitherPowerOfTwo, filter::kLinear, address::kClamp),
    // The intro's additive sparkles, drawn with the same sampler state.
    DrawStateSet{false, kHeightPowerOfTwo, blend::kSrcAlpha, blend::kOne, filter::kLinear, false,
                 false, address::kClamp},
};

}  // namespace

std::span<const platform::DrawStateSet> StartupDrawStates() {
    return kStartupDrawStates;
}
