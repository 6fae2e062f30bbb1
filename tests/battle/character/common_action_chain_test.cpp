// The common actions chained frame by frame on the built common pattern: launches into the
// knock-down and wake-up, wall slams and bounces, the knock-out and the round-ready signal,
// the story jump and the gauge card.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "battle/character/actions/common_action_steps.h"
#include "battle/character/common_action_fixture.h"
#include "engine/core/random.h"

namespace {

using Trail = std::vector<std::int16_t>;

TEST_F(CommonActionFixture, LauncherFallsIntoKnockDownAndWakesUp) {
    Hit(71, 5.0f, 15.0f);
    EXPECT_FLOAT_EQ(fighter->vx, -5.0f);
    EXPECT_FLOAT_EQ(fighter->vy, 15.0f);
    float peak = 0.0f;
    const int landed = [&] {
        for (int frame = 1; frame <= 200; ++frame) {
            RunFrame();
            peak = std::max(peak, fighter->y);
            if (fighter->action == 97) return frame;
        }
        return -1;
    }();
    ASSERT_GT(landed, 0);
    EXPECT_GT(peak, 50.0f);
    EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    EXPECT_LT(fighter->x, 480.0f);  // knocked back, away from the opponent
    // The landing speed is kept (x100) for the bounce.
    EXPECT_LT(fighter->actionCounters[1], 0);
    EXPECT_EQ(ActionTrail(200), (Trail{97, 98, 199, 0}));
    EXPECT_FLOAT_EQ(fighter->y, 0.0f);
}

TEST_F(CommonActionFixture, WakeUpRollFollowsTheHeldDirection) {
    struct Case {
        int stickX;
        std::int16_t roll;
    };
    for (const Case c : {Case{1, 197}, Case{-1, 198}}) {
        fighter->SetAction(98);
        fighter->stickX = c.stickX;  // facing right: +1 is forward
        fighter->heldCounts[0] = 1;
        EXPECT_EQ(RunUntilAction(c.roll, 100), 18) << c.stickX;  // the get-up animation
        fighter->stickX = 0;
        fighter->heldCounts[0] = 0;
    }
}

// The test fighter's rolls and get-up run the framework's programs, as a fighter's do: each
// ends standing, turned to the opponent, instead of holding the recovery for good.
TEST_F(CommonActionFixture, RecoveryRollsAndTheGetUpEndStandingFacingTheOpponent) {
    for (const std::int16_t recovery : {197, 198, 199}) {
        SCOPED_TRACE(recovery);
        fighter->facing = -1;  // the opponent stands to the right
        fighter->SetAction(recovery);
        EXPECT_EQ(ActionTrail(60), (Trail{recovery, 0}));
        EXPECT_EQ(fighter->facing, 1);
        EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    }
}

TEST_F(CommonActionFixture, BlowAwayAtTheWallSlamsOrBouncesByItsSpeed) {
    struct Case {
        float knockback;
        std::int32_t weather;
        Trail trail;
    };
    const Case cases[] = {
        {20.0f, kNoWeather, {74, 78, 97, 98, 199, 0}},
        {30.0f, kNoWeather, {74, 76, 97, 98, 199, 0}},
        // Under weather 18 any speed slams, and the landing bounces first.
        {16.0f, 18, {74, 76, 97, 98, 199, 0}},
        // Too slow for either: the fighter slides down the wall.
        {10.0f, kNoWeather, {74, 97, 98, 199, 0}},
    };
    for (const Case& c : cases) {
        GetWeatherGlobals().ActiveWeather = c.weather;
        fighter->weather = c.weather;
        fighter->x = 100.0f;
        fighter->y = 0.0f;
        fighter->facing = 1;
        Hit(74, c.knockback, 6.0f);
        const Trail trail = ActionTrail(300);
        EXPECT_EQ(trail, c.trail) << "knockback " << c.knockback;
        EXPECT_GE(fighter->x, 40.0f);
    }
    GetWeatherGlobals().ActiveWeather = kNoWeather;
}

TEST_F(CommonActionFixture, WallBounceTurnsTheFighterRound) {
    fighter->x = 60.0f;
    Hit(74, 20.0f, 6.0f);
    ASSERT_GT(RunUntilAction(78, 20), 0);
    EXPECT_EQ(fighter->actionCounters[0], 1);
    EXPECT_FLOAT_EQ(fighter->gravity, 0.0f);
    ASSERT_GT(RunUntilAction(97, 100), 0);
    EXPECT_EQ(fighter->facing, -1);  // thrown off the wall, facing it
    EXPECT_GT(fighter->x, 40.0f);
}

TEST_F(CommonActionFixture, KnockOutReachesNinetyNineAndSignalsRoundReady) {
    fighter->hp = 0;
    fighter->knockOutState = kKnockedOut;
    Hit(71, 5.0f, 15.0f);
    const Trail trail = ActionTrail(300);
    EXPECT_EQ(trail, (Trail{71, 97, 99, 199, 0}));
    EXPECT_EQ(fighter->roundReady, 1);
    EXPECT_EQ(fighter->knockOutState, kNotKnockedOut);
}

TEST_F(CommonActionFixture, LostMatchStaysDownAndFades) {
    fighter->hp = 0;
    fighter->knockOutState = kKnockedOut;
    fighter->matchLost = 1;
    fighter->keepKnockedOut = 1;
    fighter->SetAction(99);
    for (int i = 0; i < 300; ++i) RunFrame();
    EXPECT_EQ(fighter->action, 99);
    EXPECT_EQ(fighter->part, 3);
    EXPECT_EQ(fighter->roundReady, 0);
    EXPECT_EQ(fighter->keepKnockedOut, 0);  // cleared when part 2 started
    EXPECT_EQ(fighter->color >> 24, 0u);
    EXPECT_FALSE(fighter->castsShadow);
}

// A fighter's own 99 takes the lying half alone: it reports the get-up point once, as part 2
// begins, and leaves the fighter in 99 for the fighter to decide.
TEST_F(CommonActionFixture, KnockOutsLyingHalfReportsTheGetUpPointOnce) {
    fighter->hp = 0;
    fighter->knockOutState = kKnockedOut;
    fighter->SetAction(99);
    int reported = 0;
    for (int tick = 0; tick < 300; ++tick) {
        if (!common_action::StepKnockedOut(*fighter)) continue;
        ++reported;
        EXPECT_EQ(fighter->part, 2);
        EXPECT_EQ(fighter->partTicks, 0);
    }
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(fighter->action, 99);
    EXPECT_EQ(fighter->knockOutState, kKnockedOut);
}

TEST_F(CommonActionFixture, StoryOpponentWithRevivingCardComesBackAtFullHealth) {
    fighter->controllerKind = kControllerStory;
    fighter->hp = 0;
    fighter->storyFlag = 1;
    fighter->hand.push_back(HandCard{250, 0, {}});
    fighter->handCount = 1;
    fighter->SetAction(99);
    ASSERT_GT(RunUntilAction(199, 200), 0);
    EXPECT_EQ(fighter->hp, fighter->maxHp);
    EXPECT_EQ(fighter->storyFlag, 0);
    EXPECT_EQ(fighter->roundReady, 1);
}

// The jump covers the 480 units to x 800 in its first 90 frames of flight and lands there,
// facing left. Gravity is taken before each move, so the 91st move ends a float hair above
// the floor, the 92nd is snapped onto it and the landing is seen on the frame after.
TEST_F(CommonActionFixture, StoryJumpLandsAtEightHundredAfterNinetyFrames) {
    fighter->x = 320.0f;
    fighter->SetAction(796);
    int frames = 0;
    while (fighter->part < 1 && frames < 20) {
        RunFrame();
        ++frames;
    }
    ASSERT_EQ(fighter->part, 1);
    EXPECT_FLOAT_EQ(fighter->vx, 480.0f / 90.0f);
    EXPECT_NEAR(fighter->x, 320.0f + 480.0f / 90.0f, 1e-3f);  // the take-off frame moves too
    for (int i = 1; i < 90; ++i) RunFrame();
    EXPECT_NEAR(fighter->x, 800.0f, 1e-2f);
    EXPECT_GT(fighter->y, 0.0f);
    EXPECT_EQ(fighter->part, 3);
    int extra = 0;
    while (fighter->part != 4 && extra < 10) {
        RunFrame();
        ++extra;
    }
    EXPECT_EQ(extra, 3);
    EXPECT_FLOAT_EQ(fighter->x, 800.0f);
    EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    EXPECT_EQ(fighter->facing, -1);
    EXPECT_GT(RunUntilAction(700, 60), 0);
}

TEST_F(CommonActionFixture, StoryJumpToTheLeftWaitsForTheScript) {
    fighter->x = 900.0f;
    fighter->facing = -1;
    fighter->SetAction(799);
    ASSERT_GT(RunUntilAction(789, 200), 0);
    EXPECT_FLOAT_EQ(fighter->x, 480.0f);
    EXPECT_EQ(fighter->facing, 1);
    for (int i = 0; i < 100; ++i) RunFrame();
    EXPECT_EQ(fighter->action, 789);
    fighter->scriptResume = 1;
    EXPECT_GT(RunUntilAction(0, 100), 0);
    EXPECT_EQ(fighter->scriptResume, 0);
}

TEST_F(CommonActionFixture, EntranceFromAboveRisesToTheTopAndWaits) {
    fighter->SetAction(790);
    for (int i = 0; i < 120; ++i) RunFrame();
    EXPECT_EQ(fighter->part, 1);
    EXPECT_FLOAT_EQ(fighter->y, 1580.0f);
    fighter->actionCounters[0] = 1;
    fighter->facing = -1;
    RunFrame();
    EXPECT_EQ(fighter->part, 2);
    EXPECT_EQ(fighter->facing, 1);
}

TEST_F(CommonActionFixture, SystemCardNineGivesItsGauge) {
    frontEnd.cards[9] = CardData{0, 1, 0, 0};
    fighter->hand.push_back(HandCard{9, 1, {}});
    fighter->handCount = 1;
    ASSERT_TRUE(fighter->TryUseCommonCard(0));
    ASSERT_EQ(fighter->action, 692);
    fighter->cardGauge = 0;
    // Without the card counter the whole gain shows: 500 when part 1 starts, then 15 for
    // each of the 34 frames of part 1.
    int frames = 0;
    while (fighter->action == 692 && frames < 200) {
        fighter->UpdateStatus();
        fighter->UpdateAction();
        ++frames;
    }
    EXPECT_EQ(fighter->action, 0);
    EXPECT_EQ(fighter->cardGauge, 1010);
}

TEST_F(CommonActionFixture, GaugeCardBecomesTwoCardsInAFullFrame) {
    frontEnd.cards[9] = CardData{0, 1, 0, 0};
    auto& deck = *static_cast<FakeBattleDeck*>(fighter->deck.get());
    deck.pile = {100, 101, 102};
    for (std::uint16_t id : {100, 101, 102}) frontEnd.cards[id] = CardData{1, 0, 0, 0};
    fighter->hand.push_back(HandCard{9, 1, {}});
    fighter->handCount = 1;
    ASSERT_TRUE(fighter->TryUseCommonCard(0));
    EXPECT_EQ(fighter->handCount, 0);
    ASSERT_GT(RunUntilAction(0, 200), 0);
    EXPECT_EQ(fighter->handCount, 2);
}

TEST_F(CommonActionFixture, SystemCardTwoStopsTimeWhenItsAnimationEnds) {
    fighter->actionCounters[0] = 2;
    fighter->SetAction(691);
    fighter->actionCounters[0] = 2;
    ASSERT_GT(RunUntilAction(0, 100), 0);
    EXPECT_EQ(fighter->timeStopTimer, 50);
    RunFrame();
    EXPECT_GT(fighter->freezeTimer, 0);
    EXPECT_EQ(opponent->colorMode, 1u);
    const float opponentX = opponent->x;
    opponent->vx = 5.0f;
    for (int i = 0; i < 10; ++i) RunFrame();
    EXPECT_FLOAT_EQ(opponent->x, opponentX);  // frozen
    for (int i = 0; i < 60; ++i) RunFrame();
    EXPECT_EQ(opponent->colorMode, 0u);
}

// Random stick, buttons and hit reactions for 10,000 frames: no position or velocity ever
// becomes NaN or infinite.
TEST_F(CommonActionFixture, RandomScriptedInputKeepsEveryValueFinite) {
    SeedRandom(1234);
    std::srand(99);
    const std::int16_t reactions[] = {50,  53,  55,  56,  62,  66,  70,  71,  72,  73,  74,
                                      75,  76,  77,  78,  88,  89,  97,  99,  140, 143, 145,
                                      149, 150, 154, 158, 167, 180, 181, 690, 691, 692, 697,
                                      698, 700, 701, 704, 705, 706, 709, 789, 790, 796, 799};
    fighter->storyJumpVelocityX = 4.0f;
    fighter->storyJumpVelocityY = 12.0f;
    fighter->storyJumpGravity = 0.6f;
    fighter->storyWalkSpeed = 3.0f;
    fighter->storyRunSpeed = -3.0f;
    auto finite = [](const DummyFighter& f) {
        return std::isfinite(f.x) && std::isfinite(f.y) && std::isfinite(f.vx) &&
               std::isfinite(f.vy) && std::isfinite(f.gravity);
    };
    for (int frame = 0; frame < 10000; ++frame) {
        for (DummyFighter* f : {fighter.get(), opponent.get()}) {
            f->stickX = std::rand() % 3 - 1;
            f->stickY = std::rand() % 3 - 1;
            for (int b = 0; b < 6; ++b) f->heldCounts[b] = std::rand() % 4 == 0 ? 1 : 0;
            if (std::rand() % 40 == 0) {
                f->knockbackX = static_cast<float>(std::rand() % 60 - 20);
                f->knockbackY = static_cast<float>(std::rand() % 40 - 10);
                f->actionCounters[0] = static_cast<std::int16_t>(std::rand() % 21);
                f->SetAction(reactions[std::rand() % std::size(reactions)]);
            }
            if (std::rand() % 500 == 0) GetWeatherGlobals().ActiveWeather = std::rand() % 22;
            if (std::rand() % 700 == 0) f->noFloor = static_cast<std::uint8_t>(!f->noFloor);
        }
        RunFrame();
        ASSERT_TRUE(finite(*fighter)) << "frame " << frame << " action " << fighter->action;
        ASSERT_TRUE(finite(*opponent)) << "frame " << frame << " action " << opponent->action;
    }
}

}  // namespace
