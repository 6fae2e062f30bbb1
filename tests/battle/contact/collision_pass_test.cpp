#include "battle/contact/collision_pass.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/battle_globals.h"
#include "battle/character/test_fighter.h"
#include "battle/collision/hit_result.h"
#include "support/fake_front_end.h"

namespace {

class QuietEvents : public IContactEvents {
  public:
    void PlaySoundEffect(int) override {}
    void SpawnEffect(std::int32_t, float, float, std::int8_t) override {}
    void OnKnockOut(Character&) override {}
    void ResetComboCounter(std::uint8_t) override {}
};

// Fighter 1 strikes fighter 2 standing close in front of it.
class CollisionPassTest : public testing::Test {
  protected:
    ScopedBattleGlobals globals_;
    CollisionPassTest() {
        PlayerSettings one;
        PlayerSettings two;
        two.side = 1;
        a_ = std::make_unique<TestFighter>(one, &pattern_);
        d_ = std::make_unique<TestFighter>(two, &pattern_);
        for (TestFighter* f : {a_.get(), d_.get()}) {
            f->ResetForRound();
            f->y = 0.0f;
        }
        a_->SetOpponent(d_.get());
        d_->SetOpponent(a_.get());
        a_->x = 600.0f;
        d_->x = 650.0f;
        a_->facing = 1;
        d_->facing = -1;
        attack_.attackBoxes = {{0, -80, 40, -40}};
        attack_.attackBoxShapes.resize(1);
        attack_.damage = 300;
        attack_.hitStunFrames = 20;
        attack_.cardGainHit = 100;
        body_.hurtBoxes = {{-20, -100, 20, 0}};
        body_.pushBox = FrameBox{-15, -90, 15, 0};
        body_.frameFlags = frame_flag::kStandingReaction;
        a_->characterFrame = &attack_;
        a_->hitsLeft = 1;
        d_->characterFrame = &body_;
    }

    void Pass() { RunCollisionPass(*a_, *d_, lists_, region_, resolver_); }

    FakeFrontEnd frontEnd_;
    TestPattern pattern_ = TestPattern::Standard();
    std::unique_ptr<TestFighter> a_;
    std::unique_ptr<TestFighter> d_;
    CharacterFrameData attack_;
    CharacterFrameData body_;
    HitRegion region_;
    CollisionLists lists_;
    QuietEvents events_;
    ContactResolver resolver_{region_, lists_, events_};
};

TEST_F(CollisionPassTest, AnArmedFighterWithAttackBoxesAttacksAndActsOnce) {
    Pass();
    ASSERT_EQ(lists_.attack[0].size(), 1u);
    EXPECT_EQ(lists_.attack[0][0], a_.get());
    EXPECT_EQ(lists_.actor[0].size(), 1u);
    EXPECT_TRUE(lists_.attack[1].empty());  // no attack boxes
    EXPECT_NE(a_->hitResult, kHitNone);
    EXPECT_LT(d_->hp, d_->maxHp);
    EXPECT_EQ(a_->hitsLeft, 0);

    // Spent: the next pass lists it nowhere and the defender takes nothing more.
    const std::int16_t hp = d_->hp;
    Pass();
    EXPECT_TRUE(lists_.attack[0].empty());
    EXPECT_TRUE(lists_.actor[0].empty());
    EXPECT_EQ(d_->hp, hp);
}

// The drained health is added wide and kept between 1 and the maximum: a heal far past the
// 16-bit range heals fully instead of wrapping into damage.
TEST_F(CollisionPassTest, PendingHealIsClampedAndSkipsAKnockedOutFighter) {
    a_->hp = 100;
    a_->drainFactor = 1000.0f;  // 300 damage drains 300000
    Pass();
    EXPECT_EQ(a_->hp, a_->maxHp);

    a_->hitResult = kHitNone;
    a_->hitsLeft = 1;
    d_->ResetForRound();
    d_->x = 650.0f;
    d_->facing = -1;
    d_->characterFrame = &body_;
    a_->hp = 100;
    a_->knockOutState = kKnockedOut;
    Pass();
    EXPECT_EQ(a_->hp, 100);
}

TEST_F(CollisionPassTest, CardGaugeDrainIsTakenAtTheEndOfThePass) {
    d_->AddCardGauge(400);
    const auto before = d_->cardGauge;
    a_->cardDrainFactor = 1.0f;
    Pass();
    EXPECT_LT(d_->cardGauge, before);
    EXPECT_LT(lists_.pendingCardLoss[1], 0);
}

}  // namespace
