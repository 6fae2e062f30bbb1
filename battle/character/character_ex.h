#pragma once

#include <cstdint>

#include "battle/character/character.h"

// Words of `storyAiVars` that the shared CPU and story programs read and write. The CPU
// programs call them follow-up roll, plan, plan timer, plan roll, idle roll and spirit draw;
// the story programs story words 1 and 2, story timer, story step, story choice and frame
// roll. One index each, whatever a module calls it.
constexpr int kStoryAiFollowUpRoll = 0;
constexpr int kStoryAiState = 1;  // AI state or plan
constexpr int kStoryAiTimer = 2;
constexpr int kStoryAiStep = 3;       // step, or the plan roll
constexpr int kStoryAiIdleRoll = 4;   // idle roll, or the story choice
constexpr int kStoryAiFrameRoll = 5;  // frame roll, or the spirit draw

// A story opponent's break states: its phase (`storyPhase()`, `downCounters[0]`) and what the
// marker 1202 above it shows (`moduleCounter`).
constexpr std::int16_t kStoryPhaseRunning = 1;
constexpr std::int16_t kStoryPhaseBroken = 2;
constexpr std::int16_t kStoryShowsKnockedOut = 0;
constexpr std::int16_t kStoryShowsRunning = 1;
constexpr std::int16_t kStoryShowsBroken = 2;
constexpr std::int16_t kStoryShowsMarkedFrame = 3;

// Words the fighter modules keep as they like.
struct ModuleScratch {
    std::int32_t words[4] = {};
    std::int16_t value = 0;
};

// The fighter with the common moves. Each fighter module derives one class from it and
// provides UpdateAction, EnterAction, ResetForRound (which ends by calling this class's),
// HandleInput, UpdateAI, UpdateStoryAI and OnCharacterEvent.
class CharacterEx : public Character {
  public:
    explicit CharacterEx(const PlayerSettings& settings) : Character(settings) {}
    ~CharacterEx() override;

    // Virtual operations this class gives a body, in table order.
    void UpdateStatus() override;
    void ResetForRound() override;
    // Events the framework does not handle go to OnCharacterEvent.
    bool OnScriptEvent(std::uint32_t kind) override;
    void RecognizeCommands() override;
    // The module's own scenario events; true while the fighter is not yet where the event
    // waits for it. Modules hand kinds they do not know to this one, which answers false
    // ("done") so that no script waits forever.
    virtual bool OnCharacterEvent(std::uint32_t kind);

    // Starting actions from input (each true when it started one).
    // Not attacking, or the current attack made contact other than a clash.
    bool CanCancel() const;
    bool CanStartSkill() const;
    bool TryHighJump(std::int32_t cancelLevel, bool force);
    bool TryJumpCancel();
    bool TryDash(std::int32_t cancelLevel, bool force);
    // As TryDash; a back dash against the wall behind skips to its end part.
    bool TryDashWithWallCheck(std::int32_t cancelLevel, bool force);
    bool TryAirDashForward(std::int32_t cancelLevel, bool force, std::int32_t maxAirMoves,
                           std::int32_t minPart);
    bool TryAirDashBack(std::int32_t cancelLevel, bool force, std::int32_t maxAirMoves,
                        std::int32_t minPart);
    bool TryFlight(std::int32_t cancelLevel, bool force, std::int32_t maxAirMoves);
    bool TryGuardCancel();
    bool TryAirGuardCancel();
    void StartSkillAction(std::int16_t id, std::int32_t cancelLevel);
    void StartSkillActionAt(std::int16_t id, std::int16_t atPart, std::int32_t cancelLevel);
    void StartSpellCardAction(std::int16_t id, std::int32_t cancelLevel);
    // Button 5 pressed this frame turns the hand.
    bool TryRotateHand();
    // The front skill card levels its skill (4 slots of 4 variants, or 5 slots of 3).
    void UseSkillCard();
    void UseSkillCardFiveSlots();
    // The front card when it is a skill card or a system card.
    bool TryUseCommonCard(std::int32_t cancelLevel);
    // What using a card does to the weather in force.
    void ApplyCardWeather();
    // What using a skill card does to the weather in force (before UseSkillCard).
    void ApplySkillCardWeather();
    // With no weather in force, the forecast moves on to the next weather (knock-downs).
    void AdvanceWeatherForecast();

    // The common actions (0-226 and 690-799): the set-up when one starts, and one frame of
    // it. Fighter modules pass every action they do not run themselves to these.
    void EnterCommonAction();
    void UpdateCommonAction();

    // Movement helpers of the common actions and the fighter modules.
    // Keeps a grounded fighter on the floor or starts a fall; true when it started a fall.
    bool FollowFloor();
    // Falling onto the floor this frame.
    bool IsLanding() const;
    void FaceOpponent();
    void SetWalkVelocity(float speed);
    // The aim angle (up negative), held between `min` and `max`.
    void AimAtOpponent(float max, float min);
    // Card gauge scaled by the gain factor, with no cap.
    void GainCardGauge(std::int32_t amount);
    // The opponent and its objects stop for `frames` from the next counter step.
    void FreezeOpponent(std::int16_t frames);
    // A hook for the modules' grounded actions; the framework never interrupts.
    bool InterruptGroundAction(std::int32_t reason);

    // The scratch slots that common code uses by position.
    float& aimAngle() { return actionValues[5]; }
    float& flightAngle() { return actionValues[1]; }
    std::uint8_t& holdFlag() { return actionFlags[0]; }
    std::uint8_t& guardSparkFlag() { return actionFlags[1]; }
    std::uint8_t& limitFlashFlag() { return actionFlags[3]; }
    // The other scratch slots under the names the action programs use.
    std::int16_t& actionCounter() { return actionCounters[0]; }
    std::int16_t& actionTimer() { return actionCounters[1]; }
    std::int16_t& actionStep() { return actionCounters[2]; }
    std::int16_t& actionFrames() { return actionCounters[3]; }
    // The charge level of charged skills (shares the slot with actionFrames).
    std::int16_t& actionStage() { return actionCounters[3]; }
    std::int16_t& actionFlag() { return actionCounters[4]; }
    float& actionParam() { return actionValues[0]; }
    float& actionParam2() { return actionValues[2]; }
    float& actionParam3() { return actionValues[3]; }
    float& actionParam4() { return actionValues[4]; }
    // The words of `storyAiVars` by what the shared CPU and story programs keep in them.
    std::int16_t& aiFollowUpRoll() { return storyAiVars[kStoryAiFollowUpRoll]; }
    std::int16_t& aiState() { return storyAiVars[kStoryAiState]; }
    std::int16_t& aiTimer() { return storyAiVars[kStoryAiTimer]; }
    std::int16_t& aiStep() { return storyAiVars[kStoryAiStep]; }
    std::int16_t& aiIdleRoll() { return storyAiVars[kStoryAiIdleRoll]; }
    std::int16_t& aiFrameRoll() { return storyAiVars[kStoryAiFrameRoll]; }
    // A story opponent's break: its phase, the frames left of a break and the break's length.
    std::int16_t& storyPhase() { return downCounters[0]; }
    std::int16_t& breakCountdown() { return downCounters[1]; }
    std::int16_t& breakLength() { return downCounters[2]; }

    // Fields, in declaration order.
    std::int16_t actionCounters[5] = {};
    float actionValues[6] = {};
    std::uint8_t actionFlags[4] = {};
    std::int16_t cardGainBlockTimer = 0;
    float moduleValue = 0.0f;
    std::uint8_t skillSlotFlags[5] = {};
    float distanceWavePhase = 0.0f;
    std::uint8_t groundBounce = 0;
    std::uint8_t driftEmission = 0;
    std::uint8_t opponentSpellActive = 0;
    std::int32_t driftEmitTimer = 0;
    std::int32_t driftEmitDuration = 0;
    std::int16_t storyAiVars[6] = {};
    std::int16_t moduleCounters[3] = {};
    std::int16_t scriptResume = 0;
    // Set by the story carrier object when it lands; the scenario then sends `scriptResume`.
    std::uint8_t scriptLanded = 0;
    std::int32_t moduleWords[2] = {};
    std::int16_t walkSpeedLevel = 0;
    std::uint8_t cardDashFlag = 0;
    float pushGuardForce = 0.0f;
    std::uint8_t pushGuardUsed = 0;
    float defenseCardLevel = 0.0f;
    float attackCardLevel = 0.0f;
    float spiritBoostTimer = 0.0f;
    std::int16_t timeStopTimer = 0;
    std::int16_t steadyTimer = 0;
    std::int16_t superModeCount = 0;
    std::int16_t superModeTimer = 0;
    float storyWalkSpeed = 0.0f;
    float storyRunSpeed = 0.0f;  // the back walk of the story actions
    float storyJumpVelocityX = 0.0f;
    float storyJumpVelocityY = 0.0f;
    float storyJumpGravity = 0.0f;
    std::uint8_t storyFlag = 0;
    std::int16_t moduleCounter = 0;
    ModuleScratch moduleScratch;
    std::uint8_t keepKnockedOut = 0;
    std::int16_t downCounters[3] = {};
    std::int16_t displayNumber = 0;
    std::int16_t displayAux = 0;
    std::int16_t bodyPivotX = 0;
    std::int16_t bodyPivotY = 0;

  private:
    // The action exists and its level reaches `cancelLevel` (or `force`).
    bool LevelAllows(std::int16_t id, std::int32_t cancelLevel, bool force) const;
    // Starts an action from input: rotation cleared, input history flushed.
    void StartMovement(std::int16_t id);
    // The dash TryDash starts, or -1.
    std::int16_t StartDash(std::int32_t cancelLevel, bool force);
    bool TryAirDash(std::int16_t id, bool commanded, std::int32_t cancelLevel, bool force,
                    std::int32_t maxAirMoves, std::int32_t minPart);
    void LevelSkill(int slot, int variant, int slotCount, int variantCount);
    // A system card that starts `id`: spent, the weather told, optionally effect 71.
    void UseSystemCard(std::int16_t id, bool showEffect);
};

// The battle camera's locks, for scripts and story and spell actions.
void LockCameraX(bool enable, float x);
void LockCameraY(bool enable, float y);
void LockCameraZoom(bool enable, float zoom);
