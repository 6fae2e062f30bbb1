#include "fighters/jaspet/jaspet_story.h"

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/random.h"

namespace jaspet {

int StoryDifficulty() {
    return fighter_kit::StoryCpuDifficulty();
}

float Roll(std::uint32_t n) {
    return static_cast<float>(RandomInt(n));
}

}  // namespace jaspet
