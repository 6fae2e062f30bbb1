// Luddra's input mapping as a table: stick, button, where the fighter is and what it is
// doing give the action the step starts (or none).
#include "fighters/luddra/luddra_fixture.h"

namespace {
namespace luddra_input_test_local {

constexpr int kNone = -1;
constexpr std::int16_t kStand = 0;
constexpr std::int16_t kFall = 9;
constexpr std::int16_t kDash = 200;
constexpr int kButtonA = 0;
constexpr int kButtonB = 1;
constexpr int kButtonC = 2;

using InputCase = ButtonInputCase;

class LuddraInput : public LuddraFixture {
  protected:
    // A tap of `button` with the stick at (stickX along the facing, stickY), standing or
    // falling, with `spirit`; the action the step leaves.
    std::int16_t Tap(int button, bool air, int stickX, int stickY, std::int32_t spirit) {
        Reset();
        if (air) {
            fighter->y = 200.0f;
            fighter->SetAction(kFall);
        }
        fighter->spirit = spirit;
        fighter->stickX = stickX;
        fighter->stickY = stickY;
        fighter->heldCounts[button] = 2;
        fighter->HandleInput();
        return fighter->action;
    }
};

TEST_F(LuddraInput, ButtonARowsStartTheirAttack) {
    const InputCase cases[] = {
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
    for (const InputCase& c : cases) CheckButtonInput(c, kButtonA);
}

// B and C spend 200 spirit; forward B without it passes on to C, which starts nothing.
TEST_F(LuddraInput, ButtonsBAndCShootWithTwoHundredSpirit) {
    struct Case {
        const char* name;
        int button;
        bool air;
        int stickX;
        int stickY;
        std::int32_t spirit;
        int want;
    };
    const Case cases[] = {
        {"B", kButtonB, false, 0, 0, 200, 400},
        {"forward B", kButtonB, false, 1, 0, 200, 401},
        {"down B", kButtonB, false, 0, 1, 200, 402},
        {"down-forward B is the down B", kButtonB, false, 1, 1, 200, 402},
        {"B short of spirit", kButtonB, false, 0, 0, 199, kStand},
        {"forward B short of spirit", kButtonB, false, 1, 0, 199, kStand},
        {"air B", kButtonB, true, 0, 0, 200, 404},
        {"air forward B", kButtonB, true, 1, 0, 200, 405},
        {"air down B", kButtonB, true, 0, 1, 200, 406},
        {"C", kButtonC, false, 0, 0, 200, 410},
        {"forward C", kButtonC, false, 1, 0, 200, 411},
        {"down C", kButtonC, false, 0, 1, 200, 412},
        {"C short of spirit", kButtonC, false, 1, 0, 199, kStand},
        {"air C", kButtonC, true, 0, 0, 200, 414},
        {"air forward C", kButtonC, true, 1, 0, 200, 415},
        // The air forward C is forward at any height; only the live stick down is the C.
        {"air up-forward C", kButtonC, true, 1, -1, 200, 415},
        {"air down C is the plain throw", kButtonC, true, 0, 1, 200, 414},
        {"air down-forward C is the plain throw", kButtonC, true, 1, 1, 200, 414},
        {"air C short of spirit", kButtonC, true, 0, 0, 199, kFall},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tap(c.button, c.air, c.stickX, c.stickY, c.spirit), c.want) << c.name;
    }
}

// Out of the dash B and C strike with the body, with no spirit and at any level.
TEST_F(LuddraInput, DashBAndCStartTheBodyStrikesWithoutSpirit) {
    struct Case {
        int button;
        int stickY;
        int want;
    };
    const Case cases[] = {{kButtonB, 0, 408}, {kButtonC, 0, 418}, {kButtonB, 1, kDash}};
    for (const Case& c : cases) {
        Reset();
        fighter->SetAction(kDash);
        fighter->spirit = 0;
        fighter->stickX = 1;
        fighter->stickY = c.stickY;
        fighter->heldCounts[c.button] = 2;
        fighter->HandleInput();
        EXPECT_EQ(fighter->action, c.want) << c.button << " " << c.stickY;
    }
}

}  // namespace luddra_input_test_local
}  // namespace
