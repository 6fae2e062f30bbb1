// Luddra's input mapping as a table: stick, button, where the fighter is and what it is
// doing give the action the step starts (or none).
#include "fighters/luddra/luddra_fixture.h"
#include "support/command_input_bench.h"

namespace {
namespace luddra_input_test_local {

constexpr int kNone = -1;
constexpr std::int16_t kFall = 9;
constexpr std::int16_t kDash = 200;
// Where the bench puts the opponent: 320 ahead.
constexpr float kApart = 320.0f;

class LuddraInput : public CommandInputBench<LuddraFixture> {};

TEST_F(LuddraInput, ButtonARowsStartTheirAttack) {
    const ButtonInputCase cases[] = {
        {"near", 0, 0, false, 0, 0, 100.0f, 0, 300},
        {"exactly 160 is near", 0, 0, false, 0, 0, 160.0f, 0, 300},
        {"far", 0, 0, false, 0, 0, 161.0f, 0, 301},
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
        {"chain 320 to 321", 320, 5, false, 0, 0, 100.0f, 1, 321},
        {"chain 321 to 322", 321, 3, false, 0, 0, 100.0f, 7, 322},
        {"no chain after a miss", 300, 4, false, 0, 0, 100.0f, 0, kNone},
        {"no chain after a clash", 300, 4, false, 0, 0, 100.0f, 3, kNone},
        {"no attack in the wind-up", 300, 1, false, 0, 0, 100.0f, 1, kNone},
    };
    CheckButtonInputs(cases, kButtonA);
}

// B and C spend 200 spirit; forward B without it passes on to C, which starts nothing.
TEST_F(LuddraInput, ButtonsBAndCShootWithTwoHundredSpirit) {
    const NormalInputCase cases[] = {
        {"B", kButtonB, 0, 0, false, 0, 0, kApart, 0, 200, 400},
        {"forward B", kButtonB, 0, 0, false, 1, 0, kApart, 0, 200, 401},
        {"down B", kButtonB, 0, 0, false, 0, 1, kApart, 0, 200, 402},
        {"down-forward B is the down B", kButtonB, 0, 0, false, 1, 1, kApart, 0, 200, 402},
        {"B short of spirit", kButtonB, 0, 0, false, 0, 0, kApart, 0, 199, kNone},
        {"forward B short of spirit", kButtonB, 0, 0, false, 1, 0, kApart, 0, 199, kNone},
        {"air B", kButtonB, kFall, 0, true, 0, 0, kApart, 0, 200, 404},
        {"air forward B", kButtonB, kFall, 0, true, 1, 0, kApart, 0, 200, 405},
        {"air down B", kButtonB, kFall, 0, true, 0, 1, kApart, 0, 200, 406},
        {"C", kButtonC, 0, 0, false, 0, 0, kApart, 0, 200, 410},
        {"forward C", kButtonC, 0, 0, false, 1, 0, kApart, 0, 200, 411},
        {"down C", kButtonC, 0, 0, false, 0, 1, kApart, 0, 200, 412},
        {"C short of spirit", kButtonC, 0, 0, false, 1, 0, kApart, 0, 199, kNone},
        {"air C", kButtonC, kFall, 0, true, 0, 0, kApart, 0, 200, 414},
        {"air forward C", kButtonC, kFall, 0, true, 1, 0, kApart, 0, 200, 415},
        // The air forward C is forward at any height; only the live stick down is the C.
        {"air up-forward C", kButtonC, kFall, 0, true, 1, -1, kApart, 0, 200, 415},
        {"air down C is the plain throw", kButtonC, kFall, 0, true, 0, 1, kApart, 0, 200, 414},
        {"air down-forward C is the plain throw", kButtonC, kFall, 0, true, 1, 1, kApart, 0, 200,
         414},
        {"air C short of spirit", kButtonC, kFall, 0, true, 0, 0, kApart, 0, 199, kNone},
    };
    CheckNormalInputs(cases);
}

// Out of the dash B and C strike with the body, with no spirit and at any level.
TEST_F(LuddraInput, DashBAndCStartTheBodyStrikesWithoutSpirit) {
    const NormalInputCase cases[] = {
        {"dash B", kButtonB, kDash, 0, false, 1, 0, kApart, 0, 0, 408},
        {"dash C", kButtonC, kDash, 0, false, 1, 0, kApart, 0, 0, 418},
        {"dash down B stays in the dash", kButtonB, kDash, 0, false, 1, 1, kApart, 0, 0, kNone},
    };
    CheckNormalInputs(cases);
}

}  // namespace luddra_input_test_local
}  // namespace
