#pragma once

#include <cstdint>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/tavren/tavren.h"

// Tavren's skills (500-599) run on the framework's skill frame; its set-up also sets the hit
// chain's latch of spell 619.
namespace tavren {

// The framework's set-up, then `hitChainLatch`.
void EnterSkill(Tavren& t, std::int8_t cardIndex, fighter_kit::SkillMotion motion,
                std::int16_t chainLatch);

}  // namespace tavren
