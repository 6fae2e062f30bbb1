// The frame every skill of Tavren shares: card indexes and buttons of the skill ids, the
// set-up's motion, the air landing, the end of the animation and the firing moment.
#include "fighters/tavren/tavren_skill_frame.h"

#include "fighters/tavren/tavren_fixture.h"
#include "fighters/tavren/tavren_ids.h"

namespace {
namespace tavren_skill_frame_test_local {

using namespace tavren;
using namespace fighter_kit;

using TavrenSkillFrame = TavrenFixture;

// A plain TEST, because both functions need nothing but the id.
TEST(TavrenSkillIds, CardIndexAndButtonFollowTheIdLayout) {
    struct Case {
        std::int16_t action;
        int cardIndex;
        int button;
    };
    // The rows fit blocks of twenty ids for a slot, split into groups of five for its skills, each
    // group adding 4 to the index. Take 531: 31 past 500 is slot 1 with 11 over, which is the
    // third group, so the index is 1 + 8 = 9. Within a group the odd offsets are C: 531 is offset
    // 1, and 572 at offset 2 is B.
    const Case cases[] = {
        {500, 0, kSkillButtonB},  {501, 0, kSkillButtonC},  {502, 0, kSkillButtonB},
        {503, 0, kSkillButtonC},  {505, 4, kSkillButtonB},  {508, 4, kSkillButtonC},
        {510, 8, kSkillButtonB},  {513, 8, kSkillButtonC},  {520, 1, kSkillButtonB},
        {523, 1, kSkillButtonC},  {527, 5, kSkillButtonB},  {531, 9, kSkillButtonC},
        {546, 6, kSkillButtonC},  {550, 10, kSkillButtonB}, {561, 3, kSkillButtonC},
        {572, 11, kSkillButtonB}, {573, 11, kSkillButtonC},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SkillCardIndex(c.action), c.cardIndex) << c.action;
        EXPECT_EQ(SkillButton(c.action), c.button) << c.action;
    }
}

TEST_F(TavrenSkillFrame, SetUpStopsOrKeepsAFractionOfTheMotion) {
    struct Case {
        SkillMotion motion;
        float factor;
        float gravity;
    };
    // A full stop takes the gravity away too, while the two fractions keep it at 0.6. With a
    // quarter, the speeds 8 and -4 become 2 and -1.
    for (const Case& c :
         {Case{SkillMotion::kStop, 0.0f, 0.0f}, Case{SkillMotion::kQuarter, 0.25f, 0.6f},
          Case{SkillMotion::kTenth, 0.1f, 0.6f}}) {
        // EnterSkill scales these in place, so they are set again on each pass or the next factor
        // would work on an already reduced speed.
        fighter->vx = 8.0f;
        fighter->vy = -4.0f;
        fighter->gravity = 0.6f;
        // A leftover result and an open latch, both different from what the set-up must leave, so
        // that the checks below see them being written.
        fighter->hitResult = 3;
        fighter->hitChainLatch = 0;
        EnterSkill(*fighter, 5, c.motion, 1);
        EXPECT_EQ(fighter->skillSlot, 5);
        EXPECT_EQ(fighter->hitResult, 0);
        EXPECT_EQ(fighter->hitChainLatch, 1);
        EXPECT_FLOAT_EQ(fighter->vx, 8.0f * c.factor);
        EXPECT_FLOAT_EQ(fighter->vy, -4.0f * c.factor);
        EXPECT_FLOAT_EQ(fighter->gravity, c.gravity);
    }
}

TEST_F(TavrenSkillFrame, FiringMomentSpendsOneOrbAndGivesCardGauge) {
    fighter->SetAction(500);
    const std::int16_t spirit = fighter->spirit;
    // The gauge and the delay start at 0 so that the exact 50 and 120 below are what the firing
    // moment gave.
    fighter->cardGauge = 0;
    fighter->spiritDelay = 0;
    FireSkill(*fighter);
    EXPECT_EQ(fighter->spirit, spirit - 200);
    EXPECT_EQ(fighter->spiritDelay, 120);
    EXPECT_EQ(fighter->cardGauge, 50);
    // Firing counts as contact: the result becomes 1 without anything being hit.
    EXPECT_EQ(fighter->hitResult, 1);
}

TEST_F(TavrenSkillFrame, SecondSlotOfAChainCostsHalf) {
    fighter->SetAction(520);
    // Set by hand after SetAction to stand for the second slot of a chain. The cost drops from 200
    // to 100.
    fighter->skillRepeatCount = 2;
    const std::int16_t spirit = fighter->spirit;
    FireSkill(*fighter);
    EXPECT_EQ(fighter->spirit, spirit - 100);
}

TEST_F(TavrenSkillFrame, AirFormLandsOnTheFloorInItsLandingPart) {
    // FallAndLand adds gravity to the speed but does not move the fighter, which is why the test
    // lowers y itself between the two calls.
    fighter->SetAction(404);  // any action with a part 8
    fighter->y = 3.0f;
    fighter->vx = 2.0f;
    fighter->vy = -1.0f;
    fighter->gravity = 0.6f;
    EXPECT_FALSE(FallAndLand(*fighter, 8));  // vy -1.6, still 3 above the floor
    EXPECT_FLOAT_EQ(fighter->vy, -1.6f);
    fighter->y = -0.5f;
    // On landing the fighter is lifted from -0.5 to exactly 0, and speed and gravity are cleared,
    // so nothing pulls it under the floor again.
    ASSERT_TRUE(FallAndLand(*fighter, 8));
    EXPECT_EQ(fighter->part, 8);
    EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    EXPECT_FLOAT_EQ(fighter->vx, 0.0f);
    EXPECT_FLOAT_EQ(fighter->vy, 0.0f);
    EXPECT_FLOAT_EQ(fighter->gravity, 0.0f);
}

TEST_F(TavrenSkillFrame, RisingFighterBelowTheFloorLineDoesNotLand) {
    fighter->SetAction(404);
    fighter->y = 0.0f;
    fighter->vy = 2.0f;
    // With no gravity the speed is still 2 when it is tested. Height alone would count as a
    // landing here; the upward speed is what prevents it.
    fighter->gravity = 0.0f;
    EXPECT_FALSE(FallAndLand(*fighter, 8));
    EXPECT_EQ(fighter->part, 0);
}

TEST_F(TavrenSkillFrame, StepEndsTheActionWhenTheLastPartRunsOut) {
    fighter->SetAction(3);  // standing up: one part of 2 x 3 ticks
    // Counts only the calls that return false. Five of those and a sixth that returns true make
    // the 2 x 3 = 6 ticks, and the limit of 20 stops an endless loop.
    int steps = 0;
    while (!StepSkill(*fighter, 2) && steps < 20) ++steps;
    EXPECT_EQ(steps, 5);
    // The action to go on with is the one passed to StepSkill.
    EXPECT_EQ(fighter->action, 2);
}

TEST_F(TavrenSkillFrame, AirFormWhoseFallRunsOutTakesTheCommonFall) {
    fighter->SetAction(404);
    fighter->y = 200.0f;
    // Part 7 comes before the part named in the call, so nothing happens yet; only from part 8 on
    // does the common fall take over.
    fighter->GotoPart(7);
    EXPECT_FALSE(FallAfterAirSkill(*fighter, 8));
    fighter->GotoPart(8);
    ASSERT_TRUE(FallAfterAirSkill(*fighter, 8));
    EXPECT_EQ(fighter->action, kFall);
}

TEST_F(TavrenSkillFrame, PointsAheadFollowTheFacing) {
    fighter->x = 300.0f;
    fighter->y = 20.0f;
    fighter->facing = -1;
    const SkillPoint p = Ahead(*fighter, 114.0f, 96.0f);
    // Facing left turns the forward offset round, 300 - 114 = 186, while the height is simply
    // added: 20 + 96 = 116.
    EXPECT_FLOAT_EQ(p.x, 186.0f);
    EXPECT_FLOAT_EQ(p.y, 116.0f);
}

TEST_F(TavrenSkillFrame, GroundUpdateFollowsTheFloorAndRewritesTheCardIndex) {
    fighter->SetAction(500);
    fighter->y = 40.0f;  // the floor dropped away
    fighter->skillSlot = 3;
    // The second argument says whether the skill stands on the ground. At height 40 a ground skill
    // gives way to the fall, while the air form below keeps its action 502.
    BeginSkillUpdate(*fighter, true, 8);
    EXPECT_EQ(fighter->action, kFall);
    // The index is rewritten from the argument even though the skill itself was dropped in the
    // same call.
    EXPECT_EQ(fighter->skillSlot, 8);
    fighter->SetAction(502);
    fighter->y = 40.0f;
    BeginSkillUpdate(*fighter, false, 0);
    EXPECT_EQ(fighter->action, 502);
    EXPECT_EQ(fighter->skillSlot, 0);
}

}  // namespace tavren_skill_frame_test_local
}  // namespace
