#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "battle/session/battle_session.h"

// Stands between the game's scenes and its battle session and writes "frame N hash H" to a
// file after every battle frame the battle ran before its win quote (N the frame from 0, H
// the battle state hash): the frames that the two players of a network match, a spectator
// and a replay all run on the same inputs. Whichever scene runs the battle (local, host,
// joining player, spectator), every update of the battle that ran a frame is written,
// however many updates one tick runs.
class BattleHashFile : public IBattleSession {
  public:
    BattleHashFile() = default;
    ~BattleHashFile() override;
    BattleHashFile(const BattleHashFile&) = delete;
    BattleHashFile& operator=(const BattleHashFile&) = delete;

    // False with a one-line reason when the file cannot be written.
    bool Open(const std::string& path, std::string* error);
    // Closes the file once the game has ended; false with a one-line reason when a line
    // did not reach it (a full disk, the file-size limit).
    bool Close(std::string* error);
    // Wraps the session the game installed; once the game has started, on its thread. The
    // game's shutdown uninstalls it with its own.
    void Install();

    void InitBattleSystem() override { inner_->InitBattleSystem(); }
    void ShutdownBattleSystem() override { inner_->ShutdownBattleSystem(); }
    void DeleteBattleObjects() override { inner_->DeleteBattleObjects(); }
    void CreateBattleObjects(BattleObjectSet set) override { inner_->CreateBattleObjects(set); }
    void StartMatch(MatchSettings* settings) override { inner_->StartMatch(settings); }
    void LoadNextOpponent(PlayerSettings* settings) override { inner_->LoadNextOpponent(settings); }
    void PrepareStage(std::int32_t stage) override { inner_->PrepareStage(stage); }
    void LeaveMatch() override { inner_->LeaveMatch(); }
    void ReleaseMatch() override { inner_->ReleaseMatch(); }
    int32_t UpdateMatch() override;
    void DrawMatch() override { inner_->DrawMatch(); }
    int32_t GetPhase() const override { return inner_->GetPhase(); }
    void SetExitRequest(int32_t request) override { inner_->SetExitRequest(request); }

  private:
    IBattleSession* inner_ = nullptr;
    std::FILE* file_ = nullptr;
    std::string path_;
};
