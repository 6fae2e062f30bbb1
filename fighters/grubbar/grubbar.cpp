/*
 * Sets up Grubbar's state for a round and for each frame, runs its stub CPU program and gathers
 * the action groups into one table. The frame duties write the body pivot afresh before the armour
 * and guard spark steps, while the stub leaves its result in the held counts, the stick and the AI
 * fields.
 */
#include "fighters/grubbar/grubbar.h"

#include <algorithm>

#include "engine/core/random.h"
#include "fighters/grubbar/grubbar_story.h"

namespace {

using namespace grubbar;

constexpr float kShadowBelowFeet = -6.0f;
// In a hit state the stub presses A one frame in about nine, so that the boss recovers in
// the air now and then.
constexpr std::uint32_t kRecoveryChance = 10;
constexpr std::uint32_t kAiRollRange = 1000;
constexpr std::int16_t kFirstMove = 200;

}  // namespace

// The shadow is placed here and again by every round reset.
Grubbar::Grubbar(const PlayerSettings& settings) : FighterModule(settings) {
    shadowOffset = kShadowBelowFeet;
}

void Grubbar::ResetForRound() {
    shadowOffset = kShadowBelowFeet;
    std::fill(std::begin(reserve), std::end(reserve), 0);
    CharacterEx::ResetForRound();
}

void Grubbar::RunFrameDuties() {
    bodyPivotX = 0;
    bodyPivotY = kBodyPivotY;
    UpdateStoryArmour(*this, kStoryArmour);
    if (IsInHitStun()) ReleaseMaskSprite();
    StartGuardSpark(*this, kGuardSparkPlacement);
}

void Grubbar::UpdateAI() {
    --aiTimer();
    movementFlags = 0;
    commandFlags = 0;
    // Clearing the counts before the hit stun case keeps a press of A to one frame, since the next
    // call wipes it.
    std::fill(std::begin(heldCounts), std::end(heldCounts), 0);
    if (IsInHitStun()) {
        aiState() = 0;
        aiStep() = 0;
        aiIdleRoll() = 0;
        aiFollowUpRoll() = 0;
        aiTimer() = 0;
        // The comparison includes the bound, so remainders 0 to 10 pass: eleven values out of a
        // hundred.
        if (RandomU32() % 100 <= kRecoveryChance) {
            heldCounts[kButtonA] = 1;
            stickX = fighter_kit::RollSigned(3) - 1;
        }
    }
    // Below action 200 only the state and idle roll restart; the step, follow-up roll and timer
    // keep their values.
    if (action < kFirstMove) {
        aiState() = 0;
        aiIdleRoll() = 0;
    }
    aiFrameRoll() = static_cast<std::int16_t>(RandomInt(kAiRollRange));
}

const Grubbar::ActionTable& Grubbar::Actions() {
    using namespace grubbar;
    // Built once, on the first call, and shared by every Grubbar afterwards, so callers may keep
    // the reference.
    static const ActionTable table{
        MovementActions(),     HitReactionActions(), NormalAttackActions(), VolleyActions(),
        OrbShotActions(),      ShotSkillActions(),   BeamSkillActions(),    RushSkillActions(),
        SpellActions(),        CurseSpellActions(),  WaveSpellActions(),    SystemCardActions(),
        HomingFlightActions(), StoryIntroActions(),  StoryLeapActions(),    StoryFinalActions(),
        StoryChargeActions(),  StoryBurrowActions(), StoryBarrageActions()};
    return table;
}
