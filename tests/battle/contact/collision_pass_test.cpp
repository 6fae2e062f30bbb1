#include "battle/contact/collision_pass.h"

#include <gtest/gtest.h>

#include "battle/collision/hit_result.h"
#include "battle/contact/contact_fixture.h"

namespace {

// Fighter 1 strikes fighter 2 standing close in front of it.
class CollisionPassTest : public ContactFixture {
  protected:
    CollisionPassTest() {
        attack_.cardGainHit = 100;
        a_->characterFrame = &attack_;
        a_->hitsLeft = 1;
        d_->characterFrame = &body_;
    }

    void Pass() { RunCollisionPass(*a_, *d_, lists_, region_, resolver_); }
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
