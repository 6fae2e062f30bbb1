// The skill frame's own steps on a synthetic skill: the card index and button of a skill id,
// the set-up's motion rules, the end of the animation and the fall of an air form, and the
// firing moment's cost.
#include <gtest/gtest.h>

#include <memory>

#include "battle/character/actions/common_action_ids.h"
#include "battle/character/test_fighter.h"
#include "battle/collision/hit_result.h"
#include "battle/fighter_kit/skill_frame.h"
#include "support/fake_front_end.h"
#include "support/synthetic_pattern.h"

namespace {
namespace skill_frame_kit_test_local {

using namespace fighter_kit;

constexpr std::int16_t kSkill = 502;  // slot 0's air B form
constexpr std::int16_t kLandingPart = 2;

// The fixture builds a fighter whose animation data is the synthetic pattern, with the skill
// already started. Members are destroyed in reverse order, so fighter_ goes before pattern_, whose
// map it borrows through a raw pointer; keep that order when adding members.
class SkillFrameKitTest : public testing::Test {
  protected:
    SkillFrameKitTest() {
        pattern_.Action(common_action::kStand).Frame(1);
        // Crouch and fall are the actions the tests expect the skill to give way to, so the
        // pattern needs them as well as the skill itself.
        pattern_.Action(common_action::kCrouch).Frame(1);
        pattern_.Action(common_action::kFall).Frame(1);
        // Part 0: one frame of 2 ticks; part 1: one of 1 tick; part 2 (the landing): 1 tick.
        pattern_.Action(kSkill).Frame(2).Part().Frame(1).Part().Frame(1);
        fighter_ = std::make_unique<TestFighter>(PlayerSettings{}, nullptr);
        fighter_->sequenceMap = &pattern_.map;
        fighter_->ResetForRound();
        fighter_->SetAction(kSkill);
    }

    FakeFrontEnd frontEnd_;
    SyntheticPattern pattern_;
    std::unique_ptr<TestFighter> fighter_;
};

TEST(SkillFrameIds, CardIndexAndButtonOfASkillId) {
    struct Case {
        std::int16_t action;
        int slotCount;
        int cardIndex;
        int button;
    };
    // The rows fit one rule: with n = action - 500, the slot is n / 20, the group is n % 20 / 5,
    // and the card index is slot + group x slotCount. So 545 of 4 slots gives slot 2, group 1 and
    // index 6, and 591 of 5 slots gives slot 4, group 2 and index 14. Within a group, offsets 0
    // and 2 are button B, 1 and 3 button C.
    const Case cases[] = {
        {500, 4, 0, kSkillButtonB},  {501, 4, 0, kSkillButtonC}, {502, 4, 0, kSkillButtonB},
        {503, 4, 0, kSkillButtonC},  {520, 4, 1, kSkillButtonB}, {560, 4, 3, kSkillButtonB},
        {505, 4, 4, kSkillButtonB},  {506, 4, 4, kSkillButtonC}, {511, 4, 8, kSkillButtonC},
        {545, 4, 6, kSkillButtonB},  {505, 5, 5, kSkillButtonB}, {580, 5, 4, kSkillButtonB},
        {591, 5, 14, kSkillButtonC},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SkillCardIndex(c.action, c.slotCount), c.cardIndex)
            << c.action << " of " << c.slotCount << " slots";
        EXPECT_EQ(SkillButton(c.action), c.button) << c.action;
    }
}

TEST_F(SkillFrameKitTest, TheSetUpKeepsAsMuchMotionAsItsRuleSays) {
    struct Case {
        const char* name;
        SkillMotion motion;
        float vx, vy, gravity;
    };
    // From a velocity of (8, -4), a quarter leaves (2, -1) and a tenth (0.8, -0.4). Both keep the
    // gravity of 0.5; only the stop clears it too.
    const Case cases[] = {
        {"stop", SkillMotion::kStop, 0.0f, 0.0f, 0.0f},
        {"a quarter", SkillMotion::kQuarter, 2.0f, -1.0f, 0.5f},
        {"a tenth", SkillMotion::kTenth, 0.8f, -0.4f, 0.5f},
    };
    for (const Case& c : cases) {
        // The set-up overwrites all of these, so each row must seed them afresh. The staggered
        // result is there to show that the set-up clears it.
        fighter_->vx = 8.0f;
        fighter_->vy = -4.0f;
        fighter_->gravity = 0.5f;
        fighter_->hitResult = kHitStaggered;
        EnterSkillFrame(*fighter_, 6, c.motion);
        EXPECT_FLOAT_EQ(fighter_->vx, c.vx) << c.name;
        EXPECT_FLOAT_EQ(fighter_->vy, c.vy) << c.name;
        EXPECT_FLOAT_EQ(fighter_->gravity, c.gravity) << c.name;
        EXPECT_EQ(fighter_->skillSlot, 6) << c.name;
        EXPECT_EQ(fighter_->hitResult, kHitNone) << c.name;
    }
}

TEST_F(SkillFrameKitTest, TheAnimationsEndStartsTheEndAction) {
    // Four ticks in all: the fourth step uses up the last part and ends the skill.
    int steps = 0;
    // StepSkill returns true only on the step that ends the skill, so steps counts the ones before
    // it: 2 + 1 + 1 ticks give three false returns and then the end.
    while (!StepSkill(*fighter_, common_action::kCrouch)) {
        ASSERT_EQ(fighter_->action, kSkill);
        // The limit keeps an animation that fails to end from hanging the test run.
        ASSERT_LT(++steps, 10) << "the skill never ended";
    }
    EXPECT_EQ(steps, 3) << "steps that did not end it";
    EXPECT_EQ(fighter_->action, common_action::kCrouch);
}

TEST_F(SkillFrameKitTest, AnAirFormWhoseAnimationReachesItsLandingPartFalls) {
    int steps = 0;
    for (; steps < 10; ++steps) {
        ASSERT_FALSE(StepSkill(*fighter_));
        // The check runs after each step, as it looks at the part the animation has just reached.
        // Two steps use up part 0 and enter part 1, and the third enters part 2. The break skips
        // the increment, so steps stays at 2.
        if (FallAfterAirSkill(*fighter_, kLandingPart)) break;
        EXPECT_EQ(fighter_->action, kSkill) << "fell before the landing part, step " << steps;
    }
    EXPECT_EQ(steps, 2) << "part 2 starts on the third step";
    EXPECT_EQ(fighter_->action, common_action::kFall);
}

TEST_F(SkillFrameKitTest, FiringSpendsAnOrbHoldsRegenerationAndFillsTheCardGauge) {
    // Fixed starting values make each change readable: 1000 - 200 spirit, a delay raised from 0 to
    // 120, and 10 + 50 on the gauge.
    fighter_->spirit = 1000;
    fighter_->spiritDelay = 0;
    fighter_->cardGauge = 10;
    fighter_->skillRepeatCount = 0;
    fighter_->hitResult = kHitNone;
    FireSkill(*fighter_);
    EXPECT_EQ(fighter_->spirit, 800);
    EXPECT_EQ(fighter_->spiritDelay, 120);
    EXPECT_EQ(fighter_->cardGauge, 60);
    EXPECT_EQ(fighter_->hitResult, kHitStaggered) << "contact made: cancellable from here";
    // A longer hold already running is kept.
    fighter_->spiritDelay = 200;
    // The cost alone takes another 200 spirit, but its delay of 120 must not shorten the 200
    // already running.
    SpendSkillSpirit(*fighter_);
    EXPECT_EQ(fighter_->spirit, 600);
    EXPECT_EQ(fighter_->spiritDelay, 200);
}

TEST_F(SkillFrameKitTest, AheadFollowsTheFacing) {
    fighter_->x = 300.0f;
    fighter_->y = 10.0f;
    // Facing mirrors only the horizontal offset: x is 340 facing right and 260 facing left, while
    // y is 10 + 25 both ways.
    for (const std::int8_t facing : {1, -1}) {
        fighter_->facing = facing;
        const SkillPoint point = Ahead(*fighter_, 40.0f, 25.0f);
        EXPECT_FLOAT_EQ(point.x, 300.0f + 40.0f * facing);
        EXPECT_FLOAT_EQ(point.y, 35.0f);
    }
}

}  // namespace skill_frame_kit_test_local
}  // namespace
