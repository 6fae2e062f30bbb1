#pragma once

#include "battle/session/battle_session.h"

// The battle system as the front end drives it: start-up and shutdown, the per-mode objects,
// and the current battle manager's start, frame, drawing and release.
class BattleSystemSession : public IBattleSession {
  public:
    void InitBattleSystem() override;
    void ShutdownBattleSystem() override;
    void DeleteBattleObjects() override;
    void CreateBattleObjects(BattleObjectSet set) override;
    void StartMatch(MatchSettings* settings) override;
    void LoadNextOpponent(PlayerSettings* settings) override;
    void PrepareStage(std::int32_t stage) override;
    void LeaveMatch() override;
    void ReleaseMatch() override;
    int32_t UpdateMatch() override;
    void DrawMatch() override;
    int32_t GetPhase() const override;
    void SetExitRequest(int32_t request) override;
};
