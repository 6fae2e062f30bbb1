#include "fighters/orvane/orvane.h"

#include "fighters/common/shared_ai1.h"
#include "fighters/orvane/orvane_ids.h"
#include "fighters/orvane/orvane_story.h"

namespace {

using namespace orvane;

// The two guard effects turn opposite ways.
constexpr float kGuardEffectSpin = 10.0f;

}  // namespace

void Orvane::ResetForRound() {
    CharacterEx::ResetForRound();
    shadowOffset = -6.0f;
    hitEffectActive = 0;
    storedShotCount = 0;
    for (int i = 0; i < kGapEnds; ++i) gapPointX[i] = gapPointY[i] = 0.0f;
    gapPointCount = 0;
    storyTimerA = storyTimerB = storyTimerC = storyTimerD = storyCountE = 0;
    warpMarkCount = 0;
    for (int i = 0; i < kMaxWarpMarks; ++i) warpMarkX[i] = warpMarkY[i] = 0.0f;
    storyCountF = 0;
}

// Runs before the hold test: in hit-stop and while frozen too.
void Orvane::RunFrameDuties() {
    bodyPivotX = 0;
    bodyPivotY = kBodyPivotY;
    // A knock-out of either fighter discards the warp marks.
    if (hp <= 0 || (target && target->hp <= 0)) warpMarkCount = 0;
    // A hit brings back the walls and the floor that the underground travel switched off.
    if (IsInHitStun()) {
        stageBound = 1;
        snapToFloor = 1;
    }
    StartGuardEffect();
}

// One pair of guard effects while a guard lasts; the effects free the flag when it ends.
void Orvane::StartGuardEffect() {
    if (!IsGuardAction(action) || guardSparkFlag()) return;
    guardSparkFlag() = 1;
    const GuardSparkPlacement::Offset at = GuardSparkOffset(orvane::kGuardEffectPlacement, action);
    for (const float spin : {kGuardEffectSpin, -kGuardEffectSpin}) {
        fighter_kit::Spawn(*this, kObjectGuardEffect, x + at.ahead * facing, y + at.up, kLayerFront,
                           {spin});
    }
}

void Orvane::UpdateAI() {
    UpdateSharedAI1(*this);
}

const Orvane::ActionTable& Orvane::Actions() {
    using namespace orvane;
    static const ActionTable table{
        MovementActions(),     RollAndBackDashActions(), HitReactionActions(),
        NormalAttackActions(), NormalBulletActions(),    NormalShotActions(),
        SkillSlot0Actions(),   SkillSlot1Actions(),      SkillSlot2Actions(),
        SkillSlot3Actions(),   SpellActions(),           RainSpellActions(),
        StoryActions(),        StoryRingActions(),       StoryEntranceActions(),
        StoryDropActions()};
    return table;
}
