// Vossel's dashing spells: the flame dash 608 (the dash at 17.5, a hit every 5 frames, the
// fist whose projectile clashes add hits), the diving spin 609/659 (the ground form pays
// before its freeze, the dive speeds up to 18 and skids), the charge 610 (three passes off
// the screen, shielded there, the fourth arrival turning it back; the stage's hold restored
// when it lands) and the sun shield 611 (active while the fighter dashes, ended by an attack).
#include "fighters/vossel/vossel_fixture.h"
#include "fighters/vossel/vossel_ids.h"

namespace {
namespace vossel_dash_spell_test_local {

// These tests drive each dashing spell through its numbered parts, waiting for a part to begin and
// then checking speed, hits and payment at that point. Contacts and interruptions are staged by
// writing to the fighter or the object directly, and the next frames show how the spell reacts. An
// object's first counter marks its stage, while its remaining hits tell whether it can still
// strike. Waits carry a frame limit, so a spell that hangs fails its test instead of blocking it.
class VosselDashSpell : public VosselObjectFixture {};

TEST_F(VosselDashSpell, TheFlameDashHitsEveryFiveFramesThenThrustsTheFist) {
    HoldCards(208);
    fighter->SetAction(608);
    ASSERT_GT(RunUntil([&] { return fighter->part == 1; }, 100), 0);
    EXPECT_FLOAT_EQ(fighter->vx, 17.5f);
    // Writing a contact by hand stands in for a real hit, so the re-arm delay is measured from a
    // known frame without needing the opponent in reach.
    fighter->hitResult = 1;
    const int rearmed = RunUntil([&] { return fighter->hitResult == 0; }, 10);
    EXPECT_EQ(rearmed, 5);
    EXPECT_EQ(fighter->hitsLeft, 1);
    ASSERT_GT(RunUntil([&] { return Find(vossel::kObjectFlameFist, 3) != nullptr; }, 60), 0);
    VosselObject* fist = Find(vossel::kObjectFlameFist, 3);
    ASSERT_GT(RunUntilLive(
                  fist, vossel::kObjectFlameFist, [&] { return fist->counters[0] == 1; }, 20),
              0);
    EXPECT_EQ(fist->hitsLeft, 5);
    // The fist uses up this result in a single frame: it goes back to 0 and the hits rise from 5
    // to 6.
    fist->hitResult = 8;  // it survived a projectile clash: one hit more
    RunFrame();
    ASSERT_TRUE(StillLive(fist, vossel::kObjectFlameFist));
    EXPECT_EQ(fist->hitResult, 0);
    EXPECT_EQ(fist->hitsLeft, 6);
    EXPECT_EQ(RunWhileAction(608, 200) < 200, true);
    EXPECT_EQ(fighter->action, vossel::kStand);
}

TEST_F(VosselDashSpell, TheGroundSpinPaysBeforeItsFreezeTheAirSpinAsItFreezes) {
    for (const bool air : {false, true}) {
        SCOPED_TRACE(air);
        Reset();
        HoldCards(209);
        if (air) fighter->y = 300.0f;
        fighter->SetAction(air ? 659 : 609);
        // -1 means not seen yet. The loop stops at the first frozen frame, so a payment that came
        // after the freeze would leave paidAt at -1 and fail the assertion below.
        int paidAt = -1;
        int frozenAt = -1;
        for (int frame = 1; frame <= 60 && frozenAt < 0; ++frame) {
            RunFrame();
            // The hand shrinks to the one spare card when the spell is paid. This is read before
            // the freeze check, so both can record the same frame, as the air form requires.
            if (paidAt < 0 && fighter->hand.size() == 1) paidAt = frame;
            if (fighter->freezePending + fighter->freezeTimer > 0) frozenAt = frame;
        }
        ASSERT_GT(paidAt, 0);
        ASSERT_GT(frozenAt, 0);
        EXPECT_EQ(fighter->part, 1);
        if (air) {
            EXPECT_EQ(paidAt, frozenAt);
        } else {
            EXPECT_LT(paidAt, frozenAt);
        }
        EXPECT_EQ(fighter->hitsLeft, 7);
        // The dive speeds up over five frames to 18 ahead and 10 down, then skids on landing.
        ASSERT_GT(RunUntil([&] { return fighter->part == 2; }, 100), 0);
        ASSERT_GT(RunUntil([&] { return fighter->vx == 18.0f; }, 10), 0);
        EXPECT_FLOAT_EQ(fighter->vy, -10.0f);
        ASSERT_GT(RunUntil([&] { return fighter->part == 4; }, 100), 0);
        EXPECT_FLOAT_EQ(fighter->y, 0.0f);
        // Passing the current action lets the same line serve both 609 and 659.
        EXPECT_EQ(RunWhileAction(fighter->action, 100) < 100, true);
        EXPECT_EQ(fighter->action, vossel::kStand);
    }
}

TEST_F(VosselDashSpell, TheChargePassesTheEdgeThreeTimesAndTurnsBackOnTheFourth) {
    HoldCards(210);
    fighter->SetAction(610);
    ASSERT_GT(RunUntil([&] { return fighter->part == 1; }, 100), 0);
    int shielded = 0;
    int flips = 0;
    std::int8_t facing = fighter->facing;
    float farthest = 0.0f;
    // The condition doubles as a probe: it samples the fighter as it goes and ends the wait when
    // part 1 is over. The flip is looked at before the part, so a turn made in the last frame is
    // counted too.
    const int frames = RunUntil(
        [&] {
            if (fighter->facing != facing) ++flips;
            facing = fighter->facing;
            // Measured from the stage's middle at x 640, so more than 1400 means beyond x 2040 or
            // below x -760, far outside the 40 to 1240 the fighter must be back in after landing.
            farthest = std::max(farthest, std::abs(fighter->x - 640.0f));
            if (fighter->CheckWall() * fighter->facing < 0) {
                // A frame counts when both timers are running, so protection from strikes alone or
                // from projectiles alone adds nothing.
                shielded += fighter->strikeInvulTimer > 0 && fighter->projectileInvulTimer > 0;
            }
            return fighter->part != 1;
        },
        400);
    ASSERT_GT(frames, 0);
    EXPECT_EQ(flips, 3);
    EXPECT_EQ(fighter->part, 2);
    EXPECT_LT(fighter->vx, 0.0f) << "a quarter of its speed, back into the stage";
    EXPECT_FLOAT_EQ(fighter->vy, 1.0f);
    EXPECT_GT(farthest, 1400.0f);
    EXPECT_GT(shielded, 0);
    EXPECT_EQ(fighter->stageBound, 0);
    ASSERT_LT(RunWhileAction(610, 400), 400);
    // The charge switches this flag off in order to leave the stage. If it stayed off after the
    // spell, the fighter would no longer be held inside.
    EXPECT_EQ(fighter->stageBound, 1);
    EXPECT_EQ(fighter->snapToFloor, 1);
    EXPECT_GE(fighter->x, 40.0f);
    EXPECT_LE(fighter->x, 1240.0f);
}

TEST_F(VosselDashSpell, TheSunShieldBurnsWhileTheFighterDashesAndEndsWithAnAttack) {
    HoldCards(211);
    const ActionRun run = RunAction(611);
    EXPECT_EQ(run.ending, vossel::kStand);
    VosselObject* shield = Find(vossel::kObjectSunShield, 0);
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->hitsLeft, 20);
    fighter->SetAction(vossel::kForwardDash);
    RunFrame();
    EXPECT_EQ(shield->part, 1) << "active while the fighter dashes";
    fighter->SetAction(vossel::kStand);
    RunFrame();
    EXPECT_EQ(shield->part, 0) << "at rest again";
    // Going back to rest must not be mistaken for the end: the counter stays 0, so the shield can
    // become active again with another dash.
    EXPECT_EQ(shield->counters[0], 0);
    fighter->SetAction(300);
    RunFrame();
    // The ended shield stays in the list for a while with no hits left, so its fields can still be
    // read here before it disappears.
    ASSERT_TRUE(StillLive(shield, vossel::kObjectSunShield));
    EXPECT_EQ(shield->counters[0], 1) << "an attack ends it";
    EXPECT_EQ(shield->hitsLeft, 0);
    EXPECT_GT(RunUntil([&] { return Find(vossel::kObjectSunShield, 0) == nullptr; }, 200), 0);
}

TEST_F(VosselDashSpell, TheSunShieldLastsSixHundredFrames) {
    HoldCards(211);
    RunAction(611);
    VosselObject* shield = Find(vossel::kObjectSunShield, 0);
    ASSERT_NE(shield, nullptr);
    // Counting starts after the spell's own action, which has already used some of the shield's
    // time. The result therefore falls short of 600, and the limit of 700 leaves room for a shield
    // that lasts too long to be noticed.
    const int lasted = RunUntilLive(
        shield, vossel::kObjectSunShield, [&] { return shield->counters[0] != 0; }, 700);
    EXPECT_GT(lasted, 560);
    EXPECT_LE(lasted, 600);
}

}  // namespace vossel_dash_spell_test_local
}  // namespace
