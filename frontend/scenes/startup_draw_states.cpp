#include "frontend/scenes/startup_draw_states.h"

#include <array>

namespace {

using platform::DrawStateSet;
namespace address = platform::address;
namespace blend = platform::blend;
namespace filter = platform::filter;

// Size classes: bit 0 the width a power of two, bit 1 the height. An untextured draw meets
// the driver as one of the first class.
constexpr int kNeitherPowerOfTwo = 0;
constexpr int kHeightPowerOfTwo = 2;

constexpr std::array kStartupDrawStates = {
    // The logo: one large opaque picture, point-sampled.
    DrawStateSet{false, kNeitherPowerOfTwo, blend::kSrcAlpha, blend::kInvSrcAlpha, filter::kPoint,
                 false, true},
    // The title's opaque backdrop, filtered.
    DrawStateSet{false, kNeitherPowerOfTwo, blend::kSrcAlpha, blend::kInvSrcAlpha, filter::kLinear,
                 false, true},
    // Its untextured fades and the intro's additive sparkles come after clamped pictures
    // and meet the driver with their sampler state.
    DrawStateSet{false, kNeitherPowerOfTwo, blend::kSrcAlpha, blend::kInvSrcAlpha, filter::kLinear,
                 false, false, address::kClamp},
    DrawStateSet{false, kHeightPowerOfTwo, blend::kSrcAlpha, blend::kOne, filter::kLinear, false,
                 false, address::kClamp},
};

}  // namespace

std::span<const platform::DrawStateSet> StartupDrawStates() {
    return kStartupDrawStates;
}
