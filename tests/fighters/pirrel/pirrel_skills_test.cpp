// Pirrel's slot 0 skills: what each shot fires at 0:4 (objects, parts, angles, the mines'
// hold), what it pays, and that the grounded shots stand as part 1 would begin; the air
// shots' gauge and recoil.
#include <gtest/gtest.h>

#include "battle/fighter_kit/skill_frame.h"
#include "pirrel_fixture.h"

namespace {
namespace pirrel_skills_test_local {

using namespace pirrel;

class PirrelSkillsTest : public PirrelFixture {};

TEST_F(PirrelSkillsTest, EachGroundShotFiresAtItsFourthFrameAndStands) {
    struct Case {
        std::int16_t action;
        bool held;
        std::int16_t object;
        std::vector<std::int16_t> parts;
        float angle;  // 1000: aimed (the opponent ahead level: 0 clamped into the range)
        float mode;   // the mines' fourth parameter (-1: none)
    };
    const Case cases[] = {
        {500, false, kObjectSeekingShot, {0, 5}, 0.0f, -1.0f},
        {501, false, kObjectSeekingShot, {0, 5}, -30.0f, -1.0f},
        {505, false, kObjectSplittingShot, {0, 4}, 0.0f, -1.0f},
        {506, false, kObjectSplittingShot, {0}, -30.0f, -1.0f},
        {510, false, kObjectMine, {0, 5}, -40.0f, 0.0f},
        {510, true, kObjectMine, {0, 5}, -40.0f, 1.0f},
        {511, true, kObjectMine, {0, 5}, -30.0f, 2.0f},
    };
    for (const Case& c : cases) {
        Reset();
        opponent->y = fighter->y;
        const ActionRun run =
            RunAction(c.action, {fighter_kit::SkillButton(c.action), c.held, false, 200});
        SCOPED_TRACE(c.action);
        const std::vector<MadeObject> made = run.Only(c.object);
        ASSERT_EQ(made.size(), c.parts.size());
        for (std::size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(made[i].part, c.parts[i]);
            EXPECT_EQ(made[i].fighterFrame, 4);
            EXPECT_FLOAT_EQ(made[i].params[0], c.angle);
            if (c.mode >= 0.0f) {
                EXPECT_FLOAT_EQ(made[i].params[3], c.mode);
            }
        }
        EXPECT_EQ(run.spent, 200);
        EXPECT_EQ(run.gauge, 50);
        EXPECT_EQ(run.ending, kStand);
        EXPECT_EQ(run.parts.back(), 0) << "part 1 never shows";
    }
}

// 507 gains 100 card gauge, 508 only 50; both recoil backwards and fall.
TEST_F(PirrelSkillsTest, TheAirShotsGainAndRecoil) {
    for (const std::int16_t action : {507, 508}) {
        Reset();
        const ActionRun run = RunAction(action, {-1, false, true, 200});
        EXPECT_EQ(run.gauge, action == 507 ? 100 : 50) << action;
        EXPECT_EQ(run.spent, 200) << action;
        EXPECT_EQ(run.Only(kObjectSplittingShot).size(), 2u) << action;
        EXPECT_EQ(run.ending, kFall) << action;
    }
}

}  // namespace pirrel_skills_test_local
}  // namespace
