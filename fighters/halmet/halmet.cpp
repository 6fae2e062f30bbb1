#include "fighters/halmet/halmet.h"

#include "fighters/common/shared_ai1.h"
#include "fighters/halmet/halmet_ids.h"

namespace {

constexpr float kShadowBelowFeet = -6.0f;

}  // namespace

void Halmet::ResetForRound() {
    shadowOffset = kShadowBelowFeet;
    storyStepTimer = 0;
    storyBurstCount = 0;
    spell219UseCount = 0;
    grabSpiritCount = 0;
    grabSpiritTimer = 0;
    CharacterEx::ResetForRound();
}

// Runs before the hold test: the wisps' timer counts on in hit-stop and while frozen, and a
// hit on Halmet ends it at once.
void Halmet::RunFrameDuties() {
    bodyPivotX = 0;
    bodyPivotY = halmet::kBodyPivotY;
    StartGuardSpark(*this, halmet::kGuardSparkPlacement);
    if (grabSpiritTimer > 0) --grabSpiritTimer;
    if (IsInHitStun()) grabSpiritTimer = 0;
}

void Halmet::UpdateAI() {
    UpdateSharedAI1(*this);
}

const Halmet::ActionTable& Halmet::Actions() {
    using namespace halmet;
    static const ActionTable table{
        MovementActions(),   OwnMovementActions(), NormalAttackActions(), NormalVolleyActions(),
        NormalWaveActions(), SkillSlot0Actions(),  SkillSlot1Actions(),   SkillSlot2Actions(),
        SkillSlot3Actions(), GroundSpellActions(), BeamSpellActions(),    RingSpellActions(),
        AirSpellActions(),   StoryRingActions(),   StoryOrbActions(),     StoryFinalActions(),
        StoryMoveActions()};
    return table;
}
