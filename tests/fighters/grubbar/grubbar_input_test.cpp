// Grubbar's input mapping as tables: the stick, the button, the distance to the opponent,
// the contact of the running attack and the spirit give the normal the step starts (or
// none); a scripted action in the command word comes before everything else.
#include "battle/fighter_kit/input_step.h"
#include "grubbar_fixture.h"

namespace {
namespace grubbar_input_test_local {

constexpr int kNone = -1;
constexpr std::int16_t kFall = 9;
constexpr std::int16_t kCrouch = 2;
constexpr std::int16_t kDash = 200;
constexpr std::int16_t kRunPart = 1;
constexpr std::int16_t kFull = -1;

class GrubbarInput : public GrubbarFixture {};

TEST_F(GrubbarInput, ButtonARowsFollowStickDistanceAndContact) {
    const ButtonInputCase cases[] = {
        {"near", 0, 0, false, 0, 0, 150.0f, 0, 300},
        {"exactly 180 is near", 0, 0, false, 0, 0, 180.0f, 0, 300},
        {"far", 0, 0, false, 0, 0, 181.0f, 0, 301},
        {"forward", 0, 0, false, 1, 0, 150.0f, 0, 302},
        {"back", 0, 0, false, -1, 0, 150.0f, 0, 330},
        {"back with the stick up is the near A", 0, 0, false, -1, -1, 150.0f, 0, 300},
        {"down", kCrouch, 0, false, 0, 1, 150.0f, 0, 303},
        {"down-forward", kCrouch, 0, false, 1, 1, 150.0f, 0, 304},
        {"air", kFall, 0, true, 0, 0, 300.0f, 0, 306},
        {"air forward", kFall, 0, true, 1, 0, 300.0f, 0, 307},
        {"air down", kFall, 0, true, 0, 1, 300.0f, 0, 308},
        {"air up", kFall, 0, true, 0, -1, 300.0f, 0, 309},
        {"air up-forward is the plain A", kFall, 0, true, 1, -1, 300.0f, 0, 306},
        // The chain needs contact and no level; without contact nothing starts.
        {"chain 300 to 320", 300, 4, false, 0, 0, 150.0f, 1, 320},
        {"chain 320 to 321", 320, 4, false, 0, 0, 150.0f, 1, 321},
        {"no chain after a miss", 300, 4, false, 0, 0, 150.0f, 0, kNone},
        {"no chain after a clash", 300, 4, false, 0, 0, 150.0f, 3, kNone},
        {"the far blow does not chain", 301, 4, false, 0, 0, 150.0f, 1, kNone},
        {"no attack in the wind-up", 300, 1, false, 0, 0, 150.0f, 1, kNone},
    };
    for (const ButtonInputCase& c : cases) CheckButtonInput(c, kButtonA);
}

TEST_F(GrubbarInput, BAndCNeedTwoHundredSpiritButTheirDashForms) {
    const NormalInputCase cases[] = {
        {"B", kButtonB, 0, 0, false, 0, 0, 300.0f, 0, 200, 400},
        {"forward B", kButtonB, 0, 0, false, 1, 0, 300.0f, 0, 200, 400},
        {"down B", kButtonB, kCrouch, 0, false, 0, 1, 300.0f, 0, 200, 402},
        {"down-forward B", kButtonB, kCrouch, 0, false, 1, 1, 300.0f, 0, 200, 402},
        {"B short of spirit", kButtonB, 0, 0, false, 0, 0, 300.0f, 0, 199, kNone},
        {"air B", kButtonB, kFall, 0, true, 0, 0, 300.0f, 0, 200, 404},
        {"air down B", kButtonB, kFall, 0, true, 0, 1, 300.0f, 0, 200, 406},
        {"air B short of spirit", kButtonB, kFall, 0, true, 0, 0, 300.0f, 0, 199, kNone},
        {"C", kButtonC, 0, 0, false, 0, 0, 300.0f, 0, 200, 410},
        {"forward C", kButtonC, 0, 0, false, 1, 0, 300.0f, 0, 200, 411},
        {"down C", kButtonC, kCrouch, 0, false, 0, 1, 300.0f, 0, 200, 412},
        {"C short of spirit", kButtonC, 0, 0, false, 0, 0, 300.0f, 0, 199, kNone},
        {"air C", kButtonC, kFall, 0, true, 0, 0, 300.0f, 0, 200, 414},
        {"air forward C", kButtonC, kFall, 0, true, 1, 0, 300.0f, 0, 200, 415},
        {"air up-forward C", kButtonC, kFall, 0, true, 1, -1, 300.0f, 0, 200, 415},
        {"air down C", kButtonC, kFall, 0, true, 0, 1, 300.0f, 0, 200, 416},
        {"air down-forward C", kButtonC, kFall, 0, true, 1, 1, 300.0f, 0, 200, 416},
        {"air C short of spirit", kButtonC, kFall, 0, true, 0, 0, 300.0f, 0, 199, kNone},
    };
    for (const NormalInputCase& c : cases) CheckNormalInput(c);
}

// Out of the dash's run, forward with the stick level: A, B and C start their dash forms,
// B and C with no spirit at all.
TEST_F(GrubbarInput, OutOfTheRunEachButtonStartsItsDashForm) {
    struct Case {
        int button;
        std::int16_t spirit;
        std::int16_t want;
    };
    for (const Case& c :
         {Case{kButtonA, kFull, 305}, Case{kButtonB, 0, 408}, Case{kButtonC, 0, 418}}) {
        Reset();
        fighter->SetActionAtPart(kDash, kRunPart);
        if (c.spirit >= 0) fighter->spirit = c.spirit;
        fighter->stickX = 1;
        fighter->heldCounts[c.button] = 2;
        fighter->HandleInput();
        EXPECT_EQ(fighter->action, c.want) << c.button;
    }
}

// A scripted action in the command word starts on a cancellable frame before any attack;
// outside one nothing starts.
TEST_F(GrubbarInput, AScriptedActionComesFirstOnACancellableFrame) {
    Reset();
    fighter->commandFlags = 700;
    fighter->heldCounts[kButtonA] = 2;
    fighter->HandleInput();
    EXPECT_EQ(fighter->action, 700);

    Reset();
    fighter->SetAction(300);
    fighter->commandFlags = 700;
    fighter->HandleInput();
    EXPECT_EQ(fighter->action, 300) << "the jab's wind-up is not cancellable";
}

// While the opponent's seal runs no card is used, but the normals still come out.
TEST_F(GrubbarInput, TheSealStopsCardsButNotNormals) {
    Reset();
    fighter->hand = {{200, 1, {}}, {200, 1, {}}};
    fighter->handCount = 2;
    opponent->x = fighter->x + 150.0f;
    fighter->lockTimer = 30;
    fighter->heldCounts[kButtonCard] = 1;
    fighter->HandleInput();
    EXPECT_EQ(fighter->action, 0);
    fighter->heldCounts[kButtonCard] = 0;
    fighter->heldCounts[kButtonA] = 2;
    fighter->HandleInput();
    EXPECT_EQ(fighter->action, 300);
}

}  // namespace grubbar_input_test_local
}  // namespace
