// Vindra's input mapping as a table: button, stick, where the fighter is, what it is doing
// and its spirit give the normal the step starts (or none).
#include "vindra_fixture.h"

namespace {
namespace vindra_input_test_local {

using namespace vindra;

// Expected result of the rows in which the press must be refused: a chain without a connected hit,
// or a volley without its spirit.
constexpr int kNone = -1;
// Five times the 200 a volley needs, so spirit can't decide a row that uses it. The rows about
// spirit bring their own amounts, such as 199.
constexpr std::int16_t kFullSpirit = 1000;

using InputCase = NormalInputCase;

// Adds nothing to the fixture; it gives these tests their suite name. GoogleTest builds a new
// fixture for each TEST_F, so nothing carries over between tests.
class VindraInput : public VindraFixture {};

// Several rows sit on a limit. A distance of 90 still gives 300 while 91 gives 301, and 199 spirit
// refuses the standing B that needs 200. Changing a comparison from "at most" to "less than"
// breaks the first of these.
TEST_F(VindraInput, EachNormalRowStartsItsAttack) {
    // Columns after the label: button, current action, how far into it (nonzero in the rows that
    // start from an attack), airborne, stick x, stick y, distance, hit result, spirit, expected
    // action. Stick y is 1 for down and -1 for up; stick x is 1 for forward and -1 for back. A hit
    // result of 1 is a connected hit, 0 a miss and 3 a clash.
    const InputCase cases[] = {
        // A on the ground: the near or far swing, the stick forms, the dash A.
        {"near A", kButtonA, kStand, 0, false, 0, 0, 50.0f, 0, kFullSpirit, 300},
        {"exactly 90 away is near", kButtonA, kStand, 0, false, 0, 0, 90.0f, 0, kFullSpirit, 300},
        {"far A", kButtonA, kStand, 0, false, 0, 0, 91.0f, 0, kFullSpirit, 301},
        {"down A", kButtonA, kStand, 0, false, 0, 1, 50.0f, 0, kFullSpirit, 303},
        {"down-forward A", kButtonA, kStand, 0, false, 1, 1, 50.0f, 0, kFullSpirit, 304},
        {"forward A", kButtonA, kStand, 0, false, 1, 0, 50.0f, 0, kFullSpirit, 302},
        {"back A", kButtonA, kStand, 0, false, -1, 0, 50.0f, 0, kFullSpirit, 330},
        {"back A with the stick up is the near A", kButtonA, kStand, 0, false, -1, -1, 50.0f, 0,
         kFullSpirit, 300},
        {"dash A", kButtonA, kDash, 0, false, 1, 0, 300.0f, 0, kFullSpirit, 305},
        // The chain needs a connected hit at each step, whatever the levels.
        {"chain 300 to 320", kButtonA, 300, 5, false, 0, 0, 50.0f, 1, kFullSpirit, 320},
        {"chain 320 to 321", kButtonA, 320, 4, false, 0, 0, 50.0f, 1, kFullSpirit, 321},
        {"chain 321 to 322", kButtonA, 321, 6, false, 0, 0, 50.0f, 1, kFullSpirit, 322},
        {"down A out of a connected 300", kButtonA, 300, 5, false, 0, 1, 50.0f, 1, kFullSpirit,
         303},
        {"a missed 300 chains nothing", kButtonA, 300, 5, false, 0, 0, 50.0f, 0, kFullSpirit,
         kNone},
        {"a clashed 300 chains nothing", kButtonA, 300, 5, false, 0, 0, 50.0f, 3, kFullSpirit,
         kNone},
        // A in the air.
        {"air A", kButtonA, kFall, 0, true, 0, 0, 300.0f, 0, kFullSpirit, 306},
        {"air forward A", kButtonA, kFall, 0, true, 1, 0, 300.0f, 0, kFullSpirit, 307},
        {"air down A", kButtonA, kFall, 0, true, 0, 1, 300.0f, 0, kFullSpirit, 308},
        {"air down-forward A", kButtonA, kFall, 0, true, 1, 1, 300.0f, 0, kFullSpirit, 308},
        {"air up A", kButtonA, kFall, 0, true, 0, -1, 300.0f, 0, kFullSpirit, 309},
        {"air up A with the stick aside", kButtonA, kFall, 0, true, 1, -1, 300.0f, 0, kFullSpirit,
         306},
        // B: the volleys need 200 spirit; the dash B does not.
        {"B", kButtonB, kStand, 0, false, 0, 0, 300.0f, 0, kFullSpirit, 400},
        {"forward B", kButtonB, kStand, 0, false, 1, 0, 300.0f, 0, kFullSpirit, 401},
        {"down B", kButtonB, kStand, 0, false, 0, 1, 300.0f, 0, kFullSpirit, 402},
        {"dash B", kButtonB, kDash, 0, false, 1, 0, 300.0f, 0, kFullSpirit, 408},
        {"dash B without spirit", kButtonB, kDash, 0, false, 1, 0, 300.0f, 0, 100, 408},
        {"B without spirit", kButtonB, kStand, 0, false, 0, 0, 300.0f, 0, 199, kNone},
        {"B out of a connected A", kButtonB, 300, 5, false, 0, 0, 50.0f, 1, kFullSpirit, 400},
        {"B out of a missed A", kButtonB, 300, 5, false, 0, 0, 50.0f, 0, kFullSpirit, kNone},
        {"air B", kButtonB, kFall, 0, true, 0, 0, 300.0f, 0, kFullSpirit, 404},
        {"air forward B is the level volley", kButtonB, kFall, 0, true, 1, 0, 300.0f, 0,
         kFullSpirit, 405},
        {"air down B", kButtonB, kFall, 0, true, 0, 1, 300.0f, 0, kFullSpirit, 406},
        {"air B without spirit", kButtonB, kFall, 0, true, 0, 0, 300.0f, 0, 150, kNone},
        // C.
        {"C", kButtonC, kStand, 0, false, 0, 0, 300.0f, 0, kFullSpirit, 410},
        {"forward C", kButtonC, kStand, 0, false, 1, 0, 300.0f, 0, kFullSpirit, 411},
        {"down C", kButtonC, kStand, 0, false, 0, 1, 300.0f, 0, kFullSpirit, 412},
        {"dash C", kButtonC, kDash, 0, false, 1, 0, 300.0f, 0, kFullSpirit, 418},
        {"dash C without spirit", kButtonC, kDash, 0, false, 1, 0, 300.0f, 0, 0, 418},
        {"C without spirit", kButtonC, kStand, 0, false, 0, 0, 300.0f, 0, 0, kNone},
        {"air C", kButtonC, kFall, 0, true, 0, 0, 300.0f, 0, kFullSpirit, 414},
        {"air forward C", kButtonC, kFall, 0, true, 1, 0, 300.0f, 0, kFullSpirit, 415},
        {"air up-forward C", kButtonC, kFall, 0, true, 1, -1, 300.0f, 0, kFullSpirit, 415},
        {"air down C", kButtonC, kFall, 0, true, 0, 1, 300.0f, 0, kFullSpirit, 416},
    };
    // Dash B must start with 100 spirit and dash C with 0, though the standing forms refuse 199
    // and 0. A spirit check placed ahead of the dash forms would fail those rows.
    for (const InputCase& c : cases) CheckNormalInput(c);
}

// The buffer and the live stick disagree on purpose. Reading the buffer would give 416, the result
// of the table's "air down C" row; reading the live stick gives 414.
TEST_F(VindraInput, TheAirDownCReadsTheLiveStickOnly) {
    Reset();
    fighter->y = 200.0f;
    fighter->SetAction(kFall);
    fighter->pressBuffer.stickY = 1;  // a buffered down, the stick itself level
    fighter->heldCounts[kButtonC] = 2;
    // Called directly, without running a frame, so the action read next is the mapping's own
    // choice.
    fighter->HandleInput();
    EXPECT_EQ(fighter->action, 414);
}

// The counterpart of the "chain 300 to 320" row: same attack, button and connected hit, but at
// frame 0 instead of 5. The cancel window is the one condition left to refuse the press.
TEST_F(VindraInput, AFrameWithoutTheCancelWindowStartsNoNormal) {
    Reset();
    fighter->SetAction(300);  // frame 0: the wind-up, no window
    // Set after SetAction, so the connected hit stands whatever starting the action does to the
    // field. Without it the press would be refused for the missing hit and the window would go
    // untested.
    fighter->hitResult = 1;
    fighter->heldCounts[kButtonA] = 2;
    fighter->HandleInput();
    EXPECT_EQ(fighter->action, 300);
}

}  // namespace vindra_input_test_local
}  // namespace
