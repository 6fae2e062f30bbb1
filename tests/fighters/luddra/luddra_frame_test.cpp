// Luddra's frame duties: the spirit drain and half-damage timers count down also in hit-stop
// and stop at a knock-out, the air mist's lock clears back on the floor, and the charge
// punch 501 takes blows below its armour (by the level of its skill) without reeling.
#include "fighters/luddra/luddra_fixture.h"

namespace {
namespace luddra_frame_test_local {

class LuddraFrame : public LuddraFixture {};

// The drain takes the opponent's spirit while it runs, hit-stop or not, and ends at 0.
TEST_F(LuddraFrame, TheSpiritDrainRunsThroughHitStopToItsEnd) {
    fighter->spiritDrainTimer = 3;
    fighter->hitStop = 5;
    const std::int32_t spirit = opponent->spirit;
    Run(2);
    EXPECT_EQ(fighter->spiritDrainTimer, 1);
    EXPECT_LT(opponent->spirit, spirit);
    Run(3);
    EXPECT_EQ(fighter->spiritDrainTimer, 0);
}

// A knock-out of either side stops both timers at once.
TEST_F(LuddraFrame, AKnockOutStopsBothTimers) {
    for (const bool ownKnockOut : {true, false}) {
        Reset();
        fighter->spiritDrainTimer = 600;
        fighter->halfDamageTimer = 600;
        (ownKnockOut ? fighter : opponent)->hp = 0;
        RunFrame();
        EXPECT_EQ(fighter->spiritDrainTimer, 0) << ownKnockOut;
        EXPECT_EQ(fighter->halfDamageTimer, 0) << ownKnockOut;
    }
}

// The air mist's lock stays while the fighter is up and clears on the floor.
TEST_F(LuddraFrame, TheAirMistLockClearsOnTheFloor) {
    fighter->airSkillLock = 1;
    fighter->y = 200.0f;
    fighter->SetAction(9);
    RunFrame();
    EXPECT_EQ(fighter->airSkillLock, 1);
    EXPECT_NE(RunUntil([this] { return fighter->action != 9; }, 200), -1);
    RunFrame();
    EXPECT_EQ(fighter->airSkillLock, 0);
}

// The armour holds through the wind-up and charge (parts 0 and 1) and the punch up to its
// frame 4: a blow below 250 (levels 1-2), 500 (level 3) or 750 (level 4) does not stagger;
// at level 0 there is none, and from frame 5 of the punch none either.
TEST_F(LuddraFrame, TheChargePunchsArmourGrowsWithItsLevel) {
    struct Case {
        int level;
        std::int32_t damage;
        std::int16_t part, frame;
        bool staggers;
    };
    const Case cases[] = {
        {0, 1, 0, 0, true},    {1, 249, 0, 0, false}, {1, 250, 0, 0, true},
        {2, 249, 1, 0, false}, {3, 499, 1, 0, false}, {3, 500, 1, 0, true},
        {4, 749, 2, 4, false}, {4, 750, 2, 4, true},  {4, 100, 2, 5, true},
    };
    for (const Case& c : cases) {
        Reset();
        SCOPED_TRACE(testing::Message() << "level " << c.level << " damage " << c.damage << " at "
                                        << c.part << ":" << c.frame);
        SetLevel(0, c.level);
        fighter->SetActionAtPart(501, c.part);
        fighter->SetFrame(c.frame);
        fighter->damageTaken = c.damage;
        fighter->staggerFactor = 1.0f;
        fighter->UpdateAction();
        EXPECT_EQ(fighter->staggerFactor == 1.0f, c.staggers);
    }
}

}  // namespace luddra_frame_test_local
}  // namespace
