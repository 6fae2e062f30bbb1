// Vindra::OnCharacterEvent through the framework's CharacterEx::OnScriptEvent: every kind's
// answer (done or busy) and what it leaves behind.
#include "effects/battle_camera.h"
#include "vindra_story_fixture.h"

namespace {
namespace vindra_story_events_test_local {

using namespace vindra;

class VindraStoryEvents : public VindraStoryFixture {
  protected:
    bool Send(std::uint32_t kind) { return fighter->OnScriptEvent(kind); }
};

// The placements and entrances: each is done at once, and leaves the action, place and
// motion the event names (the velocities after the action's own set-up).
TEST_F(VindraStoryEvents, PlacementsAndEntrancesAreDoneAtOnce) {
    opponent->x = 700.0f;
    opponent->facing = -1;
    const SceneEventCase cases[] = {
        // Entered first, then placed and launched: 797's own 12 gives way to the event's 15.
        {9, kStoryDropIn, 0, 70.0f, 240.0f, 1, 15.0f, 0.0f, 0.5f},
        {50, kStorySlideIn, 0, 70.0f, 240.0f, 1, 15.0f, 0.0f, 0.5f},
        {101, kStoryVanishOff, 0, 800.0f, 0.0f, 1, 0.0f, 0.0f, 0.0f},
        // 250 ahead of the opponent (which faces left), facing it, dropping from 960.
        {105, kStoryDropIn, 0, 450.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
    };
    for (const SceneEventCase& c : cases) CheckSceneEvent(c);
    // 110 and 120 start the scene jump 796; 120 turns her right first.
    fighter->facing = -1;
    EXPECT_FALSE(Send(110));
    EXPECT_EQ(fighter->action, kStorySceneJump);
    EXPECT_EQ(fighter->facing, -1);
    EXPECT_FALSE(Send(120));
    EXPECT_EQ(fighter->action, kStorySceneJump);
    EXPECT_EQ(fighter->facing, 1);
}

TEST_F(VindraStoryEvents, WaitsHoldUntilSheStandsAsTheKindSays) {
    const WaitEventCase cases[] = {
        {7, kStoryStand, 0, true},    {51, kStoryWalk, 0, true},    {102, kStand, 0, true},
        {102, kStoryStand, 0, false}, {106, kStoryRing, 1, true},   {106, kStoryStand, 0, false},
        {111, kStand, 0, true},       {111, kStoryStand, 0, false}, {121, kStoryVanish, 2, true},
        {121, kStoryStand, 0, false},
    };
    for (const WaitEventCase& c : cases) CheckWaitEvent(c);
}

// Event 1 places her at x 100 and locks the camera low at once; 2 and 11 lock and snap it,
// 4 locks it without a snap, 3 lets it go.
TEST_F(VindraStoryEvents, TheCameraLocksLowAtOnceAndIsReleased) {
    BattleCamera& camera = GetBattleCamera();
    const auto expectLocked = [&camera](std::uint8_t flag, std::uint32_t kind) {
        EXPECT_EQ(camera.lockX, flag) << kind;
        EXPECT_EQ(camera.lockY, flag) << kind;
        EXPECT_EQ(camera.lockZoom, flag) << kind;
        EXPECT_FLOAT_EQ(camera.lockXValue, 640.0f) << kind;
        EXPECT_FLOAT_EQ(camera.lockYValue, 0.0f) << kind;
        EXPECT_FLOAT_EQ(camera.lockZoomValue, 1.0f) << kind;
    };
    fighter->x = 333.0f;
    EXPECT_FALSE(Send(1));
    EXPECT_FLOAT_EQ(fighter->x, 100.0f);
    EXPECT_EQ(fighter->actionCounters[0], 640);
    expectLocked(1, 1);
    for (std::uint32_t kind : {2u, 11u, 4u}) {
        EXPECT_FALSE(Send(3));
        expectLocked(0, 3);
        EXPECT_FALSE(Send(kind)) << kind;
        expectLocked(1, kind);
    }
}

TEST_F(VindraStoryEvents, ThePropAndTheWeatherStartTheirObjects) {
    fighter->x = 300.0f;
    EXPECT_FALSE(Send(8));
    EXPECT_EQ(fighter->action, kCarried);
    ASSERT_EQ(Objects(*fighter, kObjectScriptProp).size(), 1u);
    EXPECT_FLOAT_EQ(Objects(*fighter, kObjectScriptProp)[0]->x, 300.0f);

    EXPECT_FALSE(Send(113));
    EXPECT_EQ(fighter->driftEmission, 0);
    EXPECT_FALSE(Send(103));
    EXPECT_EQ(fighter->driftEmission, 1);
    EXPECT_EQ(fighter->driftEmitTimer, 0);
    EXPECT_EQ(fighter->driftEmitDuration, 180);
}

// A kind she does not know answers done (where the description says busy, which would hold
// a script for good), and changes nothing.
TEST_F(VindraStoryEvents, UnknownKindsAreDoneAndChangeNothing) {
    for (std::uint32_t kind : {0u, 10u, 12u, 52u, 104u, 107u, 300u, 0xFFFFFFFFu}) {
        fighter->SetAction(kStoryStand);
        fighter->x = 333.0f;
        EXPECT_FALSE(Send(kind)) << kind;
        EXPECT_EQ(fighter->action, kStoryStand) << kind;
        EXPECT_FLOAT_EQ(fighter->x, 333.0f) << kind;
    }
}

}  // namespace vindra_story_events_test_local
}  // namespace
