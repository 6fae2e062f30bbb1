/*
 * Small helpers shared by the story programs: where effects start, how story objects are spawned,
 * and how long spells linger by difficulty.
 */
#include "fighters/qolbey/qolbey_story.h"

namespace qolbey {

WorldPoint EffectPoint(const Qolbey& t) {
    return FramePointPosition(t, kEffectPoint);
}

void SpawnStory(Qolbey& t, std::int16_t id, WorldPoint at, std::initializer_list<float> params) {
    fighter_kit::Spawn(t, id, at.x, at.y, kStoryLayer, params);
}

std::int16_t LingerFrames() {
    return ByDifficulty<std::int16_t>({150, 150, 120, 90});
}

}  // namespace qolbey
