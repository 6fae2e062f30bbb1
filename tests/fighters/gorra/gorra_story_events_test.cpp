// Gorra's scenario events and scene actions: where each event places the fighter and what
// it starts, the waits, the camera pan of events 1 and 2, the dives landing on their lines,
// the turn and burst, and the burst object 997.
#include <vector>

#include "fighters/gorra/gorra_fixture.h"
#include "fighters/gorra/gorra_ids.h"

namespace {
namespace gorra_story_events_test_local {

using namespace gorra;

class GorraStoryEvents : public GorraFixture {
  protected:
    // The objects made by the fighter's action on the frames run so far.
    std::vector<TracedObject> MadeByAction() const {
        std::vector<TracedObject> made;
        for (const TracedFrame& f : Trace(0)) {
            for (const TracedObject& o : f.created) {
                if (o.byAction) made.push_back(o);
            }
        }
        return made;
    }
};

// The opponent stands at 800 facing left: event 105 drops Gorra in 250 ahead of it, facing
// it, with whatever velocity it had. The dives' set-up replaces the velocity.
TEST_F(GorraStoryEvents, ItsOwnEventsPlaceItAndAnswerDone) {
    const SceneEventCase cases[] = {
        {9, kSceneDropIn, 0, 100.0f, 2.0f, 1, 6.0f, 15.0f, 0.5f},
        {50, kSceneDiveLeft, 0, 360.0f, 600.0f, 1, 6.0f, -30.0f, 0.0f},
        {52, kSceneTurnAndBurst, 0, 480.0f, 0.0f, 1, 0.0f, 0.0f, 0.0f},
        {101, kSceneDiveRight, 0, 920.0f, 600.0f, 1, 6.0f, -30.0f, 0.0f},
        {105, kSceneDropIn, 0, 550.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {110, 796, 0, 480.0f, 0.0f, 1, 0.0f, 0.0f, 0.0f},
        {120, 796, 0, 100.0f, 0.0f, 1, 0.0f, 0.0f, 0.0f},
    };
    for (const SceneEventCase& c : cases) {
        Reset();
        CheckSceneEvent(c);
    }
}

TEST_F(GorraStoryEvents, TheWaitsHoldUntilTheirActionComes) {
    const WaitEventCase cases[] = {
        {7, kStand, 0, false},
        {7, common_action::kStoryStand, 0, true},
        {51, kStand, 0, false},
        {53, kStand, 0, true},
        {53, kSceneTurnAndBurst, 1, true},
        {53, kSceneTurnAndBurst, 2, false},
        {102, common_action::kStoryStand, 0, false},
        {102, kStand, 0, true},
        {106, common_action::kStoryStand, 0, false},
        {111, kSceneDiveLeft, 2, true},
        {121, common_action::kStoryStand, 0, false},
    };
    for (const WaitEventCase& c : cases) CheckWaitEvent(c);
    EXPECT_FALSE(fighter->OnScriptEvent(4242)) << "an unknown kind is done at once";
}

// Event 1 starts the camera 640 up; event 2 then answers busy while it pans down by 5 a call
// and for 60 calls after, done on the 187th.
TEST_F(GorraStoryEvents, TheCameraPanIsBusyFor186Calls) {
    EXPECT_FALSE(fighter->OnScriptEvent(1));
    EXPECT_FLOAT_EQ(fighter->x, 100.0f);
    int calls = 1;
    while (fighter->OnScriptEvent(2) && calls < 1000) ++calls;
    EXPECT_EQ(calls, 187);
}

// Each dive lands on its line whatever x it started from, its shards bursting where the
// landing was seen, and ends in its own stand.
TEST_F(GorraStoryEvents, TheDivesLandOnTheirLines) {
    struct Case {
        std::uint32_t event;
        float startX;
        float line;
        std::int16_t end;
    };
    for (const Case& c : {Case{50, 200.0f, 480.0f, kStand},
                          Case{101, 1100.0f, 800.0f, common_action::kStoryStand}}) {
        Reset();
        fighter->OnScriptEvent(c.event);
        fighter->x = c.startX;
        StartTrace();
        ASSERT_GT(RunUntil([&] { return fighter->part == 2; }, 60), 0) << c.event;
        EXPECT_FLOAT_EQ(fighter->x, c.line) << c.event;
        EXPECT_FLOAT_EQ(fighter->y, 0.0f) << c.event;
        const float landingSeenAt = Trace(0)[Trace(0).size() - 2].y;
        const auto made = MadeByAction();
        ASSERT_EQ(made.size(), 7u) << c.event;
        for (const TracedObject& o : made) {
            EXPECT_EQ(o.action, kObjectShard) << c.event;
            EXPECT_FLOAT_EQ(o.x, c.line) << c.event;
            EXPECT_FLOAT_EQ(o.y, landingSeenAt) << c.event;
        }
        EXPECT_GT(RunUntilAction(c.end, 60), 0) << c.event;
    }
}

// The turn and burst: the flash at 0:5, the opponent's facing in part 1, the burst 997 and
// six shards in part 2, which it then holds; the burst flies off and is removed past x 1480.
TEST_F(GorraStoryEvents, TheTurnAndBurstHoldsItsLastPart) {
    fighter->OnScriptEvent(52);
    StartTrace();
    ASSERT_GT(RunUntil([&] { return fighter->part == 1; }, 60), 0);
    EXPECT_EQ(fighter->facing, opponent->facing);
    ASSERT_GT(RunUntil([&] { return fighter->part == 2; }, 60), 0);
    Run(200);
    EXPECT_EQ(fighter->action, kSceneTurnAndBurst);
    EXPECT_EQ(fighter->part, 2);
    const auto made = MadeByAction();
    ASSERT_EQ(made.size(), 8u);
    EXPECT_EQ(made[0].action, kObjectFlash);
    EXPECT_EQ(made[1].action, kObjectSceneBurst);
    for (std::size_t i = 2; i < made.size(); ++i) EXPECT_EQ(made[i].action, kObjectShard);

    const float params[] = {0.0f, 0.0f, 0.0f};
    CharacterObject* burst =
        fighter->CreateObject(kObjectSceneBurst, 600.0f, 0.0f, 1, kLayerFront, params, 3);
    int frames = 0;
    while (burst->alive != 0 && frames < 100) {
        RunFrame();
        ++frames;
    }
    // 600 + 30 a tick passes 1480 after 30 ticks; the next update removes it.
    EXPECT_EQ(frames, 31);
}

}  // namespace gorra_story_events_test_local
}  // namespace
