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
    opponent->x = 700.0f;
    opponent->facing = -1;
    // Each from facing right and at rest, where the case before left the fighter.
    const SceneEventCase cases[] = {
        {9, 795, 0, 70.0f, 240.0f, 1, 15.0f, 0.0f, 0.5f},
        {30, 700, 0, 800.0f, 240.0f, 1, 0.0f, 0.0f, 0.0f},
        {50, 797, 0, 70.0f, 240.0f, 1, 15.0f, 0.0f, 0.5f},
        {101, 798, 0, 1218.0f, 240.0f, 1, 15.0f, 0.0f, 0.5f},
        {105, 795, 0, 450.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {400, 788, 0, 450.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {402, 788, 4, 450.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {403, 788, 6, 450.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
    };
    for (const SceneEventCase& c : cases) CheckSceneEvent(c);
    // Event 30 turns the fighter to the right whatever its facing; 120 too, into 796.
    for (std::uint32_t kind : {30u, 120u}) {
        fighter->facing = -1;
        EXPECT_FALSE(Send(kind));
        EXPECT_EQ(fighter->facing, 1) << kind;
    }
    EXPECT_EQ(fighter->action, kStorySceneJump);
    fighter->facing = -1;
    EXPECT_FALSE(Send(110));
    EXPECT_EQ(fighter->action, kStorySceneJump);
    EXPECT_EQ(fighter->facing, -1);
    EXPECT_FALSE(Send(404));
    EXPECT_EQ(fighter->action, kStoryGetUp);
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
    const WaitEventCase cases[] = {
        {7, 700, 0, true},   {51, 797, 0, true},   {102, 0, 0, true},   {102, 700, 0, false},
        {106, 788, 2, true}, {106, 700, 0, false}, {111, 795, 0, true}, {111, 700, 0, false},
        {121, 0, 0, true},   {121, 700, 0, false},
    };
    for (const WaitEventCase& c : cases) CheckWaitEvent(c);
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
