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
// Six shards 821 flying out from the fighter every 60 degrees from 30, the lower half
// behind the fighters (the landings of the dives and of the leap's follow-up).
void RingOfSix(Gorra& t);

}  // namespace gorra
