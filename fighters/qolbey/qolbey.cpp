/*
 * Keeps the state of the orbiters a fighter releases and gathers its action groups into one table.
 * RunFrameDuties calls UpdateOrbiters, which counts the timers down, settles the mode, then turns
 * the angle by a speed that eases toward the mode's target. Order matters there: the mode must be
 * settled before the speed is chosen from it.
 */
#include "fighters/qolbey/qolbey.h"

#include <algorithm>

#include "engine/core/random.h"
#include "fighters/common/shared_ai2.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_story.h"

namespace {

using namespace qolbey;

// The story opponent's break weights: pattern cards 0-3, 4-7 and 8-11, by the frame's phase
// word. A break's end clears the story program's step, timer and counters.
constexpr float kShadowOffset = -6.0f;
constexpr std::int16_t kBodyPivotY = 106;
constexpr std::int16_t kFirstHitAction = 50;
constexpr std::int16_t kLastHitAction = 149;

constexpr float kOrbitSpeedStep = 0.1f;
constexpr std::int16_t kOrbitPickEvery = 5;
constexpr std::uint32_t kOrbitersThatFire = 4;

// The speed the orbiters turn toward in a mode; any other mode keeps the speed they have.
float OrbitTargetSpeed(std::int16_t mode, float current) {
    if (mode == Qolbey::kOrbitCircling) return 3.0f;
    // The firing modes 2-5 fall in this range, so an orbiter that fires keeps the fast turn of the
    // command.
    if (mode >= Qolbey::kOrbitCommanded && mode <= 7) return 12.0f;
    if (mode == Qolbey::kOrbitSlow) return 0.5f;
    if (mode == Qolbey::kOrbitLaunched) return 12.0f;
    return current;
}

}  // namespace

void Qolbey::ResetForRound() {
    orbitMode = orbitTime = orbitModeTime = 0;
    orbitAngle = orbitSpeed = 0.0f;
    launchedOrbiterX = launchedOrbiterY = 0.0f;
    launchedOrbiterActive = 0;
    shadowOffset = kShadowOffset;
    CharacterEx::ResetForRound();
}

// The orbiters' clock, mode and turn. It runs before the hold test, so the orbiters' time
// also runs out during hit-stop and the opponent's freeze.
void Qolbey::UpdateOrbiters() {
    if (orbitTime <= 0) {
        orbitTime = orbitModeTime = orbitMode = 0;
        orbitAngle = orbitSpeed = 0.0f;
        return;
    }
    // Another spell ends the orbiters, but without a return: the countdown below takes orbitTime
    // to -1, and the first test clears the small turn made here on the next frame.
    if (action >= kFirstSpellAction && action != kSpellOrbiters) {
        orbitTime = orbitModeTime = orbitMode = 0;
        orbitAngle = orbitSpeed = 0.0f;
    }
    // Both clocks stand still during the releasing spell and while an orbiter is launched.
    if (action != kSpellOrbiters && orbitMode != kOrbitLaunched) {
        --orbitTime;
        --orbitModeTime;
    }
    if (hp <= 0 || (target && target->hp <= 0)) orbitTime = orbitModeTime = orbitMode = 0;
    if (orbitMode != kOrbitLaunched) {
        // Being hit cancels a command, not the orbiters: orbitTime runs on and they fall back to
        // circling.
        if (action >= kFirstHitAction && action <= kLastHitAction) orbitModeTime = orbitMode = 0;
        if (orbitModeTime <= 0) orbitModeTime = orbitMode = 0;
    }
    const float wanted = OrbitTargetSpeed(orbitMode, orbitSpeed);
    if (orbitSpeed > wanted) {
        // The clamp stops the speed from swinging around its target. Going from 3 to 12 takes
        // about 90 frames at 0.1 each.
        orbitSpeed = std::max(wanted, orbitSpeed - kOrbitSpeedStep);
    } else if (orbitSpeed < wanted) {
        orbitSpeed = std::min(wanted, orbitSpeed + kOrbitSpeedStep);
    }
    // Only mode 1 passes, so one command picks one orbiter. With 12 frames left, the pick comes
    // when the count reaches 10, and the mode becomes 2-5.
    if (orbitMode == kOrbitCommanded && orbitModeTime > 0 && orbitModeTime % kOrbitPickEvery == 0) {
        orbitMode = static_cast<std::int16_t>(RandomInt(kOrbitersThatFire) + kOrbitFireFirst);
    }
    orbitAngle -= orbitSpeed;
}

void Qolbey::RunFrameDuties() {
    bodyPivotX = 0;
    bodyPivotY = kBodyPivotY;
    UpdateStoryArmour(*this, kStoryArmour);
    UpdateOrbiters();
    StartGuardSpark(*this, kGuardSparkPlacement);
}

void Qolbey::UpdateAI() {
    UpdateSharedAI2(*this);
}

const Qolbey::ActionTable& Qolbey::Actions() {
    using namespace qolbey;
    // Built on the first call, then shared by every instance.
    static const ActionTable table{
        MovementActions(),        NormalAttackActions(), ShotAttackActions(),
        LargeShotAttackActions(), SkillSlot0Actions(),   SkillSlot1Actions(),
        SkillSlot2Actions(),      SkillSlot3Actions(),   SpellBeamActions(),
        SystemCardActions(),      SpellBombActions(),    SpellHopActions(),
        SpellSweepActions(),      SpellFanActions(),     SpellBigStarActions(),
        SpellStreamActions(),     SpellFlightActions(),  SpellRingActions(),
        StorySceneActions(),      StoryStarActions(),    StoryBeamActions(),
        SpellKickBombActions(),   SpellOrbiterActions(), SpellOrbActions(),
        OrbiterCommandActions()};
    return table;
}
