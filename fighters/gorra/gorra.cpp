#include "fighters/gorra/gorra.h"

#include "fighters/gorra/gorra_ids.h"

namespace {

constexpr float kShadowBelowFeet = -6.0f;
// While the aura lasts Gorra walks twice as fast.
constexpr float kAuraWalkFactor = 2.0f;

}  // namespace

void Gorra::ResetForRound() {
    shadowOffset = kShadowBelowFeet;
    orbCount = 0;
    auraTimer = 0;
    CharacterEx::ResetForRound();
    pushTimer = 0;
}

// Runs before the hold test: the aura and the push field count down in hit-stop and while
// frozen too, and override the factors the status step has just set for this frame only.
void Gorra::RunFrameDuties() {
    bodyPivotX = 0;
    bodyPivotY = gorra::kBodyPivotY;
    StartGuardSpark(*this, gorra::kGuardSparkPlacement);
    if (auraTimer > 0) {
        cardGainFactor = 0.0f;
        walkFactor = kAuraWalkFactor;
        --auraTimer;
    }
    if (pushTimer > 0) {
        cardGainFactor = 0.0f;
        --pushTimer;
        // A knock-out of either fighter ends the push field at once.
        if (hp < 1 || (target && target->hp < 1)) pushTimer = 0;
    }
}

const Gorra::ActionTable& Gorra::Actions() {
    using namespace gorra;
    static const ActionTable table{
        MovementActions(),   StrikeActions(),       RushActions(),         ShotActions(),
        DashAttackActions(), SkillSlot0Actions(),   SkillSlot1Actions(),   TurningRushActions(),
        SkillSlot2Actions(), LeapActions(),         SkillSlot3Actions(),   GroundSpellActions(),
        AuraSpellActions(),  BarrageSpellActions(), RushSpellActions(),    AirSpellActions(),
        LungeSpellActions(), StoryVolleyActions(),  StoryCarrierActions(), StoryBarrageActions(),
        SceneActions()};
    return table;
}
