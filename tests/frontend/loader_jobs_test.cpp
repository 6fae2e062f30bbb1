#include "frontend/system/loader_jobs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "fake_battle_session.h"
#include "frontend/system/game_system.h"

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

TEST(LoaderJobs, AJobStartedWhileAnotherRunsWaitsForIt) {
    FakeBattleSession session;
    session.HoldJob("release");
    // The battle scene's destructor (on the deleter thread) starts job 5.
    std::thread deleter([] { StartLoaderJob(kLoaderReleaseBattle); });
    ASSERT_TRUE(session.WaitFor("release begins"));
    EXPECT_EQ(IsLoaderBusy(), kLoaderReleaseBattle);

    // The next loading scene asks for job 3 meanwhile: it is held until job 5 has ended.
    std::atomic<bool> started{false};
    std::thread loader([&] {
        StartLoaderJob(kLoaderBattle);
        started = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(started);
    EXPECT_EQ(IsLoaderBusy(), kLoaderReleaseBattle);
    session.ReleaseJob("release");
    loader.join();
    deleter.join();
    JoinLoader();
    const auto log = session.Log();
    EXPECT_LT(IndexOf(log, "release ends"), IndexOf(log, "start"));
    EXPECT_EQ(IsLoaderBusy(), kLoaderIdle);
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
