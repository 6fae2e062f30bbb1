/*
 * Spawns a ring of twelve shards for attacks to share, and charges the cost of a shot.
 */
#include "fighters/ostlin/ostlin_attack_steps.h"

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/ostlin/ostlin.h"
#include "fighters/ostlin/ostlin_ids.h"

namespace ostlin {

void ShardRing(Ostlin& t, std::int16_t id, float x, float y) {
    for (int i = 0; i < 12; ++i) {
        const float heading = 30.0f * static_cast<float>(i);
        // Speed is 27 at heading 270, 7 at 0 and -13 at 90; the last value is the shard's part.
        fighter_kit::Spawn(t, id, x, y, kLayerFront,
                           {heading, 20.0f * SinDeg(-heading) + 7.0f, 4.0f});
    }
}

void PayShot(Ostlin& t, std::int16_t delay, std::int32_t cardGain) {
    t.GainCardGauge(cardGain);
    t.ConsumeSpirit(200, delay);
    t.hitResult = 1;
}

}  // namespace ostlin
