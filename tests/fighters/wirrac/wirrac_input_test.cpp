// Wirrac's input mapping as tables: stick, button, where the fighter is and what it is doing
// give the action the step starts (or none); the spell cards by stick and place.
#include "fighters/wirrac/wirrac_fixture.h"
#include "support/command_input_bench.h"

namespace {
namespace wirrac_input_test_local {

constexpr int kNone = -1;
constexpr std::int16_t kFall = 9;
constexpr std::int16_t kDash = 200;

class WirracInput : public CommandInputBench<WirracFixture> {};

TEST_F(WirracInput, ButtonARowsStartTheirAttack) {
    const ButtonInputCase cases[] = {
        {"near", 0, 0, false, 0, 0, 100.0f, 0, 300},
        {"exactly 140 is near", 0, 0, false, 0, 0, 140.0f, 0, 300},
        {"far", 0, 0, false, 0, 0, 141.0f, 0, 301},
        {"down", 0, 0, false, 0, 1, 100.0f, 0, 303},
        {"down forward", 0, 0, false, 1, 1, 100.0f, 0, 304},
        {"forward", 0, 0, false, 1, 0, 100.0f, 0, 302},
        {"back", 0, 0, false, -1, 0, 100.0f, 0, 330},
        {"back with the stick down is the down A", 0, 0, false, -1, 1, 100.0f, 0, 303},
        {"back with the stick up is the near A", 0, 0, false, -1, -1, 100.0f, 0, 300},
        {"out of the dash", kDash, 0, false, 1, 0, 300.0f, 0, 305},
        {"out of the dash with the stick down", kDash, 0, false, 1, 1, 300.0f, 0, 304},
        {"air", kFall, 0, true, 0, 0, 300.0f, 0, 306},
        {"air forward", kFall, 0, true, 1, 0, 300.0f, 0, 307},
        {"air down", kFall, 0, true, 0, 1, 300.0f, 0, 308},
        {"air up", kFall, 0, true, 0, -1, 300.0f, 0, 309},
        {"air up-forward is the plain A", kFall, 0, true, 1, -1, 300.0f, 0, 306},
        // The chain needs contact and no level; without contact nothing starts.
        {"chain 300 to 320", 300, 4, false, 0, 0, 100.0f, 1, 320},
        {"chain 320 to 321", 320, 4, false, 0, 0, 100.0f, 1, 321},
        {"the chain has no row from 321", 321, 6, false, 0, 0, 100.0f, 1, kNone},
        {"no chain after a miss", 300, 4, false, 0, 0, 100.0f, 0, kNone},
        {"no chain after a clash", 300, 4, false, 0, 0, 100.0f, 3, kNone},
        {"no attack in the wind-up", 300, 1, false, 0, 0, 100.0f, 1, kNone},
    };
    CheckButtonInputs(cases, kButtonA);
}

// B and C shoot with 200 spirit; out of the dash they strike with the body whatever the
// spirit. In the air C forward (not down) is 415, the live stick down 416.
TEST_F(WirracInput, ButtonsBAndCShootWithTwoHundredSpirit) {
    const NormalInputCase cases[] = {
        {"B", kButtonB, 0, 0, false, 0, 0, 300.0f, 0, 200, 400},
        {"forward B", kButtonB, 0, 0, false, 1, 0, 300.0f, 0, 200, 401},
        {"down B", kButtonB, 0, 0, false, 0, 1, 300.0f, 0, 200, 402},
        {"B short of spirit", kButtonB, 0, 0, false, 0, 0, 300.0f, 0, 199, kNone},
        {"dash B short of spirit", kButtonB, kDash, 0, false, 1, 0, 300.0f, 0, 0, 408},
        {"air B", kButtonB, kFall, 0, true, 0, 0, 300.0f, 0, 200, 404},
        {"air forward B", kButtonB, kFall, 0, true, 1, 0, 300.0f, 0, 200, 405},
        {"air down B", kButtonB, kFall, 0, true, 0, 1, 300.0f, 0, 200, 406},
        {"air B short of spirit", kButtonB, kFall, 0, true, 0, 0, 300.0f, 0, 199, kNone},
        {"C", kButtonC, 0, 0, false, 0, 0, 300.0f, 0, 200, 410},
        {"forward C", kButtonC, 0, 0, false, 1, 0, 300.0f, 0, 200, 411},
        {"down C", kButtonC, 0, 0, false, 0, 1, 300.0f, 0, 200, 412},
        {"C short of spirit", kButtonC, 0, 0, false, 0, 0, 300.0f, 0, 199, kNone},
        {"dash C short of spirit", kButtonC, kDash, 0, false, 1, 0, 300.0f, 0, 0, 418},
        {"air C", kButtonC, kFall, 0, true, 0, 0, 300.0f, 0, 200, 414},
        {"air forward C", kButtonC, kFall, 0, true, 1, 0, 300.0f, 0, 200, 415},
        {"air up-forward C", kButtonC, kFall, 0, true, 1, -1, 300.0f, 0, 200, 415},
        {"air down-forward C", kButtonC, kFall, 0, true, 1, 1, 300.0f, 0, 200, 416},
        {"air down C", kButtonC, kFall, 0, true, 0, 1, 300.0f, 0, 200, 416},
        {"air up C is the plain C", kButtonC, kFall, 0, true, 0, -1, 300.0f, 0, 200, 414},
        {"air C short of spirit", kButtonC, kFall, 0, true, 0, 0, 300.0f, 0, 199, kNone},
    };
    CheckNormalInputs(cases);
}

// The spell card 206 starts 606 on the ground with the stick still sideways; held sideways
// or in the air it starts nothing and the A of the same press goes on.
TEST_F(WirracInput, SpellCardsStartOnTheGroundWithTheStickStillSideways) {
    const SpellCardInputCase cases[] = {
        {"on the ground", 206, false, 0, 0, 606},
        {"with the stick up", 206, false, 0, -1, 606},
        {"with the stick down", 206, false, 0, 1, 606},
        {"held forward: the forward A", 206, false, 1, 0, 302},
        {"in the air: the air A", 206, true, 0, 0, 306},
    };
    CheckSpellCardInputs(cases);
}

}  // namespace wirrac_input_test_local
}  // namespace
