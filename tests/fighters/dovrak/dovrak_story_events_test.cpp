// Dovrak's scenario events through the framework's OnScriptEvent, the kinds its own table and
// the shared camera steps answer: the camera locks and the pan, the weather and its aura, the
// drop before the opponent and the fall 796, each done or busy as the scene needs.
#include "effects/battle_camera.h"
#include "fighters/dovrak/dovrak_fixture.h"
#include "support/recorded_script_events.h"

namespace {
namespace dovrak_story_events_test_local {

constexpr std::int16_t kStoryDrop = 795;
constexpr std::int16_t kStoryFall = 796;
constexpr std::int32_t kDovrakWeather = 6;

class DovrakStoryEvents : public DovrakFixture {
  protected:
    bool Send(std::uint32_t kind) { return fighter->OnScriptEvent(kind); }

    // The three camera locks: whether each is on, and its value.
    struct Locks {
        std::uint8_t x, y, zoom;
        float xValue, yValue, zoomValue;
    };
    static void ExpectLocks(const Locks& want, std::uint32_t kind) {
        const BattleCamera& camera = GetBattleCamera();
        EXPECT_EQ(camera.lockX, want.x) << kind;
        EXPECT_EQ(camera.lockY, want.y) << kind;
        EXPECT_EQ(camera.lockZoom, want.zoom) << kind;
        EXPECT_FLOAT_EQ(camera.lockXValue, want.xValue) << kind;
        EXPECT_FLOAT_EQ(camera.lockYValue, want.yValue) << kind;
        EXPECT_FLOAT_EQ(camera.lockZoomValue, want.zoomValue) << kind;
    }

    RecordedScriptEvents scene;
};

TEST_F(DovrakStoryEvents, TheCameraKindsLockAndReleaseIt) {
    struct Case {
        std::uint32_t kind;
        Locks locks;
    };
    // Each after the case before; 1 starts the pan at 640.
    const Case cases[] = {
        {1, {1, 1, 1, 640.0f, 640.0f, 1.0f}}, {3, {0, 0, 0, 640.0f, 0.0f, 1.0f}},
        {4, {1, 1, 1, 640.0f, 0.0f, 1.0f}},   {3, {0, 0, 0, 640.0f, 0.0f, 1.0f}},
        {11, {1, 1, 1, 640.0f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Send(c.kind)) << c.kind;
        ExpectLocks(c.locks, c.kind);
    }
    EXPECT_EQ(fighter->actionCounters[0], 640);
    EXPECT_EQ(fighter->actionCounters[1], 0);
}

// From 640 the pan locks y at 640, 635, ... 5 in its first 128 calls and at 0 after them;
// it holds 60 calls at the bottom, so calls 1-186 are busy and call 187 is done.
TEST_F(DovrakStoryEvents, ThePanRunsDownFromItsStartAndHoldsAtTheBottom) {
    EXPECT_FALSE(Send(1));
    for (int call = 1; call <= 186; ++call) {
        ASSERT_TRUE(Send(2)) << "call " << call;
        const float want = call <= 128 ? 640.0f - 5.0f * static_cast<float>(call - 1) : 0.0f;
        ASSERT_FLOAT_EQ(GetBattleCamera().lockYValue, want) << "call " << call;
    }
    EXPECT_FALSE(Send(2)) << "call 187";
    ExpectLocks({1, 1, 1, 640.0f, 0.0f, 1.0f}, 2);
}

TEST_F(DovrakStoryEvents, TheWeatherKindsShowItsWeatherAndOneStartsTheAura) {
    EXPECT_FALSE(Send(113));
    EXPECT_EQ(fighter->driftEmission, 0) << "113 shows the weather alone";
    EXPECT_FALSE(Send(103));
    EXPECT_EQ(fighter->driftEmission, 1);
    EXPECT_EQ(fighter->driftEmitTimer, 0);
    EXPECT_EQ(fighter->driftEmitDuration, 180);
    EXPECT_EQ(scene.weathers, (std::vector<std::int32_t>{kDovrakWeather, kDovrakWeather}));
}

// 105 drops it 250 ahead of the opponent, whichever way the opponent faces, turned to it.
TEST_F(DovrakStoryEvents, TheDropLandsBeforeTheOpponentFacingIt) {
    struct Case {
        std::int8_t opponentFacing;
        float x;
    };
    for (const Case& c : {Case{-1, 450.0f}, Case{1, 950.0f}}) {
        Reset();
        opponent->x = 700.0f;
        opponent->facing = c.opponentFacing;
        EXPECT_FALSE(Send(105));
        EXPECT_EQ(fighter->action, kStoryDrop);
        EXPECT_FLOAT_EQ(fighter->x, c.x);
        EXPECT_FLOAT_EQ(fighter->y, 960.0f);
        EXPECT_EQ(fighter->facing, -c.opponentFacing);
    }
    EXPECT_FALSE(Send(110));
    EXPECT_EQ(fighter->action, kStoryFall);
}

// 795 falls under 0.3 a frame until it lands with the shared landing sound, then stands.
TEST_F(DovrakStoryEvents, TheDropFallsToTheFloorAndEndsInTheStoryStand) {
    opponent->x = 700.0f;
    opponent->facing = -1;
    Send(105);
    Run(1);
    EXPECT_FLOAT_EQ(fighter->vy, -0.3f);
    ASSERT_GT(RunUntil([this] { return fighter->part == 1; }, 200), 0);
    EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    EXPECT_FLOAT_EQ(fighter->vy, 0.0f);
    EXPECT_GT(RunUntilAction(700, 300), 0);
}

}  // namespace dovrak_story_events_test_local
}  // namespace
