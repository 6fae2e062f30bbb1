/*
 * Runs the fighter's frame around state kept between frames: the hit chain's timer, count and
 * latch, and the spent air skill flag. The chain goes ahead of the action program and can replace
 * it with a finishing action.
 */
#include "fighters/tavren/tavren.h"

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/tavren/tavren_ids.h"

namespace {

using namespace tavren;

constexpr float kShadowOffset = -6.0f;
constexpr std::int16_t kHitChainLength = 7;
constexpr std::int16_t kHitChainMusicHit = 6;  // the count before the seventh hit
constexpr std::uint32_t kFrameFlagAirborne = 0x4;

}  // namespace

void Tavren::ResetForRound() {
    shadowOffset = kShadowOffset;
    reactionObjectActive = 0;
    airSkillSpent = 0;
    hitChainTimer = 0;
    hitChainCount = 0;
    hitChainLatch = 0;
    CharacterEx::ResetForRound();
}

void Tavren::StartGuardEffect() {
    StartGuardSpark(*this, kGuardSparkPlacement);
}

void Tavren::ClearAirSkillFlag() {
    if (!airSkillSpent) return;
    const bool airborneFrame = characterFrame && (characterFrame->frameFlags & kFrameFlagAirborne);
    const bool airSkill = action >= 545 && action <= 549;
    // Floor height alone is not enough: an airborne frame or an action from 545 to 549 keeps the
    // flag set.
    if (FloorHeightAt(x) >= y && !airborneFrame && !airSkill) airSkillSpent = 0;
}

bool Tavren::RunHitChain() {
    if (hitChainTimer <= 0) return false;
    // Does not return: a hit can still count this frame, and the decrement below leaves -1, which
    // also reads as ended.
    if (hp <= 0 || (target && target->hp <= 0)) hitChainTimer = 0;
    if (hitChainLatch == 0 && (hitResult == 1 || hitResult == 7)) {
        if (hitChainCount == kHitChainMusicHit && target && roundWins != 0 &&
            target->roundWins != 0 && hp > 0 && target->hp > 0) {
            if (IScriptEventServices* services = GetScriptEventServices()) {
                services->StartMusicAsync(kHitChainMusic);
            }
        }
        ++hitChainCount;
        // Keeps one hit from counting again on later frames until the latch is cleared.
        hitChainLatch = 1;
    }
    // A full chain waits for an action of 10 or lower, and lapses if the timer runs out first.
    if (hitChainCount >= kHitChainLength && action <= 10) {
        SetAction(kHitChainFinish);
        return true;
    }
    --hitChainTimer;
    return false;
}

void Tavren::RunFrameDuties() {
    bodyPivotX = 0;
    bodyPivotY = kBodyPivotY;
    UpdateStoryArmour(*this, kStoryArmour);
    StartGuardEffect();
    ClearAirSkillFlag();
}

void Tavren::UpdateAction() {
    RunFrameDuties();
    // Comes before Held(), so the chain timer also runs down on held frames.
    if (RunHitChain()) return;
    if (!Held()) RunAction();
}

const Tavren::ActionTable& Tavren::Actions() {
    // Built on the first call, then shared by all instances.
    static const ActionTable table{
        MovementActions(),   HitReactionActions(),  NormalAttackActions(), RangedAttackActions(),
        SkillSlot0Actions(), SkillSlot1Actions(),   ShotSpellActions(),    FieldSpellActions(),
        BodySpellActions(),  ChainSpellActions(),   SystemCardActions(),   SkillSlot2Actions(),
        SkillSlot3Actions(), StoryPatternActions(), StorySceneActions()};
    return table;
}
