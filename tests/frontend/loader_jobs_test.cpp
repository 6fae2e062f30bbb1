#include "frontend/system/loader_jobs.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "fake_battle_session.h"
#include "frontend/system/game_system.h"
#include "platform/heap_policy.h"

namespace {

int IndexOf(const std::vector<std::string>& log, const std::string& entry) {
    auto found = std::find(log.begin(), log.end(), entry);
    return found == log.end() ? -1 : static_cast<int>(found - log.begin());
}

TEST(LoaderJobs, JobTwoBuildsTheObjectSetOfTheGameMode) {
    FakeBattleSession session;
    struct Case {
        int32_t mode;
        BattleObjectSet set;
    };
    const Case cases[] = {{kGameModeStory, BattleObjectSet::kStory},
                          {kGameModeArcade, BattleObjectSet::kArcade},
                          {kGameModeStoryStage, BattleObjectSet::kStoryStage},
                          {kGameModeVersusPlayer, BattleObjectSet::kVersus},
                          {kGameModePractice, BattleObjectSet::kVersus}};
    for (const Case& c : cases) {
        SetGameMode(c.mode);
        ASSERT_TRUE(StartLoaderJob(kLoaderBattleObjects));
        JoinLoader();
        const auto log = session.Log();
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[log.size() - 2], "delete objects");
        EXPECT_EQ(log.back(), "create objects " + std::to_string(static_cast<int>(c.set)));
    }
    EXPECT_EQ(IsLoaderBusy(), kLoaderIdle);
    EXPECT_FALSE(StartLoaderJob(0));
    EXPECT_FALSE(StartLoaderJob(6));
}

TEST(LoaderJobs, AJobStartedWhileAnotherRunsWaitsItsTurnButItsCallerDoesNot) {
    FakeBattleSession session;
    session.HoldJob("release");
    // The battle scene's destructor (on the deleter thread) starts job 5.
    std::thread deleter([] { StartLoaderJob(kLoaderReleaseBattle); });
    ASSERT_TRUE(session.WaitFor("release begins"));
    deleter.join();

    // The title asks for job 2 and the next loading scene for job 3 meanwhile: both calls
    // return while job 5 is held (the bound is far beyond any machine's delay; a call that
    // waits for job 5 never returns in it), and the jobs run after job 5, in order.
    std::promise<void> calls_returned;
    std::thread title([&] {
        StartLoaderJob(kLoaderBattleObjects);
        StartLoaderJob(kLoaderBattle);
        calls_returned.set_value();
    });
    const bool returned_while_held =
        calls_returned.get_future().wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    EXPECT_EQ(IsLoaderBusy(), kLoaderReleaseBattle);
    const auto held = session.Log();
    session.ReleaseJob("release");
    title.join();
    JoinLoader();
    EXPECT_TRUE(returned_while_held);
    EXPECT_EQ(IndexOf(held, "delete objects"), -1);
    const auto log = session.Log();
    EXPECT_LT(IndexOf(log, "release ends"), IndexOf(log, "delete objects"));
    EXPECT_LT(IndexOf(log, "delete objects"), IndexOf(log, "start"));
    EXPECT_EQ(IsLoaderBusy(), kLoaderIdle);
}

// A job holds locks the game thread takes every frame (the allocator's in its trim, the
// texture table's): below the game thread's priority a busy machine leaves them held.
TEST(LoaderJobs, EveryJobRunsAtTheStartingThreadsPriorityTheReleaseToo) {
    FakeBattleSession session;
    const int game_thread_nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    // Held until the start has set the thread's priority.
    session.HoldJob("release");
    ASSERT_TRUE(StartLoaderJob(kLoaderReleaseBattle));
    ASSERT_TRUE(session.WaitFor("release begins"));
    session.ReleaseJob("release");
    ASSERT_TRUE(session.WaitFor("release ends"));
    JoinLoader();
    ASSERT_TRUE(StartLoaderJob(kLoaderBattle));
    JoinLoader();
    EXPECT_EQ(session.ReleaseNice(), game_thread_nice);
    EXPECT_EQ(session.StartNice(), game_thread_nice);
}

// The next-opponent job builds the next match's stage scenery ahead, before the opponent:
// a story's next stage script names it, an arcade route's settings do.
TEST(LoaderJobs, TheNextOpponentJobPreparesTheNextStageFirst) {
    FakeBattleSession session;
    GetMatchSettings()->stage = 4;
    const struct {
        bool story;
        int32_t opening;
        const char* prepared;
    } cases[] = {{false, 0, "prepare stage 4"},
                 {true, 34, "prepare stage 34"},
                 {true, -1, "prepare stage -1"}};
    for (const auto& c : cases) {
        if (c.story) {
            SetNextStoryStageReader([&c](PlayerSettings*, int32_t* openingStage) {
                *openingStage = c.opening;
                return true;
            });
        } else {
            SetNextStoryStageReader([](PlayerSettings*, int32_t*) { return false; });
        }
        ASSERT_TRUE(StartLoaderJob(kLoaderNextOpponent));
        JoinLoader();
        const auto log = session.Log();
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[log.size() - 2], c.prepared);
        EXPECT_EQ(log.back(), "next opponent");
    }
    SetNextStoryStageReader(nullptr);
}

// A trim of the heaps walks each under its lock, the game thread's too: only a job that a
// loading screen waits for trims; one that ends while the game plays leaves its pages for
// later. Each case starts from the other state, so that the job must change it.
TEST(LoaderJobs, OnlyAJobBehindALoadingScreenTrimsTheHeaps) {
    FakeBattleSession session;
    struct Case {
        int32_t job;
        bool leavesPagesForLater;
    };
    const Case cases[] = {{kLoaderBattleObjects, true},
                          {kLoaderBattle, false},
                          {kLoaderNextOpponent, true},
                          {kLoaderReleaseBattle, true}};
    for (const Case& c : cases) {
        if (c.leavesPagesForLater) {
            platform::ReturnFreedPages();
        } else {
            platform::LeaveFreedPagesForLater();
        }
        ASSERT_TRUE(StartLoaderJob(c.job));
        JoinLoader();
        EXPECT_EQ(platform::ReturnPagesLeftByLoads(), c.leavesPagesForLater) << "job " << c.job;
    }
}

TEST(LoaderJobs, ManyCallersRunOneJobAtATime) {
    FakeBattleSession session;
    std::vector<std::thread> callers;
    for (int i = 0; i < 8; ++i) {
        callers.emplace_back(
            [i] { StartLoaderJob(i % 2 ? kLoaderReleaseBattle : kLoaderBattleObjects); });
    }
    for (auto& caller : callers) caller.join();
    JoinLoader();
    // Every body ran whole before the next began.
    const auto log = session.Log();
    int open = 0;
    for (const std::string& entry : log) {
        if (entry == "release begins" || entry == "delete objects") ++open;
        if (entry == "release ends" || entry.rfind("create objects", 0) == 0) --open;
        ASSERT_LE(open, 1);
    }
    EXPECT_EQ(open, 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "release ends"), 4);
}

}  // namespace
