// Nebbit's input mapping as tables: stick, button, where the fighter is and what it is doing
// give the action the step starts (or none); the spell cards in the air.
#include "fighters/nebbit/nebbit_fixture.h"
#include "support/command_input_bench.h"

namespace {
namespace nebbit_input_test_local {

constexpr int kNone = -1;
constexpr std::int16_t kFall = 9;
constexpr std::int16_t kDash = 200;

class NebbitInput : public CommandInputBench<NebbitFixture> {};

TEST_F(NebbitInput, ButtonARowsStartTheirAttack) {
    const ButtonInputCase cases[] = {
        {"near", 0, 0, false, 0, 0, 100.0f, 0, 300},
        {"exactly 120 is near", 0, 0, false, 0, 0, 120.0f, 0, 300},
        {"far", 0, 0, false, 0, 0, 121.0f, 0, 301},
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
        {"chain 300 to 321", 300, 5, false, 0, 0, 100.0f, 1, 321},
        {"chain 321 to 322", 321, 6, false, 0, 0, 100.0f, 1, 322},
        {"chain 322 to 323", 322, 4, false, 0, 0, 100.0f, 1, 323},
        {"no chain after a miss", 300, 5, false, 0, 0, 100.0f, 0, kNone},
        {"no chain after a clash", 300, 5, false, 0, 0, 100.0f, 3, kNone},
        {"no attack in the wind-up", 300, 1, false, 0, 0, 100.0f, 1, kNone},
    };
    CheckButtonInputs(cases, kButtonA);
}

// B and C shoot with 200 spirit; out of the dash they strike with the body whatever the
// spirit. In the air the C rows read the live stick: down-back is 417, down 416.
TEST_F(NebbitInput, ButtonsBAndCShootWithTwoHundredSpirit) {
    const NormalInputCase cases[] = {
        {"B", kButtonB, 0, 0, false, 0, 0, 300.0f, 0, 200, 400},
        {"forward B", kButtonB, 0, 0, false, 1, 0, 300.0f, 0, 200, 401},
        {"down B", kButtonB, 0, 0, false, 0, 1, 300.0f, 0, 200, 402},
        {"B short of spirit", kButtonB, 0, 0, false, 0, 0, 300.0f, 0, 199, kNone},
        {"dash B short of spirit", kButtonB, kDash, 0, false, 1, 0, 300.0f, 0, 0, 408},
        {"air B", kButtonB, kFall, 0, true, 0, 0, 300.0f, 0, 200, 404},
        {"air down B", kButtonB, kFall, 0, true, 0, 1, 300.0f, 0, 200, 406},
        {"air B short of spirit", kButtonB, kFall, 0, true, 0, 0, 300.0f, 0, 199, kNone},
        {"C", kButtonC, 0, 0, false, 0, 0, 300.0f, 0, 200, 410},
        {"forward C", kButtonC, 0, 0, false, 1, 0, 300.0f, 0, 200, 411},
        {"down C", kButtonC, 0, 0, false, 0, 1, 300.0f, 0, 200, 412},
        {"C short of spirit", kButtonC, 0, 0, false, 0, 0, 300.0f, 0, 199, kNone},
        {"dash C short of spirit", kButtonC, kDash, 0, false, 1, 0, 300.0f, 0, 0, 418},
        {"air C", kButtonC, kFall, 0, true, 0, 0, 300.0f, 0, 200, 414},
        {"air forward C", kButtonC, kFall, 0, true, 1, 0, 300.0f, 0, 200, 415},
        {"air down-forward C", kButtonC, kFall, 0, true, 1, 1, 300.0f, 0, 200, 416},
        {"air down C", kButtonC, kFall, 0, true, 0, 1, 300.0f, 0, 200, 416},
        {"air down-back C", kButtonC, kFall, 0, true, -1, 1, 300.0f, 0, 200, 417},
        {"air C short of spirit", kButtonC, kFall, 0, true, 0, 0, 300.0f, 0, 199, kNone},
    };
    CheckNormalInputs(cases);
}

// A spell card in the air: 200 starts its air form 650; a card whose spell has no air form
// ends the step there (no normal from the same press); held sideways no spell starts.
TEST_F(NebbitInput, SpellCardsInTheAir) {
    const SpellCardInputCase cases[] = {
        {"200 in the air", 200, true, 0, 0, 650},
        {"201 has no air form: nothing", 201, true, 0, 0, kFall},
        {"held sideways the A starts", 200, true, 1, 0, 307},
    };
    CheckSpellCardInputs(cases);
}

}  // namespace nebbit_input_test_local
}  // namespace
