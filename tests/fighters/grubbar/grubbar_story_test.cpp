// Grubbar as a story opponent: the scenario events it answers, the story program's choice by
// pattern card, the return to its attack after a hit, the declarations of the patterns and of
// the final pattern with its countdown, and the final pattern's stages and time-out.
#include "fighters/grubbar/grubbar_story.h"

#include "battle/character/actions/common_action_ids.h"
#include "battle/object/common_object_ids.h"
#include "fighters/common/seed_for_draws.h"
#include "fighters/grubbar/grubbar_fixture.h"
#include "support/story_event_bench.h"

namespace {
namespace grubbar_story_test_local {

using namespace grubbar;

class GrubbarStory : public StoryEventBench<GrubbarFixture> {};

TEST_F(GrubbarStory, ItsEventsPlaceItAndStartItsEntrances) {
    const SceneEventCase cases[] = {
        {5, kStand, 0, 0.0f, 0.0f, 1, 0.0f, 0.0f, 0.0f},
        {6, 790, 2, 480.0f, 800.0f, 1, 0.0f, 0.0f, 0.25f},
        {9, kStoryDropIn, 0, 70.0f, 240.0f, 1, 15.0f, 0.0f, 0.5f},
        {50, kStoryEnterLeft, 0, 480.0f, 960.0f, 1, 0.0f, 0.0f, 0.1f},
        {101, kStoryEnterRight, 0, 800.0f, 960.0f, 1, 0.0f, 0.0f, 0.1f},
        {110, 796, 0, 480.0f, 0.0f, 1, 0.0f, 0.0f, 0.0f},
        {120, 796, 0, 100.0f, 0.0f, 1, 7.0f, 15.0f, 0.3f},
        {400, kStoryDropFromSky, 0, 800.0f, 960.0f, 1, 0.0f, -15.0f, 0.0f},
    };
    CheckSceneEvents(cases);
    // 105 drops it 250 ahead of the opponent, facing it.
    Reset();
    opponent->facing = -1;
    EXPECT_FALSE(fighter->OnScriptEvent(105));
    EXPECT_EQ(fighter->action, kStoryDropIn);
    EXPECT_FLOAT_EQ(fighter->x, opponent->x - 250.0f);
    EXPECT_FLOAT_EQ(fighter->y, 960.0f);
    EXPECT_EQ(fighter->facing, 1);
}

TEST_F(GrubbarStory, ItsWaitsHoldUntilItStandsAndUnknownKindsAreBusy) {
    const WaitEventCase cases[] = {
        {7, kStand, 0, false},        {7, kStoryStand, 0, true},       {51, kStoryDropIn, 0, true},
        {102, kStoryStand, 0, false}, {102, kStand, 0, true},          {106, kStoryDropIn, 1, true},
        {111, kStoryStand, 0, false}, {121, kStoryEnterLeft, 0, true}, {401, kStoryStand, 0, false},
    };
    CheckWaitEvents(cases);
    // Kinds it does not know leave the scenario to the framework, which is done with them.
    CheckUnknownKindIsDone();
    CheckWeatherEvents();
}

// From the stand each pattern group declares at step 0 and starts its attack at step 1; the
// CPU patterns only stand; a card outside the groups does nothing.
TEST_F(GrubbarStory, ThePatternCardPicksTheDeclarationAndTheAttack) {
    struct Case {
        std::uint16_t card;
        std::int16_t step;
        std::int16_t action;
        std::int16_t stepAfter;
    };
    const Case cases[] = {
        {0, 0, kStoryDeclaration, 1},
        {3, 1, kStoryLeapAndSlam, 1},
        {4, 0, kStoryDeclaration, 1},
        {6, 1, kStoryBurrow, 1},
        {12, 1, kStoryOrbBarrage, 2},
        {15, 2, kStoryNeutralJump, 1},
        {16, 0, kStoryFinalDeclaration, 1},
        {19, 1, kStoryCrashA, 1},
        {248, 1, kStand, 1},
        {20, 0, common_action::kStoryStand, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Reset();
        MakeStory({c.card}, 0);
        fighter->SetAction(common_action::kStoryStand);
        fighter->aiStep() = c.step;
        fighter->ReadBattleInput();
        EXPECT_EQ(fighter->action, c.action);
        EXPECT_EQ(fighter->aiStep(), c.stepAfter);
    }
}

// From afar the charge patterns always charge at the wall.
TEST_F(GrubbarStory, TheChargePatternChargesFromBeyondFourHundred) {
    for (int i = 0; i < 20; ++i) {
        Reset();
        MakeStory({8}, 0);
        fighter->aiStep() = 1;
        fighter->x = 100.0f;
        opponent->x = 501.0f;
        fighter->ReadBattleInput();
        EXPECT_EQ(fighter->action, kStoryWallCharge);
    }
}

// From 400 or nearer the charge patterns charge at the wall on a random(100) below 51 and
// leap otherwise: the step's draw is the frame's first, so a seed found for it foretells it,
// at either side of the odds and at both ends.
TEST_F(GrubbarStory, TheChargePatternPicksTheWallChargeOrTheLeapAtItsOddsFromUpClose) {
    struct Case {
        std::uint32_t draw;
        std::int16_t action;
    };
    for (const Case& c : {Case{0, kStoryWallCharge}, Case{50, kStoryWallCharge},
                          Case{51, kStoryHighLeap}, Case{99, kStoryHighLeap}}) {
        SCOPED_TRACE(c.draw);
        Reset();
        MakeStory({9}, 0);
        fighter->aiStep() = 1;
        fighter->x = 100.0f;
        opponent->x = 500.0f;
        Seed(SeedForDraws({{100, c.draw}}));
        fighter->ReadBattleInput();
        EXPECT_EQ(fighter->action, c.action);
    }
}

// A hit on a declared pattern sends the program back to its attack (the barrages to the
// barrage or the hop), the timer at 300; an undeclared one back to its declaration.
TEST_F(GrubbarStory, AHitSendsTheProgramBackToItsAttack) {
    struct Case {
        std::uint16_t card;
        std::uint8_t declared;
        std::int16_t lowest;
        std::int16_t highest;
    };
    for (const Case& c :
         {Case{0, 1, 1, 1}, Case{17, 1, 1, 1}, Case{13, 1, 1, 2}, Case{1, 0, 0, 0}}) {
        SCOPED_TRACE(c.card);
        Reset();
        MakeStory({c.card}, 0);
        fighter->storyFlag = c.declared;
        fighter->aiStep() = 2;
        fighter->SetAction(50);
        fighter->ReadBattleInput();
        EXPECT_GE(fighter->aiStep(), c.lowest);
        EXPECT_LE(fighter->aiStep(), c.highest);
        EXPECT_EQ(fighter->aiTimer(), c.declared ? 300 : 0);
    }
}

// 770 declares at part tick 20: full health, the break total cleared, the pattern running
// with its gauge and aura; done at part tick 110.
TEST_F(GrubbarStory, ThePatternDeclarationRestoresHealthAndStartsThePhase) {
    MakeStory({0}, 0);
    fighter->hp = 100;
    fighter->damageTaken = 500;
    fighter->SetAction(kStoryDeclaration);
    Run(20);
    EXPECT_EQ(fighter->hp, 100);
    RunFrame();
    EXPECT_EQ(fighter->hp, fighter->maxHp);
    EXPECT_EQ(fighter->damageTaken, 0);
    EXPECT_EQ(fighter->storyFlag, 1);
    EXPECT_EQ(fighter->cardDeclared, 1);
    EXPECT_EQ(fighter->storyPhase(), kStoryPhaseRunning);
    EXPECT_FALSE(Objects(*fighter, kObjectGauge).empty());
    EXPECT_FALSE(Objects(*fighter, kObjectMarker).empty());
    // The frame that finds part tick 110 is the 111th.
    const int done = RunWhileAction(kStoryDeclaration, 200);
    EXPECT_EQ(done, 111 - 21);
    EXPECT_EQ(fighter->action, kStand);
}

// 771 declares at part tick 80 with a 60-second countdown and no gauge; at 170 the keeper
// 949 takes over and counts a second every 60 frames while the boss stands.
TEST_F(GrubbarStory, TheFinalDeclarationStartsTheCountdown) {
    MakeStory({16}, 0);
    fighter->SetAction(kStoryFinalDeclaration);
    Run(81);
    EXPECT_EQ(fighter->displayNumber, 60);
    EXPECT_EQ(fighter->displayAux, 60);
    EXPECT_EQ(fighter->storyPhase(), 0) << "the final pattern never breaks";
    EXPECT_TRUE(Objects(*fighter, kObjectGauge).empty());
    EXPECT_FALSE(Objects(*fighter, kObjectCounter).empty());
    RunWhileAction(kStoryFinalDeclaration, 200);
    ASSERT_EQ(Objects(*fighter, kObjectCountdownKeeper).size(), 1u);
    fighter->SetAction(kStand);
    const std::int16_t before = fighter->displayNumber;
    Run(60);
    EXPECT_EQ(fighter->displayNumber, before - 1);
    fighter->hp = 0;
    Run(120);
    EXPECT_EQ(fighter->displayNumber, before - 1) << "stopped while the boss is down";
}

// The last ten seconds each show the large digit 1203 (its part 6).
TEST_F(GrubbarStory, TheLastTenSecondsShowTheLargeDigit) {
    fighter->displayNumber = 11;
    fighter->displayAux = 1;
    const float none[3] = {0.0f, 0.0f, 0.0f};
    fighter->CreateObject(kObjectCountdownKeeper, fighter->x, fighter->y, 1, -1, none, 3);
    fighter->SetAction(kStand);
    RunFrame();
    EXPECT_EQ(fighter->displayNumber, 10);
    EXPECT_TRUE(Objects(*fighter, kObjectCounter).empty()) << "ten is not yet a last digit";
    Run(60);
    EXPECT_EQ(fighter->displayNumber, 9);
    const auto digits = Objects(*fighter, kObjectCounter);
    ASSERT_EQ(digits.size(), 1u);
    EXPECT_FLOAT_EQ(digits.front()->Param(2), 6.0f);
}

// A leap takes the next stage at its part 1 from exactly 66 and 33 per cent of health.
TEST_F(GrubbarStory, TheLeapsMoveToTheNextStageAtTwoThirdsAndOneThird) {
    struct Case {
        std::int16_t leap;
        float share;
        std::int16_t becomes;
    };
    const Case cases[] = {{kStoryCrashA, 0.67f, kStoryCrashA},
                          {kStoryCrashA, 0.66f, kStoryCrashB},
                          {kStoryCrashB, 0.34f, kStoryCrashB},
                          {kStoryCrashB, 0.33f, kStoryCrashC},
                          {kStoryCrashA, 0.2f, kStoryCrashB}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.leap << " at " << c.share);
        Reset();
        MakeStory({16}, 0);
        fighter->hp = static_cast<std::int32_t>(c.share * static_cast<float>(fighter->maxHp));
        fighter->SetAction(c.leap);
        RunUntil([&] { return fighter->part == 1; }, 100);
        EXPECT_EQ(fighter->action, c.becomes);
        EXPECT_GT(fighter->vy, 9.0f) << "the leap keeps its take-off";
    }
}

// A move of the final pattern that ends with ten seconds or less left hands over to the
// last stand; when the time is up the opponent loses by the story's special end.
TEST_F(GrubbarStory, TheTimeUpEndsTheStageForTheOpponent) {
    MakeStory({16}, 0);
    fighter->displayNumber = 10;
    fighter->displayAux = 60;
    fighter->SetAction(kStoryRainA);
    RunWhileAction(kStoryRainA, 2000);
    ASSERT_EQ(fighter->action, kStoryLastStand);
    Run(60);
    EXPECT_EQ(opponent->knockOutState, kNotKnockedOut) << "time is left";
    fighter->displayNumber = 0;
    RunUntil([&] { return opponent->knockOutState == kStorySpecialEnd; }, 100);
    EXPECT_EQ(opponent->knockOutState, kStorySpecialEnd);
    EXPECT_EQ(opponent->hp, 0);
    EXPECT_EQ(opponent->roundWins, 0);
    EXPECT_EQ(opponent->action, 77);
    EXPECT_EQ(fighter->cardDeclared, 0);
    Run(30);
    EXPECT_GE(opponent->hitStop, 9) << "held in hit-stop (set to 10, counted down once)";
}

}  // namespace grubbar_story_test_local
}  // namespace
