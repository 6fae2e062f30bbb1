/*
 * Creates two front-layer objects of one id per call: the shot in the caller's part, and its flash
 * at a position of its own, which may equal the shot's.
 */
#include "fighters/ostlin/ostlin_story.h"

#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/frontend_services.h"
#include "engine/core/random.h"
#include "fighters/ostlin/ostlin_ids.h"

namespace ostlin {

void SpawnPair(Ostlin& t, std::int16_t id, float heading, float speed, float part, float x, float y,
               float flashX, float flashY) {
    constexpr float kFlashPart = 4.0f;
    fighter_kit::Spawn(t, id, x, y, kLayerFront, {heading, speed, part});
    fighter_kit::Spawn(t, id, flashX, flashY, kLayerFront, {heading, speed, kFlashPart});
}

}  // namespace ostlin
