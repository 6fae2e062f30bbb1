// Gorra's input mapping as tables: stick, button, where the fighter is and what it is doing
// give the action the step starts (or none).
#include "fighters/gorra/gorra_fixture.h"

namespace {
namespace gorra_input_test_local {

// Marks rows in which no action may start. Zero could not serve, since the rows use 0 as the
// action a standing fighter starts from.
constexpr int kNone = -1;
// The action every airborne row starts from, always paired with a true air flag.
constexpr std::int16_t kFall = 9;
// The dash rows stay on the ground with the stick forward, so only this action separates them from
// the plain forward attacks: A gives 305 instead of 302.
constexpr std::int16_t kDash = 200;

class GorraInput : public GorraFixture {};

TEST_F(GorraInput, ButtonARowsStartTheirAttack) {
    // Each row reads: name, current action, progress within it, airborne, stick x (1 is forward),
    // stick y (-1 is up), distance to the opponent, contact result, wanted action. The first two
    // rows pin the near limit: 90 still gives 300, 91 gives 301. The wind-up row keeps contact 1,
    // so only its early progress can be what blocks the attack.
    const ButtonInputCase cases[] = {
        {"near", 0, 0, false, 0, 0, 90.0f, 0, 300},
        {"far beyond 90", 0, 0, false, 0, 0, 91.0f, 0, 301},
        {"forward", 0, 0, false, 1, 0, 100.0f, 0, 302},
        {"down", 0, 0, false, 0, 1, 80.0f, 0, 303},
        {"down back is the down A", 0, 0, false, -1, 1, 80.0f, 0, 303},
        {"down forward", 0, 0, false, 1, 1, 100.0f, 0, 304},
        {"back", 0, 0, false, -1, 0, 80.0f, 0, 330},
        {"back with the stick up is the far A", 0, 0, false, -1, -1, 100.0f, 0, 301},
        {"out of the dash", kDash, 0, false, 1, 0, 300.0f, 0, 305},
        {"air", kFall, 0, true, 0, 0, 300.0f, 0, 306},
        {"air forward", kFall, 0, true, 1, 0, 300.0f, 0, 307},
        {"air down", kFall, 0, true, 0, 1, 300.0f, 0, 308},
        {"air up", kFall, 0, true, 0, -1, 300.0f, 0, 309},
        {"air up-forward is the neutral A", kFall, 0, true, 1, -1, 300.0f, 0, 306},
        // The string needs contact and no level; without contact nothing starts.
        {"string 300 to 320", 300, 4, false, 0, 0, 80.0f, 1, 320},
        {"string 320 to 321", 320, 4, false, 0, 0, 80.0f, 1, 321},
        {"string 321 to 322", 321, 5, false, 0, 0, 80.0f, 1, 322},
        {"no string after a miss", 300, 4, false, 0, 0, 80.0f, 0, kNone},
        {"no string after a clash", 300, 4, false, 0, 0, 80.0f, 3, kNone},
        {"the crouching A restarts itself", 303, 4, false, 0, 1, 80.0f, 1, 303},
        {"the back A restarts itself", 330, 4, false, -1, 0, 80.0f, 1, 330},
        {"no attack in the wind-up", 300, 1, false, 0, 0, 80.0f, 1, kNone},
    };
    // These rows name no button, so A is passed for all of them.
    for (const ButtonInputCase& c : cases) CheckButtonInput(c, kButtonA);
}

// B and C shoot for 200 spirit; out of the dash B strikes and C dives at any spirit.
TEST_F(GorraInput, ButtonsBAndCNeedSpiritButNotOutOfTheDash) {
    // Here a row also carries its button, after the name, and its spirit, before the wanted
    // action. The pairs at 200 and 199 pin the cost from both sides, and the dash rows use 0 to
    // show that none is needed. Distance stays 200 and contact 0 throughout, so neither explains a
    // difference between rows.
    const NormalInputCase cases[] = {
        {"B", kButtonB, 0, 0, false, 0, 0, 200.0f, 0, 200, 400},
        {"forward B", kButtonB, 0, 0, false, 1, 0, 200.0f, 0, 200, 401},
        {"down B", kButtonB, 0, 0, false, 0, 1, 200.0f, 0, 200, 402},
        {"B short of spirit", kButtonB, 0, 0, false, 0, 0, 200.0f, 0, 199, kNone},
        {"air B", kButtonB, kFall, 0, true, 0, 0, 200.0f, 0, 200, 404},
        {"air forward B is the air B", kButtonB, kFall, 0, true, 1, 0, 200.0f, 0, 200, 404},
        {"air down B", kButtonB, kFall, 0, true, 0, 1, 200.0f, 0, 200, 406},
        {"dash B", kButtonB, kDash, 0, false, 1, 0, 200.0f, 0, 0, 408},
        {"C", kButtonC, 0, 0, false, 0, 0, 200.0f, 0, 200, 410},
        {"forward C", kButtonC, 0, 0, false, 1, 0, 200.0f, 0, 200, 411},
        {"down C", kButtonC, 0, 0, false, 0, 1, 200.0f, 0, 200, 412},
        {"air C", kButtonC, kFall, 0, true, 0, 0, 200.0f, 0, 200, 414},
        {"air forward C", kButtonC, kFall, 0, true, 1, 0, 200.0f, 0, 200, 415},
        {"air down C", kButtonC, kFall, 0, true, 0, 1, 200.0f, 0, 200, 416},
        {"air down-forward C is the down C", kButtonC, kFall, 0, true, 1, 1, 200.0f, 0, 200, 416},
        {"air C short of spirit", kButtonC, kFall, 0, true, 0, 0, 200.0f, 0, 199, kNone},
        {"dash C", kButtonC, kDash, 0, false, 1, 0, 200.0f, 0, 0, 418},
    };
    for (const NormalInputCase& c : cases) CheckNormalInput(c);
}

}  // namespace gorra_input_test_local
}  // namespace
