#pragma once

#include <cstdint>

#include "battle/fighter_kit/action_steps.h"

class Ostlin;

// Steps Ostlin's attacks, skills and spells share.
namespace ostlin {

// The ring of twelve shards of `id` (part 4) around (x, y), each flung on its heading at a
// speed that rises toward the top of the ring.
void ShardRing(Ostlin& t, std::int16_t id, float x, float y);
using fighter_kit::ReleaseClearsHold;
// A 200-spirit attack's cost: the spirit with `delay`, the card gauge and a contact result,
// so that the attack can be cancelled at once.
void PayShot(Ostlin& t, std::int16_t delay, std::int32_t cardGain);

}  // namespace ostlin
