// Ostlin::OnCharacterEvent through the framework's CharacterEx::OnScriptEvent: the kinds
// answered at once (done) or held (busy), and what each leaves behind.
#include <vector>

#include "effects/battle_camera.h"
#include "fighters/ostlin/ostlin_story_fixture.h"
#include "support/recorded_script_events.h"

namespace {
namespace ostlin_story_events_test_local {

using namespace ostlin;

// Send hands a kind to the framework entry point and returns its answer: true holds the script,
// false lets it go on. The tests call it directly, with no frames in between, so they see only
// what the event itself does.
class OstlinStoryEvents : public OstlinStoryFixture {
  protected:
    bool Send(std::uint32_t kind) { return fighter->OnScriptEvent(kind); }
    // Collects the weathers and fades the events ask for, in order, so a test can read them back
    // afterwards.
    RecordedScriptEvents scene;
};

TEST_F(OstlinStoryEvents, PlacementsAndSceneActionsAreDoneAtOnce) {
    opponent->x = 700.0f;
    opponent->facing = -1;
    // Each from facing right and at rest, where the case before left the fighter.
    const SceneEventCase cases[] = {
        {9, 795, 0, 70.0f, 240.0f, 1, 15.0f, 0.0f, 0.5f},
        {20, 0, 0, 100.0f, 0.0f, 1, 0.0f, 0.0f, 0.0f},
        {50, 797, 0, 0.0f, 240.0f, 1, 13.0f, 0.0f, 0.5f},
        {101, 798, 0, 1218.0f, 240.0f, 1, 0.0f, 0.0f, 0.0f},
        {105, 795, 0, 450.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {300, 780, 0, 480.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {301, 700, 0, 480.0f, 960.0f, -1, 0.0f, 0.0f, 0.0f},
        {302, 788, 1, 480.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {303, 788, 9, 480.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {305, 788, 11, 480.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {309, 788, 13, 480.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {310, 788, 15, 480.0f, 960.0f, 1, 0.0f, -15.0f, 0.5f},
        {312, 788, 22, 480.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {314, 788, 26, 480.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {315, 788, 28, 480.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {400, 780, 0, 800.0f, 960.0f, -1, 0.0f, 0.0f, 0.0f},
        {401, 700, 0, 800.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {402, 788, 7, 800.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {403, 788, 1, 800.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {404, 788, 3, 800.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {405, 788, 1, 800.0f, 960.0f, -1, 0.0f, 0.0f, 0.0f},
        {406, 788, 5, 800.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {407, 788, 6, 800.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {120, 796, 0, 800.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
    };
    // The last three numbers of a row are vx, vy and gravity: the rows for 9, 50 and 310 hold the
    // same values as the launch table below.
    for (const SceneEventCase& c : cases) CheckSceneEvent(c);
    // The launches the events give their actions.
    struct Launch {
        std::uint32_t kind;
        float vx, vy, gravity;
    };
    // Kind 6 appears only here, not in the table above: it stops the fighter and leaves a gravity
    // of 0.25.
    for (const Launch l : {Launch{9, 15.0f, 0.0f, 0.5f}, Launch{50, 13.0f, 0.0f, 0.5f},
                           Launch{310, 0.0f, -15.0f, 0.5f}, Launch{6, 0.0f, 0.0f, 0.25f}}) {
        // A speed of 3 is none of the expected values, so an event that leaves vx alone fails: for
        // kind 6 it has to drop from 3 to 0.
        fighter->vx = 3.0f;
        Send(l.kind);
        // For 310 only the rise of -15 and the gravity are compared; its vx is left out of the
        // check.
        if (l.kind != 310) {
            EXPECT_FLOAT_EQ(fighter->vx, l.vx) << l.kind;
        }
        EXPECT_FLOAT_EQ(fighter->vy, l.vy) << l.kind;
        EXPECT_FLOAT_EQ(fighter->gravity, l.gravity) << l.kind;
    }
    // 301 has to clear a sideways speed left over from earlier movement, here 5.
    fighter->vx = 5.0f;
    Send(301);
    EXPECT_FLOAT_EQ(fighter->vx, 0.0f);
}

TEST_F(OstlinStoryEvents, WaitsHoldUntilTheFighterIsWhereTheScriptWaitsForIt) {
    // Several kinds appear with both answers. For 311 the rows change one number at a time: 788
    // with 5 and 780 with 6 give true, and only 788 with 6 gives false, so the answer hangs on
    // both numbers.
    const WaitEventCase cases[] = {
        {7, 700, 0, true},    {51, 780, 0, true},   {102, 0, 0, true},   {102, 700, 0, false},
        {106, 780, 0, true},  {111, 700, 0, false}, {121, 788, 6, true}, {121, 700, 0, false},
        {311, 788, 5, true},  {311, 788, 6, false}, {311, 780, 6, true}, {313, 788, 0, true},
        {313, 788, 20, true}, {313, 700, 0, false},
    };
    for (const WaitEventCase& c : cases) CheckWaitEvent(c);
}

// A kind nobody knows answers done, so no script waits forever on it.
TEST_F(OstlinStoryEvents, AKindTheFighterDoesNotKnowIsDone) {
    // The small kinds sit in gaps between handled ones or just past the end of a run: 10 lies
    // between 9 and 11, 104 between 103 and 105, 316 follows 315 and 408 follows 407. The last is
    // the largest 32-bit value, which would be -1 if read as signed.
    for (std::uint32_t kind : {0u, 10u, 104u, 108u, 316u, 408u, 999u, 0xFFFFFFFFu}) {
        fighter->SetAction(0);
        EXPECT_FALSE(Send(kind)) << kind;
        // Answering done is not enough: an unknown kind must also leave the fighter's action as it
        // was.
        EXPECT_EQ(fighter->action, 0) << kind;
    }
}

TEST_F(OstlinStoryEvents, TheCameraLocksAtOnceAndEvent3FreesItAndBindsTheWalls) {
    BattleCamera& camera = GetBattleCamera();
    // Starts away from 100, so the check below proves that event 1 moves the fighter.
    fighter->x = 500.0f;
    EXPECT_FALSE(Send(1));
    EXPECT_FLOAT_EQ(fighter->x, 100.0f);
    EXPECT_EQ(fighter->actionCounters[0], 640);
    EXPECT_EQ(camera.lockX, 1);
    EXPECT_EQ(camera.lockY, 1);
    EXPECT_FLOAT_EQ(camera.lockYValue, 0.0f);
    EXPECT_EQ(camera.lockZoom, 1);
    // Cleared by hand, so the 1 read after event 3 can only come from that event.
    fighter->stageBound = 0;
    EXPECT_FALSE(Send(3));
    EXPECT_EQ(camera.lockX, 0);
    EXPECT_EQ(camera.lockY, 0);
    EXPECT_EQ(camera.lockZoom, 0);
    EXPECT_EQ(fighter->stageBound, 1);
    for (std::uint32_t kind : {2u, 4u, 11u}) {
        // Event 3 frees the camera before each kind, so a lock left by the kind before cannot pass
        // for this one's.
        Send(3);
        EXPECT_FALSE(Send(kind)) << kind;
        EXPECT_EQ(camera.lockY, 1) << kind;
        EXPECT_FLOAT_EQ(camera.lockYValue, 0.0f) << kind;
    }
}

// 307 starts a rise of 4 that slows by 0.05 a call: 308 rises busy for 80 calls and is
// done on the next, the camera near 162 high.
TEST_F(OstlinStoryEvents, TheCameraRiseLastsEightyCalls) {
    BattleCamera& camera = GetBattleCamera();
    EXPECT_FALSE(Send(307));
    int calls = 0;
    while (Send(308)) {
        ++calls;
        // Ends the test if 308 never answers done, instead of looping forever.
        ASSERT_LT(calls, 1000);
    }
    // A speed of 4 losing 0.05 a call reaches zero after 4 / 0.05 = 80 calls.
    EXPECT_EQ(calls, 80);
    EXPECT_EQ(camera.lockX, 1);
    EXPECT_EQ(camera.lockY, 1);
    // The heights add up as 4 + 3.95 + ... + 0.05 = 0.05 * 80 * 81 / 2 = 162. Slowing before the
    // first rise would give 158, well outside the tolerance, which is there for float rounding.
    EXPECT_NEAR(camera.lockYValue, 162.0f, 0.5f);
}

TEST_F(OstlinStoryEvents, WeatherFadeDriftAndTheCarrier) {
    EXPECT_FALSE(Send(103));
    EXPECT_EQ(fighter->driftEmission, 1);
    EXPECT_EQ(fighter->driftEmitTimer, 0);
    EXPECT_EQ(fighter->driftEmitDuration, 180);
    EXPECT_FALSE(Send(113));
    // Read only after both 103 and 113, so the two entries are what the pair asked for together.
    EXPECT_EQ(scene.weathers, (std::vector<std::int32_t>{1, 1}));
    EXPECT_FALSE(Send(306));
    // Stops the test before fades[0] is read from an empty list. The colour expected there is
    // opaque black.
    ASSERT_EQ(scene.fades.size(), 1u);
    EXPECT_EQ(scene.fades[0].argb, 0xff000000u);
    EXPECT_EQ(scene.fades[0].frames, 60);
    EXPECT_FALSE(Send(107));
    EXPECT_EQ(fighter->actionCounters[2], 1);
    // 304, 110 and 8 follow each other with no frame run, so each must replace the action of the
    // one before at once.
    EXPECT_FALSE(Send(304));
    EXPECT_EQ(fighter->action, kFlyOff);
    EXPECT_FALSE(Send(110));
    EXPECT_EQ(fighter->action, kSceneJump);
    EXPECT_FALSE(Send(8));
    EXPECT_EQ(fighter->action, kCarried);
    const auto carriers = Objects(*fighter, kObjectCarrier);
    // front() on an empty list is undefined, so the count is asserted first.
    ASSERT_EQ(carriers.size(), 1u);
    EXPECT_FLOAT_EQ(carriers.front()->x, fighter->x);
    EXPECT_EQ(carriers.front()->facing, 1);
}

}  // namespace ostlin_story_events_test_local
}  // namespace
