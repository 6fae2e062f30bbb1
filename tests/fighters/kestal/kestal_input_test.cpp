// Kestal's input mapping as tables: stick, button, where the fighter is and what it is
// doing give the action the step starts (or none).
#include "fighters/kestal/kestal_fixture.h"
#include "fighters/kestal/kestal_ids.h"

namespace {
namespace kestal_input_test_local {

constexpr int kNone = -1;
constexpr std::int16_t kFall = 9;
constexpr std::int16_t kDash = 200;
constexpr int kButtonA = 0;
constexpr int kButtonB = 1;
constexpr int kButtonC = 2;

class KestalInput : public KestalFixture {};

TEST_F(KestalInput, ButtonARowsStartTheirAttack) {
    const ButtonInputCase cases[] = {
        {"near", 0, 0, false, 0, 0, 90.0f, 0, 300},
        {"far beyond 90", 0, 0, false, 0, 0, 91.0f, 0, 301},
        {"forward", 0, 0, false, 1, 0, 100.0f, 0, 302},
        {"down", 0, 0, false, 0, 1, 80.0f, 0, 303},
        {"down far beyond 80", 0, 0, false, 0, 1, 81.0f, 0, 311},
        {"down back near or far", 0, 0, false, -1, 1, 200.0f, 0, 303},
        {"down forward", 0, 0, false, 1, 1, 100.0f, 0, 304},
        {"back", 0, 0, false, -1, 0, 100.0f, 0, 330},
        {"back with the stick up is the far A", 0, 0, false, -1, -1, 100.0f, 0, 301},
        {"out of the dash", kDash, 0, false, 1, 0, 300.0f, 0, 305},
        {"air", kFall, 0, true, 0, 0, 300.0f, 0, 306},
        {"air forward", kFall, 0, true, 1, 0, 300.0f, 0, 307},
        {"air down", kFall, 0, true, 0, 1, 300.0f, 0, 308},
        {"air up", kFall, 0, true, 0, -1, 300.0f, 0, 309},
        {"air up-forward is the neutral A", kFall, 0, true, 1, -1, 300.0f, 0, 306},
        // The string needs contact and no level; without contact nothing starts.
        {"string 300 to 320", 300, 2, false, 0, 0, 80.0f, 1, 320},
        {"string 320 to 321", 320, 2, false, 0, 0, 80.0f, 1, 321},
        {"string 321 to 322", 321, 3, false, 0, 0, 80.0f, 1, 322},
        {"string 322 to 323", 322, 5, false, 0, 0, 80.0f, 1, 323},
        {"no string after a miss", 300, 2, false, 0, 0, 80.0f, 0, kNone},
        {"no string after a clash", 300, 2, false, 0, 0, 80.0f, 3, kNone},
        {"the crouching A restarts itself", 303, 1, false, 0, 1, 80.0f, 1, 303},
        {"no attack in the wind-up", 300, 1, false, 0, 0, 80.0f, 1, kNone},
    };
    for (const ButtonInputCase& c : cases) CheckButtonInput(c, kButtonA);
}

// B sends a wave and C orders the companion, both for an orb of spirit; out of the dash they
// strike with the body at any spirit.
TEST_F(KestalInput, ButtonsBAndCNeedAnOrbButNotOutOfTheDash) {
    const NormalInputCase cases[] = {
        {"B", kButtonB, 0, 0, false, 0, 0, 200.0f, 0, 200, 400},
        {"forward B", kButtonB, 0, 0, false, 1, 0, 200.0f, 0, 200, 401},
        {"down B", kButtonB, 0, 0, false, 0, 1, 200.0f, 0, 200, 402},
        {"B short of spirit", kButtonB, 0, 0, false, 0, 0, 200.0f, 0, 199, kNone},
        {"air B", kButtonB, kFall, 0, true, 1, 0, 200.0f, 0, 200, 404},
        {"air down B", kButtonB, kFall, 0, true, 0, 1, 200.0f, 0, 200, 406},
        {"dash B", kButtonB, kDash, 0, false, 1, 0, 200.0f, 0, 0, 408},
        {"C", kButtonC, 0, 0, false, 0, 0, 200.0f, 0, 200, 410},
        {"forward C", kButtonC, 0, 0, false, 1, 0, 200.0f, 0, 200, 411},
        {"down C", kButtonC, 0, 0, false, 0, 1, 200.0f, 0, 200, 412},
        {"air C", kButtonC, kFall, 0, true, 0, 0, 200.0f, 0, 200, 414},
        {"air forward C", kButtonC, kFall, 0, true, 1, 0, 200.0f, 0, 200, 415},
        {"air down C", kButtonC, kFall, 0, true, 0, 1, 200.0f, 0, 200, 416},
        {"air C short of spirit", kButtonC, kFall, 0, true, 0, 0, 200.0f, 0, 199, kNone},
        {"dash C", kButtonC, kDash, 0, false, 1, 0, 200.0f, 0, 0, 418},
    };
    for (const NormalInputCase& c : cases) CheckNormalInput(c);
}

// The dash A's second lunge: forward A within its first six frames after contact restarts
// it in part 1; later, or without contact, nothing.
TEST_F(KestalInput, ForwardAEarlyInAConnectedDashALungesAgain) {
    struct Case {
        const char* name;
        std::int16_t frame;
        std::int8_t contact;
        std::int16_t wantPart;
    };
    const Case cases[] = {
        {"frame 2 after contact", 2, 1, 1},
        {"frame 4 after contact", 4, 1, 1},
        {"no contact", 2, 0, 0},
        {"past frame 5", 6, 1, 0},
    };
    for (const Case& c : cases) {
        Reset();
        fighter->SetAction(305);
        fighter->SetFrame(c.frame);
        fighter->hitResult = c.contact;
        fighter->stickX = 1;
        fighter->heldCounts[kButtonA] = 2;
        fighter->HandleInput();
        EXPECT_EQ(fighter->action, 305) << c.name;
        EXPECT_EQ(fighter->part, c.wantPart) << c.name;
    }
}

// A spell card is never used in the air; on the ground its card starts its spell.
TEST_F(KestalInput, SpellCardsStartOnTheGroundOnly) {
    struct Case {
        std::uint16_t card;
        bool air;
        int want;
    };
    const Case cases[] = {{200, false, 600},
                          {208, false, 608},
                          {212, false, 612},
                          {209, false, kNone},
                          {200, true, kNone}};
    for (const Case& c : cases) {
        Reset();
        fighter->hand.clear();
        for (int i = 0; i < 5; ++i) fighter->hand.push_back({c.card, 1, {}});
        fighter->handCount = 5;
        const std::int16_t from = c.air ? kFall : 0;
        if (c.air) fighter->y = 200.0f;
        fighter->SetAction(from);
        fighter->heldCounts[kButtonCard] = 1;
        fighter->HandleInput();
        EXPECT_EQ(fighter->action, c.want < 0 ? from : c.want) << c.card << " " << c.air;
    }
}

}  // namespace kestal_input_test_local
}  // namespace
