// Qolbey::OnCharacterEvent through the framework's CharacterEx::OnScriptEvent: the kinds
// answered at once (done) or held (busy), what each leaves behind, and a kind nobody knows.
#include <vector>

#include "effects/battle_camera.h"
#include "fighters/qolbey/qolbey_story_fixture.h"
#include "support/recorded_script_events.h"

namespace {
namespace qolbey_story_events_test_local {

using namespace qolbey;

class QolbeyStoryEvents : public QolbeyStoryFixture {
  protected:
    bool Send(std::uint32_t kind) { return fighter->OnScriptEvent(kind); }
    RecordedScriptEvents scene;
};

TEST_F(QolbeyStoryEvents, PlacementsAndSceneActionsAreDoneAtOnce) {
    struct Case {
        std::uint32_t kind;
        std::int16_t action;
        std::int16_t part;
        float x, y;
        std::int8_t facing;
        float vx, gravity;
    };
    opponent->x = 700.0f;
    opponent->facing = -1;
    fighter->facing = -1;
    const Case cases[] = {
        {5, 0, 0, 0.0f, 0.0f, -1, 0.0f, 0.0f},
        {6, 790, 2, 480.0f, 800.0f, -1, 0.0f, 0.25f},
        {9, 795, 0, 70.0f, 240.0f, -1, 15.0f, 0.5f},
        {30, 700, 0, 800.0f, 240.0f, 1, 15.0f, 0.5f},
        {50, 797, 0, 70.0f, 240.0f, 1, 15.0f, 0.5f},
        {101, 798, 0, 1218.0f, 240.0f, 1, 15.0f, 0.5f},
        {105, 795, 0, 450.0f, 960.0f, 1, 15.0f, 0.5f},
        {110, 796, 0, 450.0f, 960.0f, 1, 15.0f, 0.5f},
        {400, 788, 0, 450.0f, 960.0f, 1, 15.0f, 0.5f},
        {402, 788, 4, 450.0f, 960.0f, 1, 15.0f, 0.5f},
        {403, 788, 6, 450.0f, 960.0f, 1, 15.0f, 0.5f},
        {404, 199, 0, 450.0f, 960.0f, 1, 15.0f, 0.5f},
        {120, 796, 0, 450.0f, 960.0f, 1, 15.0f, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Send(c.kind)) << c.kind;
        EXPECT_EQ(fighter->action, c.action) << c.kind;
        EXPECT_EQ(fighter->part, c.part) << c.kind;
        EXPECT_FLOAT_EQ(fighter->x, c.x) << c.kind;
        EXPECT_FLOAT_EQ(fighter->y, c.y) << c.kind;
        EXPECT_EQ(fighter->facing, c.facing) << c.kind;
        if (c.kind == 5 || c.kind == 6 || c.kind == 9 || c.kind == 50 || c.kind == 101) {
            EXPECT_FLOAT_EQ(fighter->vx, c.vx) << c.kind;
            EXPECT_FLOAT_EQ(fighter->vy, 0.0f) << c.kind;
            EXPECT_FLOAT_EQ(fighter->gravity, c.gravity) << c.kind;
        }
    }
    // 401: the pose from its part 2, turned to the opponent behind.
    fighter->x = 900.0f;
    fighter->facing = 1;
    EXPECT_FALSE(Send(401));
    EXPECT_EQ(fighter->action, kStoryPose);
    EXPECT_EQ(fighter->part, 2);
    EXPECT_EQ(fighter->facing, -1);
    // 107 marks the third work counter; 8 boards the carrier.
    EXPECT_FALSE(Send(107));
    EXPECT_EQ(fighter->actionCounters[2], 1);
    EXPECT_FALSE(Send(8));
    EXPECT_EQ(fighter->action, 139);
    EXPECT_EQ(Objects(*fighter, kObjectScriptCarrier).size(), 1u);
}

TEST_F(QolbeyStoryEvents, WaitsHoldUntilTheFighterStandsWhereTheScriptWaitsForIt) {
    struct Case {
        std::uint32_t kind;
        std::int16_t action;
        bool busy;
    };
    const Case cases[] = {
        {7, 700, true},   {7, 0, false},     {51, 797, true},  {51, 0, false},
        {102, 0, true},   {102, 700, false}, {106, 788, true}, {106, 700, false},
        {111, 795, true}, {111, 700, false}, {121, 0, true},   {121, 700, false},
    };
    for (const Case& c : cases) {
        fighter->SetAction(c.action);
        EXPECT_EQ(Send(c.kind), c.busy) << c.kind << " in " << c.action;
    }
}

TEST_F(QolbeyStoryEvents, TheWeatherEventsShowTheBannerAndOneStartsTheShower) {
    EXPECT_FALSE(Send(113));
    EXPECT_EQ(fighter->driftEmission, 0);
    EXPECT_FALSE(Send(103));
    EXPECT_EQ(scene.weathers, (std::vector<std::int32_t>{1, 1}));
    EXPECT_EQ(fighter->driftEmission, 1);
    EXPECT_EQ(fighter->driftEmitTimer, 0);
    EXPECT_EQ(fighter->driftEmitDuration, 180);
}

TEST_F(QolbeyStoryEvents, TheCameraLocksAtOnceAndEvent3FreesIt) {
    BattleCamera& camera = GetBattleCamera();
    fighter->x = 500.0f;
    EXPECT_FALSE(Send(1));
    EXPECT_FLOAT_EQ(fighter->x, 100.0f);
    EXPECT_EQ(fighter->actionCounters[0], 640);
    EXPECT_EQ(fighter->actionCounters[1], 0);
    EXPECT_EQ(camera.lockX, 1);
    EXPECT_EQ(camera.lockY, 1);
    EXPECT_FLOAT_EQ(camera.lockYValue, 0.0f);
    EXPECT_EQ(camera.lockZoom, 1);
    EXPECT_FALSE(Send(3));
    EXPECT_EQ(camera.lockX, 0);
    EXPECT_EQ(camera.lockY, 0);
    EXPECT_EQ(camera.lockZoom, 0);
    for (std::uint32_t kind : {2u, 4u, 11u}) {
        Send(3);
        EXPECT_FALSE(Send(kind)) << kind;
        EXPECT_EQ(camera.lockX, 1) << kind;
        EXPECT_EQ(camera.lockY, 1) << kind;
    }
}

// A kind nobody knows answers done, so no script waits forever on it.
TEST_F(QolbeyStoryEvents, AKindTheFighterDoesNotKnowIsDone) {
    for (std::uint32_t kind : {0u, 10u, 31u, 104u, 108u, 405u, 999u, 0xFFFFFFFFu}) {
        fighter->SetAction(0);
        fighter->x = 480.0f;
        EXPECT_FALSE(Send(kind)) << kind;
        EXPECT_EQ(fighter->action, 0) << kind;
        EXPECT_FLOAT_EQ(fighter->x, 480.0f) << kind;
    }
}

}  // namespace qolbey_story_events_test_local
}  // namespace
