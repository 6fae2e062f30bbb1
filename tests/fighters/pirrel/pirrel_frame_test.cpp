// Pirrel's frame duties: the sprite's alpha from the alpha level and the visibility factor,
// the mirror images of the timer and the hold, stealth, the aura's factors and the own
// timers that stand still while the fighter freezes its opponent; and the hit reactions
// that show the fighter at once.
#include <gtest/gtest.h>

#include "battle/object/actions/object_program_kit.h"
#include "pirrel_fixture.h"

namespace {
namespace pirrel_frame_test_local {

using namespace pirrel;

class PirrelFrameTest : public PirrelFixture {
  protected:
    int SpriteAlpha() const { return object_kit::Alpha(*fighter); }
};

// From 0 the alpha level climbs by 20 and snaps to full above 235: full on the 13th frame.
TEST_F(PirrelFrameTest, TheAlphaLevelClimbsBackInThirteenFrames) {
    fighter->alphaLevel = 0;
    std::vector<int> shown;
    for (int i = 0; i < 14; ++i) {
        fighter->UpdateAction();
        shown.push_back(SpriteAlpha());
    }
    EXPECT_EQ(shown[0], 0);
    EXPECT_EQ(shown[1], 20);
    EXPECT_EQ(shown[11], 220);
    EXPECT_EQ(shown[12], 240);
    EXPECT_EQ(shown[13], 255);
    fighter->alphaLevel = 235;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->alphaLevel, kFullAlpha);
}

// At 0 HP the sprite keeps its alpha and both timers are cleared.
TEST_F(PirrelFrameTest, AKnockedOutFighterKeepsItsAlphaAndLosesItsTimers) {
    fighter->alphaLevel = 100;
    fighter->UpdateAction();
    fighter->hp = 0;
    fighter->mirrorTimer = 50;
    fighter->stealthTimer = 50;
    fighter->alphaLevel = 0;
    fighter->UpdateAction();
    EXPECT_EQ(SpriteAlpha(), 100);
    EXPECT_EQ(fighter->mirrorTimer, 0);
    EXPECT_EQ(fighter->stealthTimer, 0);
}

// The mirror timer shows both images on its first frame; the hold shows the one behind only
// from the mirror field's level 3.
TEST_F(PirrelFrameTest, MirrorImagesByTimerAndByHold) {
    struct Case {
        std::int16_t timer;
        std::int16_t hold;
        int level;
        std::size_t images;
    };
    for (const Case& c : {Case{360, 0, 0, 2}, Case{0, 3, 2, 1}, Case{0, 3, 3, 2}}) {
        Reset();
        fighter->effectiveSkillLevels[kMirrorFieldIndex] = static_cast<std::uint8_t>(c.level);
        fighter->mirrorTimer = c.timer;
        fighter->mirrorHold = c.hold;
        fighter->UpdateAction();
        fighter->UpdateAction();
        const std::vector<PirrelObject*> images = Live(kObjectMirrorImage);
        ASSERT_EQ(images.size(), c.images) << c.timer << " " << c.level;
        EXPECT_FLOAT_EQ(images[0]->params[1], kMirrorOffset);
        if (c.images == 2) {
            EXPECT_FLOAT_EQ(images[1]->params[1], -kMirrorOffset);
        }
    }
}

// A running spell other than the mirror's own ends the mirror period at once; the fighter's
// own freeze keeps its timers from counting down.
TEST_F(PirrelFrameTest, TimersStopWhileFreezingAndEndUnderAnotherSpell) {
    fighter->mirrorTimer = 100;
    fighter->stealthTimer = 100;
    fighter->freezeTimer = 10;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->mirrorTimer, 100);
    EXPECT_EQ(fighter->stealthTimer, 100);
    EXPECT_EQ(fighter->projectileInvulTimer, 1) << "stealth still keeps projectiles off";
    fighter->freezeTimer = 0;
    fighter->SetAction(600);
    fighter->SetFrame(1);
    fighter->UpdateAction();
    EXPECT_EQ(fighter->mirrorTimer, 0);
    EXPECT_EQ(fighter->stealthTimer, 0);
}

// Stealth fades the fighter out by 0.05 a frame standing, toward 0.5 while it attacks; the
// dash's part 2 takes 0.15 more.
TEST_F(PirrelFrameTest, StealthFadesAndTheDashFadesFurther) {
    fighter->stealthHold = 10;
    fighter->UpdateAction();
    EXPECT_FLOAT_EQ(fighter->visibility, 0.95f);
    fighter->visibility = 0.3f;
    fighter->SetAction(400);
    fighter->UpdateAction();
    EXPECT_FLOAT_EQ(fighter->visibility, 0.35f);
    Reset();
    fighter->SetAction(200);
    fighter->GotoPart(2);
    fighter->visibility = 1.0f;
    fighter->hitStop = 1;  // the frame duties alone
    fighter->UpdateAction();
    EXPECT_FLOAT_EQ(fighter->visibility, 0.85f);
}

// The aura level scales attack and defence by its pair; 5 counts and stays as 4.
TEST_F(PirrelFrameTest, TheAuraScalesTheFactorsAndStopsAtFour) {
    struct Case {
        std::int32_t level;
        float attack;
        float defence;
    };
    for (const Case& c : {Case{1, 1.05f, 0.95f}, Case{2, 1.125f, 0.875f}, Case{3, 1.25f, 0.8f},
                          Case{4, 1.35f, 0.7f}, Case{5, 1.35f, 0.7f}}) {
        Reset();
        fighter->auraLevel = c.level;
        fighter->attackFactor = 1.0f;
        fighter->defenseFactor = 1.0f;
        fighter->UpdateAction();
        EXPECT_FLOAT_EQ(fighter->attackFactor, c.attack) << c.level;
        EXPECT_FLOAT_EQ(fighter->defenseFactor, c.defence) << c.level;
        EXPECT_EQ(fighter->auraLevel, std::min(c.level, 4));
        EXPECT_EQ(fighter->auraTicks, 1);
    }
}

// Every hit reaction Pirrel enters shows it at once, the knock-out 99 excepted.
TEST_F(PirrelFrameTest, HitReactionsShowTheFighterAtOnce) {
    for (const std::int16_t reaction : {50, 71, 89, 97, 140, 149, 99}) {
        Reset();
        fighter->alphaLevel = 0;
        fighter->visibility = 0.0f;
        object_kit::SetAlpha(*fighter, 0);
        fighter->SetAction(reaction);
        const bool shown = reaction != 99;
        EXPECT_EQ(SpriteAlpha(), shown ? 255 : 0) << reaction;
        EXPECT_FLOAT_EQ(fighter->visibility, shown ? 1.0f : 0.0f) << reaction;
    }
}

}  // namespace pirrel_frame_test_local
}  // namespace
