// Qolbey's input mapping as a table: stick, button, where the fighter is and what it is
// doing give the action the step starts (or none).
#include "fighters/qolbey/qolbey_fixture.h"

namespace {
namespace qolbey_input_test_local {

// Puts the fighter into a start action with one stick and button state and checks which action the
// input step starts. Button A rows go through CheckButtonInput, as do the B and C rows about
// missed strikes; the remaining B and C rows set the fighter up in their own loop and also vary
// the spirit. A row that wants kNone expects no new action.
constexpr int kNone = -1;
constexpr std::int16_t kFall = 9;
constexpr std::int16_t kDash = 200;
constexpr int kButtonA = 0;

using InputCase = ButtonInputCase;

class QolbeyInput : public QolbeyFixture {};

// On the ground the distance splits the neutral A: 80 and 90 start 300, 91 starts 301. In the air
// down wins over forward, so down-forward gives 308 like plain down, while up-forward gives
// neither 307 nor 309 but falls back to 306.
TEST_F(QolbeyInput, ButtonARowsStartTheirAttack) {
    // The last columns before the wanted action are the distance and the contact: 1 for a
    // connected strike, 0 for a miss, 3 for a clash. Of these, only 1 lets 300 go on to 320.
    const InputCase cases[] = {
        {"near", 0, 0, false, 0, 0, 80.0f, 0, 300},
        {"exactly 90 is near", 0, 0, false, 0, 0, 90.0f, 0, 300},
        {"far", 0, 0, false, 0, 0, 91.0f, 0, 301},
        {"down", 0, 0, false, 0, 1, 80.0f, 0, 303},
        {"down forward", 0, 0, false, 1, 1, 80.0f, 0, 304},
        {"forward", 0, 0, false, 1, 0, 80.0f, 0, 302},
        {"back", 0, 0, false, -1, 0, 80.0f, 0, 330},
        {"back with the stick up is the near A", 0, 0, false, -1, -1, 80.0f, 0, 300},
        {"out of the dash", kDash, 0, false, 1, 0, 300.0f, 0, 305},
        {"air", kFall, 0, true, 0, 0, 300.0f, 0, 306},
        {"air forward", kFall, 0, true, 1, 0, 300.0f, 0, 307},
        {"air down", kFall, 0, true, 0, 1, 300.0f, 0, 308},
        {"air down-forward is the down A", kFall, 0, true, 1, 1, 300.0f, 0, 308},
        {"air up", kFall, 0, true, 0, -1, 300.0f, 0, 309},
        {"air up-forward is the neutral A", kFall, 0, true, 1, -1, 300.0f, 0, 306},
        // The chain needs contact and no level; without contact nothing starts.
        {"chain 300 to 320", 300, 4, false, 0, 0, 80.0f, 1, 320},
        {"chain 320 to 321", 320, 2, false, 0, 0, 80.0f, 1, 321},
        {"chain 321 to 322", 321, 3, false, 0, 0, 80.0f, 1, 322},
        {"the far strike does not chain", 301, 3, false, 0, 0, 200.0f, 1, kNone},
        {"no chain after a miss", 300, 4, false, 0, 0, 80.0f, 0, kNone},
        {"no chain after a clash", 300, 4, false, 0, 0, 80.0f, 3, kNone},
        {"back after a miss", 300, 4, false, -1, 0, 80.0f, 0, kNone},
        {"no attack in the wind-up", 300, 1, false, 0, 0, 80.0f, 1, kNone},
        {"no air attack after a missed air attack", 306, 1, true, 0, 0, 300.0f, 0, kNone},
    };
    for (const InputCase& c : cases) CheckButtonInput(c, kButtonA);
}

// B and C: every row but the dash rows needs 200 spirit and no missed attack.
TEST_F(QolbeyInput, ButtonBAndCRowsStartTheirShots) {
    struct Case {
        const char* name;
        int button;
        std::int16_t from;
        bool air;
        int stickX;
        int stickY;
        // The ground shots need 200: 199 starts nothing and 200 starts 400. The dash shots 408 and
        // 418 start even at 0.
        std::int32_t spirit;
        int want;
    };
    constexpr int kB = 1;
    constexpr int kC = 2;
    const Case cases[] = {
        {"B", kB, 0, false, 0, 0, 1000, 400},
        {"forward B", kB, 0, false, 1, 0, 1000, 401},
        {"down B", kB, 0, false, 0, 1, 1000, 402},
        {"down-forward B is the down B", kB, 0, false, 1, 1, 1000, 402},
        {"B with 199 spirit", kB, 0, false, 0, 0, 199, kNone},
        {"B with 200 spirit", kB, 0, false, 0, 0, 200, 400},
        {"dash B needs no spirit", kB, kDash, false, 1, 0, 0, 408},
        {"air B", kB, kFall, true, 0, 0, 1000, 404},
        {"air forward B is the air B", kB, kFall, true, 1, 0, 1000, 404},
        {"air down B", kB, kFall, true, 0, 1, 1000, 406},
        {"C", kC, 0, false, 0, 0, 1000, 410},
        {"forward C", kC, 0, false, 1, 0, 1000, 411},
        {"down C", kC, 0, false, 0, 1, 1000, 412},
        {"C with 199 spirit", kC, 0, false, 1, 0, 199, kNone},
        {"dash C needs no spirit", kC, kDash, false, 1, 0, 0, 418},
        {"air C", kC, kFall, true, 0, 0, 1000, 414},
        {"air forward C", kC, kFall, true, 1, 0, 1000, 415},
        {"air up-forward C is the air beam", kC, kFall, true, 1, -1, 1000, 415},
        {"air down C", kC, kFall, true, 0, 1, 1000, 416},
        {"air down-forward C is the downward shot", kC, kFall, true, 1, 1, 1000, 416},
    };
    for (const Case& c : cases) {
        Reset();
        if (c.air) fighter->y = 200.0f;
        fighter->SetAction(c.from);
        fighter->spirit = c.spirit;
        fighter->stickX = c.stickX;
        fighter->stickY = c.stickY;
        fighter->heldCounts[c.button] = 2;
        // No frame runs between the set-up and this call, so a changed action comes from the input
        // alone.
        fighter->HandleInput();
        // With nothing to start, the fighter has to be still in the action it began with.
        EXPECT_EQ(fighter->action, c.want == kNone ? c.from : c.want) << c.name;
    }
}

// The two rows differ only in contact. After 0 neither button starts anything; after 1, button 1
// starts 400 and button 2 starts 410.
TEST_F(QolbeyInput, NoShotFromAMissedAttack) {
    for (int button : {1, 2}) {
        CheckButtonInput({"after a missed strike", 300, 4, false, 0, 0, 80.0f, 0, kNone}, button);
        CheckButtonInput(
            {"after a connected strike", 300, 4, false, 0, 0, 80.0f, 1, button == 1 ? 400 : 410},
            button);
    }
}

}  // namespace qolbey_input_test_local
}  // namespace
