// Heltor's input mapping as a table: stick, button, where the fighter is and what it is doing
// give the action the step starts (or none).
#include "fighters/heltor/heltor_fixture.h"

namespace {
namespace heltor_input_test_local {

using namespace heltor;

// The rows go through Check, which rebuilds the bench, puts the fighter in the row's situation,
// calls HandleInput once and compares the resulting action. No frame is run, so the result is the
// input step's choice alone. The cooldown and spirit tests set up the same state by hand, because
// a row has no field for those values.
constexpr int kNone = -1;

struct InputCase {
    const char* name;
    std::int16_t from;  // the action the fighter is in (its frame index `frame`)
    std::int16_t frame;
    bool air;
    int stickX;  // along the facing (+1 forward)
    int stickY;  // -1 up
    int button;
    float distance;       // to the opponent in x
    std::int8_t contact;  // the hit result of the current attack
    int want;             // the action started, or kNone
};

class HeltorInput : public HeltorFixture {
  protected:
    // Reset comes first so that no stick, button or contact carries over from the previous row.
    // The height is set before the action, and the frame and hit result after it, so that entering
    // the action cannot overwrite them.
    void Check(const InputCase& c) {
        Reset();
        opponent->x = fighter->x + c.distance;
        if (c.air) fighter->y = 200.0f;
        fighter->SetAction(c.from);
        if (c.frame > 0) fighter->SetFrame(c.frame);
        fighter->hitResult = c.contact;
        fighter->stickX = c.stickX;
        fighter->stickY = c.stickY;
        fighter->heldCounts[c.button] = 2;
        fighter->HandleInput();
        // A kNone row expects the fighter to remain in the action it started from: the miss row
        // begins in 300 with contact 0 and must still be in 300.
        const int want = c.want == kNone ? c.from : c.want;
        EXPECT_EQ(fighter->action, want) << c.name;
    }
};

// The near range includes its limit: 120 gives 300, while 121 gives 301. Chains run 300, 320, 321,
// 322, one link for each press, and need a hit result of 1; neither 0 nor 3 opens them.
TEST_F(HeltorInput, ButtonARowsStartTheirAttack) {
    const int A = kHeltorButtonA;
    const InputCase cases[] = {
        {"near", 0, 0, false, 0, 0, A, 100.0f, 0, 300},
        {"exactly 120 is near", 0, 0, false, 0, 0, A, 120.0f, 0, 300},
        {"far", 0, 0, false, 0, 0, A, 121.0f, 0, 301},
        {"down", 0, 0, false, 0, 1, A, 100.0f, 0, 303},
        {"down forward", 0, 0, false, 1, 1, A, 100.0f, 0, 304},
        {"forward", 0, 0, false, 1, 0, A, 100.0f, 0, 302},
        {"back", 0, 0, false, -1, 0, A, 100.0f, 0, 330},
        {"back with the stick up is the near A", 0, 0, false, -1, -1, A, 100.0f, 0, 300},
        {"out of the dash", kDash, 0, false, 1, 0, A, 300.0f, 0, 305},
        {"air", kFall, 0, true, 0, 0, A, 300.0f, 0, 306},
        {"air forward", kFall, 0, true, 1, 0, A, 300.0f, 0, 307},
        {"air down", kFall, 0, true, 0, 1, A, 300.0f, 0, 308},
        {"air up", kFall, 0, true, 0, -1, A, 300.0f, 0, 309},
        // The chain needs contact and no level; without contact nothing starts.
        {"chain 300 to 320", 300, 4, false, 0, 0, A, 100.0f, 1, 320},
        {"chain 320 to 321", 320, 4, false, 0, 0, A, 100.0f, 1, 321},
        {"chain 321 to 322", 321, 6, false, 0, 0, A, 100.0f, 1, 322},
        {"no chain after a miss", 300, 4, false, 0, 0, A, 100.0f, 0, kNone},
        {"no chain after a clash", 300, 4, false, 0, 0, A, 100.0f, 3, kNone},
        {"the back A restarts itself", 330, 4, false, -1, 0, A, 100.0f, 1, 330},
    };
    for (const InputCase& c : cases) Check(c);
}

// The action the fighter is in decides before the stick does: forward with C gives 418 out of the
// dash but 411 from standing. In the air the vertical stick does not matter to the forward C,
// which stays 415.
TEST_F(HeltorInput, DashAttacksAndTheForwardCRows) {
    const int B = kHeltorButtonB;
    const int C = kHeltorButtonC;
    const InputCase cases[] = {
        {"dash B", kDash, 0, false, 1, 0, B, 300.0f, 0, 408},
        {"dash C", kDash, 0, false, 1, 0, C, 300.0f, 0, 418},
        {"forward C", 0, 0, false, 1, 0, C, 300.0f, 0, 411},
        {"air forward C", kFall, 0, true, 1, 0, C, 300.0f, 0, 415},
        {"air forward C with the stick up", kFall, 0, true, 1, -1, C, 300.0f, 0, 415},
        {"back C", 0, 0, false, -1, 0, C, 300.0f, 0, 413},
        {"air back C", kFall, 0, true, -1, 0, C, 300.0f, 0, 417},
    };
    for (const InputCase& c : cases) Check(c);
}

// A cooldown of 1, the smallest that still runs, must already block the skill on the ground and in
// the air. The input is the one that starts 411 and 415 in the rows above, and only those two are
// ruled out; another action may start instead.
TEST_F(HeltorInput, TheThirdSkillsCooldownClosesTheForwardC) {
    for (bool air : {false, true}) {
        Reset();
        fighter->thirdSkillCooldown = 1;
        if (air) fighter->y = 200.0f;
        fighter->SetAction(air ? kFall : kStand);
        fighter->stickX = 1;
        fighter->heldCounts[kHeltorButtonC] = 2;
        fighter->HandleInput();
        EXPECT_NE(fighter->action, air ? 415 : 411) << "air " << air;
    }
}

// The back C has its own cooldown, separate from the forward C's, and the same limit of 1 must
// block both 413 and 417.
TEST_F(HeltorInput, TheFourthSkillsCooldownClosesTheBackC) {
    for (bool air : {false, true}) {
        Reset();
        fighter->fourthSkillCooldown = 1;
        if (air) fighter->y = 200.0f;
        fighter->SetAction(air ? kFall : kStand);
        fighter->stickX = -1;
        fighter->heldCounts[kHeltorButtonC] = 2;
        fighter->HandleInput();
        EXPECT_NE(fighter->action, air ? 417 : 413) << "air " << air;
    }
}

// With spirit at 0 the dash C must still start 418, so its row may not depend on a spirit cost.
TEST_F(HeltorInput, DashAttacksNeedNoSpirit) {
    fighter->spirit = 0;
    fighter->SetAction(kDash);
    fighter->stickX = 1;
    fighter->heldCounts[kHeltorButtonC] = 2;
    fighter->HandleInput();
    EXPECT_EQ(fighter->action, 418);
}

}  // namespace heltor_input_test_local
}  // namespace
