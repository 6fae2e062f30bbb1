#include "devtools/net/duel_battle.h"

#include <cfenv>
#include <cstdio>

#include "battle/battle_globals.h"
#include "battle/manager/battle_manager_base.h"
#include "battle/manager/battle_state_hash.h"
#include "battle/manager/battle_system.h"
#include "battle/manager/character_factory.h"
#include "battle/match_settings.h"
#include "battle/replay/replay_recorder.h"
#include "devtools/battle/dummy_fighter.h"
#include "devtools/battle/hash_line.h"
#include "fighters/fighter_modules.h"

namespace {

// A spectator's words arrive while it plays: its queue running dry ends nothing.
class SpectatorHost : public SimHost {
  public:
    SpectatorHost() : SimHost(kReplayModePlayback, kRecordedGameMode) {}
    bool IsPlaybackFinished() override { return false; }
};

}  // namespace

DuelBattle::DuelBattle() = default;

DuelBattle::~DuelBattle() = default;

bool DuelBattle::Open(const std::string& dataDir) {
    // The game thread's rounding: part of what makes two runs agree.
    std::fesetround(FE_UPWARD);
    if (!MountSimArchives(dataDir, "velmora-net")) return false;
    RegisterCharacterFactory(kTestFighterId, &DummyFighter::Create);
    ServeDummyFighterPattern();
    RegisterFighterModules();
    return true;
}

bool DuelBattle::Start(MatchSettings* settings, bool spectating) {
    for (const PlayerSettings& player : settings->players) {
        if (!HasCharacterFactory(player.character)) {
            std::fprintf(stderr, "velmora-net: character %u has no fighter module\n",
                         player.character);
            return false;
        }
    }
    frontEnd_ = std::make_unique<SimFrontEnd>(GetFrontEndServices(), settings->difficulty,
                                              std::vector<std::uint16_t>{}, false);
    SetFrontEndServices(frontEnd_.get());
    if (spectating) {
        host_ = std::make_unique<SpectatorHost>();
    } else {
        host_ = std::make_unique<SimHost>(kReplayModeRecording, kRecordedGameMode);
    }
    SetBattleHost(host_.get());
    BattleSystemInit();
    CreateVersusBattleObjects();
    manager_ = GetBattleManager();
    manager_->Start(settings);
    if (!manager_->fighter1 || !manager_->fighter2) {
        std::fprintf(stderr, "velmora-net: the fighters could not be built\n");
        return false;
    }
    hash_ = HashBattleState(GetBattleGlobals(), manager_);
    return true;
}

bool DuelBattle::Step(bool every) {
    const std::uint32_t framesBefore = GetBattleGlobals().BattleFrameCounter;
    const std::int32_t exit = manager_->Update();
    // An update that ran no frame is none of the match's: a spectator leaves on the tick the
    // players' battle moves on to the win quote, before that tick's frame; its final line
    // stays the last frame's.
    if (GetBattleGlobals().BattleFrameCounter == framesBefore) return false;
    hash_ = HashBattleState(GetBattleGlobals(), manager_);
    if (every) {
        WriteHashLine(stdout, "", frames_, hash_);
    }
    ++frames_;
    return exit == kBattleContinue;
}

void DuelBattle::PrintFinal() const {
    WriteHashLine(stdout, "final ", frames_ - 1, hash_);
    std::fflush(stdout);
}
