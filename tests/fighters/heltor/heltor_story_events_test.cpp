// Heltor::OnCharacterEvent through the framework's CharacterEx::OnScriptEvent: the kinds
// answered at once (done) or held (busy), what each leaves behind, and the waits' edges.
#include "battle/battle_globals.h"
#include "effects/battle_camera.h"
#include "fighters/heltor/heltor_spell_ids.h"
#include "fighters/heltor/heltor_story_fixture.h"

namespace {
namespace heltor_story_events_test_local {

using namespace heltor;

// Sends event kinds straight to the fighter's script handler and checks each answer together with
// the action, position, camera lock or objects it leaves behind. One table holds the kinds that
// finish at once, a second the waits asked from a given action and part. The remaining tests send
// a kind again after changing the state it looks at, to find where busy turns into done. Positions
// and counters are written by hand between sends instead of running frames.
class HeltorStoryEvents : public HeltorStoryFixture {
  protected:
    // True means the event is still busy and has to be asked again; false means it is done.
    bool Send(std::uint32_t kind) { return fighter->OnScriptEvent(kind); }
};

// Position carries over from row to row, so the order of the rows matters. The row for kind 319
// moves x from 450 to 200, and the rows for 313, 304 and 120 after it still expect 200. Inserting
// or moving a row changes what the later ones must expect.
TEST_F(HeltorStoryEvents, PlacementsPosesAndEntrancesAreDoneAtOnce) {
    opponent->x = 700.0f;
    opponent->facing = -1;
    fighter->x = 300.0f;
    fighter->y = 0.0f;
    // Each from facing right and at rest, where the case before left the fighter.
    const SceneEventCase cases[] = {
        {9, 795, 0, 70.0f, 240.0f, 1, 15.0f, 0.0f, 0.5f},
        {20, 0, 0, 480.0f, 0.0f, 1, 0.0f, 0.0f, 0.0f},
        {50, 797, 0, 0.0f, 240.0f, 1, 13.0f, 0.0f, 0.5f},
        {52, 9, 0, 480.0f, 800.0f, 1, 0.0f, 0.0f, 0.5f},
        {101, 798, 0, 1218.0f, 240.0f, 1, 13.0f, 0.0f, 0.5f},
        {105, 795, 0, 450.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {300, 788, 0, 450.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {303, 788, 3, 450.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {305, 788, 4, 450.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {307, 788, 6, 450.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {309, 788, 8, 450.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {311, 788, 10, 450.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {312, 788, 12, 450.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {317, 788, 10, 450.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {318, 788, 16, 450.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {326, 788, 20, 450.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {327, 788, 22, 450.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {333, 788, 24, 450.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {334, 788, 27, 450.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {335, 788, 29, 450.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {321, 780, 5, 450.0f, 960.0f, -1, 0.0f, 0.0f, 0.0f},
        {323, 788, 18, 450.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {338, 780, 6, 450.0f, 960.0f, -1, 0.0f, 0.0f, 0.0f},
        {336, 780, 5, 450.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {319, 780, 5, 200.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {313, 780, 0, 200.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {304, 791, 0, 200.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {120, 796, 0, 200.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
    };
    for (const SceneEventCase& c : cases) CheckSceneEvent(c);
    // The entrances' take-offs.
    Send(9);
    EXPECT_FLOAT_EQ(fighter->vx, 15.0f);
    EXPECT_FLOAT_EQ(fighter->gravity, 0.5f);
    // Sent while the speed of kind 9 is still set, so 13 shows that the entrance replaces the old
    // speed of 15 instead of adding to it.
    Send(101);
    EXPECT_FLOAT_EQ(fighter->vx, 13.0f);
    EXPECT_FLOAT_EQ(fighter->vy, 0.0f);
}

TEST_F(HeltorStoryEvents, WaitsHoldUntilTheFighterIsWhereTheScriptWaitsForIt) {
    // Each row gives the kind, the action and part the fighter is in, and whether the answer is
    // busy. Several waits are pinned on both sides of their edge: kind 302 holds in part 1 of
    // action 788 and is done in part 2, and 308 holds in part 6 and is done in part 7. Kinds 53
    // and 106 are opposites: in action 700 the first holds and the second is done, in action 0 the
    // reverse.
    const WaitEventCase cases[] = {
        {7, 700, 0, true},    {53, 700, 0, true},  {53, 0, 0, false},    {102, 700, 0, true},
        {102, 0, 0, false},   {106, 0, 0, true},   {106, 700, 0, false}, {111, 0, 0, true},
        {121, 700, 0, false}, {302, 788, 1, true}, {302, 788, 2, false}, {308, 788, 6, true},
        {308, 788, 7, false}, {310, 700, 0, true}, {310, 788, 9, false}, {314, 780, 3, true},
        {314, 700, 0, false}, {51, 700, 0, true},
    };
    for (const WaitEventCase& c : cases) CheckWaitEvent(c);
}

// 320 and 322 stop the walk past their lines; 337 stops it near the opponent.
TEST_F(HeltorStoryEvents, TheWalksStopPastTheirLinesAndNotAtThem) {
    struct Case {
        std::uint32_t kind;
        float x;
        bool busy;
    };
    opponent->x = 700.0f;
    // Kinds 320 and 322 still hold exactly on their lines, 850 and 560, and finish half a unit
    // beyond. Kind 337 depends on the opponent at 700: at 549 the gap is 151 and the walk goes on,
    // at 550 it is 150 and the walk ends.
    const Case cases[] = {{320, 850.0f, true},  {320, 850.5f, false}, {322, 560.0f, true},
                          {322, 559.5f, false}, {337, 549.0f, true},  {337, 550.0f, false}};
    for (const Case& c : cases) {
        // Starts the walk afresh for each case, because a case that is done leaves the fighter
        // idle.
        Send(336);
        fighter->x = c.x;
        // Kind 336 leaves the fighter at rest, so without a speed set here a stopped walk and a
        // running one would both show 0.
        fighter->vx = 5.0f;
        EXPECT_EQ(Send(c.kind), c.busy) << c.kind << " at " << c.x;
        EXPECT_EQ(fighter->action, c.busy ? kStoryLeapAndWalk : kStoryIdle) << c.kind;
        EXPECT_FLOAT_EQ(fighter->vx, c.busy ? 5.0f : 0.0f) << c.kind;
    }
}

TEST_F(HeltorStoryEvents, TheCountdownIsDoneAtItsFortySecondAsk) {
    EXPECT_FALSE(Send(328));
    // Starts at 1 because the ask that answers done ends the loop without being counted: 41 busy
    // answers and the final one make 42.
    int asks = 1;
    while (Send(329)) ++asks;
    EXPECT_EQ(asks, 42);
    EXPECT_NEAR(fighter->actionParam(), 9.58f, 0.01f);
    EXPECT_EQ(GetBattleCamera().lockY, 1);
    EXPECT_FLOAT_EQ(GetBattleCamera().lockYValue, 900.0f);
}

// The great body falls once per round; the event waits until the body reaches the ground.
TEST_F(HeltorStoryEvents, TheGreatBodyFallsOnceAndTheEventWaitsForItsImpact) {
    // The first send makes the two objects. The second must stay busy without making two more,
    // since a waiting script sends the same kind repeatedly.
    EXPECT_TRUE(Send(330));
    EXPECT_EQ(Objects(*fighter, kObjectGreatBodyFalling).size(), 2u);
    EXPECT_TRUE(Send(330));
    EXPECT_EQ(Objects(*fighter, kObjectGreatBodyFalling).size(), 2u);
    // Stands in for the fall reaching its warning point: the event still holds, but now locks the
    // camera's height at 0.
    fighter->moduleCounters[kImpactWarningWord] = 1;
    EXPECT_TRUE(Send(330));
    EXPECT_EQ(GetBattleCamera().lockY, 1);
    EXPECT_FLOAT_EQ(GetBattleCamera().lockYValue, 0.0f);
    // Only this word releases the wait; the warning word alone did not.
    fighter->moduleCounters[kImpactWord] = 1;
    EXPECT_FALSE(Send(330));
    // The round reset arms it again.
    fighter->ResetForRound();
    EXPECT_EQ(fighter->moduleCounters[kImpactStartedWord], 0);
}

TEST_F(HeltorStoryEvents, FlagsTheAuraThePictureAndTheWallsAndUnknownKindsAreDone) {
    EXPECT_FALSE(Send(103));
    EXPECT_EQ(fighter->driftEmission, 1);
    EXPECT_EQ(fighter->driftEmitDuration, 180);
    EXPECT_FALSE(Send(107));
    EXPECT_EQ(fighter->actionCounters[2], 1);
    EXPECT_FALSE(Send(315));
    EXPECT_EQ(fighter->eventFlag, 1);
    EXPECT_EQ(Objects(*fighter, kObjectEventPicture).size(), 1u);
    EXPECT_FALSE(Send(316));
    EXPECT_EQ(fighter->eventFlag, 0);
    // Cleared first, so that the 1 found afterwards can only come from the event.
    fighter->stageBound = 0;
    EXPECT_FALSE(Send(3));
    EXPECT_EQ(fighter->stageBound, 1);
    EXPECT_EQ(GetBattleCamera().lockX, 0);
    EXPECT_FALSE(Send(1));
    EXPECT_FLOAT_EQ(fighter->x, 100.0f);
    EXPECT_EQ(GetBattleCamera().lockX, 1);
    EXPECT_FALSE(Send(8));
    EXPECT_EQ(fighter->action, kHeldPose);
    // Kind 339 lies just past 338, the highest kind in the tables above. An unknown kind must
    // answer done, or a script containing it would wait forever, and it must leave the action
    // alone.
    for (std::uint32_t kind : {0u, 12u, 339u, 999u}) {
        fighter->SetAction(kStand);
        EXPECT_FALSE(Send(kind)) << kind;
        EXPECT_EQ(fighter->action, kStand) << kind;
    }
}

}  // namespace heltor_story_events_test_local
}  // namespace
