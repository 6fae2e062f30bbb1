/*
 * Runs the fighter's own upkeep around the shared base and gathers its action groups into one
 * table. ResetForRound clears the timers and locks that RunFrameDuties works with each frame.
 * There both mode timers count down and apply their effects, the air-skill lock is lifted on the
 * floor, and the charge punch's armour is weighed against the damage taken so far.
 */
#include "fighters/luddra/luddra.h"

#include "battle/fighter_kit/skill_frame.h"
#include "fighters/common/shared_ai1.h"
#include "fighters/luddra/luddra_hold_steps.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_story.h"

namespace {

using namespace luddra;

constexpr float kShadowBelowFeet = -6.0f;
constexpr std::int16_t kBodyPivotY = 80;
constexpr std::int32_t kDrainedSpirit = 2;
constexpr std::int16_t kDrainDelay = 30;
constexpr float kHalfDamage = 0.5f;
constexpr std::uint32_t kAirborneFrameFlag = 0x4;

bool EitherKnockedOut(const Luddra& t) {
    return t.hp <= 0 || (t.target && t.target->hp <= 0);
}

// A timer of a spell's mode: counts down, stops at a knock-out; true when it ran this frame
// (its effect applies on the frame it reaches 0 too).
bool RunModeTimer(const Luddra& t, std::int16_t& timer) {
    if (timer <= 0) return false;
    --timer;
    // A knock-out on either side ends the mode, but this call still returns true, so the effect
    // applies one last time.
    if (EitherKnockedOut(t)) timer = 0;
    return true;
}

// The damage the charge punch 501 takes without reeling, by the level of its skill.
float ChargePunchArmour(int level) {
    // Zero turns the armour off: the caller asks for damageTaken below this value, which a total
    // of 0 already fails.
    if (level <= 0) return 0.0f;
    if (level <= 2) return 250.0f;
    if (level == 3) return 500.0f;
    return 750.0f;
}

// Through its wind-up and charge, and up to frame 4 of its punch.
bool InChargePunchArmour(const Luddra& t) {
    return t.action == kChargePunchC && (t.part <= 1 || (t.part == 2 && t.frame <= 4));
}

}  // namespace

void Luddra::ResetForRound() {
    shadowOffset = kShadowBelowFeet;
    CharacterEx::ResetForRound();
    spiritDrainTimer = 0;
    halfDamageTimer = 0;
    airSkillLock = 0;
    cameraLockAction = 0;
}

void Luddra::RunFrameDuties() {
    bodyPivotX = 0;
    bodyPivotY = kBodyPivotY;
    ReleaseCameraOnLeaving(*this);
    // The timer is tested first so that it runs down even while there is no target to drain.
    if (RunModeTimer(*this, spiritDrainTimer) && target) {
        target->ConsumeSpirit(kDrainedSpirit, kDrainDelay);
    }
    // Multiplied, not assigned, so a factor already in place still counts: 1.0 becomes 0.5 and 0.8
    // becomes 0.4.
    if (RunModeTimer(*this, halfDamageTimer)) defenseFactor *= kHalfDamage;
    // Height alone does not lift the lock: a frame carrying the airborne flag keeps it even at
    // floor level.
    if (airSkillLock && GetFloorHeight() >= y && !TestFrameFlags(kAirborneFrameFlag)) {
        airSkillLock = 0;
    }
    // At skill level 3 a total of 499 still holds and 500 does not. Only the stagger is cancelled
    // here; the damage stays.
    if (InChargePunchArmour(*this) &&
        static_cast<float>(damageTaken) <
            ChargePunchArmour(fighter_kit::SkillLevel(*this, kChargePunchSkill))) {
        staggerFactor = 0.0f;
    }
}

void Luddra::UpdateAI() {
    UpdateSharedAI1(*this);
}

const Luddra::ActionTable& Luddra::Actions() {
    using namespace luddra;
    // Built on the first call and shared by all later ones, so the returned reference stays valid.
    static const ActionTable table{
        MovementActions(),      BackRunStopActions(),    GroundStrikeActions(),
        AirStrikeActions(),     ShellAttackActions(),    ThrowAttackActions(),
        SkillSlot0Actions(),    SkillSlot1Actions(),     SkillSlot2Actions(),
        SkillSlot3Actions(),    BoulderActions(),        StompActions(),
        GroundBurstActions(),   HandShotActions(),       MistActions(),
        HeldVortexActions(),    PiledriverActions(),     UnstartedSkillActions(),
        SystemCardActions(),    MassSpellActions(),      FarGrabActions(),
        GroundSpellActions(),   AirSpinActions(),        GiantModeActions(),
        TripleSlamActions(),    DanceActions(),          UnstartedSpellActions(),
        StoryEntranceActions(), StoryVortexActions(),    StoryRockWaveActions(),
        StoryGiantActions(),    StoryMistChaseActions(), StoryDashActions(),
        StoryRockRainActions()};
    return table;
}
