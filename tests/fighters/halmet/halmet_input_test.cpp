// Halmet's input mapping as tables: stick, button, where the fighter is and what it is doing
// give the action the step starts (or none).
#include "fighters/halmet/halmet_fixture.h"

namespace {
namespace halmet_input_test_local {

using namespace halmet;

// The expected action of a row in which the press must start nothing. It is negative because 0 is
// itself an action, the one most rows begin in.
constexpr int kNone = -1;
// A marker for full spirit, not an amount; being negative, it can't be mistaken for a real
// quantity such as kShort.
constexpr std::int16_t kFull = -1;
// Just under the 200 that B and C ask for, so a row using it gives kNone where the cost is checked
// and an ordinary action where it is not.
constexpr std::int16_t kShort = 190;  // ten short of a shot

class HalmetInput : public HalmetFixture {};

// The rows also fix which condition wins when several hold. Forward A at distance 100 gives 302,
// not the near 300, so the stick goes before the distance; dash A with the stick forward gives
// 305, not 302, so the dash goes before the stick.
TEST_F(HalmetInput, NormalRowsStartTheirAttack) {
    // The fields go by position: name, button, current action and how far it has got, airborne,
    // stick across (1 forward, -1 back), stick down (1 down, -1 up), distance to the opponent,
    // contact (0 none, 1 hit, 2 guarded, 3 clashed), spirit, expected action. Up with forward is
    // read differently by button: in the air A falls back to its plain 306, while C keeps its
    // forward 415.
    const NormalInputCase cases[] = {
        {"near A", kHalmetButtonA, 0, 0, false, 0, 0, 100.0f, 0, kFull, 300},
        {"exactly 180 is near", kHalmetButtonA, 0, 0, false, 0, 0, 180.0f, 0, kFull, 300},
        {"far A", kHalmetButtonA, 0, 0, false, 0, 0, 181.0f, 0, kFull, 301},
        {"down A", kHalmetButtonA, 0, 0, false, 0, 1, 100.0f, 0, kFull, 303},
        {"down-forward A", kHalmetButtonA, 0, 0, false, 1, 1, 100.0f, 0, kFull, 304},
        {"forward A", kHalmetButtonA, 0, 0, false, 1, 0, 100.0f, 0, kFull, 302},
        {"back A", kHalmetButtonA, 0, 0, false, -1, 0, 100.0f, 0, kFull, 330},
        {"back A with the stick up is the near A", kHalmetButtonA, 0, 0, false, -1, -1, 100.0f, 0,
         kFull, 300},
        {"dash A", kHalmetButtonA, kDash, 0, false, 1, 0, 300.0f, 0, kFull, 305},
        {"air A", kHalmetButtonA, kFall, 0, true, 0, 0, 300.0f, 0, kFull, 306},
        {"air forward A", kHalmetButtonA, kFall, 0, true, 1, 0, 300.0f, 0, kFull, 307},
        {"air down A", kHalmetButtonA, kFall, 0, true, 0, 1, 300.0f, 0, kFull, 308},
        {"air up A", kHalmetButtonA, kFall, 0, true, 0, -1, 300.0f, 0, kFull, 309},
        {"air up-forward A is the plain one", kHalmetButtonA, kFall, 0, true, 1, -1, 300.0f, 0,
         kFull, 306},
        // The A string needs contact (a guard counts, a clash does not) and no level.
        {"300 hit gives 320", kHalmetButtonA, 300, 4, false, 0, 0, 100.0f, 1, kFull, 320},
        {"300 guarded gives 320", kHalmetButtonA, 300, 4, false, 0, 0, 100.0f, 2, kFull, 320},
        {"320 hit gives 321", kHalmetButtonA, 320, 5, false, 0, 0, 100.0f, 1, kFull, 321},
        {"300 clashed gives nothing", kHalmetButtonA, 300, 4, false, 0, 0, 100.0f, 3, kFull, kNone},
        {"300 missed gives nothing", kHalmetButtonA, 300, 4, false, 0, 0, 100.0f, 0, kFull, kNone},
        {"B", kHalmetButtonB, 0, 0, false, 0, 0, 300.0f, 0, kFull, 400},
        {"forward B", kHalmetButtonB, 0, 0, false, 1, 0, 300.0f, 0, kFull, 401},
        {"down B", kHalmetButtonB, 0, 0, false, 0, 1, 300.0f, 0, kFull, 402},
        {"dash B", kHalmetButtonB, kDash, 0, false, 1, 0, 300.0f, 0, kFull, 408},
        {"air B", kHalmetButtonB, kFall, 0, true, 0, 0, 300.0f, 0, kFull, 404},
        {"air forward B is the plain one", kHalmetButtonB, kFall, 0, true, 1, 0, 300.0f, 0, kFull,
         404},
        {"air down B", kHalmetButtonB, kFall, 0, true, 0, 1, 300.0f, 0, kFull, 406},
        {"C", kHalmetButtonC, 0, 0, false, 0, 0, 300.0f, 0, kFull, 410},
        {"forward C", kHalmetButtonC, 0, 0, false, 1, 0, 300.0f, 0, kFull, 411},
        {"down C", kHalmetButtonC, 0, 0, false, 0, 1, 300.0f, 0, kFull, 412},
        {"dash C", kHalmetButtonC, kDash, 0, false, 1, 0, 300.0f, 0, kFull, 418},
        {"air C", kHalmetButtonC, kFall, 0, true, 0, 0, 300.0f, 0, kFull, 414},
        {"air forward C", kHalmetButtonC, kFall, 0, true, 1, 0, 300.0f, 0, kFull, 415},
        {"air up-forward C", kHalmetButtonC, kFall, 0, true, 1, -1, 300.0f, 0, kFull, 415},
        {"air down C", kHalmetButtonC, kFall, 0, true, 0, 1, 300.0f, 0, kFull, 416},
        // B and C need 200 spirit, except out of the dash; A never does.
        {"B short of spirit", kHalmetButtonB, 0, 0, false, 0, 0, 300.0f, 0, kShort, kNone},
        {"C short of spirit", kHalmetButtonC, 0, 0, false, 0, 0, 300.0f, 0, kShort, kNone},
        {"air down C short of spirit", kHalmetButtonC, kFall, 0, true, 0, 1, 300.0f, 0, kShort,
         kNone},
        {"dash B short of spirit", kHalmetButtonB, kDash, 0, false, 1, 0, 300.0f, 0, kShort, 408},
        {"dash C short of spirit", kHalmetButtonC, kDash, 0, false, 1, 0, 300.0f, 0, kShort, 418},
        {"A short of spirit", kHalmetButtonA, 0, 0, false, 0, 0, 100.0f, 0, kShort, 300},
        // An attack that made no contact is not cancelled into another.
        {"B from a missed A", kHalmetButtonB, 300, 4, false, 0, 0, 300.0f, 0, kFull, kNone},
        {"B from a guarded A", kHalmetButtonB, 300, 4, false, 0, 0, 300.0f, 2, kFull, 400},
    };
    // The limits show in rows that differ in a single field: distance 180 gives 300 and 181 gives
    // 301, and B out of 300 gives 400 with contact 2 but nothing with contact 0. Changing one row
    // of such a pair loses the limit.
    for (const NormalInputCase& c : cases) CheckNormalInput(c);
}

// A press on a frame without the cancel window does nothing, even with contact.
TEST_F(HalmetInput, NoAttackStartsOutsideTheCancelWindow) {
    // Contact and full spirit are both given, so neither can be what refuses the press. Only the 0
    // after the action, where the table's cancels out of 300 have 4, puts it outside the window.
    CheckNormalInput(
        {"B in 300's wind-up", kHalmetButtonB, 300, 0, false, 0, 0, 300.0f, 1, kFull, kNone});
}

}  // namespace halmet_input_test_local
}  // namespace
