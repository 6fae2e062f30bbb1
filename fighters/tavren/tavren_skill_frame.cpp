/*
 * Runs the framework's skill set-up first and writes the latch last, so the caller's value stands.
 */
#include "fighters/tavren/tavren_skill_frame.h"

namespace tavren {

void EnterSkill(Tavren& t, std::int8_t cardIndex, fighter_kit::SkillMotion motion,
                std::int16_t chainLatch) {
    fighter_kit::EnterSkillFrame(t, cardIndex, motion);
    t.hitChainLatch = chainLatch;
}

}  // namespace tavren
