#include "frontend/system/loader_jobs.h"

#include <condition_variable>
#include <mutex>
#include <utility>

#include "battle/session/battle_session.h"
#include "engine/core/thread.h"
#include "frontend/system/game_system.h"
#include "frontend/system/system_startup.h"
#include "platform/heap_policy.h"

namespace {

// The job id is written and read under this lock; starting a job waits on it until the
// loader is idle, so two callers (the scene loader's job 3 and the deleter's job 5)
// never run jobs at once.
std::mutex jobLock;
std::condition_variable jobEnded;
int32_t runningJob = kLoaderIdle;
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

void EndJob() {
    {
        std::lock_guard<std::mutex> lock(jobLock);
        runningJob = kLoaderIdle;
    }
    jobEnded.notify_all();
}

uint32_t LoaderThreadMain(int32_t job) {
    platform::ReturnLargeBlocksWhenFreed();
    try {
        RunJob(job);
        platform::ReturnFreedPages();
        platform::ResumeFrameBlocks();
    } catch (...) {
        // The fatal error has been shown; the job counts as ended so nobody waits on it.
        EndJob();
        throw;
    }
    EndJob();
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
    jobEnded.wait(lock, [] { return runningJob == kLoaderIdle; });
    runningJob = job;
    // Start joins the previous thread, which has nothing left to do but return.
    if (!loaderThread.Start([job] { return LoaderThreadMain(job); })) {
        runningJob = kLoaderIdle;
        lock.unlock();
        jobEnded.notify_all();
        return false;
    }
    loaderThread.SetPriority(job == kLoaderReleaseBattle ? ThreadPriority::kIdle
                                                         : ThreadPriority::kNormal);
    return true;
}

int32_t IsLoaderBusy() {
    std::lock_guard<std::mutex> lock(jobLock);
    return runningJob;
}

void JoinLoader() {
    std::unique_lock<std::mutex> lock(jobLock);
    loaderThread.SetPriority(ThreadPriority::kNormal);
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
    PlayerSettings* player2 = &GetMatchSettings()->players[1];
    if (storyStageReader) storyStageReader(player2);
    if (IBattleSession* session = GetBattleSession()) session->LoadNextOpponent(player2);
}

void ReleaseBattleJob() {
    if (IBattleSession* session = GetBattleSession()) session->ReleaseMatch();
}
