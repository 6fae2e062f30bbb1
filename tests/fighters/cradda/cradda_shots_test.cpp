// Cradda's leaping B shots (401, 403, 405, 406) and their bouncing shot 801: one shot each,
// aimed within its range, its charge level by how long B was held, and as many bounces as that
// level.
#include <cmath>

#include "cradda_fixture.h"
#include "fighters/cradda/cradda_ids.h"

namespace {
namespace cradda_shots_test_local {

using cradda::kObjectBouncingShot;

// Covers the shot from both ends: the leaps are run whole and the parameters of the shot they made
// are compared, then shots made by hand with chosen parameters are followed in flight. The fourth
// parameter links the two, since the leap sets it to the charge level and the flying shot counts
// it down at each bounce.
class CraddaShots : public CraddaFixture {};

TEST_F(CraddaShots, EachLeapFiresOneShotAtItsFrameWithTheChargeHeld) {
    struct Case {
        std::int16_t action;
        bool air;
        bool held;
        std::int16_t part;
        std::int16_t frame;
        float level;
        float aimMin;
        float aimMax;
    };
    // Positive aims point down, so 403 and 406 must fire downward while 405 may fire either way. A
    // tap gives level 0 from 401 and 405 but level 1 from 403.
    const Case cases[] = {
        {401, false, false, 3, 1, 0.0f, -60.0f, -15.0f},
        {401, false, true, 3, 1, 2.0f, -60.0f, -15.0f},
        {403, false, false, 1, 5, 1.0f, 20.0f, 75.0f},
        {405, true, false, 2, 3, 0.0f, -60.0f, 20.0f},
        {405, true, true, 2, 3, 2.0f, -60.0f, 20.0f},
        {406, true, true, 2, 2, 2.0f, 30.0f, 75.0f},
    };
    for (const Case& c : cases) {
        Reset();
        const ActionRun run =
            RunAction(c.action, {.button = kButtonB, .held = c.held, .air = c.air});
        const auto shots = run.Only(kObjectBouncingShot);
        ASSERT_EQ(shots.size(), 1u) << c.action << " held " << c.held;
        const MadeObject& shot = shots[0];
        EXPECT_EQ(shot.fighterPart, c.part) << c.action;
        EXPECT_EQ(shot.fighterFrame, c.frame) << c.action;
        EXPECT_GE(shot.params[0], c.aimMin) << c.action;
        EXPECT_LE(shot.params[0], c.aimMax) << c.action;
        EXPECT_FLOAT_EQ(shot.params[1], 17.5f) << c.action;
        EXPECT_FLOAT_EQ(shot.params[3], c.level) << c.action << " held " << c.held;
        EXPECT_EQ(run.spent, 200) << c.action;
        EXPECT_EQ(run.gauge, 30) << c.action;
    }
}

// Thrown down toward the right edge: it bounces once per level (off the floor, then the
// edge) and never below level 0; then it flies off and ends.
TEST_F(CraddaShots, TheShotBouncesOncePerChargeLevel) {
    for (const float level : {0.0f, 1.0f, 2.0f}) {
        Reset();
        opponent->x = 100.0f;
        const float params[] = {30.0f, 12.0f, 0.0f, level};
        fighter->CreateObject(kObjectBouncingShot, 1000.0f, 150.0f, 1, 1, params, 4);
        CharacterObject* shot = Objects(*fighter, kObjectBouncingShot).front();
        const ObjectHandle handle = shot->handle;
        int bounces = 0;
        int signs = 0;
        float lastVx = shot->vx;
        float lastVy = shot->vy;
        for (int frame = 0; frame < 300; ++frame) {
            RunFrame();
            if (!StillLive(shot, handle)) break;
            // A second count, independent of the shot's own: the floor turns vy and the edge turns
            // vx, so each bounce must flip exactly one sign. At level 2 that makes two flips.
            if (std::signbit(shot->vx) != std::signbit(lastVx)) ++signs;
            if (std::signbit(shot->vy) != std::signbit(lastVy)) ++signs;
            lastVx = shot->vx;
            lastVy = shot->vy;
            // The parameter holds the bounces left: a level 2 shot down to 0 has made 2 - 0 = 2.
            // The value from its last live frame stands after the loop.
            bounces = static_cast<int>(level - shot->params[3]);
            ASSERT_GE(shot->params[3], 0.0f);
        }
        EXPECT_EQ(bounces, static_cast<int>(level)) << level;
        EXPECT_EQ(signs, static_cast<int>(level)) << level;
    }
}

TEST_F(CraddaShots, TheShotEndsWhenItsThrowerIsHit) {
    opponent->x = 100.0f;
    const float params[] = {0.0f, 5.0f, 0.0f, 1.0f};
    fighter->CreateObject(kObjectBouncingShot, 600.0f, 150.0f, 1, 1, params, 4);
    RunFrame();
    ASSERT_FALSE(Objects(*fighter, kObjectBouncingShot).empty());
    // The hit is put on by setting the action directly, with no strike needed; the frame before
    // showed the shot still there, so its end comes from this.
    fighter->SetAction(50);
    RunFrame();
    for (CharacterObject* o : Objects(*fighter, kObjectBouncingShot)) {
        EXPECT_NE(o->part, 0) << "only its trail and flashes play out";
    }
}

}  // namespace cradda_shots_test_local
}  // namespace
