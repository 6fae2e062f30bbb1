#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/manager/null_battle_host.h"
#include "battle/null_frontend_services.h"
#include "battle/stage/battle_stage_scenery.h"

// What every headless battle of the tools shares (velmora-sim, the network duel): the front
// end's answers, the battle host's replay questions, the archives, the scenery and the
// teardown. Runs that share these give the same hashes for the same inputs.

// The front end's answers as the stand-in gives them, with the CPU level of the run. The
// fighters' decks: `hand` kept full when given; else with `gameDecks` the game's own decks
// (each player's deck of the match settings, from the card tables), as a story opponent's
// pattern cards and a replay's recorded decks need; else none.
class SimFrontEnd : public NullFrontEndServices {
  public:
    SimFrontEnd(IFrontEndServices& standIn, std::uint32_t cpuLevel,
                const std::vector<std::uint16_t>& hand, bool gameDecks);
    // The test fighter has no folder in the game's tables; its pattern is served from memory.
    // The fighter modules load their own data folders.
    std::string GetCharacterFolderName(std::uint32_t id) override;
    std::unique_ptr<IBattleDeck> CreateBattleDeck() override;
    void GetCardPictureSize(int* width, int* height) override {
        standIn_.GetCardPictureSize(width, height);
    }
    std::uint32_t GetCpuDifficulty() override { return cpuLevel_; }
    PracticeDummyOptions GetPracticeOptions() override { return standIn_.GetPracticeOptions(); }
    void UnlockCharacter(std::uint32_t) override {}
    // The card banners and the story cards' progress counts are the stand-in's (a test's
    // record of them; nothing in the tools).
    std::unique_ptr<ICardBanner> CreateCardBanner() override { return standIn_.CreateCardBanner(); }
    void CountCardFaced(std::uint32_t player, std::uint32_t owner, std::uint16_t card) override {
        standIn_.CountCardFaced(player, owner, card);
    }
    void CountCardCleared(std::uint32_t player, std::uint32_t owner, std::uint16_t card,
                          std::int32_t time) override {
        standIn_.CountCardCleared(player, owner, card, time);
    }

  private:
    IFrontEndServices& standIn_;
    std::uint32_t cpuLevel_;
    std::vector<std::uint16_t> hand_;
    bool gameDecks_;
};

// The game mode a recorded run is stored under: versus a second player.
constexpr std::int32_t kRecordedGameMode = 3;
// The game mode of a single story stage.
constexpr std::int32_t kStoryStageGameMode = 7;

// The battle's questions about replays: the run's replay mode, and whether the played-back
// words are used up. Everything else as the stand-in answers.
class SimHost : public NullBattleHost {
  public:
    SimHost(std::int32_t replayMode, std::int32_t gameMode)
        : replayMode_(replayMode), gameMode_(gameMode) {}
    std::int32_t GetGameMode() override { return gameMode_; }
    std::int32_t GetReplayMode() override { return replayMode_; }
    bool IsPlaybackFinished() override;

  private:
    std::int32_t replayMode_;
    std::int32_t gameMode_;
};

// Mounts the three archives of the folder; false with one line, prefixed by the tool's
// name, when one cannot be mounted.
bool MountSimArchives(const std::string& folder, const char* tool);

// The stage's backgrounds and weather, run in every battle as the game runs them; a picture
// only draws them.
struct SimScenery {
    SimScenery() { SetBattleScenery(&scenery); }
    ~SimScenery() { SetBattleScenery(nullptr); }
    BattleStageScenery scenery;
};

// Everything a run set up, undone in reverse whatever way it ends.
struct SimSession {
    ~SimSession();
};
