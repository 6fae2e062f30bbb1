// Jaspet::OnCharacterEvent through the framework's CharacterEx::OnScriptEvent: every kind's
// answer (done or busy) and what it leaves behind.
#include "fighters/jaspet/jaspet_story_fixture.h"

namespace {
namespace jaspet_story_events_test_local {

using namespace jaspet;

class JaspetStoryEvents : public JaspetStoryFixture {
  protected:
    // Returns the event's answer as it stands: true means busy, so the event has to be asked
    // again, and false means done.
    bool Send(std::uint32_t kind) { return fighter->OnScriptEvent(kind); }
};

TEST_F(JaspetStoryEvents, PlacementsAndEntrancesAreDoneAtOnce) {
    // The rows for kinds 105 and 300 are worked out from this placement: 700 + 250 * -1 = 450.
    // Moving or turning the opponent changes the x they expect.
    opponent->x = 700.0f;
    opponent->facing = -1;
    const SceneEventCase cases[] = {
        {9, kStoryDrop, 0, 70.0f, 240.0f, 1, 15.0f, 0.0f, 0.5f},
        {20, 0, 0, 480.0f, 0.0f, 1, 0.0f, 0.0f, 0.0f},
        {50, kStoryEnterLeft, 0, 70.0f, 240.0f, 1, 15.0f, 0.0f, 0.5f},
        {101, kStoryEnterRight, 0, 1218.0f, 240.0f, -1, 15.0f, 0.0f, 0.5f},
        // 250 ahead of the opponent (which faces left), facing it, dropping from 960.
        {105, kStoryDrop, 0, 450.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
        {300, kStorySceneMoves, 9, 450.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
    };
    for (const SceneEventCase& c : cases) CheckSceneEvent(c);
}

// The scene moves 788: the events that start it at a part, or start it and send it there,
// with the facing and the walk's counter they write after starting it.
TEST_F(JaspetStoryEvents, SceneMovesStartAtTheirParts) {
    struct Case {
        std::uint32_t kind;
        std::int16_t part;
        std::int8_t facing;  // 0: left as it was (-1 before the event)
        std::int16_t counter;
    };
    // A counter of -7 in a row means the event leaves the walk's counter alone; 30, 480 and 800
    // are values it has to write.
    const Case cases[] = {
        {301, 11, 1, 30}, {303, 12, -1, 480}, {305, 5, 1, -7},  {306, 13, 0, -7},
        {307, 15, 0, -7}, {401, 0, 1, -7},    {402, 1, 0, -7},  {403, 3, 0, -7},
        {405, 4, 0, -7},  {406, 5, 0, -7},    {408, 8, -1, 30}, {410, 7, 1, 800},
    };
    for (const Case& c : cases) {
        // Every row ends in the scene moves, so without this return to standing the action check
        // could pass on what the previous row left behind.
        fighter->SetAction(kStand);
        fighter->facing = -1;
        fighter->actionCounters[0] = -7;
        EXPECT_FALSE(Send(c.kind)) << c.kind;
        EXPECT_EQ(fighter->action, kStorySceneMoves) << c.kind;
        EXPECT_EQ(fighter->part, c.part) << c.kind;
        // A 0 in the row stands for the -1 set before the event: kind 306 has to reach part 13
        // still facing left.
        EXPECT_EQ(fighter->facing, c.facing == 0 ? -1 : c.facing) << c.kind;
        EXPECT_EQ(fighter->actionCounters[0], c.counter) << c.kind;
    }
}

TEST_F(JaspetStoryEvents, WaitingKindsAnswerBusyUntilTheirState) {
    struct Case {
        std::uint32_t kind;
        std::int16_t action;
        std::int16_t part;
        bool busy;
    };
    // Several kinds appear on both sides of their condition: 302 is busy in part 1 and done in
    // part 2, while 407 is still busy in part 2 and done in part 6.
    const Case cases[] = {
        {7, 700, 0, true},
        {51, 700, 0, true},
        {102, 0, 0, true},
        {102, 700, 0, false},
        {106, 0, 0, true},
        {111, 700, 0, false},
        {121, 0, 0, true},
        {302, kStorySceneMoves, 1, true},
        {302, kStorySceneMoves, 2, false},
        {304, kStorySceneMoves, 2, false},
        {409, 700, 0, true},
        {411, kStorySceneMoves, 2, false},
        {407, kStorySceneMoves, 2, true},
        {407, kStorySceneMoves, 6, false},
        {404, 0, 0, true},
        {404, 700, 0, false},
    };
    for (const Case& c : cases) {
        fighter->SetActionAtPart(c.action, c.part);
        fighter->facing = 1;
        EXPECT_EQ(Send(c.kind), c.busy) << c.kind << " in " << c.action << "/" << c.part;
        // Kind 404 also turns the fighter, but only with the answer done: in action 700 facing
        // goes from 1 to -1, in action 0 it stays 1.
        if (c.kind == 404) {
            EXPECT_EQ(fighter->facing, c.busy ? 1 : -1);
        }
    }
}

TEST_F(JaspetStoryEvents, CommandsAndUnknownKindsAreDone) {
    EXPECT_FALSE(Send(103));
    EXPECT_EQ(fighter->driftEmission, 1);
    EXPECT_EQ(fighter->driftEmitDuration, 180);
    EXPECT_FALSE(Send(107));
    EXPECT_EQ(fighter->actionCounters[2], 1);
    EXPECT_FALSE(Send(113));
    EXPECT_FALSE(Send(110));
    EXPECT_EQ(fighter->action, kStoryJumpToPlace);
    // Set against the expected result, so that the 1 checked below can only come from event 120.
    fighter->facing = -1;
    EXPECT_FALSE(Send(120));
    EXPECT_EQ(fighter->facing, 1);
    EXPECT_FALSE(Send(400));
    EXPECT_EQ(fighter->action, kStoryStand);
    EXPECT_FLOAT_EQ(fighter->x, 800.0f);
    EXPECT_FALSE(Send(8));
    EXPECT_EQ(fighter->action, 139);
    // No part is given, so carriers in any part count and exactly one may be alive.
    EXPECT_EQ(CountAlive(kObjectCarrier), 1);
    // Event 1 puts the fighter at x 100.
    EXPECT_FALSE(Send(1));
    EXPECT_FLOAT_EQ(fighter->x, 100.0f);
    // Numbers beside and beyond the kinds used above, such as 308 after 307 and 412 after 411.
    // Only the answer is checked here, not the fighter's state.
    for (std::uint32_t kind : {0u, 12u, 104u, 308u, 412u, 9999u}) EXPECT_FALSE(Send(kind)) << kind;
}

}  // namespace jaspet_story_events_test_local
}  // namespace
