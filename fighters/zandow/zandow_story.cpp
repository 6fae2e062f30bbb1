#include "fighters/zandow/zandow_story.h"

#include <algorithm>

#include "battle/frontend_services.h"
#include "engine/core/random.h"

namespace zandow {

int StoryDifficulty() {
    const std::uint32_t level = GetFrontEndServices().GetCpuDifficulty();
    return static_cast<int>(std::min<std::uint32_t>(level, kDifficultyCount - 1));
}

float Roll(std::uint32_t n) {
    return static_cast<float>(RandomInt(n));
}

}  // namespace zandow
