#include <gtest/gtest.h>

#include <memory>

#include "battle/character/test_fighter.h"
#include "support/fake_front_end.h"

namespace {

// A fighter attacking with its own frames: it is owner and combo owner, the opponent the
// target.
class AttackObjectDamageTest : public testing::Test {
  protected:
    AttackObjectDamageTest() {
        PlayerSettings one;
        PlayerSettings two;
        two.side = 1;
        attacker_ = std::make_unique<TestFighter>(one, &pattern_);
        defender_ = std::make_unique<TestFighter>(two, &pattern_);
        attacker_->ResetForRound();
        defender_->ResetForRound();
        attacker_->SetOpponent(defender_.get());
        defender_->SetOpponent(attacker_.get());
        hitFrame_.damage = 1000;
        hitFrame_.chipDamage = 300;
        hitFrame_.attackFlags = attack_flag::kSpecialDamage;
        attacker_->boxFrame = &hitFrame_;
        attacker_->characterFrame = &shownFrame_;
    }

    FakeFrontEnd frontEnd_;
    TestPattern pattern_ = TestPattern::Standard();
    std::unique_ptr<TestFighter> attacker_;
    std::unique_ptr<TestFighter> defender_;
    CharacterFrameData hitFrame_;    // the frame collision built the boxes from
    CharacterFrameData shownFrame_;  // the frame shown now
};

TEST_F(AttackObjectDamageTest, HitsReadTheBoxPassAndDirectDamageTheStateNow) {
    ASSERT_EQ(attacker_->owner, attacker_.get());
    ASSERT_EQ(attacker_->target, defender_.get());
    attacker_->attackFactor = 1.2f;
    defender_->defenseFactor = 0.5f;
    attacker_->comboRate = 0.5f;
    attacker_->specialDamageFactor = 2.0f;
    attacker_->skillSlot = 3;
    attacker_->effectiveSkillLevels[3] = 2;
    attacker_->comboFlags = 0x8;
    defender_->hp = 10000;
    defender_->boxHp = 5000;  // health when the boxes of this frame were built

    // 1.2 x 0.5 x 0.5, guts 0.85, skill 1.2, special 2, combo bit 0x8 0.85.
    EXPECT_NEAR(attacker_->GetHitDamageScale(), 0.5202f, 1e-5f);
    EXPECT_EQ(attacker_->GetHitDamage(), 520);
    EXPECT_EQ(attacker_->GetChipDamage(), 156);
    // Direct damage: the shown frame has no special flag and the target is at full health.
    EXPECT_NEAR(attacker_->GetDamageScale(), 0.306f, 1e-5f);

    defender_->boxHp = -1;  // a finished-off target takes the least
    EXPECT_NEAR(attacker_->GetHitDamageScale(), 0.3f * 0.7f * 1.2f * 2.0f * 0.85f, 1e-5f);

    attacker_->boxFrame = nullptr;
    EXPECT_EQ(attacker_->GetHitDamage(), 0);
}

}  // namespace
