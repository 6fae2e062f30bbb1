#pragma once

#include <cstdint>

#include "fighters/gorra/gorra.h"

// Steps Gorra's skills share.
namespace gorra {

// The set-up: the skill index, no contact yet, the scratch words of the action cleared.
void EnterSkill(Gorra& t, std::int8_t index);
// The skill's price: 200 spirit (recovery after at least 120 frames), 50 card gauge and
// the contact mark.
void PaySkill(Gorra& t);
// The same price without the contact mark, the spirit's delay given.
void PaySkillQuietly(Gorra& t, std::int16_t delay = 120);
// `count` shards 821 flying out from the fighter every 60 degrees from `from`, those
// heading below the horizon behind the fighters (the story carrier's start).
void ShardRing(Gorra& t, int count, float from);
// Six of them from 30 degrees (the landings of the dives, of the leap's follow-up and of the
// story entrances).
void RingOfSix(Gorra& t);

}  // namespace gorra
