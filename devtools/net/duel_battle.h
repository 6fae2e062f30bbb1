#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "devtools/battle/sim_battle.h"

class CBattleManagerBase;
struct MatchSettings;

// The battle of one node of a network duel, run as velmora-sim runs it so that a
// spectator's saved replay gives the same hashes there: the players record their inputs,
// a spectator plays back the words it receives.
class DuelBattle {
  public:
    DuelBattle();
    ~DuelBattle();
    DuelBattle(const DuelBattle&) = delete;
    DuelBattle& operator=(const DuelBattle&) = delete;

    // Mounts the archives of the folder and registers the fighters; false with one line.
    bool Open(const std::string& dataDir);
    // Builds the fighters of the settings; false with one line when it cannot.
    bool Start(MatchSettings* settings, bool spectating);
    // Runs one battle frame and prints "frame N hash H" when asked to; false once the
    // battle has ended (an update that ran no frame prints nothing).
    bool Step(bool every);
    // "final frame N hash H", N the last frame run (-1 before any).
    void PrintFinal() const;
    int64_t Frames() const { return frames_; }
    const CBattleManagerBase* Manager() const { return manager_; }

  private:
    SimScenery scenery_;
    std::unique_ptr<SimFrontEnd> frontEnd_;
    std::unique_ptr<SimHost> host_;
    SimSession session_;
    CBattleManagerBase* manager_ = nullptr;
    int64_t frames_ = 0;
    uint64_t hash_ = 0;
};
