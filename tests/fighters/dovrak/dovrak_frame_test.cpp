// Dovrak's frame duties: the drain of spell 608 (held at 600 through the spell, counting down
// after it, ended by a knock-out or any spell's start, healing by 0.75 of the damage dealt
// and taking a fifth more meanwhile) and the guard effect that a guard shows once.
#include "fighters/dovrak/dovrak_fixture.h"

namespace {
namespace dovrak_frame_test_local {

constexpr std::int16_t kDrainSpell = 608;
constexpr std::int16_t kStandingGuard = 150;
constexpr std::int16_t kCrouchingGuard = 154;
constexpr std::int16_t kGuardEffect = 998;

class DovrakFrame : public DovrakFixture {
  protected:
    // Spell 608 played from its card to its end.
    void PlayDrain() {
        fighter->hand.assign(5, HandCard{208, 1, {}});
        fighter->handCount = 5;
        fighter->SetAction(kDrainSpell);
        ASSERT_GT(RunWhileAction(kDrainSpell, 300), 0);
        ASSERT_NE(fighter->action, kDrainSpell);
    }
};

TEST_F(DovrakFrame, TheDrainLastsSixHundredFramesAfterTheSpell) {
    PlayDrain();
    // The frame that left the spell counted once.
    EXPECT_EQ(fighter->drainTimer, Dovrak::kDrainFrames - 1);
    Run(1);
    EXPECT_EQ(fighter->drainTimer, Dovrak::kDrainFrames - 2);
    EXPECT_FLOAT_EQ(fighter->drainFactor, 0.75f);
    Run(Dovrak::kDrainFrames);
    EXPECT_EQ(fighter->drainTimer, 0);
    Run(1);
    EXPECT_FLOAT_EQ(fighter->drainFactor, 0.0f) << "the status step's own factor again";
}

TEST_F(DovrakFrame, TheDrainRaisesTheDamageTakenForItsFramesOnly) {
    Run(1);
    const float plain = fighter->defenseFactor;
    PlayDrain();
    Run(1);
    EXPECT_FLOAT_EQ(fighter->defenseFactor, plain * 1.2f);
}

TEST_F(DovrakFrame, AKnockOutOrAnySpellsStartEndsTheDrain) {
    PlayDrain();
    fighter->hp = 0;
    Run(1);
    EXPECT_EQ(fighter->drainTimer, 0) << "knocked out";

    Reset();
    PlayDrain();
    fighter->hand.assign(5, HandCard{200, 1, {}});
    fighter->SetAction(600);
    Run(1);
    EXPECT_EQ(fighter->drainTimer, 0) << "a spell's first frame";
}

TEST_F(DovrakFrame, AGuardShowsOneEffectUntilItsAnimationEnds) {
    fighter->SetAction(kStandingGuard);
    fighter->UpdateAction();
    ASSERT_EQ(Objects(*fighter, kGuardEffect).size(), 1u);
    const CharacterObject& shown = *Objects(*fighter, kGuardEffect).front();
    EXPECT_FLOAT_EQ(shown.x, fighter->x + 35.0f);
    EXPECT_FLOAT_EQ(shown.y, fighter->y + 95.0f);
    // Another guard stance while it shows makes no second one.
    fighter->SetAction(kCrouchingGuard);
    Run(1);
    EXPECT_EQ(Objects(*fighter, kGuardEffect).size(), 1u);
    EXPECT_EQ(fighter->guardSparkFlag(), 1);
    fighter->SetAction(0);
    ASSERT_GT(RunUntil([this] { return Objects(*fighter, kGuardEffect).empty(); }, 60), 0);
    EXPECT_EQ(fighter->guardSparkFlag(), 0) << "its end frees the flag";
}

}  // namespace dovrak_frame_test_local
}  // namespace
