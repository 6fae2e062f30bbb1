#pragma once

#include <cstdint>

#include "battle/session/battle_session.h"

// The battle system until the real battle managers exist: a trivial match of two test
// fighters (boxes that walk and strike) on a plain stage, with an intro, the fight, the
// match-over and win-quote phases and a result, so that the front end's battle start,
// loader jobs and battle scene run end to end.
class StandInBattleSession : public IBattleSession {
  public:
    static constexpr int32_t kPhaseIntro = 0;
    static constexpr int32_t kPhaseFight = 2;
    static constexpr int32_t kPhaseMatchOver = 5;
    static constexpr int32_t kPhaseWinQuote = kBattlePhaseWinQuote;
    static constexpr int32_t kPhaseEnd = 7;

    static constexpr int kIntroFrames = 60;
    static constexpr int kFightFrameLimit = 1800;
    static constexpr int kMatchOverFrames = 60;
    static constexpr int kWinQuoteFrames = 90;
    static constexpr int kMaxHealth = 1000;
    static constexpr int kStrikeDamage = 125;

    struct TestFighter {
        float x = 0.0f;
        int32_t health = kMaxHealth;
        int32_t attackTimer = 0;  // frames left of the strike, 0 when idle
        int32_t hitTimer = 0;     // frames left of the hit flash
        int8_t facing = 1;
        InputBinding* binding = nullptr;
    };

    void InitBattleSystem() override { initialised_ = true; }
    void ShutdownBattleSystem() override { initialised_ = false; }
    void DeleteBattleObjects() override { objectsReady_ = false; }
    void CreateBattleObjects(BattleObjectSet /*set*/) override { objectsReady_ = true; }
    void StartMatch(MatchSettings* settings) override;
    void LoadNextOpponent(PlayerSettings* settings) override;
    void ReleaseMatch() override { loaded_ = false; }

    int32_t UpdateMatch() override;
    void DrawMatch() override;
    int32_t GetPhase() const override { return phase_; }
    void SetExitRequest(int32_t request) override { exitRequest_ = request; }

    bool IsInitialised() const { return initialised_; }
    bool HasBattleObjects() const { return objectsReady_; }
    bool IsLoaded() const { return loaded_; }
    const TestFighter& GetFighter(int side) const { return fighters_[side]; }
    // 0 or 1, or -1 for a draw; valid from the match-over phase on.
    int GetWinner() const { return winner_; }

  private:
    void UpdateFighter(int side);
    void EndFight();

    bool initialised_ = false;
    bool objectsReady_ = false;
    bool loaded_ = false;
    int32_t phase_ = kPhaseIntro;
    int32_t phaseFrames_ = 0;
    int32_t exitRequest_ = 0;
    int winner_ = -1;
    TestFighter fighters_[2];
};
