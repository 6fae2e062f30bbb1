#include "fighters/jaspet/jaspet.h"

#include "battle/character/module_round_reset.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/common/power_glow.h"
#include "fighters/common/shared_ai2.h"
#include "fighters/jaspet/jaspet_ids.h"

namespace {

using namespace jaspet;

// The story opponent's break weights: pattern cards 0-3 and 4-7, by the frame's phase word.
constexpr std::int16_t kBodyPivotY = 106;
// From the power spell's counter-hit count on, every opening hit counts, twice as hard.
constexpr float kSpellDamageFactor = 2.0f;
constexpr float kLevelDamageStep = 0.1f;

}  // namespace

void Jaspet::ResetForRound() {
    ResetRoundWithOwnWord(*this, powerTimer);
}

// The power-up: counts its timer down, spends a single counter hit on an attack that was
// not a plain hit, raises the damage of the counter hits and glows while it lasts.
void Jaspet::StepPowerUp() {
    if (powerTimer <= 0) {
        power_glow::End(*this);
        return;
    }
    --powerTimer;
    if (hp < 1 || powerTimer < 1) {
        forcedCounterHits = 0;
    } else if (hitResult != 0 && hitResult != 1 && forcedCounterHits == 1) {
        forcedCounterHits = 0;
    }
    if (forcedCounterHits == 1) {
        const int level = effectiveSkillLevels[kPowerUpSkillIndex];
        if (level >= 2) counterHitDamageFactor *= 1.0f + kLevelDamageStep * (level - 1);
    }
    if (forcedCounterHits >= kSpellCounterHits) {
        cardGainFactor = 0.0f;
        counterHitDamageFactor *= kSpellDamageFactor;
    }
    if (forcedCounterHits < 1) powerTimer = 0;
    power_glow::Step(*this);
}

void Jaspet::RunFrameDuties() {
    bodyPivotX = 0;
    bodyPivotY = kBodyPivotY;
    UpdateStoryArmour(*this, kStoryArmour);
    StartGuardSpark(*this, kGuardSparkPlacement);
    StepPowerUp();
}

void Jaspet::UpdateAI() {
    UpdateSharedAI2(*this);
}

const Jaspet::ActionTable& Jaspet::Actions() {
    using namespace jaspet;
    static const ActionTable table{MovementActions(),   NormalAttackActions(), NormalShotActions(),
                                   NormalOrbActions(),  SkillSlot1Actions(),   SkillSlot2Actions(),
                                   SkillSlot3Actions(), SkillSlot4Actions(),   AuraSpellActions(),
                                   BloomSpellActions(), SystemCardActions(),   ChargeSpellActions(),
                                   RushSpellActions(),  StoryAttackActions(),  StorySceneActions()};
    return table;
}
