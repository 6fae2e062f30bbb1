// Qolbey's input mapping as a table: stick, button, where the fighter is and what it is
// doing give the action the step starts (or none).
#include "fighters/qolbey/qolbey_fixture.h"

namespace {
namespace qolbey_input_test_local {

constexpr int kNone = -1;
constexpr std::int16_t kFall = 9;
constexpr std::int16_t kDash = 200;
constexpr int kButtonA = 0;

struct InputCase {
    const char* name;
    std::int16_t from;  // the action the fighter is in (at its frame `frame`)
    std::int16_t frame;
    bool air;
    int stickX;           // along the facing (+1 forward)
    int stickY;           // -1 up
    float distance;       // to the opponent in x
    std::int8_t contact;  // the hit result of the current attack
    int want;             // the action started, or kNone
};

class QolbeyInput : public QolbeyFixture {
  protected:
    void Check(const InputCase& c, int button) {
        Reset();
        opponent->x = fighter->x + c.distance;
        if (c.air) fighter->y = 200.0f;
        fighter->SetAction(c.from);
        if (c.frame > 0) fighter->SetFrame(c.frame);
        fighter->hitResult = c.contact;
        fighter->stickX = c.stickX;
        fighter->stickY = c.stickY;
        fighter->heldCounts[button] = 2;
        fighter->HandleInput();
        const int want = c.want == kNone ? c.from : c.want;
        EXPECT_EQ(fighter->action, want) << c.name;
    }
};

TEST_F(QolbeyInput, ButtonARowsStartTheirAttack) {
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
    for (const InputCase& c : cases) Check(c, kButtonA);
}

// The B and C attacks start once their sequences are in the pattern; until then those rows
// start nothing, and a skill or spell that is not built starts nothing either.
TEST_F(QolbeyInput, RowsOfAttacksNotInThePatternStartNothing) {
    for (int button : {1, 2}) {
        Check({"standing", 0, 0, false, 0, 0, 80.0f, 0, kNone}, button);
        Check({"air", kFall, 0, true, 0, 0, 300.0f, 0, kNone}, button);
    }
    Reset();
    fighter->commandFlags = 0x2 | 0x20 | 0x200 | 0x20000000;
    fighter->heldCounts[1] = 2;
    fighter->spirit = 0;  // nor a B attack
    fighter->HandleInput();
    EXPECT_EQ(fighter->action, 0);
}

}  // namespace qolbey_input_test_local
}  // namespace
