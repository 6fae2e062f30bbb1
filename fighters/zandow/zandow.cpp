#include "fighters/zandow/zandow.h"

#include "battle/character/module_round_reset.h"
#include "battle/object/character_object_manager.h"
#include "fighters/common/shared_ai1.h"
#include "fighters/zandow/zandow_object.h"
#include "fighters/zandow/zandow_story.h"

namespace {

constexpr std::int16_t kBodyPivotY = 106;

}  // namespace

Zandow::Zandow(const PlayerSettings& settings) : CharacterEx(settings) {
    objects = new CharacterObjectManager<Zandow, ZandowObject>(this);
}

Zandow::~Zandow() = default;

void Zandow::ResetForRound() {
    ResetRoundWithOwnWord(*this, followUpWindow);
}

bool Zandow::Held() const {
    return hitStop != 0 || (target && target->freezeTimer != 0);
}

// Runs before the hold test, so the window also closes during hit-stop and a freeze.
void Zandow::RunFrameDuties() {
    bodyPivotX = 0;
    bodyPivotY = kBodyPivotY;
    followUpWindow = followUpWindow > 0 ? followUpWindow - 1 : 0;
}

void Zandow::UpdateAction() {
    RunFrameDuties();
    if (Held()) return;
    if (!zandow::Actions().Update(*this, action)) UpdateCommonAction();
}

void Zandow::EnterAction() {
    if (!zandow::Actions().Enter(*this, action)) EnterCommonAction();
}

void Zandow::UpdateAI() {
    UpdateSharedAI1(*this);
}

namespace zandow {

const Zandow::ActionTable& Actions() {
    static const Zandow::ActionTable table{
        MovementActions(),     NormalAttackActions(), RingAttackActions(), NormalShotActions(),
        NormalVolleyActions(), DashAttackActions(),   SkillSlot0Actions(), SkillSlot1Actions(),
        SkillSlot2Actions(),   SkillSlot3Actions(),   BodySpellActions(),  ShotSpellActions(),
        StoryActions()};
    return table;
}

}  // namespace zandow
