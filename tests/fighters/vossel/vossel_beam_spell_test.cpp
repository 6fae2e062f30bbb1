// Vossel's beams and small sun: the beam 601 (the charge at the hand, the recoil, the beam
// held 120 ticks that stops with the fighter), the held beam 602 (its streaks, the beam let go
// of, the second orb that keeps to the spell) and the small sun 603/653 (waiting through the
// freeze, launched at frame 2 of part 3, its ring held off by one contact, gone once far off).
#include <cmath>

#include "fighters/vossel/vossel_fixture.h"
#include "fighters/vossel/vossel_ids.h"

namespace {
namespace vossel_beam_spell_test_local {

class VosselBeamSpell : public VosselObjectFixture {};

TEST_F(VosselBeamSpell, TheBeamRecoilsAndHoldsOneHundredTwentyTicks) {
    HoldCards(201, 1, 201);
    const ActionRun run = RunAction(601, {.limit = 400});
    EXPECT_EQ(run.ending, vossel::kStand);
    const auto beams = run.Only(vossel::kObjectBeam);
    ASSERT_FALSE(beams.empty());
    EXPECT_EQ(beams[0].params, (std::vector<float>{0.0f, 0.0f, 7.0f})) << "the charge first";
    EXPECT_EQ(beams[0].fighterPart, 1);
    int rings = 0;
    int sparks = 0;
    for (const MadeObject& m : beams) {
        rings += m.params[2] == 6.0f;
        sparks += m.params[2] == 11.0f;
    }
    // Every 5th and every 3rd tick of the beam's part, ticks 0 to 120.
    EXPECT_EQ(rings, 25);
    EXPECT_EQ(sparks, 41);
}

TEST_F(VosselBeamSpell, TheBeamLengthensFromTheHandAndStopsWithTheFighter) {
    HoldCards(201, 1, 201);
    fighter->SetAction(601);
    ASSERT_GT(RunUntil([&] { return fighter->part == 2; }, 200), 0);
    EXPECT_FLOAT_EQ(fighter->vx, -9.5f) << "the recoil, easing by half a unit";
    RunFrame();
    VosselObject* beam = Find(vossel::kObjectBeam, 10);
    ASSERT_NE(beam, nullptr) << "the charge became the beam as the fighter fired";
    EXPECT_EQ(beam->hitsLeft, 1);
    // It stands still through the rest of the 60-frame freeze, then lengthens.
    ASSERT_GT(RunUntil([&] { return fighter->freezeTimer == 0; }, 60), 0);
    for (int i = 0; i < 10; ++i) RunFrame();
    EXPECT_FLOAT_EQ(fighter->vx, -1.0f) << "the recoil settles at -1";
    ASSERT_TRUE(StillLive(beam, vossel::kObjectBeam));
    EXPECT_GT(beam->scaleX, 3.0f);
    EXPECT_GT(beam->x, fighter->x + 60.0f * beam->scaleX) << "it starts at the hand";
    // Hit before the fighter is done: the beam hurts no more and fades.
    fighter->SetAction(50);
    RunFrame();
    ASSERT_TRUE(StillLive(beam, vossel::kObjectBeam));
    EXPECT_EQ(beam->hitsLeft, 0);
    EXPECT_EQ(RunUntil([&] { return Find(vossel::kObjectBeam, 10) == nullptr; }, 60) > 0, true);
}

TEST_F(VosselBeamSpell, TheHeldBeamShedsStreaksAndFliesOffWhenLetGo) {
    HoldCards(202, 1, 202);
    const int companions = Count(vossel::kObjectCompanion, 0);
    const ActionRun run = RunAction(602, {.limit = 400});
    EXPECT_EQ(run.ending, vossel::kStand);
    int streaks = 0;
    for (const MadeObject& m : run.Only(vossel::kObjectHeldBeam)) streaks += m.params[2] == 5.0f;
    EXPECT_EQ(streaks, 10) << "every 10th tick up to 90";
    const auto orbs = run.Only(vossel::kObjectCompanion);
    ASSERT_EQ(orbs.size(), 2u) << "the orb and its satellite";
    EXPECT_FLOAT_EQ(orbs[0].x, orbs[0].fighterX - 80.0f);
    EXPECT_EQ(Count(vossel::kObjectCompanion, 0), companions + 1);
    // The round's companion stays; the spell's orb faded once the fighter left the spell.
    for (int i = 0; i < 40; ++i) RunFrame();
    EXPECT_EQ(Count(vossel::kObjectCompanion, 0), companions);
}

TEST_F(VosselBeamSpell, TheHeldBeamIsLetGoWhenTheFighterIsHit) {
    HoldCards(202, 1, 202);
    fighter->SetAction(602);
    ASSERT_GT(RunUntil([&] { return fighter->part == 1 && fighter->freezeTimer == 0; }, 200), 0);
    for (int i = 0; i < 10; ++i) RunFrame();
    VosselObject* beam = Find(vossel::kObjectHeldBeam, 0);
    ASSERT_NE(beam, nullptr);
    EXPECT_GT(beam->scaleY, 1.5f) << "opened in six frames";
    fighter->SetAction(50);
    RunFrame();
    ASSERT_TRUE(StillLive(beam, vossel::kObjectHeldBeam));
    EXPECT_EQ(beam->part, 1) << "flying off";
    EXPECT_GT(RunUntil([&] { return Count(vossel::kObjectHeldBeam, 1) == 0; }, 60), 0);
}

TEST_F(VosselBeamSpell, TheSmallSunWaitsThenLaunchesAtTheOpponent) {
    for (const bool air : {false, true}) {
        SCOPED_TRACE(air);
        Reset();
        HoldCards(203, 1, 203);
        const std::int16_t spell = air ? 653 : 603;
        if (air) fighter->y = 300.0f;
        fighter->SetAction(spell);
        ASSERT_GT(RunUntil([&] { return fighter->part == 1; }, 100), 0);
        VosselObject* core = Find(vossel::kObjectSmallSun, 0);
        ASSERT_NE(core, nullptr);
        EXPECT_EQ(core->freezeExempt, 1);
        EXPECT_EQ(Count(vossel::kObjectSmallSun, 2), 12);
        ASSERT_GT(RunUntil([&] { return fighter->part == 3 && fighter->frame == 2; }, 200), 0);
        ASSERT_TRUE(StillLive(core, vossel::kObjectSmallSun));
        EXPECT_FLOAT_EQ(core->params[1], 30.0f);
        EXPECT_EQ(core->freezeExempt, 0);
        EXPECT_GE(core->params[0], -20.0f);
        EXPECT_LE(core->params[0], 20.0f);
        RunFrame();
        EXPECT_EQ(Find(vossel::kObjectSmallSun, 2)->hitsLeft, 99) << "the ring is armed";
        // It slows to a stop in 60 frames, then turns back toward the opponent (180 off its
        // heading away) and comes on faster and faster until it is gone.
        for (int i = 0; i < 60; ++i) RunFrame();
        ASSERT_TRUE(StillLive(core, vossel::kObjectSmallSun));
        EXPECT_LE(core->params[1], 0.0f);
        EXPECT_GT(RunUntil([&] { return Count(vossel::kObjectSmallSun, 0) == 0; }, 400), 0);
    }
}

TEST_F(VosselBeamSpell, OneContactHoldsTheWholeRingOffFifteenFrames) {
    HoldCards(203, 1, 203);
    fighter->SetAction(603);
    ASSERT_GT(RunUntil([&] { return fighter->part == 1; }, 100), 0);
    RunFrame();
    std::vector<VosselObject*> balls;
    for (CharacterObject* o : Objects(*fighter, vossel::kObjectSmallSun)) {
        if (o->part == 2) balls.push_back(static_cast<VosselObject*>(o));
    }
    ASSERT_EQ(balls.size(), 12u);
    balls[0]->hitResult = 1;
    RunFrame();  // the ball hands its contact to the core
    RunFrame();  // the core holds the ring off
    for (VosselObject* ball : balls) {
        ASSERT_TRUE(StillLive(ball, vossel::kObjectSmallSun));
        EXPECT_NE(ball->hitResult, 0);
    }
    EXPECT_GT(RunUntilLive(
                  balls[5], vossel::kObjectSmallSun, [&] { return balls[5]->hitResult == 0; }, 30),
              10);
}

TEST_F(VosselBeamSpell, TheSmallSunLeavesWithAnInterruptedSpell) {
    HoldCards(203, 1, 203);
    fighter->SetAction(603);
    ASSERT_GT(RunUntil([&] { return fighter->part == 1; }, 100), 0);
    fighter->SetAction(50);
    RunFrame();
    EXPECT_EQ(Count(vossel::kObjectSmallSun, 0), 0);
    EXPECT_GT(RunUntil([&] { return Count(vossel::kObjectSmallSun, 2) == 0; }, 120), 0)
        << "the balls fade without their core (once the freeze is over)";
}

}  // namespace vossel_beam_spell_test_local
}  // namespace
