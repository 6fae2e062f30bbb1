#include "frontend/character_select/select_draw_states.h"

#include <array>

namespace {

using platform::DrawStateSet;
namespace blend = platform::blend;
namespace filter = platform::filter;

// Size classes: bit 0 the width a power of two, bit 1 the height.
constexpr int kNeitherPowerOfTwo = 0;
constexpr int kHeightPowerOfTwo = 2;

constexpr std::array kSelectDrawStates = {
    // The bands across the screen (640 x 32), opaque and filtered.
    DrawStateSet{false, kHeightPowerOfTwo, blend::kSrcAlpha, blend::kInvSrcAlpha, filter::kLinear,
                 false, true},
    // The circles' glow (160 x 160), added and filtered.
    DrawStateSet{false, kNeitherPowerOfTwo, blend::kSrcAlpha, blend::kOne, filter::kLinear},
    // The glows batched with other pictures.
    DrawStateSet{true, 0, blend::kSrcAlpha, blend::kOne, filter::kLinear},
};

}  // namespace

std::span<const platform::DrawStateSet> SelectDrawStates() {
    return kSelectDrawStates;
}
