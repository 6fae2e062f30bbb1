/*
 * Builds the title's list of draw states on the first call and returns a view of it. The vector is
 * static and not changed afterwards, so the span stays valid for later callers.
 */
#include "frontend/scenes/title_draw_states.h"

#include <vector>

namespace {

std::vector<platform::DrawStateSet> MakeTitleDrawStates() {
    namespace blend = platform::blend;
    namespace filter = platform::filter;
    constexpr int kSizeClasses = 4;
    std::vector<platform::DrawStateSet> sets;
    // Each filter adds four size classes and one batched set, ten sets in all.
    for (uint32_t sampling : {filter::kPoint, filter::kLinear}) {
        for (int size_class = 0; size_class < kSizeClasses; ++size_class) {
            sets.push_back({false, size_class, blend::kSrcAlpha, blend::kInvSrcAlpha, sampling});
        }
        sets.push_back({true, 0, blend::kSrcAlpha, blend::kInvSrcAlpha, sampling});
    }
    return sets;
}

}  // namespace

std::span<const platform::DrawStateSet> TitleDrawStates() {
    static const std::vector<platform::DrawStateSet> sets = MakeTitleDrawStates();
    return sets;
}
