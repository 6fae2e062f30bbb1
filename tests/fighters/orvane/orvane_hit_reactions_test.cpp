// Orvane's own airborne hit reactions: the hit effect 999 they leave (one at a time, taken
// over by the next hit state), the position flags left to the frame, and the landings on
// the floor under the fighter.
#include "fighters/orvane/orvane_fixture.h"

namespace {
namespace orvane_hit_reactions_test_local {

constexpr std::int16_t kHitEffect = 999;

class OrvaneHitReactions : public OrvaneFixture {
  protected:
    void Launch(std::int16_t reaction) {
        fighter->y = 200.0f;
        fighter->knockbackX = 4.0f;
        fighter->knockbackY = 6.0f;
        fighter->SetAction(reaction);
    }
    std::size_t HitEffects() { return Objects(*fighter, kHitEffect).size(); }
};

// Each reaction leaves its effect as part 1 begins (89 at its set-up), never a second one
// while the first lives.
TEST_F(OrvaneHitReactions, EachReactionLeavesOneHitEffect) {
    for (const std::int16_t reaction : {71, 72, 73, 74, 75, 77, 88, 145}) {
        SCOPED_TRACE(reaction);
        Reset();
        Launch(reaction);
        EXPECT_EQ(HitEffects(), 0u);
        const int frames = RunUntil([this] { return fighter->part >= 1; }, 40);
        ASSERT_GE(frames, 0);
        EXPECT_EQ(HitEffects(), 1u);
        EXPECT_EQ(fighter->hitEffectActive, 1);
        Run(5);
        EXPECT_LE(HitEffects(), 1u);
    }
    Reset();
    Launch(89);
    EXPECT_EQ(HitEffects(), 1u);
}

TEST_F(OrvaneHitReactions, TheNextHitStateTakesOverFromTheEffect) {
    Launch(71);
    RunUntil([this] { return HitEffects() == 1; }, 40);
    ASSERT_EQ(HitEffects(), 1u);
    fighter->SetAction(73);
    fighter->objects->UpdateAll();
    EXPECT_EQ(HitEffects(), 0u) << "the new hit state's first frame removes the old effect";
    EXPECT_EQ(fighter->hitEffectActive, 0);
    RunUntil([this] { return fighter->part >= 1; }, 40);
    EXPECT_EQ(HitEffects(), 1u) << "and makes its own";
}

TEST_F(OrvaneHitReactions, TheSetUpLeavesThePositionFlags) {
    for (const std::int16_t reaction : {70, 71, 76, 78, 89}) {
        Reset();
        fighter->stageBound = 0;
        fighter->snapToFloor = 0;
        Launch(reaction);
        EXPECT_EQ(fighter->stageBound, 0) << reaction;
        EXPECT_EQ(fighter->snapToFloor, 0) << reaction;
    }
}

TEST_F(OrvaneHitReactions, TheSpinTurnsAboutTheLowerPivot) {
    Launch(77);
    EXPECT_FLOAT_EQ(fighter->pivotY, 85.0f);
    RunFrame();
    EXPECT_EQ(fighter->bodyPivotY, 85);
}

}  // namespace orvane_hit_reactions_test_local
}  // namespace
