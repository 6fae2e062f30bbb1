// Zandow's input mapping as a table: stick, button, where the fighter is and what it is
// doing give the action the step starts (or none).
#include "fighters/zandow/zandow_fixture.h"

namespace {
namespace zandow_input_test_local {

// Marks a row whose press must start nothing. It is negative because 0 is itself an action, the
// standing one that the refused ground presses below stay in.
constexpr int kNone = -1;
// Both the start of the air rows and, for a press refused in the air, the result: the action
// simply stays at 9.
constexpr std::int16_t kFall = 9;
constexpr std::int16_t kDash = 200;
// Index into heldCounts; B and C are 1 and 2 in the tests below.
constexpr int kButtonA = 0;

using InputCase = ButtonInputCase;

class ZandowInput : public ZandowFixture {};

TEST_F(ZandowInput, ButtonARowsStartTheirAttack) {
    // Rows work in pairs that differ in one value, so keep the partner when changing one. Distance
    // 140 still gives the near A 300 while 141 gives the far A 301, and the same chain press from
    // 300 gives 320 after contact 1 but nothing after 0 or 3. Stick y is 1 for down and -1 for up.
    const InputCase cases[] = {
        {"near", 0, 0, false, 0, 0, 100.0f, 0, 300},
        {"exactly 140 is near", 0, 0, false, 0, 0, 140.0f, 0, 300},
        {"far", 0, 0, false, 0, 0, 141.0f, 0, 301},
        {"down", 0, 0, false, 0, 1, 100.0f, 0, 303},
        {"down forward", 0, 0, false, 1, 1, 100.0f, 0, 304},
        {"forward", 0, 0, false, 1, 0, 100.0f, 0, 302},
        {"back", 0, 0, false, -1, 0, 100.0f, 0, 330},
        {"back with the stick up is the near A", 0, 0, false, -1, -1, 100.0f, 0, 300},
        {"out of the dash", kDash, 0, false, 1, 0, 300.0f, 0, 305},
        {"air", kFall, 0, true, 0, 0, 300.0f, 0, 306},
        {"air forward", kFall, 0, true, 1, 0, 300.0f, 0, 307},
        {"air down", kFall, 0, true, 0, 1, 300.0f, 0, 308},
        {"air down-forward is the down A", kFall, 0, true, 1, 1, 300.0f, 0, 308},
        {"air up", kFall, 0, true, 0, -1, 300.0f, 0, 309},
        {"air up-forward is the neutral A", kFall, 0, true, 1, -1, 300.0f, 0, 306},
        // The chain needs contact and no level; without contact nothing starts.
        {"chain 300 to 320", 300, 4, false, 0, 0, 100.0f, 1, 320},
        {"chain 320 to 321", 320, 7, false, 0, 0, 100.0f, 1, 321},
        {"chain 321 to 322", 321, 6, false, 0, 0, 100.0f, 1, 322},
        {"no chain after a miss", 300, 4, false, 0, 0, 100.0f, 0, kNone},
        {"no chain after a clash", 300, 4, false, 0, 0, 100.0f, 3, kNone},
        // The back A's level is below the window's cancel: after contact the chain follows.
        {"back after a connected near A chains", 300, 4, false, -1, 0, 100.0f, 1, 320},
        {"the crouching A restarts itself", 303, 4, false, 0, 1, 100.0f, 1, 303},
        {"no attack in the wind-up", 300, 1, false, 0, 0, 100.0f, 1, kNone},
    };
    for (const InputCase& c : cases) CheckButtonInput(c, kButtonA);
}

// The limit is inclusive: 200 spirit starts the stream, and 199 leaves the fighter in the action
// it was in, 0 on the ground or 9 in the air.
TEST_F(ZandowInput, ButtonBStreamsNeedTwoHundredSpirit) {
    struct Case {
        const char* name;
        int stickX;
        int stickY;
        std::int32_t spirit;
        int want;
    };
    const Case cases[] = {
        {"standing", 0, 0, 200, 400},
        {"forward", 1, 0, 200, 401},
        {"down", 0, 1, 200, 402},
        {"down forward", 1, 1, 200, 402},
        {"short of spirit", 0, 0, 199, 0},
        {"air", 0, 0, 200, 404},
        {"air forward", 1, 0, 200, 405},
        {"air down", 0, 1, 200, 406},
        {"air short of spirit", 1, 0, 199, kFall},
    };
    for (const Case& c : cases) {
        // One fixture serves the whole table, so without this a row would begin in the action the
        // row before it started, such as 400.
        Reset();
        // The table has no air column; the expected action decides the setup. 404 to 406 and the
        // refused 9 put the fighter in the air, while 400 to 402 and 0 leave it on the ground. A
        // new row must fit this split.
        if (c.want >= 404 || c.want == kFall) {
            fighter->y = 200.0f;
            fighter->SetAction(kFall);
        }
        fighter->spirit = c.spirit;
        fighter->stickX = c.stickX;
        fighter->stickY = c.stickY;
        // A count of 2 is taken as a press, while a count of 1 with nothing buffered is not, as
        // the last test shows.
        fighter->heldCounts[1] = 2;
        fighter->HandleInput();
        EXPECT_EQ(fighter->action, c.want) << c.name;
    }
}

// In the air only the live stick chooses the down C; a buffered down leaves the neutral C.
TEST_F(ZandowInput, ButtonCShotsNeedTwoHundredSpiritAndTheAirDownTheLiveStick) {
    struct Case {
        const char* name;
        bool air;
        int stickX;
        int stickY;
        int bufferedY;
        std::int32_t spirit;
        int want;
    };
    // The air rows keep the two sticks apart: live 1 with buffered 0 gives 416, live 0 with
    // buffered 1 gives 414.
    const Case cases[] = {
        {"standing", false, 0, 0, 0, 200, 410},
        {"forward", false, 1, 0, 0, 200, 411},
        {"down", false, 0, 1, 0, 200, 412},
        {"down forward", false, 1, 1, 0, 200, 412},
        {"short of spirit", false, 1, 0, 0, 199, 0},
        {"air", true, 0, 0, 0, 200, 414},
        {"air forward", true, 1, 0, 0, 200, 415},
        {"air up-forward", true, 1, -1, 0, 200, 415},
        {"air down", true, 0, 1, 0, 200, 416},
        {"air down-forward is the down C", true, 1, 1, 0, 200, 416},
        {"air buffered down is the neutral C", true, 0, 0, 1, 200, 414},
        {"air short of spirit", true, 0, 1, 0, 199, kFall},
    };
    for (const Case& c : cases) {
        Reset();
        if (c.air) {
            fighter->y = 200.0f;
            fighter->SetAction(kFall);
        }
        fighter->spirit = c.spirit;
        fighter->stickX = c.stickX;
        fighter->stickY = c.stickY;
        // Only the buffer's direction is set; the press itself comes from the held count of C.
        fighter->pressBuffer.stickY = c.bufferedY;
        fighter->heldCounts[2] = 2;
        fighter->HandleInput();
        EXPECT_EQ(fighter->action, c.want) << c.name;
    }
}

// Out of the dash B and C strike with the body, with no spirit and at any level.
TEST_F(ZandowInput, DashBAndCStartTheBodyStrikesWithoutSpirit) {
    struct Case {
        int button;
        int stickY;
        int want;
    };
    // An expected 200 means the dash goes on. Forward alone gives the strikes 408 and 418; adding
    // down to B or up to C starts nothing.
    const Case cases[] = {{1, 0, 408}, {2, 0, 418}, {1, 1, kDash}, {2, -1, kDash}};
    for (const Case& c : cases) {
        Reset();
        fighter->SetAction(kDash);
        // With no spirit at all, a strike that starts cannot depend on the 200 the standing B and
        // C need.
        fighter->spirit = 0;
        fighter->stickX = 1;
        fighter->stickY = c.stickY;
        fighter->heldCounts[c.button] = 2;
        fighter->HandleInput();
        EXPECT_EQ(fighter->action, c.want) << c.button << " " << c.stickY;
    }
}

TEST_F(ZandowInput, HeldCountOfOneWithoutABufferedPressStartsNothing) {
    fighter->heldCounts[kButtonA] = 1;
    fighter->HandleInput();
    EXPECT_EQ(fighter->action, 0);
}

}  // namespace zandow_input_test_local
}  // namespace
