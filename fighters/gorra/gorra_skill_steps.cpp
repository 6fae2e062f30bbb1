/*
 * Resets the state a skill starts from and charges its price, either through PayRelease or by
 * spending spirit and gaining card gauge directly.
 */
#include "fighters/gorra/gorra_skill_steps.h"

#include "fighters/gorra/gorra_attack_steps.h"
#include "fighters/gorra/gorra_ids.h"

namespace gorra {

namespace {

constexpr std::int16_t kSkillSpiritDelay = 120;
constexpr std::int32_t kSkillGauge = 50;

}  // namespace

void EnterSkill(Gorra& t, std::int8_t index) {
    t.skillSlot = index;
    t.hitResult = 0;
    // EnterTurnedRush does without EnterSkill because its turn count lives in these words.
    for (std::int16_t& word : t.actionCounters) word = 0;
}

void PaySkill(Gorra& t) {
    PayRelease(t, kSkillSpiritDelay, kSkillGauge);
}

void PaySkillQuietly(Gorra& t, std::int16_t delay) {
    t.ConsumeSpirit(kShotSpirit, delay);
    t.GainCardGauge(kSkillGauge);
}

}  // namespace gorra
