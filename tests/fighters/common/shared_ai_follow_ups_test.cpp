// The follow-up tables of both shared CPU programs: which input each own action gives for a
// follow-up roll, the roll's own life (drawn once on contact) and the forward dash.
#include "fighters/common/shared_ai_fixture.h"

namespace {
namespace shared_ai_follow_ups_test_local {

using namespace shared_ai;
using namespace shared_ai::expect;

// One case: the fighter in `action` with a roll already drawn (or a whiff: hit result 0,
// roll 0), the situation, and the input the table gives.
struct Case {
    const char* name;
    std::int16_t action;
    std::int16_t roll;
    CpuInput expected;
    // The tests in this file use 0 for a whiff, 1 for a hit, 2 for contact that is not a hit and 3
    // for a clash. With the default of 2, a row whose input needs a hit has to say 1.
    std::int32_t hitResult = 2;  // contact, not a hit
    // Rows are filled by position, so one that changes a late field must repeat the defaults
    // before it: the 302 T1 card row writes out six of them to reach the card. Keep the order of
    // the fields when adding one.
    std::int32_t spirit = 1000;
    float x = 500.0f;
    float y = 0.0f;
    float opponentX = 700.0f;
    float opponentY = 0.0f;
    std::uint16_t card = 0;  // 0: empty hand
    // Above 0, skill 5 counts as learned. In the second table that takes 623B away from action
    // 302, at the same 150 apart where a whiff otherwise gives it.
    std::uint8_t skill5Level = 0;
};

class SharedAiFollowUps : public SharedAiTest {
  protected:
    // Sets up one situation, calls the given program once and compares the whole input, so an
    // extra button or stick direction fails a row as surely as a missing one. Facing is not set by
    // hand but follows from the positions: 700 against 500 turns the stick of 3A to -1.
    void Check(const Case& k, void (*part)(CpuFrame&)) {
        SCOPED_TRACE(k.name);
        // The reset comes first so that the skill level, action and spirit of the previous row do
        // not carry over. Any later and it would wipe out the assignments below.
        self = FighterView{};
        Place(k.x, k.y, k.opponentX, k.opponentY);
        self.action = k.action;
        self.hitResult = k.hitResult;
        self.spirit = k.spirit;
        self.skillLevels[5] = k.skill5Level;
        if (k.card != 0) GiveCard(k.card);
        // Rows with contact bring a roll above 0, because 0 means not drawn yet and would make the
        // function draw one itself. Whiff rows keep 0, as without contact there is nothing to draw
        // for.
        Roll() = k.roll;
        input = {};
        Run(part);
        EXPECT_EQ(input, k.expected);
        EXPECT_EQ(draws.log, Log{}) << "a drawn roll is kept";
    }
};

// These leave the stick at rest. Where a direction is given, x is a screen direction and y is 1
// for down, so 3A is (1, 1) when facing right and (-1, 1) when facing left.
const CpuInput kA = Button(kButtonA);
const CpuInput kB = Button(kButtonB);
const CpuInput kC = Button(kButtonC);

// The rolls sit in or at the edge of their bands: for action 300, 5 gives nothing, 90 still gives
// A and 95 gives 3A. Conditions come in pairs where one row meets them and another does not, such
// as 303's 2A, refused at 200 apart and given at 60. Keep both halves when a limit moves.
TEST_F(SharedAiFollowUps, FirstProgramTableGivesEachRowsInput) {
    // Aimed shots turn on the angle to the opponent. From y 100 to y 5 over a distance of 200 it
    // is about -25 degrees, where 307's C stays level but 308's B already goes down, so the two
    // actions need separate limits.
    const Case cases[] = {
        {"300 low roll presses nothing", 300, 5, None()},
        {"300 A", 300, 50, kA},
        {"300 shared boundary goes to the first row", 300, 90, kA},
        {"300 3A", 300, 95, Button(kButtonA, 1, 1)},
        {"300 3A facing left", 300, 95, Button(kButtonA, -1, 1), 2, 1000, 700.0f, 0.0f, 500.0f},
        {"301 6A", 301, 65, Button(kButtonA, 1, 0)},
        {"301 B needs spirit", 301, 70, None(), 2, 399},
        {"301 2B", 301, 90, Button(kButtonB, 0, 1)},
        {"301 2B not against an airborne opponent", 301, 90, None(), 2, 1000, 500.0f, 0.0f, 700.0f,
         50.0f},
        {"302 whiff still presses B", 302, 0, kB, 0, 300},
        {"302 214B only without a hit", 302, 80, None(), 1},
        {"302 214B", 302, 80, Command(k214B)},
        {"302 T1 card", 302, 97, Card(), 2, 1000, 500.0f, 0.0f, 700.0f, 0.0f, 201},
        {"302 T1 205 needs the wall ahead", 302, 97, None(), 1, 1000, 500.0f, 0.0f, 700.0f, 0.0f,
         205},
        {"302 T1 205 at the wall", 302, 97, Card(), 1, 1000, 900.0f, 0.0f, 1000.0f, 0.0f, 205},
        {"302 empty hand presses no card", 302, 97, None()},
        {"304 T2 205 on a hit anywhere", 304, 97, Card(), 1, 1000, 500.0f, 0.0f, 700.0f, 0.0f, 205},
        {"303 2A needs dx below 80", 303, 10, None()},
        {"303 2A", 303, 10, Button(kButtonA, 0, 1), 2, 1000, 500.0f, 0.0f, 560.0f},
        {"305 236B", 305, 70, Command(k236B)},
        {"306 A held 1 forward under a higher opponent", 306, 10, Button(kButtonA, 1, 0, 1), 2,
         1000, 500.0f, 0.0f, 700.0f, 100.0f},
        {"306 aimed B down at a low opponent", 306, 20, Button(kButtonB, 0, 1), 2, 1000, 500.0f,
         300.0f, 600.0f, 0.0f},
        {"306 aimed B level", 306, 20, kB},
        {"306 214C at a low opponent", 306, 37, Command(k214C), 2, 1000, 500.0f, 300.0f, 600.0f,
         0.0f},
        {"307 aimed C at -25 degrees stays level", 307, 35, kC, 2, 1000, 500.0f, 100.0f, 700.0f,
         5.0f},
        {"308 aimed B at -25 degrees goes down", 308, 20, Button(kButtonB, 0, 1), 2, 1000, 500.0f,
         100.0f, 700.0f, 5.0f},
        {"308 card 211 on a hit", 308, 99, Card(), 1, 1000, 500.0f, 0.0f, 700.0f, 0.0f, 211},
        {"320 past 90 nothing", 320, 95, None()},
        {"321 2A", 321, 92, Button(kButtonA, 0, 1)},
        {"322 T1", 322, 96, Card(), 2, 1000, 500.0f, 0.0f, 700.0f, 0.0f, 202},
        {"401 shares 400", 401, 15, Command(k236B)},
        {"402 6C in reach", 402, 25, Button(kButtonC, 1, 0)},
        {"405 6C out of reach", 405, 5, None(), 2, 1000, 100.0f, 0.0f, 700.0f},
        {"404 2C over a lower opponent", 404, 15, Button(kButtonC, 0, 1), 2, 1000, 500.0f, 50.0f,
         700.0f, 0.0f},
        {"412 shares 410's T4", 412, 97, Card(), 2, 1000, 500.0f, 0.0f, 700.0f, 0.0f, 205},
        {"410 T4 212 needs the wall", 410, 97, None(), 1, 1000, 500.0f, 0.0f, 700.0f, 0.0f, 212},
        {"416 card 212 near in height", 416, 97, Card(), 2, 1000, 500.0f, 0.0f, 700.0f, 100.0f,
         212},
        {"415 card 212 too far in height", 415, 97, None(), 2, 1000, 500.0f, 0.0f, 700.0f, 200.0f,
         212},
        {"403 has no table", 403, 5, None()},
    };
    for (const Case& k : cases) Check(k, RunAttackFollowUps1);
}

// The same action numbers lead to other inputs here than in the first program: at action 300, roll
// 92 gives 3A and 100 gives 6A. A roll between two bands is a valid result that presses nothing,
// as 22 does for action 400.
TEST_F(SharedAiFollowUps, SecondProgramTableGivesEachRowsInput) {
    // For 306's aimed C, a drop of 100 over 120 (about 40 degrees) keeps the stick level, while
    // 300 over 100 (about 72 degrees) turns it down. The switch lies between the two.
    const Case cases[] = {
        {"300 6A at the top", 300, 100, Button(kButtonA, 1, 0)},
        {"300 3A", 300, 92, Button(kButtonA, 1, 1)},
        {"301 3A", 301, 50, Button(kButtonA, 1, 1)},
        {"302 623B on a whiff", 302, 0, Command(k623B), 0, 200, 500.0f, 0.0f, 650.0f},
        {"302 623B not once skill 5 is learned", 302, 0, None(), 0, 1000, 500.0f, 0.0f, 650.0f,
         0.0f, 0, 1},
        {"302 623B not from afar", 302, 10, None(), 2, 1000, 500.0f, 0.0f, 700.0f},
        {"302 2N2B", 302, 80, Command(k2N2B)},
        {"302 card 207", 302, 96, Card(), 2, 1000, 500.0f, 0.0f, 700.0f, 0.0f, 207},
        {"302 card 200 is not its", 302, 96, None(), 2, 1000, 500.0f, 0.0f, 700.0f, 0.0f, 200},
        {"304 2B", 304, 60, Button(kButtonB, 0, 1)},
        {"305 623C on a close hit", 305, 40, Command(k623C), 1, 1000, 500.0f, 0.0f, 580.0f},
        {"305 without a hit falls to nothing", 305, 40, None(), 2, 1000, 500.0f, 0.0f, 580.0f},
        {"305 card from 85", 305, 86, Card(), 2, 1000, 500.0f, 0.0f, 700.0f, 0.0f, 211},
        {"306 aimed C at 50 degrees", 306, 42, Button(kButtonC, 0, 1), 2, 1000, 500.0f, 300.0f,
         600.0f, 0.0f},
        {"306 aimed C at 40 degrees stays level", 306, 42, kC, 2, 1000, 500.0f, 100.0f, 620.0f,
         0.0f},
        {"307 6C", 307, 30, Button(kButtonC, 1, 0)},
        {"308 2N2B", 308, 40, Command(k2N2B), 2, 600},
        {"321 C needs 800", 321, 72, None(), 2, 799},
        {"322 236B needs 600", 322, 60, None(), 2, 599},
        {"400 gap 20-25 presses nothing", 400, 22, None()},
        {"402 2N2B", 402, 38, Command(k2N2B)},
        {"406 2N2B from above at an opponent near the floor", 406, 40, Command(k2N2B), 2, 1000,
         500.0f, 200.0f, 700.0f, 40.0f},
        {"404 2N2B not at a high opponent", 404, 40, None(), 2, 1000, 500.0f, 0.0f, 700.0f, 150.0f},
        {"411 shares 410", 411, 20, Command(k236B)},
        {"412 has no table", 412, 20, None()},
        {"414 card 207 on a hit", 414, 99, Card(), 1, 1000, 500.0f, 0.0f, 700.0f, 0.0f, 207},
        {"415 has no table", 415, 99, None(), 1, 1000, 500.0f, 0.0f, 700.0f, 0.0f, 207},
        {"416 2N2B", 416, 22, Command(k2N2B)},
    };
    for (const Case& k : cases) Check(k, RunAttackFollowUps2);
}

// Follows the stored roll through one attack: 0 before contact, the drawn value while contact
// lasts, and 0 again once the hit result is back to none. The steps build on each other, so their
// order matters.
TEST_F(SharedAiFollowUps, TheRollIsDrawnOnceAtTheFirstContactThatIsNotAClash) {
    for (auto part : {RunAttackFollowUps1, RunAttackFollowUps2}) {
        self.action = 320;
        self.hitResult = 0;
        Roll() = 0;
        Run(part, {40});
        EXPECT_EQ(draws.log, Log{}) << "no contact, no roll";
        EXPECT_EQ(Roll(), 0);

        self.hitResult = 3;
        Run(part, {40});
        EXPECT_EQ(draws.log, Log{}) << "a clash is no contact";

        self.hitResult = 1;
        Run(part, {40});
        EXPECT_EQ(draws.log, Log{"R100"});
        EXPECT_EQ(Roll(), 40);
        // The 70 is offered so that a second draw would show twice, as a log entry and as a roll
        // changed from 40.
        Run(part, {70});
        EXPECT_EQ(draws.log, Log{}) << "kept for the rest of the attack";
        EXPECT_EQ(Roll(), 40);

        // Without this clearing, the 40 of this attack would also decide the follow-up of the next
        // one.
        self.hitResult = 0;
        Run(part);
        EXPECT_EQ(Roll(), 0);
    }
}

// The forward dash, table of the reach rows: (program, dx, dy, script) -> button and log.
struct DashCase {
    const char* name;
    void (*part)(CpuFrame&);
    float opponentX;
    float opponentY;
    // The list does not own its values. They live as long as the array of cases only because they
    // are written inside its braces; a row returned from a helper function would point at dead
    // storage.
    std::initializer_list<std::uint32_t> script;
    int button;  // -1: nothing
    Log log;
};

// A script value shows which button drew. In the first program at 150 apart, 84 presses A, while
// 85 fails and leaves the next draw, 49, to B. An empty log means that no button was in reach, so
// nothing was drawn for it.
TEST_F(SharedAiFollowUps, TheDashAttacksOutOfTheRunWhereEachButtonReaches) {
    const DashCase cases[] = {
        {"1 A close", RunAttackFollowUps1, 650.0f, 0.0f, {84}, kButtonA, {"R1000"}},
        {"1 A's draw fails, then B draws",
         RunAttackFollowUps1,
         650.0f,
         0.0f,
         {85, 49},
         kButtonB,
         {"R1000", "R1000"}},
        {"1 A high: the draw comes before the height test",
         RunAttackFollowUps1,
         650.0f,
         60.0f,
         {0},
         -1,
         {"R1000"}},
        {"1 B from 280", RunAttackFollowUps1, 780.0f, 0.0f, {49}, kButtonB, {"R1000"}},
        {"1 C only from 250", RunAttackFollowUps1, 720.0f, 100.0f, {}, -1, {}},
        {"1 C", RunAttackFollowUps1, 780.0f, 100.0f, {49}, kButtonC, {"R1000"}},
        {"2 B from 500", RunAttackFollowUps2, 1000.0f, 0.0f, {49}, kButtonB, {"R1000"}},
        {"2 C close but high",
         RunAttackFollowUps2,
         600.0f,
         100.0f,
         {49, 49},
         kButtonC,
         {"R1000", "R1000"}},
        {"2 nothing past 500", RunAttackFollowUps2, 1010.0f, 0.0f, {}, -1, {}},
    };
    for (const DashCase& k : cases) {
        SCOPED_TRACE(k.name);
        Place(500.0f, 0.0f, k.opponentX, k.opponentY);
        self.action = kActionDash;
        // Cleared for each row, so that the 100 expected below was set by this call and is not
        // left from the row before. The rows are at most 510 apart, and none of them draws for the
        // roll.
        Roll() = 0;
        input = {};
        Run(k.part, k.script);
        EXPECT_EQ(Roll(), 100) << "a short dash always follows up";
        EXPECT_EQ(input, k.button < 0 ? None() : Button(k.button, 1, 0));
        EXPECT_EQ(draws.log, k.log);
    }
}

// At 700 apart the roll is drawn instead of being set to 100. It is kept like the roll of an
// attack, so a dash that failed its roll does not get another try on the next call.
TEST_F(SharedAiFollowUps, ALongDashDrawsItsRollOnceAndFollowsUpOnlyFromFifty) {
    for (auto part : {RunAttackFollowUps1, RunAttackFollowUps2}) {
        Place(100.0f, 0.0f, 800.0f, 0.0f);
        self.action = kActionDash;
        Roll() = 0;
        input = {};
        // The draw of 48 is stored as 49, one higher. Even a draw of 0 thus leaves a roll above 0,
        // which is what marks this dash as already rolled.
        Run(part, {48});
        EXPECT_EQ(draws.log, Log{"R100"});
        EXPECT_EQ(Roll(), 49);
        Run(part, {48});
        EXPECT_EQ(draws.log, Log{}) << "below 50: no attack, and no second roll";

        // Not facing the opponent: the roll is made but no attack is tried.
        Roll() = 0;
        self.facing = -1;
        // A draw of 49 makes the roll 50, just enough to follow up, so it is not the roll that
        // holds the attack back here.
        Run(part, {49});
        EXPECT_EQ(draws.log, Log{"R100"});
        EXPECT_EQ(input, None());
    }
}

}  // namespace shared_ai_follow_ups_test_local
}  // namespace
