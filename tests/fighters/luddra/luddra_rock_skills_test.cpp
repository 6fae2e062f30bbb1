// Luddra's rock skills by level: the stomp's landing ring and part, the ground burst's shots,
// the hand shots' orbs, what the falling mass throws on its impact and the homing orb's
// graze.
#include "fighters/luddra/luddra_fixture.h"
#include "fighters/luddra/luddra_ids.h"

namespace {
namespace luddra_rock_skills_test_local {

using namespace luddra;

constexpr std::int32_t kSkillSpirit = 200;

class LuddraRockSkills : public LuddraFixture {
  protected:
    // An object of the fighter's, with its three parameters.
    CharacterObject* Make(std::int16_t id, float x, float y, float part) {
        const float params[] = {0.0f, 0.0f, part};
        return fighter->CreateObject(id, x, y, 1, kLayerFront, params, 3);
    }
};

// The stomp lands in part 3 below level 2, 4 at levels 2-3 and 5 at level 4, with 10 or 15
// streaks, six bouncing pieces, the shock wave and at level 4 a glow; paid once, as it leaps.
TEST_F(LuddraRockSkills, TheStompsLandingGrowsWithTheLevel) {
    struct Case {
        std::int16_t action;
        int level;
        std::int16_t landingPart;
        std::size_t effects;
    };
    for (const Case& c : {Case{510, 0, 3, 17}, Case{511, 1, 3, 17}, Case{510, 2, 4, 22},
                          Case{513, 3, 4, 22}, Case{512, 4, 5, 23}}) {
        Reset();
        SetLevel(8, c.level);
        const ActionRun run = RunAction(c.action, {.air = c.action >= 512});
        EXPECT_EQ(run.parts.back(), c.landingPart) << c.action << " " << c.level;
        EXPECT_EQ(run.Only(kObjectLandingRing).size(), c.effects) << c.action << " " << c.level;
        EXPECT_EQ(run.spent, kSkillSpirit) << c.action << " " << c.level;
        EXPECT_EQ(run.ending, 0) << c.action << " " << c.level;
    }
}

// The ground burst: six ring shots, one flash behind and level + 5 (B) or level + 7 (C)
// shots sprayed forward, all 103 ahead at the feet.
TEST_F(LuddraRockSkills, TheGroundBurstSpraysMoreShotsByLevel) {
    struct Case {
        std::int16_t action;
        int level;
        std::size_t shots;
    };
    for (const Case& c : {Case{525, 0, 12}, Case{525, 4, 16}, Case{526, 0, 14}, Case{526, 4, 18}}) {
        Reset();
        SetLevel(5, c.level);
        const ActionRun run = RunAction(c.action);
        const auto shots = run.Only(kObjectRockShot);
        ASSERT_EQ(shots.size(), c.shots) << c.action << " " << c.level;
        for (const MadeObject& shot : shots) EXPECT_FLOAT_EQ(shot.x, 480.0f + 103.0f);
        EXPECT_EQ(shots[6].layer, kLayerBack);
        EXPECT_EQ(shots[6].part, 3);
        EXPECT_EQ(run.spent, kSkillSpirit) << c.action << " " << c.level;
    }
}

// Two orbs from B and four from C, one more from level 3, five frames apart from the hand.
TEST_F(LuddraRockSkills, TheHandShotsFireOneOrbEveryFiveFrames) {
    struct Case {
        std::int16_t action;
        int level;
        std::size_t orbs;
    };
    for (const Case& c : {Case{550, 0, 2}, Case{550, 3, 3}, Case{551, 2, 4}, Case{551, 4, 5}}) {
        Reset();
        SetLevel(10, c.level);
        const ActionRun run = RunAction(c.action);
        const auto orbs = run.Only(kObjectHomingOrb);
        ASSERT_EQ(orbs.size(), c.orbs) << c.action << " " << c.level;
        for (std::size_t i = 1; i < orbs.size(); ++i) EXPECT_EQ(orbs[i].tick - orbs[i - 1].tick, 5);
        EXPECT_FLOAT_EQ(orbs[0].x, 480.0f + 50.0f);
        EXPECT_FLOAT_EQ(orbs[0].y, 100.0f);
        EXPECT_EQ(run.spent, kSkillSpirit);
    }
}

// The uppercut wave's mass falls back and throws no rocks below level 2, four at level 2,
// six at 3 and eight at 4.
TEST_F(LuddraRockSkills, TheMassThrowsRocksByLevelOnItsImpact) {
    for (const auto& [level, rocks] : {std::pair{1, 0}, {2, 4}, {3, 6}, {4, 8}}) {
        Reset();
        SetLevel(9, level);
        const float params[] = {-80.0f, 25.0f, 0.0f};
        CharacterObject* mass =
            fighter->CreateObject(kObjectFallingMass, 580.0f, 0.0f, 1, kLayerFront, params, 3);
        StartTrace();
        int thrown = 0;
        for (int frame = 0; frame < 120 && mass->alive; ++frame) {
            RunFrame();
            for (const TracedObject& o : Trace(0).back().created) {
                thrown += o.action == kObjectFallingMass && o.part == 6 ? 1 : 0;
            }
        }
        EXPECT_EQ(mass->alive, 0) << level;
        EXPECT_EQ(thrown, rocks) << level;
    }
}

// The homing orb forgives its first graze and bursts into twelve sparks on the second.
TEST_F(LuddraRockSkills, TheHomingOrbForgivesOneGraze) {
    CharacterObject* orb = Make(kObjectHomingOrb, 500.0f, 200.0f, 0.0f);
    RunFrame();
    orb->hitResult = 6;
    RunFrame();
    EXPECT_EQ(orb->hitResult, 0);
    EXPECT_EQ(orb->hitsLeft, 2);
    EXPECT_NE(orb->alive, 0);
    orb->hitResult = 6;
    StartTrace();
    RunFrame();
    EXPECT_EQ(orb->alive, 0);
    int sparks = 0;
    for (const TracedObject& o : Trace(0).back().created) sparks += o.part == 1 ? 1 : 0;
    EXPECT_EQ(sparks, 12);
}

}  // namespace luddra_rock_skills_test_local
}  // namespace
