#pragma once

#include <cstdint>
#include <functional>

#include "battle/match_settings.h"

// The jobs of the loader thread: one at a time, in the order they were started, while the
// scenes show a logo or a loading screen and poll IsLoaderBusy.
enum LoaderJob : int32_t {
    kLoaderIdle = 0,
    kLoaderSystemData = 1,     // LoadSystemData
    kLoaderBattleObjects = 2,  // CreateBattleManagers
    kLoaderBattle = 3,         // LoadBattleJob
    kLoaderNextOpponent = 4,   // LoadNextStoryOpponentJob
    kLoaderReleaseBattle = 5,  // ReleaseBattleJob
};

// Starts the job on the loader thread at normal priority, or, while another job runs, has
// it wait its turn there; the caller never waits. False when the id names no job or the
// thread cannot be created. The jobs behind the logo and a loading screen (1 and 3) end by
// handing the heaps' free pages back; the others leave them for later
// (platform::LeaveFreedPagesForLater).
bool StartLoaderJob(int32_t job);
// The job now running, 0 when the loader is idle (no job runs or waits).
int32_t IsLoaderBusy();
// Blocks until the running job and those waiting, if any, have ended and the thread is
// joined.
void JoinLoader();

// Reads the next story stage's opponent into player 2's settings and the stage its opening
// scene sets into openingStage (-1 for none); false, leaving both, when there is no story
// sequence. The story layer installs it (app wires it).
using NextStoryStageReader = std::function<bool(PlayerSettings* player2, int32_t* openingStage)>;
void SetNextStoryStageReader(NextStoryStageReader reader);

// The job bodies, run on the loader thread.
void CreateBattleManagers();
void LoadBattleJob();
void LoadNextStoryOpponentJob();
void ReleaseBattleJob();
