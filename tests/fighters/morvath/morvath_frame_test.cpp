// Morvath's frame duties: the push of its 540 skills, the armour of skills 590/591 and the
// two card-gain blocks of its spells, each a frame of the fighter's action step.
#include "fighters/morvath/morvath_fixture.h"

namespace {
namespace morvath_frame_test_local {

class MorvathFrame : public MorvathFixture {};

TEST_F(MorvathFrame, ThePushDecaysByLevelAndDrivesTheOpponentAwayWhicheverWayItFaces) {
    struct Case {
        std::uint8_t level;
        std::int8_t opponentFacing;
        float wantSpeed;
        float wantPush;
    };
    // 0.4 a frame at level 0, 0.05 less a level; the opponent right of Morvath.
    const Case cases[] = {{0, -1, 14.1f, -14.1f}, {4, -1, 14.3f, -14.3f}, {0, 1, 14.1f, 14.1f}};
    for (const Case& c : cases) {
        Reset();
        fighter->effectiveSkillLevels[2] = c.level;
        opponent->facing = c.opponentFacing;
        fighter->pushAwaySpeed = 14.5f;
        fighter->UpdateAction();
        EXPECT_NEAR(fighter->pushAwaySpeed, c.wantSpeed, 1e-4f);
        EXPECT_NEAR(fighter->pushVelocity, c.wantPush, 1e-4f);
    }
    Reset();
    fighter->pushAwaySpeed = 0.2f;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->pushAwaySpeed, 0.0f) << "clamped at 0";
}

TEST_F(MorvathFrame, TheArmourSoftensHitsUntilDamageIsTaken) {
    struct Case {
        std::uint8_t level;
        float wantFactor;
    };
    for (const Case& c : {Case{0, 0.9f}, Case{4, 0.5f}}) {
        Reset();
        fighter->effectiveSkillLevels[14] = c.level;
        fighter->skillArmorTimer = 10;
        fighter->defenseFactor = 1.0f;
        fighter->UpdateAction();
        EXPECT_EQ(fighter->skillArmorTimer, 9);
        EXPECT_FLOAT_EQ(fighter->defenseFactor, c.wantFactor);
        EXPECT_EQ(fighter->staggerFactor, 0.0f);
        EXPECT_EQ(fighter->colorMode, 3) << "the glow";
    }
    // Damage ends it, and the glow goes with it.
    fighter->damageTaken = 1;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->skillArmorTimer, 0);
    fighter->UpdateAction();
    EXPECT_EQ(fighter->colorMode, 0);
    // Grey is never taken over by the glow.
    Reset();
    fighter->skillArmorTimer = 10;
    fighter->colorMode = 1;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->colorMode, 1);
}

TEST_F(MorvathFrame, TheCardGainBlocksStopGainAndEndAtAnotherSpellOrAKnockOut) {
    fighter->noCardGainTimer = 100;
    fighter->noCardGainTimer2 = 100;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->cardGainFactor, 0.0f);
    EXPECT_EQ(fighter->noCardGainTimer, 99);
    EXPECT_EQ(fighter->noCardGainTimer2, 99);

    // Another spell ends the first block only.
    fighter->SetAction(610);
    fighter->UpdateAction();
    EXPECT_EQ(fighter->noCardGainTimer, 0);
    EXPECT_EQ(fighter->noCardGainTimer2, 98);

    // A knock-out of either fighter ends both.
    fighter->noCardGainTimer = 100;
    fighter->SetAction(0);
    opponent->hp = 0;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->noCardGainTimer, 0);
    EXPECT_EQ(fighter->noCardGainTimer2, 0);
}

}  // namespace morvath_frame_test_local
}  // namespace
