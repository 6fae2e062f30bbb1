#pragma once

#include <cstdint>

#include "battle/manager/battle_manager_base.h"

class CInfoManagerStory;
class IStorySequence;

// Story mode (GameMode 0) and a single story stage (GameMode 7). The player (fighter 1)
// has lives and continues; the opponent (fighter 2, driven by the story script) fights
// through its spell cards, each of them a phase of the fight; every stage is framed by the
// story sequence's scenes: an opening, optional intermissions between spell cards, and a
// closing scene ("Win", "Lose" or "Timeout"). The next opponent is loaded into
// character-manager slot 2 while the closing scene plays. Without a story sequence
// (GameMode 7) one stage is fought and the battle ends.
class CBattleManagerStory : public CBattleManagerBase {
  public:
    static constexpr std::int32_t kStartLives = 3;
    static constexpr std::int32_t kStartContinues = 3;

    void Start(MatchSettings* settings) override;
    void Unload() override;
    std::int32_t Update() override;
    std::int32_t UpdateIntro() override;
    std::int32_t UpdateRoundCall() override;
    std::int32_t UpdateFight() override;
    std::int32_t UpdateRoundOver() override;
    std::int32_t UpdateMatchOver() override;
    std::int32_t UpdateWinQuote() override;
    void OnKnockOut(Character* fighter) override;
    void CheckRoundEnd() override;
    void SetPhase(std::int32_t newPhase) override;
    void Draw() override;
    // No weather forecasts in story: the weather timer stays at 0.
    void PostUpdate() override;
    void UpdateInput() override;

    // Phase 4: the intermission scene between two spell cards; the fight resumes without a
    // round call once the scene has ended and both fighters are up.
    std::int32_t UpdateIntermission();
    // The opponent prepared in slot 2 replaces fighter 2 and the next stage's opening
    // scene starts.
    void NextStage();
    // After the continue menu's continue: the stage starts again from its round call with
    // three lives.
    void Continue();

    // The manager's own fields, in their documented order.
    CInfoManagerStory* storyHud = nullptr;
    std::int8_t stageValue = 0;
    std::uint8_t lifeLost = 0;
    std::int32_t resultScore = 0;
    std::int32_t expiredTimerTally = 0;
    std::int32_t missedCaptureTally = 0;
    std::int32_t continues = kStartContinues;
    std::uint8_t continued = 0;

  private:
    IStorySequence* Story() const;
    // The stage being fought is the story's last (or there is no story sequence). Taken when
    // the stage starts: loading the next opponent moves the sequence on before this stage
    // ends.
    bool IsLastStage() const { return lastStage_; }
    void TakeStagePosition();
    // The player's lives are its round wins.
    std::uint8_t& Lives();
    bool PlayerLost() const;
    void ShowBanner(std::int32_t effect);
    void SlideIn();
    void SlideOut();
    // Characters, push boxes, counters and finish: the frame of the scripted phases.
    void ScriptedFrame();
    // Runs the opening, closing and intermission scenes of a replay at once, without
    // waiting for the playback speed; a finished replay or a cancel ends the battle.
    std::int32_t SkipScriptedPhases();
    // The ending of the closing scene: continue menu, story complete or the next stage
    // once the loader has built its opponent (closingSceneEnded_ stays set until then).
    std::int32_t EndClosingScene();
    void OnOpponentKnockedOut();
    // Knocked out with no life left: the stage is lost (by the story's special end when its
    // stage value says so).
    void PlayerOutOfLives();
    // Who lies knocked out before a frame of the round-over or the intermission.
    struct Down {
        bool player;
        bool opponent;
    };
    Down WhoIsDown() const;
    // A fighter down before the frame and up after it comes back whole: the player after a
    // lost life, the opponent with the full health of its next card (standing at 0 until that
    // card's declaration, one blow would beat the card unfought).
    void HealThoseUp(Down before);
    // A time-out (knock-out state 3) set during the round-over decides the stage at once, as
    // the fight's check would: the fighter it ends may never get up to be ready. True when it
    // did.
    bool DecideTimeOut();
    // The stage, the music and the round call of a single stage without a story sequence.
    void StartSingleStage(const MatchSettings& settings);

    bool lastStage_ = true;
    // The opponent lies knocked out while it holds the stage's end (`holdsStageEnd`).
    bool heldKnockOut_ = false;
    // The intermission's scene has ended; the fight waits for both fighters to be up.
    bool intermissionOver_ = false;
    // The closing scene has ended; the stage waits for what comes after it.
    bool closingSceneEnded_ = false;
};
