#include "app/global_construction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/frame_timer.h"

namespace {

std::vector<std::string>* eventLog = nullptr;

template <char Id>
void Build() {
    eventLog->push_back(std::string("built ") + Id);
}
template <char Id>
void Release() {
    eventLog->push_back(std::string("released ") + Id);
}

TEST(GlobalConstructionTest, BuildsInOrderAndCleansUpInReverseSkippingStepsWithoutCleanUp) {
    const std::vector<GlobalStep> steps = {
        {"a", Build<'a'>, Release<'a'>},
        {"b", Build<'b'>, nullptr},
        {"c", Build<'c'>, Release<'c'>},
    };
    std::vector<std::string> events;
    eventLog = &events;
    std::vector<std::string> log;
    ConstructGlobals(steps, &log);
    CleanUpGlobals(steps, &log);
    eventLog = nullptr;
    EXPECT_EQ(events, (std::vector<std::string>{"built a", "built b", "built c", "released c",
                                                "released a"}));
    EXPECT_EQ(log, (std::vector<std::string>{"construct a", "construct b", "construct c",
                                             "clean up c", "clean up a"}));
}

TEST(GlobalConstructionTest, TheGameOrderEndsWithTheTickingFrameTimer) {
    std::vector<std::string> log;
    ConstructGlobals(&log);
    const auto& steps = GlobalConstructionOrder();
    ASSERT_EQ(log.size(), steps.size());
    EXPECT_EQ(log.back(), "construct frame timer");
    // The front end's and the battle system's globals come before the engine's.
    const auto at = [&](const std::string& name) {
        return std::find(log.begin(), log.end(), "construct " + name) - log.begin();
    };
    EXPECT_LT(at("common pattern set"), at("renderer"));
    EXPECT_LT(at("math tables"), at("frame timer"));
    EXPECT_LT(at("3D device"), at("frame timer"));
    // The timer already ticks: a waiter is woken without anyone driving it.
    auto waiter = GetFrameTimer()->AddWaiter();
    EXPECT_TRUE(waiter->WaitFor(2000));
    GetFrameTimer()->RemoveWaiter(waiter);
}

TEST(GlobalConstructionTest, CleanUpAfterAFailedStartTouchesNoDevice) {
    // No window, no sound device, no 3D device were ever made.
    std::vector<std::string> log;
    ConstructGlobals(&log);
    log.clear();
    CleanUpGlobals(&log);
    // The saver, built first, finishes its queued saves last.
    EXPECT_EQ(log,
              (std::vector<std::string>{"clean up sound device", "clean up player file saver"}));
}

}  // namespace
