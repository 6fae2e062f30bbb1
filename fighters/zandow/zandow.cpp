/*
 * Ties Zandow to the shared fighter code: the round reset, the per-frame countdown, the CPU
 * program and the action table.
 */
#include "fighters/zandow/zandow.h"

#include "battle/character/module_round_reset.h"
#include "fighters/common/shared_ai1.h"
#include "fighters/zandow/zandow_story.h"

namespace {

constexpr std::int16_t kBodyPivotY = 106;

}  // namespace

void Zandow::ResetForRound() {
    ResetRoundWithOwnWord(*this, followUpWindow);
}

// Runs before the hold test, so the window also closes during hit-stop and a freeze.
void Zandow::RunFrameDuties() {
    bodyPivotX = 0;
    bodyPivotY = kBodyPivotY;
    // Stops at 0: a window of 3 counts 2, 1, 0 and stays there.
    followUpWindow = followUpWindow > 0 ? followUpWindow - 1 : 0;
}

void Zandow::UpdateAI() {
    UpdateSharedAI1(*this);
}

const Zandow::ActionTable& Zandow::Actions() {
    using namespace zandow;
    // Built on the first call and shared by every Zandow after it; a group left out of this list
    // has no actions in the table.
    static const ActionTable table{MovementActions(),   NormalAttackActions(), RingAttackActions(),
                                   NormalShotActions(), NormalVolleyActions(), DashAttackActions(),
                                   SkillSlot0Actions(), SkillSlot1Actions(),   SkillSlot2Actions(),
                                   SkillSlot3Actions(), BodySpellActions(),    ShotSpellActions(),
                                   StoryActions()};
    return table;
}
