// What Gorra's normals do beyond starting: the held forms of the rushing strike and the
// shots, the aim of the forward B, the dash B's first tick and an air shot that lands early.
#include "fighters/gorra/gorra_fixture.h"
#include "fighters/gorra/gorra_ids.h"

namespace {
namespace gorra_normals_test_local {

using namespace gorra;

class GorraNormals : public GorraFixture {};

// Let go before frame 4 the rushing strike ends with part 0; held, part 1 rushes at 17.5.
TEST_F(GorraNormals, TheRushingStrikeRushesInItsHeldPartOnlyWhileAIsHeld) {
    for (const bool held : {false, true}) {
        Reset();
        fighter->SetAction(302);
        float fastest = 0.0f;
        bool reachedPart1 = false;
        for (int frame = 0; frame < 80 && fighter->action == 302; ++frame) {
            fighter->heldCounts[kButtonA] = held ? 5 : 0;
            RunFrame();
            reachedPart1 = reachedPart1 || (fighter->action == 302 && fighter->part == 1);
            fastest = std::max(fastest, fighter->vx);
        }
        EXPECT_EQ(reachedPart1, held);
        EXPECT_FLOAT_EQ(fastest, held ? 17.5f : 15.5f);
    }
}

// A shot fires its part-0 shot, or held through the charge frame only the volley of part 1,
// paying 200 spirit once either way.
TEST_F(GorraNormals, AHeldShotFiresOnlyItsVolleyAndPaysOnce) {
    struct Case {
        std::int16_t action;
        int button;
        bool held;
        bool air;
        std::int16_t object;
        int want;
    };
    const Case cases[] = {
        {400, kButtonB, false, false, kObjectStraightShot, 1},
        {400, kButtonB, true, false, kObjectStraightShot, 3},
        {401, kButtonB, true, false, kObjectStraightShot, 3},
        {404, kButtonB, true, true, kObjectStraightShot, 3},
        {410, kButtonC, false, false, kObjectTurningShot, 1},
        {410, kButtonC, true, false, kObjectTurningShot, 2},
        {412, kButtonC, true, false, kObjectTurningShot, 2},
        {414, kButtonC, true, true, kObjectTurningShot, 2},
        {411, kButtonC, true, false, kObjectSlowingShot, 1},
        {402, kButtonB, false, false, kObjectSpinningShot, 1},
    };
    for (const Case& c : cases) {
        Reset();
        opponent->x = 1200.0f;
        if (c.air) fighter->y = 600.0f;
        fighter->SetAction(c.action);
        const std::int32_t spirit = fighter->spirit;
        const auto made = RunWhileIn(c.action, c.held ? c.button : -1, 60);
        EXPECT_EQ(Count(made, c.object), c.want) << c.action << (c.held ? " held" : "");
        EXPECT_EQ(spirit - fighter->spirit, kShotSpirit) << c.action;
    }
}

// The forward B's first shot flies at the angle difference clamped to -60..-30 (30 up at a
// level opponent), the B's at the aim within -20..20.
TEST_F(GorraNormals, TheForwardBShootsUpAtTheClampedAngleDifference) {
    for (const auto& [action, want] : {std::pair<std::int16_t, float>{401, -30.0f}, {400, 0.0f}}) {
        Reset();
        fighter->SetAction(action);
        const auto made = RunWhileIn(action, -1, 60);
        ASSERT_EQ(Count(made, kObjectStraightShot), 1) << action;
        EXPECT_FLOAT_EQ(made.front().object.params[0], want) << action;
        EXPECT_FLOAT_EQ(made.front().object.params[1], 20.0f) << action;
    }
}

// Entered from the dash, the body strike's set-up already runs its first tick.
TEST_F(GorraNormals, TheDashBMovesSeventeenOnItsFirstTick) {
    fighter->SetAction(200);
    fighter->SetAction(408);
    EXPECT_FLOAT_EQ(fighter->vx, 17.0f);
}

// An air shot that lands before its release goes to part 2 on the ground and fires nothing.
TEST_F(GorraNormals, AnAirShotLandingBeforeItsReleaseFiresNothing) {
    fighter->y = 1.0f;
    fighter->SetAction(404);
    fighter->vy = -4.0f;
    const std::int32_t spirit = fighter->spirit;
    std::vector<Made> made;
    for (int frame = 0; frame < 40 && fighter->action == 404; ++frame) {
        auto step = RunWhileIn(404, -1, 1);
        made.insert(made.end(), step.begin(), step.end());
        if (fighter->action == 404 && fighter->part == 2) break;
    }
    EXPECT_EQ(fighter->part, 2);
    EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    EXPECT_EQ(Count(made, kObjectStraightShot), 0);
    EXPECT_EQ(fighter->spirit, spirit);
}

}  // namespace gorra_normals_test_local
}  // namespace
