#include "frontend/system/loader_jobs.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

#include "battle/session/battle_session.h"
#include "engine/core/thread.h"
#include "frontend/system/game_system.h"
#include "frontend/system/system_startup.h"
#include "platform/heap_policy.h"

namespace {

// The running job and the jobs waiting their turn are written and read under this lock.
// Jobs run one at a time in the order they were asked for, on one loader thread; a caller
// never waits for another's job (the title starts job 2 while a battle's release, job 5,
// may still run, and a frame must not wait for it).
std::mutex jobLock;
std::condition_variable jobEnded;
int32_t runningJob = kLoaderIdle;
std::deque<int32_t> waitingJobs;
CThread loaderThread;
NextStoryStageReader storyStageReader;

void RunJob(int32_t job) {
    switch (job) {
        case kLoaderSystemData:
            LoadSystemData();
            break;
        case kLoaderBattleObjects:
            CreateBattleManagers();
            break;
        case kLoaderBattle:
            LoadBattleJob();
            break;
        case kLoaderNextOpponent:
            LoadNextStoryOpponentJob();
            break;
        case kLoaderReleaseBattle:
            ReleaseBattleJob();
            break;
        default:
            break;
    }
}

// The logo waits for the system data and a loading screen for a battle's load: their trim
// of the heaps holds up no frame the player sees move. The other jobs run while the game
// plays, and a frame allocating from a heap the trim walks would wait for it.
bool ALoadingScreenWaitsFor(int32_t job) {
    return job == kLoaderSystemData || job == kLoaderBattle;
}

// Marks the job ended; the next waiting job, if any, becomes the running one. False when
// none waits: the loader is idle and its thread returns.
bool TakeNextJob(int32_t* job) {
    bool taken = false;
    {
        std::lock_guard<std::mutex> lock(jobLock);
        if (!waitingJobs.empty()) {
            *job = runningJob = waitingJobs.front();
            waitingJobs.pop_front();
            taken = true;
        } else {
            runningJob = kLoaderIdle;
        }
    }
    if (!taken) jobEnded.notify_all();
    return taken;
}

uint32_t LoaderThreadMain(int32_t job) {
    do {
        try {
            platform::ReturnLargeBlocksWhenFreed();
            RunJob(job);
            if (ALoadingScreenWaitsFor(job)) {
                platform::ReturnFreedPages();
            } else {
                platform::LeaveFreedPagesForLater();
            }
            platform::ResumeFrameBlocks();
        } catch (...) {
            // The fatal error has been shown and the game ends: nobody may wait on the jobs.
            {
                std::lock_guard<std::mutex> lock(jobLock);
                waitingJobs.clear();
                runningJob = kLoaderIdle;
            }
            jobEnded.notify_all();
            throw;
        }
    } while (TakeNextJob(&job));
    return 0;
}

BattleObjectSet ObjectSetFor(int32_t mode) {
    switch (mode) {
        case kGameModeStory:
            return BattleObjectSet::kStory;
        case kGameModeArcade:
            return BattleObjectSet::kArcade;
        case kGameModeStoryStage:
            return BattleObjectSet::kStoryStage;
        default:
            return BattleObjectSet::kVersus;
    }
}

}  // namespace

bool StartLoaderJob(int32_t job) {
    if (job < kLoaderSystemData || job > kLoaderReleaseBattle) return false;
    std::unique_lock<std::mutex> lock(jobLock);
    if (runningJob != kLoaderIdle) {
        waitingJobs.push_back(job);
        return true;
    }
    runningJob = job;
    // Start joins the previous thread, which has nothing left to do but return. Every job,
    // the release too, runs at the game thread's priority: a release at idle priority held
    // the allocator's locks (its trim) for seconds on a busy machine while the game thread
    // waited for them to allocate.
    if (!loaderThread.Start([job] { return LoaderThreadMain(job); })) {
        runningJob = kLoaderIdle;
        lock.unlock();
        jobEnded.notify_all();
        return false;
    }
    loaderThread.SetPriority(ThreadPriority::kNormal);
    return true;
}

int32_t IsLoaderBusy() {
    std::lock_guard<std::mutex> lock(jobLock);
    return runningJob;
}

void JoinLoader() {
    std::unique_lock<std::mutex> lock(jobLock);
    jobEnded.wait(lock, [] { return runningJob == kLoaderIdle; });
    loaderThread.Join();
}

void SetNextStoryStageReader(NextStoryStageReader reader) {
    storyStageReader = std::move(reader);
}

void CreateBattleManagers() {
    IBattleSession* session = GetBattleSession();
    if (!session) return;
    session->DeleteBattleObjects();
    session->CreateBattleObjects(ObjectSetFor(GetGameMode()));
}

void LoadBattleJob() {
    if (IBattleSession* session = GetBattleSession()) session->StartMatch(GetMatchSettings());
}

void LoadNextStoryOpponentJob() {
    MatchSettings* settings = GetMatchSettings();
    PlayerSettings* player2 = &settings->players[1];
    // An arcade route names its next match's stage in the settings; a story's next stage
    // script names its own.
    int32_t stage = settings->stage;
    if (storyStageReader) storyStageReader(player2, &stage);
    IBattleSession* session = GetBattleSession();
    if (!session) return;
    // The scenery first: the frames upload its pictures while the opponent loads.
    session->PrepareStage(stage);
    session->LoadNextOpponent(player2);
}

void ReleaseBattleJob() {
    if (IBattleSession* session = GetBattleSession()) session->ReleaseMatch();
}
