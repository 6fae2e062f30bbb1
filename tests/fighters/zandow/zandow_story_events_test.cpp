// Zandow::OnCharacterEvent through the framework's CharacterEx::OnScriptEvent: every kind's
// answer (done or busy) and what it leaves behind.
#include "effects/battle_camera.h"
#include "fighters/zandow/zandow_story_fixture.h"

namespace {
namespace zandow_story_events_test_local {

using namespace zandow;

class ZandowStoryEvents : public ZandowStoryFixture {
  protected:
    bool Send(std::uint32_t kind) { return fighter->OnScriptEvent(kind); }
};

TEST_F(ZandowStoryEvents, PlacementsAndEntrancesAreDoneAtOnce) {
    opponent->x = 700.0f;
    opponent->facing = -1;
    const SceneEventCase cases[] = {
        {9, kStoryDrop, 0, 100.0f, 2.0f, 1, 6.0f, 15.0f, 0.5f},
        {50, kStoryEnterLeft, 0, 70.0f, 240.0f, 1, 12.0f, 0.0f, 0.5f},
        {101, kStoryEnterRight, 0, 1218.0f, 240.0f, 1, 12.0f, 0.0f, 0.5f},
        // 250 ahead of the opponent (which faces left), facing it, dropping from 960.
        {105, kStoryDrop, 0, 450.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        // The jump to its place starts still: its launch is the action's own.
        {120, kStoryJumpToPlace, 0, 100.0f, 0.0f, 1, 0.0f, 0.0f, 0.0f},
    };
    for (const SceneEventCase& c : cases) CheckSceneEvent(c);
    EXPECT_FALSE(Send(110));
    EXPECT_EQ(fighter->action, kStoryJumpToPlace);
}

TEST_F(ZandowStoryEvents, WaitsHoldUntilTheFighterStands) {
    const WaitEventCase cases[] = {
        {7, 700, 0, true},   {51, 705, 0, true},   {102, 0, 0, true}, {102, 700, 0, false},
        {106, 710, 0, true}, {106, 700, 0, false}, {111, 0, 0, true}, {111, 700, 0, false},
        {121, 0, 0, true},   {121, 700, 0, false},
    };
    for (const WaitEventCase& c : cases) CheckWaitEvent(c);
}

// A kind the fighter does not know answers done, so a script never waits on it.
TEST_F(ZandowStoryEvents, UnknownKindsAreDoneAndChangeNothing) {
    for (std::uint32_t kind : {10u, 12u, 52u, 104u, 400u, 0xFFFFFFFFu}) {
        fighter->SetAction(kStoryStand);
        fighter->x = 333.0f;
        EXPECT_FALSE(Send(kind)) << kind;
        EXPECT_EQ(fighter->action, kStoryStand) << kind;
        EXPECT_FLOAT_EQ(fighter->x, 333.0f) << kind;
    }
}

// Event 2 from a pan height of 30: five calls bring it to 5, the sixth to 0 and is the first
// of the 60 held calls, so it answers busy 64 times and done on the 65th.
TEST_F(ZandowStoryEvents, ThePanRunsDownAndHoldsSixtyCalls) {
    EXPECT_FALSE(Send(1));
    EXPECT_FLOAT_EQ(fighter->x, 100.0f);
    EXPECT_EQ(fighter->actionCounters[0], 640);
    fighter->actionCounters[0] = 30;
    int busy = 0;
    while (Send(2) && busy < 200) ++busy;
    EXPECT_EQ(busy, 64);
    EXPECT_EQ(fighter->actionCounters[0], 0);
}

TEST_F(ZandowStoryEvents, TheCarrierAndTheAuraStartTheirObjects) {
    fighter->x = 300.0f;
    EXPECT_FALSE(Send(8));
    EXPECT_EQ(fighter->action, kCarried);
    ASSERT_EQ(Objects(*fighter, kObjectCarrier).size(), 1u);
    EXPECT_FLOAT_EQ(Objects(*fighter, kObjectCarrier)[0]->x, 300.0f);

    EXPECT_FALSE(Send(103));
    EXPECT_EQ(fighter->driftEmission, 1);
    EXPECT_EQ(fighter->driftEmitTimer, 0);
    EXPECT_EQ(fighter->driftEmitDuration, 180);
    EXPECT_FALSE(Send(113));
}

}  // namespace zandow_story_events_test_local
}  // namespace
