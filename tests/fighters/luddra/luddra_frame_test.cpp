// Luddra's frame duties: the spirit drain and half-damage timers count down also in hit-stop
// and stop at a knock-out, the air mist's lock clears back on the floor.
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

}  // namespace luddra_frame_test_local
}  // namespace
