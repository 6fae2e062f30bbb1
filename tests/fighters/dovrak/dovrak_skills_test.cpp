// What Dovrak's skills put in play by the level of their cards: the orb volley's orbs, the
// lance fan's lances and their angles, the bite's life drain.
#include <cmath>

#include "fighters/dovrak/dovrak_fixture.h"

namespace {
namespace dovrak_skills_test_local {

constexpr std::int16_t kOrb = 815;
constexpr std::int16_t kLance = 817;

class DovrakSkills : public DovrakFixture {};

TEST_F(DovrakSkills, TheOrbVolleyGrowsWithCard101AndTheHold) {
    struct Case {
        int level;
        bool held;
        int orbs;
    };
    const Case cases[] = {{0, false, 3}, {1, false, 4}, {3, false, 4}, {4, false, 5},
                          {0, true, 5},  {2, true, 6},  {4, true, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.held ? " held" : ""));
        const std::vector<MadeObject> made = PlaySkill(520, 1, c.level, kOrb, c.held);
        ASSERT_EQ(made.size(), static_cast<std::size_t>(c.orbs + 2));
        for (int i = 0; i < c.orbs; ++i) {
            EXPECT_FLOAT_EQ(made[i].params[0], static_cast<float>(i * 360 / c.orbs));
            EXPECT_FLOAT_EQ(made[i].params[1], 7.0f);
            EXPECT_FLOAT_EQ(made[i].params[3], static_cast<float>(i * 5 + 60));
        }
        // The shot's two rings at the last orb's angle.
        EXPECT_FLOAT_EQ(made[c.orbs].params[2], 2.0f);
        EXPECT_FLOAT_EQ(made[c.orbs + 1].params[2], 3.0f);
        EXPECT_FLOAT_EQ(made[c.orbs + 1].params[0], made[c.orbs - 1].params[0]);
    }
}

TEST_F(DovrakSkills, TheLanceFanThrowsOneLancePerLevelAndSixHeld) {
    struct Case {
        int level;
        bool held;
        int lances;
    };
    for (const Case& c : {Case{0, false, 1}, Case{3, false, 4}, Case{1, true, 6}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.held ? " held" : ""));
        const std::vector<MadeObject> made = PlaySkill(530, 9, c.level, kLance, c.held);
        ASSERT_EQ(made.size(), static_cast<std::size_t>(c.lances));
        // The opponent stands level: the aim is 0, each lance 6 degrees above the one before,
        // 200 out along it from a point 120 behind the fighter and 100 up.
        for (int i = 0; i < c.lances; ++i) {
            const float a = -6.0f * static_cast<float>(i);
            EXPECT_FLOAT_EQ(made[i].params[0], a);
            EXPECT_FLOAT_EQ(made[i].params[1], 42.0f);
            EXPECT_NEAR(made[i].x, 480.0f + 200.0f * std::cos(-a * 3.14159265f / 180.0f) - 120.0f,
                        0.1f);
        }
    }
}

TEST_F(DovrakSkills, TheBitesDrainGrowsWithCard110) {
    struct Case {
        int level;
        float drain;
    };
    for (const Case& c :
         {Case{0, 0.5f}, Case{1, 0.5f}, Case{2, 0.65f}, Case{3, 0.75f}, Case{4, 0.8f}}) {
        Reset();
        fighter->SetActionAtPart(550, 2);
        fighter->effectiveSkillLevels[10] = static_cast<std::uint8_t>(c.level);
        fighter->UpdateAction();
        EXPECT_FLOAT_EQ(fighter->drainFactor, c.drain) << "level " << c.level;
    }
}

}  // namespace dovrak_skills_test_local
}  // namespace
