#pragma once

#include <cstdint>

class CInputManager;
struct PlayerSettings;

// The story stage sequencer as the story battle manager drives it: the story table of the
// player's character, one stage after another, each framed by its scenes (opening, optional
// intermissions, the closing scene), with its list of stage values and the story result
// screen. The script layer implements it (the per-mode set-up builds it through the
// factories); tests use doubles.
class IStorySequence {
  public:
    virtual ~IStorySequence() = default;

    // Reads the story table of the character.
    virtual void Start(std::uint32_t characterId, CInputManager* input,
                       std::uint32_t difficulty) = 0;
    // Fills the next stage's opponent and moves the stage index to it; false when no stage
    // is left.
    virtual bool ReadNextStage(PlayerSettings* opponent) = 0;
    // Starts the current stage's opening scene, which sets the stage and the music; the
    // stage value list is copied for a continue.
    virtual void StartNextStageScript() = 0;
    // The stage the opening scene that StartNextStageScript starts next will set, -1 for
    // none. It reads the script file alone, so a loader job may ask while a scene plays.
    virtual std::int32_t NextOpeningStage() const = 0;
    // One frame of the scene: 0 when the scene stops, below 0 at its end.
    virtual std::int8_t Update() = 0;
    // False when the label does not exist, else the scene moves to it.
    virtual bool GotoLabel(const char* name) = 0;
    // The next value of the current stage's list.
    virtual std::int8_t PopStageValue() = 0;
    // The index of the stage being fought (0 for the first) and the number of stages.
    virtual std::uint8_t GetStageIndex() const = 0;
    virtual std::uint8_t GetStageCount() const = 0;
    // At a continue: the stage value list as it was when the stage started.
    virtual void RestoreStageValues() = 0;
    // The scenario player's slots and text state reset (a continue), or its characters and
    // effects removed (the battle is released).
    virtual void ResetScenario() = 0;
    virtual void ClearScenario() = 0;
    virtual void Draw() = 0;
    // The stage's result on the story result screen.
    virtual void AddResultScores(std::int32_t score, std::int32_t expiredTimers,
                                 std::int32_t missedCaptures) = 0;

    // The ending after a cleared story: marks the story cleared for the player's character
    // and difficulty and starts the character's ending scenario, which Update then plays.
    virtual void StartEnding() = 0;
    // Set by the ending scenario to ask for the staff roll.
    std::uint8_t staffRollRequested = 0;
    // Set while the ending scenario waits for the staff roll's next cue; the ending scene
    // clears it on the cue.
    std::uint8_t waitingForCue = 0;
};

// Another stage follows the one whose opponent was read last.
inline bool HasStagesLeft(const IStorySequence& story) {
    return story.GetStageIndex() + 1 < story.GetStageCount();
}
