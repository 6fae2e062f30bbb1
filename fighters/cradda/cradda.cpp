/*
 * Keeps Cradda's round state, applies her hex and trap each frame, and gathers her action groups
 * into one table. RunFrameDuties drives the effects: StepHex works while `hexTimer` runs, and
 * StepTrap watches the opponent's state and starts its own timer. Both change combat factors that
 * hold for the current frame only, so they must run again every frame. ResetForRound clears the
 * timers and conditions they share.
 */
#include "fighters/cradda/cradda.h"

#include "battle/battle_globals.h"
#include "battle/pattern/character_frame_data.h"
#include "engine/core/random.h"
#include "fighters/common/shared_ai2.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_story.h"

namespace {

using namespace cradda;

constexpr float kShadowBelowFeet = -6.0f;
// Skill cards 103, 107 and 111 (the hex and the trap) by their level index.
constexpr int kCurseShotIndex = 3;
constexpr int kHexSpringIndex = 7;
constexpr int kTrapIndex = 11;
// The hex and trap marks show every tenth battle frame.
constexpr std::uint32_t kMarkInterval = 10;
constexpr std::int32_t kTrapConditions = 4;
constexpr float kTrapMarkRadius = 100.0f;
constexpr float kTrapMarkPart = 5.0f;
constexpr float kTrapSealPart = 4.0f;

// A mark of the hex or trap near the opponent: facing, height and x drawn in that order.
void MarkNearOpponent(Cradda& t, std::int16_t id, float above, float part) {
    const Character& opponent = *t.target;
    const std::int8_t facing = RandomInt(100) > 50 ? -1 : 1;
    const float y = opponent.y + above + static_cast<float>(RandomInt(100));
    const float x = opponent.x + 75.0f - static_cast<float>(RandomInt(150));
    const float params[] = {0.0f, 0.0f, part};
    t.CreateObject(id, x, y, facing, kLayerFront, params, 3);
}

// The cases must cover 1 to `kTrapConditions`, the range RerollTrap draws from; a number without a
// case would never arm the trap. Condition 0 does not hold.
bool TrapConditionHolds(const Cradda& t) {
    const std::int16_t action = t.target->action;
    switch (t.trapCondition) {
        case 1:
            return action >= 143 && action <= 145;
        case 2:
            return t.target->IsGuarding();
        case 3:
            return action >= 300;
        case 4:
            return action >= 200 && action <= 226;
        default:
            return false;
    }
}

}  // namespace

// The shadow is placed here and again by every round reset.
Cradda::Cradda(const PlayerSettings& settings) : FighterModule(settings) {
    shadowOffset = kShadowBelowFeet;
}

void Cradda::ResetForRound() {
    shadowOffset = kShadowBelowFeet;
    CharacterEx::ResetForRound();
    chargeFlag = 0;
    hexKind = 0;
    trapCondition = 0;
    trapMarksPlaced = 0;
    hexTimer = 0;
    trapTimer = 0;
    const float params[] = {0.0f, 0.0f, 4.0f};
    // Made after the common reset, so the pond takes the position and facing which that reset
    // leaves.
    CreateObject(kObjectPond, x, y, facing, kLayerBack, params, 3);
}

std::int16_t Cradda::Stance() const {
    // Without a frame the stance counts as standing, so callers need no null test.
    return characterFrame ? characterFrame->frameParams[0] : kStanceStanding;
}

void Cradda::RunFrameDuties() {
    bodyPivotX = 0;
    bodyPivotY = kBodyPivotY;
    RunStoryBlock(*this);
    StartGuardSpark(*this, kGuardSparkPlacement);
    // The hex and trap steps read the target without testing it, so they must stay below this
    // line; the story block and guard spark run without one.
    if (!target) return;
    StepHex();
    StepTrap();
}

// The hex works on this frame's factors, which the status step set back to 1.
void Cradda::StepHex() {
    if (hexTimer <= 0) {
        hexKind = 0;
        return;
    }
    int level = effectiveSkillLevels[kCurseShotIndex];
    // A learned hex spring sets the level even when the curse shot's level is higher.
    if (effectiveSkillLevels[kHexSpringIndex] != 0) level = effectiveSkillLevels[kHexSpringIndex];
    // At level 2 the opponent's factor is multiplied by 1.2, and kind 3 below sets a drain factor
    // of 0.3. Multiplying keeps what other effects have already put into the factor this frame.
    if (hexKind == 1) target->defenseFactor *= 1.1f + 0.05f * static_cast<float>(level);
    if (hexKind == 2) noGuardDrain = 1;
    if (hexKind == 3) drainFactor = 0.1f + 0.1f * static_cast<float>(level);
    if (hexKind >= 1 && hexKind <= 3 &&
        GetBattleGlobals().BattleFrameCounter % kMarkInterval == 0) {
        MarkNearOpponent(*this, kObjectCurseOrb, 75.0f, 3.0f + static_cast<float>(hexKind));
    }
    // Counted down after the effect, so a timer of N gives N frames. The kind is cleared with it,
    // so no hex is left without a timer.
    if (--hexTimer <= 0) {
        hexTimer = 0;
        hexKind = 0;
    }
}

void Cradda::StepTrap() {
    const int level = effectiveSkillLevels[kTrapIndex];
    if (level == 0) {
        trapCondition = 0;
        trapTimer = 0;
        return;
    }
    // A new round clears the condition while the card stays learned: drawn again here, or the
    // marks would end as they begin and be made anew every frame.
    if (trapCondition == 0) RerollTrap(*this);
    // The flag keeps the three marks from being made again each frame; ResetForRound clears it, so
    // a new round places them anew.
    if (!trapMarksPlaced) {
        for (const float angle : {0.0f, 120.0f, 240.0f}) {
            const float params[] = {angle, kTrapMarkRadius, kTrapMarkPart};
            CreateObject(kObjectTrapSeal, target->x, target->y + 100.0f, facing, kLayerFront,
                         params, 3);
        }
        trapMarksPlaced = 1;
    }
    // Set again on every frame the condition holds, so the bonus outlasts the condition: level 1
    // gives 60 frames counted from the last such frame, level 4 gives 120.
    if (TrapConditionHolds(*this)) trapTimer = (level + 2) * 20;
    if (trapTimer <= 0) return;
    --trapTimer;
    // The arming frame already gets the bonus, and so does the frame that brings the timer to 0.
    // Level 1 multiplies attack by 1.2.
    attackFactor *= 1.1f + 0.1f * static_cast<float>(level);
    if (GetBattleGlobals().BattleFrameCounter % kMarkInterval == 0) {
        MarkNearOpponent(*this, kObjectTrapSeal, 50.0f, kTrapSealPart);
    }
}

void Cradda::UpdateAI() {
    UpdateSharedAI2(*this);
}

namespace cradda {

void RerollTrap(Cradda& t) {
    if (t.effectiveSkillLevels[kTrapIndex] == 0) return;
    // The +1 keeps the result off 0, which StepTrap takes as no condition and would draw again. A
    // running `trapTimer` is left alone.
    t.trapCondition = static_cast<std::int32_t>(RandomInt(kTrapConditions)) + 1;
}

}  // namespace cradda

const Cradda::ActionTable& Cradda::Actions() {
    using namespace cradda;
    // Built on the first call and kept for the whole run, so every caller gets the same table. A
    // new group of actions has to be listed here to be part of it.
    static const ActionTable table{
        MovementActions(),       StepActions(),           HopActions(),
        HitReactionActions(),    KnockOutActions(),       NormalAttackActions(),
        AirAttackActions(),      NormalBulletActions(),   NormalShotActions(),
        NormalSprayActions(),    NormalPoundActions(),    NormalWaterActions(),
        NormalThrowActions(),    SkillSlot0Actions(),     SkillSlot0CardActions(),
        SkillSlot1Actions(),     SkillSlot1CardActions(), SkillSlot2Actions(),
        SkillSlot2CardActions(), SkillSlot3Actions(),     SkillSlot3CardActions(),
        SpellActions(),          StreamSpellActions(),    PillarSpellActions(),
        SummonSpellActions(),    AirSpellActions(),       PitSpellActions(),
        SystemCardActions(),     StoryPillarActions(),    StoryFlightActions(),
        StoryHoverActions(),     StoryQuakeActions(),     StoryFinalActions(),
        StorySceneActions()};
    return table;
}
