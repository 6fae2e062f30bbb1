/*
 * Lists the draw state combinations of a battle as plain data, built on the first request and
 * handed out as a view of the same list from then on.
 */
#include "frontend/scenes/battle_draw_states.h"

#include <vector>

namespace {

std::vector<platform::DrawStateSet> MakeBattleDrawStates() {
    using platform::DrawStateSet;
    namespace blend = platform::blend;
    namespace filter = platform::filter;
    constexpr int kSizeClasses = 4;
    struct Blend {
        uint32_t source, destination;
    };
    constexpr Blend kBlends[] = {{blend::kSrcAlpha, blend::kInvSrcAlpha},  // alpha
                                 {blend::kSrcAlpha, blend::kOne}};         // additive
    std::vector<DrawStateSet> sets;
    // Entries with the first flag false come once per size class, those with it true only once,
    // with class 0. That makes 5 per blend and sampling, so 20 from this loop, then 5 with depth
    // and 8 opaque: 33 in all.
    for (const Blend& mode : kBlends) {
        for (uint32_t sampling : {filter::kPoint, filter::kLinear}) {
            for (int size_class = 0; size_class < kSizeClasses; ++size_class) {
                sets.push_back({false, size_class, mode.source, mode.destination, sampling, false});
            }
            sets.push_back({true, 0, mode.source, mode.destination, sampling, false});
        }
    }
    // Sprites drawn with depth: the stage's turned props and the fighters' shadows.
    for (int size_class = 0; size_class < kSizeClasses; ++size_class) {
        sets.push_back(
            {false, size_class, blend::kSrcAlpha, blend::kInvSrcAlpha, filter::kPoint, true});
    }
    sets.push_back({true, 0, blend::kSrcAlpha, blend::kInvSrcAlpha, filter::kPoint, true});
    // Large opaque pictures (backdrops, the stage's scenery), drawn without blending, each
    // alone in its batch.
    for (uint32_t sampling : {filter::kPoint, filter::kLinear}) {
        for (int size_class = 0; size_class < kSizeClasses; ++size_class) {
            sets.push_back(
                {false, size_class, blend::kSrcAlpha, blend::kInvSrcAlpha, sampling, false, true});
        }
    }
    return sets;
}

}  // namespace

std::span<const platform::DrawStateSet> BattleDrawStates() {
    // The static keeps the list alive until the program ends, so the returned span stays valid
    // after the call.
    static const std::vector<platform::DrawStateSet> sets = MakeBattleDrawStates();
    return sets;
}
