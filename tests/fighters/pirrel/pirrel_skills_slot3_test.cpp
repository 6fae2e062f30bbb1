// Pirrel's slot 3: the orbiter's blink (the stick's direction, the vertical part halved, the
// wall rule), the air orbiter's lock, and the gunner's volley and aimed shots by level.
#include <gtest/gtest.h>

#include "engine/core/cos_table.h"
#include "pirrel_fixture.h"

namespace {
namespace pirrel_skills_slot3_test_local {

using namespace pirrel;

class PirrelSkillsSlot3Test : public PirrelFixture {
  protected:
    // Plays `action` with the stick held as given until it blinked (part 2); where the
    // fighter stood on the tick before.
    std::pair<float, float> BlinkWith(std::int16_t action, std::int8_t stickX, std::int8_t stickY) {
        fighter->SetAction(action);
        fighter->stickX = stickX;
        fighter->stickY = stickY;
        std::pair<float, float> before{fighter->x, fighter->y};
        for (int i = 0; i < 200 && fighter->part != 2; ++i) {
            before = {fighter->x, fighter->y};
            RunFrame();
        }
        EXPECT_EQ(fighter->part, 2);
        return before;
    }
};

// The blink goes the gathered distance along the stick's direction (forward by default),
// the vertical part halved.
TEST_F(PirrelSkillsSlot3Test, TheBlinkGoesWhereTheStickPointsItsRiseHalved) {
    struct Case {
        const char* name;
        std::int8_t stickX, stickY;
        float angle;
    };
    const Case cases[] = {
        {"no stick: forward", 0, 0, 0.0f},
        {"down and back", -1, 1, -135.0f},
        {"up", 0, -1, 90.0f},
    };
    for (const Case& c : cases) {
        Reset();
        opponent->x = 1200.0f;
        const auto [x, y] = BlinkWith(570, c.stickX, c.stickY);
        SCOPED_TRACE(c.name);
        const float distance = fighter->actionValues[0];
        EXPECT_FLOAT_EQ(fighter->actionValues[2], c.angle);
        EXPECT_NEAR(fighter->x, x + CosDeg(c.angle) * distance, 0.01f);
        EXPECT_NEAR(fighter->y, y + SinDeg(c.angle) * distance * 0.5f, 0.01f);
    }
}

// Facing left, the drift and the blink carry the fighter past the left wall: with the
// opponent at that wall too it stands at 41, otherwise where the blink put it.
TEST_F(PirrelSkillsSlot3Test, ABlinkIntoAWallTheOpponentStandsAtEndsJustOffIt) {
    for (const float opponentX : {20.0f, 600.0f}) {
        Reset();
        fighter->x = 300.0f;
        fighter->facing = -1;
        opponent->x = opponentX;
        BlinkWith(570, 0, 0);
        if (opponentX < 41.0f) {
            EXPECT_FLOAT_EQ(fighter->x, 41.0f);
        } else {
            EXPECT_LT(fighter->x, 41.0f);
        }
    }
}

TEST_F(PirrelSkillsSlot3Test, AnAirOrbiterLocksTheNextUntilTheFighterLands) {
    SetLevel(11, 4);
    fighter->y = 300.0f;
    fighter->SetAction(572);
    ASSERT_GT(RunUntil([&] { return fighter->action != 572; }, 400), 0);
    EXPECT_EQ(fighter->action, kFall);
    EXPECT_EQ(fighter->airSkillLock, 1);
    ASSERT_GT(RunUntil([&] { return fighter->airSkillLock == 0; }, 400), 0);
    EXPECT_LE(fighter->y, 0.0f) << "cleared only on the floor";
}

TEST_F(PirrelSkillsSlot3Test, TheGunnersVolleyAndAimedShotsGrowWithItsLevel) {
    struct Case {
        int level;
        float startPart;
        float shotPart;  // the part of the shots counted
        int shots;
    };
    const Case cases[] = {
        {0, 0.0f, 8.0f, 4}, {1, 0.0f, 8.0f, 5}, {2, 0.0f, 8.0f, 6},
        {4, 0.0f, 8.0f, 7}, {3, 4.0f, 9.0f, 1}, {4, 4.0f, 9.0f, 2},
    };
    for (const Case& c : cases) {
        Reset();
        SetLevel(3, c.level);
        const float params[] = {0.0f, 0.0f, c.startPart};
        fighter->CreateObject(kObjectGunner, 400.0f, 0.0f, 1, kLayerFront, params, 3);
        StartTrace();
        Run(150);
        int shots = 0;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& o : frame.created) {
                shots +=
                    o.action == kObjectGunner && o.params.size() > 2 && o.params[2] == c.shotPart
                        ? 1
                        : 0;
            }
        }
        EXPECT_EQ(shots, c.shots) << "level " << c.level << " from part " << c.startPart;
    }
}

}  // namespace pirrel_skills_slot3_test_local
}  // namespace
