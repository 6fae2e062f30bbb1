#pragma once

#include <cstdint>

#include "battle/match_settings.h"

// What the battle manager's update tells the battle scene.
enum BattleExitCode : int32_t {
    kBattleContinue = 0,
    kBattleToSelection = 1,  // or, in replay playback, the title
    kBattleToTitle = 2,
    kBattleToEnding = 3,
};

// The battle phase of the win quote; network and spectator scenes stop consuming input
// there.
constexpr int32_t kBattlePhaseWinQuote = 6;
// The phases in which the fighters move under the players' keys: the fight, and the round's
// end while the fallen fighter lands. In the others the players wait (the intro and its
// dialogue, the round call, a story's intermission, the match's end, the win quote).
constexpr int32_t kBattlePhaseFight = 2;
constexpr int32_t kBattlePhaseRoundOver = 3;

// The character manager's slot into which loader job 4 builds the next opponent of a story
// or arcade route; the route's next match swaps it into player 2's.
constexpr int kNextOpponentSlot = 2;

// The sets of battle objects a game mode needs.
enum class BattleObjectSet {
    kStory,
    kArcade,
    kStoryStage,
    kVersus,
};

// The battle system as the front end drives it: start-up and shutdown, the objects of a
// mode, loading, running, drawing and releasing a match. The battle system installs its
// implementation (SetBattleSession); the front end reaches it only through here.
class IBattleSession {
  public:
    virtual ~IBattleSession() = default;

    // At the end of loader job 1 and at shutdown.
    virtual void InitBattleSystem() = 0;
    virtual void ShutdownBattleSystem() = 0;
    // Loader job 2: release the current managers, HUD and story objects, build the set.
    virtual void DeleteBattleObjects() = 0;
    virtual void CreateBattleObjects(BattleObjectSet set) = 0;
    // Loader job 3: the battle manager loads both fighters, the stage and the music and
    // prepares the match, reseeding the shared generator from the settings.
    virtual void StartMatch(MatchSettings* settings) = 0;
    // Loader job 4: builds player 2's fighter from the settings into the spare slot, on
    // the calling thread.
    virtual void LoadNextOpponent(PlayerSettings* settings) = 0;
    // Loader job 4: builds the next match's stage scenery ahead, on the calling thread, for
    // the stage change that will ask for it (IBattleScenery::PrepareStage); below 0 none.
    virtual void PrepareStage(std::int32_t stage) = 0;
    // The battle scene has been left (on the game thread): the manager's scenario players
    // are cleared here, so the next scene (the ending) may start its own on them at once.
    virtual void LeaveMatch() = 0;
    // Loader job 5: backgrounds cleared (scenery built ahead too), every fighter released. It
    // leaves the scenario players alone: the next scene may already play on them.
    virtual void ReleaseMatch() = 0;

    // The battle scene's frame: one update (a BattleExitCode) and one draw inside the
    // scene's drawing pass.
    virtual int32_t UpdateMatch() = 0;
    virtual void DrawMatch() = 0;
    virtual int32_t GetPhase() const = 0;
    // 0 none; 1 leave to the selection (or, in replay playback, the title); 2 the title.
    // Menus write it; the manager turns it into its next update's result.
    virtual void SetExitRequest(int32_t request) = 0;
};

// Null until the battle system installs itself.
void SetBattleSession(IBattleSession* session);
IBattleSession* GetBattleSession();
