// The spell frame's own steps on a synthetic spell: the set-up, the holds that end a part
// after so many ticks, the end with or without a lingering backdrop, and the fall of a spell
// whose animation leaves it in the air.
#include <gtest/gtest.h>

#include <memory>

#include "battle/character/actions/common_action_ids.h"
#include "battle/character/test_fighter.h"
#include "battle/collision/hit_result.h"
#include "battle/fighter_kit/spell_frame.h"
#include "support/fake_front_end.h"
#include "support/synthetic_pattern.h"

namespace {
namespace spell_frame_kit_test_local {

using namespace fighter_kit;

constexpr std::int16_t kSpell = 600;
constexpr SpellBackdrop kBackdrop = {5, 2};

class SpellFrameKitTest : public testing::Test {
  protected:
    SpellFrameKitTest() {
        pattern_.Action(common_action::kStand).Frame(1);
        pattern_.Action(common_action::kFall).Frame(1);
        // Part 0: one frame of 2 ticks; part 1: one frame of 1 tick (a held part).
        pattern_.Action(kSpell).Frame(2).Part().Frame(1);
        fighter_ = std::make_unique<TestFighter>(PlayerSettings{}, nullptr);
        fighter_->sequenceMap = &pattern_.map;
        fighter_->ResetForRound();
        fighter_->SetAction(kSpell);
    }

    FakeFrontEnd frontEnd_;
    SyntheticPattern pattern_;
    std::unique_ptr<TestFighter> fighter_;
};

TEST_F(SpellFrameKitTest, TheSetUpStopsAndCountsAsContactMade) {
    fighter_->vx = 4.0f;
    fighter_->vy = 2.0f;
    fighter_->gravity = 0.5f;
    fighter_->actionCounter() = 7;
    fighter_->actionTimer() = 9;
    EnterSpellFrame(*fighter_);
    EXPECT_EQ(fighter_->vx, 0.0f);
    EXPECT_EQ(fighter_->vy, 0.0f);
    EXPECT_EQ(fighter_->gravity, 0.0f);
    EXPECT_EQ(fighter_->actionCounter(), 0);
    EXPECT_EQ(fighter_->actionTimer(), 0);
    EXPECT_EQ(fighter_->hitResult, kHitStaggered);
}

TEST_F(SpellFrameKitTest, TheDeclarationAtTheHandFreezesTheOpponent) {
    fighter_->freezePending = 0;
    DeclareAtHand(*fighter_);
    EXPECT_EQ(fighter_->freezePending, 40);
}

TEST_F(SpellFrameKitTest, AHoldEndsItsPartPastOrAtItsLimit) {
    struct Case {
        const char* name;
        bool reached;  // HoldReached, else HoldExceeded
        int part;      // the part the hold is for
        std::int32_t ticks;
        bool ends;
    };
    const Case cases[] = {
        {"exceeded: at the limit", false, 0, 5, false},
        {"exceeded: past it", false, 0, 6, true},
        {"reached: below", true, 0, 4, false},
        {"reached: at the limit", true, 0, 5, true},
        {"another part", true, 1, 9, false},
    };
    for (const Case& c : cases) {
        fighter_->SetAction(kSpell);
        fighter_->partTicks = c.ticks;
        const bool ended =
            c.reached ? HoldReached(*fighter_, c.part, 5) : HoldExceeded(*fighter_, c.part, 5);
        EXPECT_EQ(ended, c.ends) << c.name;
        EXPECT_EQ(fighter_->part, c.ends ? 1 : 0) << c.name;
    }
}

TEST_F(SpellFrameKitTest, TheLastPartRunningOutStandsTheFighter) {
    // Part 0 takes 2 ticks and part 1 one; the step after the last ends the spell.
    int steps = 0;
    while (!StepEndsSpell(*fighter_)) {
        ASSERT_EQ(fighter_->action, kSpell);
        ASSERT_LT(++steps, 10);
    }
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(fighter_->action, common_action::kStand);
    EXPECT_EQ(fighter_->spellBackgroundTimer, 0);  // nothing lingers
}

TEST_F(SpellFrameKitTest, AnEndMayLeaveTheBackdropLingering) {
    EndSpell(*fighter_, kBackdrop, 30);
    EXPECT_EQ(fighter_->action, common_action::kStand);
    EXPECT_EQ(fighter_->spellBackgroundIndex, kBackdrop.picture);
    EXPECT_EQ(fighter_->spellBackgroundTimer, 30);

    fighter_->spellBackgroundTimer = 0;
    fighter_->SetAction(kSpell);
    EndSpell(*fighter_, kBackdrop, 0);
    EXPECT_EQ(fighter_->spellBackgroundTimer, 0);
}

TEST_F(SpellFrameKitTest, ReachingAPartInTheAirGivesWayToTheFall) {
    fighter_->StepAnimation();
    fighter_->StepAnimation();  // the animation enters part 1
    fighter_->y = 0.0f;
    EXPECT_FALSE(FallIfAirborneAt(*fighter_, 1));  // on the floor: the spell goes on
    fighter_->y = 120.0f;
    EXPECT_FALSE(FallIfAirborneAt(*fighter_, 0));  // not the part it entered
    EXPECT_TRUE(FallIfAirborneAt(*fighter_, 1));
    EXPECT_EQ(fighter_->action, common_action::kFall);
}

}  // namespace spell_frame_kit_test_local
}  // namespace
