#include "fighters/ostlin/ostlin.h"

#include "battle/character/module_round_reset.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/common/shared_ai2.h"
#include "fighters/ostlin/ostlin_ids.h"
#include "fighters/ostlin/ostlin_story.h"

namespace {

using namespace ostlin;

// The story opponent's break weights: pattern cards 0-3 and 4-7, by the frame's phase word.
constexpr std::int16_t kBodyPivotY = 100;

bool IsSpellAction(std::int16_t action) {
    return action >= kFirstSpellAction && action <= kLastSpellAction;
}
bool IsLockingSpell(std::int16_t action) {
    return action == kSpellLockingGround || action == kSpellLockingAir;
}

}  // namespace

void Ostlin::ResetForRound() {
    ResetRoundWithOwnWord(*this, cardGainLockTimer);
}

// While the lock runs the fighter gains no card gauge. Another spell, the locking spell
// started over, or a fighter at 0 health ends it.
void Ostlin::RunCardGainLock() {
    if (cardGainLockTimer <= 0) return;
    --cardGainLockTimer;
    cardGainFactor = 0.0f;
    const bool otherSpell = IsSpellAction(action) && !IsLockingSpell(action);
    const bool restarted = IsLockingSpell(action) && part == 0 && frame == 0;
    const bool someoneDown = hp < 1 || (target && target->hp < 1);
    if (otherSpell || restarted || someoneDown) cardGainLockTimer = 0;
}

void Ostlin::RunFrameDuties() {
    bodyPivotX = 0;
    bodyPivotY = kBodyPivotY;
    UpdateStoryArmour(*this, kStoryArmour);
    RunCardGainLock();
    StartGuardSpark(*this, kGuardSparkPlacement);
}

void Ostlin::UpdateAI() {
    UpdateSharedAI2(*this);
}

const Ostlin::ActionTable& Ostlin::Actions() {
    using namespace ostlin;
    static const ActionTable table{MovementActions(),   NormalAttackActions(), NormalBActions(),
                                   NormalCActions(),    SkillSlot1Actions(),   SkillSlot4Actions(),
                                   SkillSlot2Actions(), SkillSlot3Actions(),   SpellActions(),
                                   FieldSpellActions(), StoryBarrageActions(), StoryVolleyActions(),
                                   StorySceneActions()};
    return table;
}
