#include "fighters/ostlin/ostlin.h"

#include "battle/character/module_round_reset.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/character_object_manager.h"
#include "fighters/common/shared_ai2.h"
#include "fighters/ostlin/ostlin_ids.h"
#include "fighters/ostlin/ostlin_object.h"
#include "fighters/ostlin/ostlin_story.h"

namespace {

using namespace ostlin;

// The story opponent's break weights: pattern cards 0-3 and 4-7, by the frame's phase word.
constexpr StoryArmourTable kStoryArmour = {
    .groups = {{{2.0f, 3.5f, 5.0f}}, {{1.0f, 6.0f, 6.0f}}},
    .groupCount = 2,
    .clearedAiWords = kStoryAiWordsBesideFrameRoll,
};

constexpr std::int16_t kBodyPivotY = 100;

bool IsSpellAction(std::int16_t action) {
    return action >= kFirstSpellAction && action <= kLastSpellAction;
}
bool IsLockingSpell(std::int16_t action) {
    return action == kSpellLockingGround || action == kSpellLockingAir;
}

}  // namespace

Ostlin::Ostlin(const PlayerSettings& settings) : CharacterEx(settings) {
    objects = new CharacterObjectManager<Ostlin, OstlinObject>(this);
}

Ostlin::~Ostlin() = default;

void Ostlin::ResetForRound() {
    ResetRoundWithOwnWord(*this, cardGainLockTimer);
}

bool Ostlin::Held() const {
    return hitStop != 0 || (target && target->freezeTimer != 0);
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

void Ostlin::UpdateAction() {
    RunFrameDuties();
    if (Held()) return;
    if (!ostlin::Actions().Update(*this, action)) UpdateCommonAction();
}

void Ostlin::EnterAction() {
    if (!ostlin::Actions().Enter(*this, action)) EnterCommonAction();
}

void Ostlin::UpdateAI() {
    UpdateSharedAI2(*this);
}

namespace ostlin {

const Ostlin::ActionTable& Actions() {
    static const Ostlin::ActionTable table{
        MovementActions(),   NormalAttackActions(), NormalBActions(),      NormalCActions(),
        SkillSlot1Actions(), SkillSlot4Actions(),   SkillSlot2Actions(),   SkillSlot3Actions(),
        SpellActions(),      FieldSpellActions(),   StoryBarrageActions(), StoryVolleyActions(),
        StorySceneActions()};
    return table;
}

}  // namespace ostlin
