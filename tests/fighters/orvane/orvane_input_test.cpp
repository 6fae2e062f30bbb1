// Orvane's input mapping as a table: stick, button, where the fighter is and what it is
// doing give the action the step starts (or none).
#include "fighters/orvane/orvane_fixture.h"

namespace {
namespace orvane_input_test_local {

constexpr int kNone = -1;
constexpr std::int16_t kFall = 9;
constexpr std::int16_t kDash = 200;
constexpr int kButtonA = 0;
constexpr int kButtonB = 1;
constexpr int kButtonC = 2;

using InputCase = ButtonInputCase;

class OrvaneInput : public OrvaneFixture {};

TEST_F(OrvaneInput, ButtonARowsStartTheirAttack) {
    const InputCase cases[] = {
        {"near", 0, 0, false, 0, 0, 100.0f, 0, 300},
        {"exactly 120 is near", 0, 0, false, 0, 0, 120.0f, 0, 300},
        {"far", 0, 0, false, 0, 0, 121.0f, 0, 301},
        {"down", 0, 0, false, 0, 1, 100.0f, 0, 303},
        {"down forward", 0, 0, false, 1, 1, 100.0f, 0, 304},
        {"forward", 0, 0, false, 1, 0, 100.0f, 0, 302},
        {"back", 0, 0, false, -1, 0, 100.0f, 0, 330},
        {"back with the stick up is the near A", 0, 0, false, -1, -1, 100.0f, 0, 300},
        {"out of the dash", kDash, 0, false, 1, 0, 300.0f, 0, 305},
        {"air", kFall, 0, true, 0, 0, 300.0f, 0, 306},
        {"air forward", kFall, 0, true, 1, 0, 300.0f, 0, 307},
        {"air down", kFall, 0, true, 0, 1, 300.0f, 0, 308},
        {"air up", kFall, 0, true, 0, -1, 300.0f, 0, 309},
        {"air up-forward is the neutral A", kFall, 0, true, 1, -1, 300.0f, 0, 306},
        // The chain needs contact and no level; without contact nothing starts.
        {"chain 300 to 320", 300, 4, false, 0, 0, 100.0f, 1, 320},
        {"chain 320 to 321", 320, 4, false, 0, 0, 100.0f, 1, 321},
        {"chain 321 to 322", 321, 5, false, 0, 0, 100.0f, 1, 322},
        {"no chain after a miss", 300, 4, false, 0, 0, 100.0f, 0, kNone},
        {"no chain after a clash", 300, 4, false, 0, 0, 100.0f, 3, kNone},
        {"the down A restarts itself", 303, 5, false, 0, 1, 100.0f, 1, 303},
        {"no attack in the wind-up", 300, 1, false, 0, 0, 100.0f, 1, kNone},
    };
    for (const InputCase& c : cases) CheckButtonInput(c, kButtonA);
}

// B and C shoot with 200 spirit; out of the dash they strike with the body whatever the
// spirit. 2B is 3B, 2C is 3C.
TEST_F(OrvaneInput, ButtonsBAndCShootWithTwoHundredSpirit) {
    const NormalInputCase cases[] = {
        {"B", kButtonB, 0, 0, false, 0, 0, 300.0f, 0, 200, 400},
        {"forward B is the same fan", kButtonB, 0, 0, false, 1, 0, 300.0f, 0, 200, 400},
        {"down B", kButtonB, 0, 0, false, 0, 1, 300.0f, 0, 200, 402},
        {"down-forward B", kButtonB, 0, 0, false, 1, 1, 300.0f, 0, 200, 402},
        {"B short of spirit", kButtonB, 0, 0, false, 0, 0, 300.0f, 0, 199, kNone},
        {"dash B short of spirit", kButtonB, kDash, 0, false, 1, 0, 300.0f, 0, 0, 408},
        {"air B", kButtonB, kFall, 0, true, 0, 0, 300.0f, 0, 200, 404},
        {"air down B", kButtonB, kFall, 0, true, 0, 1, 300.0f, 0, 200, 406},
        {"air B short of spirit", kButtonB, kFall, 0, true, 0, 0, 300.0f, 0, 199, kNone},
        {"C", kButtonC, 0, 0, false, 0, 0, 300.0f, 0, 200, 410},
        {"forward C", kButtonC, 0, 0, false, 1, 0, 300.0f, 0, 200, 411},
        {"down C", kButtonC, 0, 0, false, 0, 1, 300.0f, 0, 200, 412},
        {"down-forward C", kButtonC, 0, 0, false, 1, 1, 300.0f, 0, 200, 412},
        {"C short of spirit", kButtonC, 0, 0, false, 0, 0, 300.0f, 0, 199, kNone},
        {"dash C short of spirit", kButtonC, kDash, 0, false, 1, 0, 300.0f, 0, 0, 418},
        {"air C", kButtonC, kFall, 0, true, 0, 0, 300.0f, 0, 200, 414},
        {"air forward C", kButtonC, kFall, 0, true, 1, 0, 300.0f, 0, 200, 415},
        {"air down C", kButtonC, kFall, 0, true, 0, 1, 300.0f, 0, 200, 416},
    };
    for (const NormalInputCase& c : cases) CheckNormalInput(c);
}

// A back dash against the wall behind the fighter goes into the wall (part 4).
TEST_F(OrvaneInput, ABackDashAgainstTheWallStartsItsWallForm) {
    struct Case {
        const char* name;
        float x;
        std::int16_t part;
    };
    const Case cases[] = {{"in the open", 480.0f, 0}, {"the wall behind", 40.0f, 4}};
    for (const Case& c : cases) {
        Reset();
        fighter->x = c.x;
        fighter->stickX = -1;
        fighter->heldCounts[3] = 1;  // D held with the stick back
        fighter->HandleInput();
        EXPECT_EQ(fighter->action, 201) << c.name;
        EXPECT_EQ(fighter->part, c.part) << c.name;
    }
}

}  // namespace orvane_input_test_local
}  // namespace
