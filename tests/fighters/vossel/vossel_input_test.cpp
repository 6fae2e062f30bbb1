// Vossel's input mapping as tables: stick, button, where the fighter is and what it is doing
// give the action the step starts (or none); the commands by the skill cards held; the
// spell cards on the ground and in the air.
#include "fighters/vossel/vossel_fixture.h"
#include "support/command_input_bench.h"

namespace {
namespace vossel_input_test_local {

constexpr int kNone = -1;
constexpr std::int16_t kFall = 9;
constexpr std::int16_t kDash = 200;

class VosselInput : public CommandInputBench<VosselFixture> {};

// The frames each case stands on are recovery frames of the attack named (cancel window).
TEST_F(VosselInput, ButtonARowsStartTheirAttack) {
    const ButtonInputCase cases[] = {
        {"near", 0, 0, false, 0, 0, 100.0f, 0, 300},
        {"exactly 180 is near", 0, 0, false, 0, 0, 180.0f, 0, 300},
        {"far", 0, 0, false, 0, 0, 181.0f, 0, 301},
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
        // The string needs contact and no level; without contact nothing starts.
        {"string 300 to 320", 300, 4, false, 0, 0, 100.0f, 1, 320},
        {"string 320 to 321", 320, 5, false, 0, 0, 100.0f, 1, 321},
        {"string 321 to 322", 321, 6, false, 0, 0, 100.0f, 1, 322},
        {"no string after a miss", 300, 4, false, 0, 0, 100.0f, 0, kNone},
        {"no string after a clash", 300, 4, false, 0, 0, 100.0f, 3, kNone},
        {"no attack in the wind-up", 300, 1, false, 0, 0, 100.0f, 1, kNone},
    };
    CheckButtonInputs(cases, kButtonA);
}

// B and C shoot with 200 spirit (not spent by the press); out of the dash they strike with
// the body whatever the spirit. In the air the C rows read the live stick: down is 416.
TEST_F(VosselInput, ButtonsBAndCShootWithTwoHundredSpirit) {
    const NormalInputCase cases[] = {
        {"B", kButtonB, 0, 0, false, 0, 0, 300.0f, 0, 200, 400},
        {"forward B", kButtonB, 0, 0, false, 1, 0, 300.0f, 0, 200, 401},
        {"down B", kButtonB, 0, 0, false, 0, 1, 300.0f, 0, 200, 402},
        {"B short of spirit", kButtonB, 0, 0, false, 0, 0, 300.0f, 0, 199, kNone},
        {"forward B short of spirit", kButtonB, 0, 0, false, 1, 0, 300.0f, 0, 199, kNone},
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
        {"air down-forward C is the down laser", kButtonC, kFall, 0, true, 1, 1, 300.0f, 0, 200,
         416},
        {"air down C", kButtonC, kFall, 0, true, 0, 1, 300.0f, 0, 200, 416},
        {"air C short of spirit", kButtonC, kFall, 0, true, 0, 0, 300.0f, 0, 199, kNone},
    };
    CheckNormalInputs(cases);
}

// Spell cards start on the ground with the stick level sideways only; in the air only the
// cards with an air form (204 has none: the A of the same press starts instead).
TEST_F(VosselInput, SpellCardsNeedTheStickStillAndAnAirFormInTheAir) {
    const SpellCardInputCase cases[] = {
        {"204 on the ground", 204, false, 0, 0, 604},
        {"204 held forward: the forward A", 204, false, 1, 0, 302},
        {"204 in the air: the air A", 204, true, 0, 0, 306},
    };
    CheckSpellCardInputs(cases);
}

// System card 13 turns a ground guard (whose frames cancel at 110) into the push 696 and is
// spent; the air guard keeps it.
TEST_F(VosselInput, CardThirteenPushesOutOfAGroundGuard) {
    struct GuardCase {
        const char* name;
        std::int16_t guard;
        bool air;
        std::int16_t want;
    };
    const GuardCase cases[] = {
        {"standing guard", 150, false, 696},
        {"crouching guard", 157, false, 696},
        {"air guard", 158, true, 158},
    };
    for (const GuardCase& c : cases) {
        Reset();
        if (c.air) fighter->y = 200.0f;
        fighter->hand = {{13, 1, {}}};
        fighter->handCount = 1;
        fighter->SetAction(c.guard);
        fighter->heldCounts[kButtonCard] = 2;
        fighter->HandleInput();
        EXPECT_EQ(fighter->action, c.want) << c.name;
        EXPECT_EQ(fighter->hand.empty(), c.want == 696) << c.name;
    }
}

}  // namespace vossel_input_test_local
}  // namespace
