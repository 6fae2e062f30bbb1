#include "frontend/system/startup_steps.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/fatal_error.h"

namespace {

class StartupStepsTest : public ::testing::Test {
  protected:
    void TearDown() override { ClearStartupSteps(); }
    std::string ran_;
};

TEST_F(StartupStepsTest, StepsRunOneACallInTheirOrderAndArePendingUntilTheLastHasEnded) {
    EXPECT_FALSE(IsStartupPending());
    EXPECT_FALSE(RunStartupStep());
    AddStartupStep([this] { ran_ += "a"; });
    AddStartupStep([this] {
        // The title must not start while the last step still runs.
        EXPECT_TRUE(IsStartupPending());
        ran_ += "b";
    });
    EXPECT_TRUE(IsStartupPending());
    EXPECT_TRUE(RunStartupStep());
    EXPECT_EQ(ran_, "a");
    EXPECT_TRUE(IsStartupPending());
    EXPECT_TRUE(RunStartupStep());
    EXPECT_EQ(ran_, "ab");
    EXPECT_FALSE(IsStartupPending());
    EXPECT_FALSE(RunStartupStep());
}

TEST_F(StartupStepsTest, AStartUpWithoutFramesRunsTheRestAndAShutdownDropsWhatIsLeft) {
    for (const char* name : {"a", "b", "c"}) AddStartupStep([this, name] { ran_ += name; });
    EXPECT_TRUE(RunStartupStep());
    RunStartupSteps();
    EXPECT_EQ(ran_, "abc");

    AddStartupStep([this] { ran_ += "d"; });
    ClearStartupSteps();
    EXPECT_FALSE(IsStartupPending());
    RunStartupSteps();
    EXPECT_EQ(ran_, "abc");
}

// The drawing thread's loop catches the fatal error and ends the game; the step no longer
// counts as running, so nothing waits on it, and the steps after it are kept.
TEST_F(StartupStepsTest, AStepEndedByAFatalErrorIsNoLongerPending) {
    AddStartupStep([] { throw FatalErrorException(0); });
    AddStartupStep([this] { ran_ += "after"; });
    EXPECT_THROW(RunStartupStep(), FatalErrorException);
    EXPECT_TRUE(IsStartupPending());
    EXPECT_TRUE(RunStartupStep());
    EXPECT_EQ(ran_, "after");
    EXPECT_FALSE(IsStartupPending());
}

}  // namespace
