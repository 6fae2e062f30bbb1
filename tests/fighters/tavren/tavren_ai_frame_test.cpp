// Tavren::UpdateAI as a whole: the start of every frame, and plans driving the fighter
// through its own HandleInput frame by frame.
#include "fighters/tavren/tavren_ai_fixture.h"

namespace {
namespace tavren_ai_frame_test_local {

using namespace cpu_input;

constexpr int kA = 0;

class TavrenAiFrame : public TavrenAiFixture {
  protected:
    // One frame of the CPU fighter alone, in the character manager's order after its input;
    // the opponent stays where it is.
    void RunFighterFrame() {
        fighter->UpdateAI();
        fighter->UpdateStatus();
        fighter->objects->UpdateAllStatus();
        fighter->UpdateAction();
        fighter->UpdateControl();
        fighter->objects->UpdateAll();
        fighter->ApplyVelocity();
        fighter->UpdateCounters();
        fighter->UpdateTimers();
        ++GetBattleGlobals().BattleFrameCounter;
    }
};

TEST_F(TavrenAiFrame, EveryFrameStartsFromNoButtonsAndKeepsTheStick) {
    fighter->stickX = 1;
    fighter->stickY = -1;
    for (std::int32_t& held : fighter->heldCounts) held = 3;
    fighter->commandFlags = 0x2;
    fighter->movementFlags = 0x10;
    Plan() = 1;
    Timer() = 7;
    opponent->hp = 0;  // nothing after the start of the frame
    SeedRandom(3);
    PredictedDraws draws;
    const auto spiritDraw = static_cast<std::int16_t>(draws.Int(1000));
    fighter->UpdateAI();
    EXPECT_EQ(Input(), Button(kA, 1, -1, 0));
    EXPECT_EQ(Timer(), 6);
    EXPECT_EQ(Plan(), 1);
    EXPECT_EQ(SpiritDraw(), spiritDraw);
    EXPECT_EQ(DrawsSince(draws), 0);

    // Outside the fighter's own actions (below 200) the rolls are cleared.
    Roll() = 40;
    SpareRoll() = 12;
    fighter->UpdateAI();
    EXPECT_EQ(Roll(), 0);
    EXPECT_EQ(SpareRoll(), 0);
}

TEST_F(TavrenAiFrame, BeingHitDropsThePlanAndSometimesTriesAnAirRecovery) {
    for (bool recovers : {true, false}) {
        SeedWhere([recovers](PredictedDraws& d) { return (d.Raw() % 100 < 11) == recovers; });
        PredictedDraws draws;
        draws.Raw();
        const std::int32_t stickX = recovers ? static_cast<std::int32_t>(draws.Int(3)) - 1 : 5;
        const auto spiritDraw = static_cast<std::int16_t>(draws.Int(1000));
        fighter->action = 60;
        fighter->stickX = 5;
        Plan() = 3;
        Timer() = 9;
        Roll() = 4;
        PlanRoll() = 7;
        opponent->hp = 0;
        fighter->UpdateAI();
        EXPECT_EQ(Plan(), 0);
        EXPECT_EQ(Timer(), 0);
        EXPECT_EQ(Roll(), 0);
        EXPECT_EQ(PlanRoll(), 0);
        EXPECT_EQ(SpareRoll(), 0);
        EXPECT_EQ(fighter->heldCounts[kA], recovers ? 1 : 0);
        EXPECT_EQ(fighter->stickX, stickX);
        EXPECT_EQ(SpiritDraw(), spiritDraw);
    }
}

TEST_F(TavrenAiFrame, AWalkHoldsTheStickForItsTimerThenPauses) {
    // Walking right (plan 1) with 3 frames left: the stick stays right on every frame and the
    // fighter walks; on the fourth frame the plan ends.
    Plan() = 1;
    Timer() = 4;
    ClearInput();
    const float startX = fighter->x;
    const std::int16_t plans[] = {1, 1, 1, 0};
    for (std::int16_t plan : plans) {
        RunFighterFrame();
        EXPECT_EQ(Plan(), plan);
        EXPECT_EQ(fighter->stickX, 1);
    }
    EXPECT_GT(fighter->x, startX);
}

TEST_F(TavrenAiFrame, ADashPlanRunsWhileTheDashItStartedRuns) {
    // The opponent lies knocked down 600 away: no neutral decision, so the frame's draws are
    // the spirit draw, the idle roll (cleared every frame outside the fighter's own
    // actions), the plan roll (the long dash, 45-79) and its timer.
    Place(300.0f, 0.0f, 900.0f, 0.0f);
    opponent->action = 100;
    Plan() = 0;
    Timer() = 0;
    SeedWhere([](PredictedDraws& d) {
        d.Int(1000);
        d.Int(100);
        const std::uint32_t roll = d.Int(100);
        return roll >= 45 && roll <= 79;
    });
    RunFighterFrame();
    EXPECT_EQ(Plan(), 9);
    EXPECT_EQ(fighter->action, 200) << "the dash command started the dash in the same frame";
    RunFighterFrame();
    EXPECT_EQ(Plan(), 9) << "the plan finds its dash and goes on";
    EXPECT_EQ(fighter->movementFlags, kMoveDashRight);
}

TEST_F(TavrenAiFrame, AHighJumpPlanLeavesTheFloorAndEnds) {
    // The straight high jump: the command is held until the fighter is above the floor; it
    // must not start the jump again on the frame of the lift-off.
    opponent->action = 100;
    Plan() = 7;
    Timer() = -1;
    ClearInput();
    int frames = 0;
    while (Plan() == 7 && frames < 60) {
        RunFighterFrame();
        ++frames;
    }
    EXPECT_EQ(fighter->action, 208);
    EXPECT_GT(fighter->y, 0.0f);
    EXPECT_EQ(Plan(), 0);
    EXPECT_LT(frames, 20);
}

}  // namespace tavren_ai_frame_test_local
}  // namespace
