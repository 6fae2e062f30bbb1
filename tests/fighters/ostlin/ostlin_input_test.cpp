// Ostlin's input mapping as a table: stick, button, where the fighter is and what it is doing
// give the action the step starts (or none).
#include "fighters/ostlin/ostlin_fixture.h"

namespace {
namespace ostlin_input_test_local {

using namespace ostlin;

constexpr int kNone = -1;

using InputCase = ButtonInputCase;

class OstlinInput : public OstlinFixture {};

TEST_F(OstlinInput, ButtonARowsStartTheirAttack) {
    const InputCase cases[] = {
        {"near", 0, 0, false, 0, 0, 50.0f, 0, 300},
        {"exactly 60 is near", 0, 0, false, 0, 0, 60.0f, 0, 300},
        {"far", 0, 0, false, 0, 0, 61.0f, 0, 301},
        {"down", 0, 0, false, 0, 1, 50.0f, 0, 303},
        {"down forward", 0, 0, false, 1, 1, 50.0f, 0, 304},
        {"forward", 0, 0, false, 1, 0, 50.0f, 0, 302},
        {"back", 0, 0, false, -1, 0, 50.0f, 0, 330},
        {"back with the stick up is the near A", 0, 0, false, -1, -1, 50.0f, 0, 300},
        {"out of the dash", kDash, 0, false, 1, 0, 300.0f, 0, 305},
        {"air", kFall, 0, true, 0, 0, 300.0f, 0, 306},
        {"air forward", kFall, 0, true, 1, 0, 300.0f, 0, 307},
        {"air down", kFall, 0, true, 0, 1, 300.0f, 0, 308},
        {"air up", kFall, 0, true, 0, -1, 300.0f, 0, 309},
        {"air up with the stick aside is the plain air A", kFall, 0, true, 1, -1, 300.0f, 0, 306},
        // The chain needs contact and no level; without contact nothing starts.
        {"chain 300 to 320", 300, 6, false, 0, 0, 50.0f, 1, 320},
        {"chain 320 to 321", 320, 5, false, 0, 0, 50.0f, 1, 321},
        {"chain 321 to 322", 321, 9, false, 0, 0, 50.0f, 1, 322},
        {"a missed 300 is not cancelled", 300, 6, false, 0, 0, 50.0f, 0, kNone},
        {"a clashed 300 is not cancelled", 300, 6, false, 0, 0, 50.0f, 3, kNone},
        // The crouching and back A repeat from themselves whatever their level.
        {"303 again", 303, 5, false, 0, 1, 50.0f, 1, 303},
        {"330 again", 330, 6, false, -1, 0, 50.0f, 1, 330},
    };
    for (const InputCase& c : cases) CheckButtonInput(c, kButtonA);
}

TEST_F(OstlinInput, WithoutSpiritOnlyTheDashShotsCouldStart) {
    Reset();
    fighter->spirit = 100;
    fighter->heldCounts[kButtonB] = 2;
    fighter->HandleInput();
    EXPECT_EQ(fighter->action, kStand);
}

}  // namespace ostlin_input_test_local
}  // namespace
