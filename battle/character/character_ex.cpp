/*
 * Puts the fighter state added by this class back to its starting values for a round, and turns
 * the input history into movement and command flags. The reset runs the base class first, then
 * overwrites the fields here, so values a derived class stored in them beforehand are lost.
 */
#include "battle/character/character_ex.h"

#include <algorithm>
#include <iterator>

CharacterEx::~CharacterEx() = default;

void CharacterEx::ResetForRound() {
    Character::ResetForRound();
    std::fill(std::begin(actionCounters), std::end(actionCounters), 0);
    std::fill(std::begin(actionValues), std::end(actionValues), 0.0f);
    std::fill(std::begin(actionFlags), std::end(actionFlags), 0);
    distanceWavePhase = 0.0f;
    moduleValue = 0.0f;
    std::fill(std::begin(moduleWords), std::end(moduleWords), 0);
    std::fill(std::begin(storyAiVars), std::end(storyAiVars), 0);
    std::fill(std::begin(moduleCounters), std::end(moduleCounters), 0);
    // A neutral 1, unlike the zeroed fields around it.
    walkFactor = 1.0f;

    pushGuardForce = 0.0f;
    attackCardLevel = 0.0f;
    defenseCardLevel = 0.0f;
    spiritBoostTimer = 0.0f;
    bodyPivotX = 0;
    bodyPivotY = 0;
    lockTimer = 0;
    weatherSuppressTimer = 0;
    storyWalkSpeed = 0.0f;
    storyRunSpeed = 0.0f;
    storyJumpVelocityX = 0.0f;
    storyJumpVelocityY = 0.0f;
    storyJumpGravity = 0.0f;

    std::fill(std::begin(skillSlotFlags), std::end(skillSlotFlags), 0);
    skillRepeatCount = 0;
    driftEmission = 0;
    groundBounce = 0;
    opponentSpellActive = 0;
    cardGainBlockTimer = 0;
    // Also clears storyPhase(), breakCountdown() and breakLength(), which refer to these three
    // words; phase 0 is neither running nor broken.
    std::fill(std::begin(downCounters), std::end(downCounters), 0);
    noFloor = 0;
    scriptResume = 0;
    scriptLanded = 0;
    weatherRushFlag = 0;
    driftEmitTimer = 0;
    driftEmitDuration = 0;

    // The basic skills (variant 0 of the four slots) start every match held at level 0.
    std::fill(skillLevels.begin(), skillLevels.begin() + 4, 0);

    walkSpeedLevel = 0;
    pushGuardUsed = 0;
    cardDashFlag = 0;
    timeStopTimer = 0;
    steadyTimer = 0;
    superModeCount = 0;
    superModeTimer = 0;
    storyFlag = 0;
    moduleCounter = 0;
    displayNumber = 0;
    displayAux = 0;
    keepKnockedOut = 0;
    moduleScratch = ModuleScratch{};
}

// The leading :: in the body selects the free function, as the plain name would find this member.
// ReadBattleInput calls this after adding the frame's entry, so the newest input is included.
void CharacterEx::RecognizeCommands() {
    ::RecognizeCommands(inputHistory, facing, &movementFlags, &commandFlags);
}
