// Heltor's frame: the round reset's cooldown gauges, the drift the prologue applies beside
// the velocity, the cooldowns' countdown and the guard sparks.
#include <cmath>

#include "engine/core/cos_table.h"
#include "fighters/heltor/heltor_fixture.h"
#include "fighters/heltor/heltor_object.h"

namespace {
namespace heltor_frame_test_local {

using namespace heltor;

// Each test sets the fighter's fields by hand, steps it, and reads back its position, its timers
// and the objects it owns. UpdateAction alone steps just the fighter's action, which isolates
// drift and countdowns; RunFrame and Run step whole frames, so the gauge pieces and guard sparks
// get updated too. Objects are found by id and then told apart by their part number.
class HeltorFrame : public HeltorFixture {};

// The two sides' pieces mirror each other across a width of 640: a left piece at x 100 needs its
// partner at 540. The pairing goes by index, so both lists must come back in the same part order.
TEST_F(HeltorFrame, RoundResetMakesSixGaugePiecesPlacedBySideExceptForAStoryFighter) {
    const auto left = Objects(*fighter, kObjectCooldownGauge);
    ASSERT_EQ(left.size(), 6u);
    const auto right = Objects(*opponent, kObjectCooldownGauge);
    ASSERT_EQ(right.size(), 6u);
    for (std::size_t i = 0; i < left.size(); ++i) {
        EXPECT_TRUE(left[i]->screenSpace);
        EXPECT_EQ(left[i]->layer, 3);
        EXPECT_EQ(left[i]->part, right[i]->part);
        EXPECT_FLOAT_EQ(right[i]->x, 640.0f - left[i]->x) << "piece " << i;
        EXPECT_EQ(left[i]->facing, 1);
        EXPECT_EQ(right[i]->facing, -1);
    }
    // The pieces already made must be released first, or they would still be counted after the
    // reset and hide whether the story fighter makes its own.
    fighter->controllerKind = kControllerStory;
    fighter->objects->ReleaseAll();
    fighter->ResetForRound();
    EXPECT_TRUE(Objects(*fighter, kObjectCooldownGauge).empty());
}

TEST_F(HeltorFrame, DriftMovesBesideTheVelocityAndStopsAtTheCeilingAndTheWalls) {
    struct Case {
        const char* name;
        float x, y, angle, speed;
        std::int8_t direction;
        float wantX, wantY;
    };
    // The expected x comes from the same CosDeg table as the engine core, so a table value that is
    // not exactly zero at 90 degrees does not fail a row. At 30 degrees the step is about 8.66,
    // giving 488.66.
    const float cos30 = CosDeg(30.0f) * 10.0f;
    const Case cases[] = {
        // On the floor only the horizontal part moves the fighter.
        {"floor", 480.0f, 0.0f, 30.0f, 10.0f, 1, 480.0f + cos30, 0.0f},
        {"rising", 480.0f, 300.0f, 90.0f, 10.0f, 1, 480.0f + CosDeg(90.0f) * 10.0f, 310.0f},
        {"ceiling", 480.0f, 675.0f, 90.0f, 10.0f, 1, 480.0f + CosDeg(90.0f) * 10.0f, 680.0f},
        {"above the ceiling", 480.0f, 690.0f, 90.0f, 10.0f, 1, 480.0f + CosDeg(90.0f) * 10.0f,
         690.0f},
        {"falling onto the floor", 480.0f, 5.0f, -90.0f, 10.0f, 1, 480.0f + CosDeg(-90.0f) * 10.0f,
         0.0f},
        {"left wall", 30.0f, 0.0f, 180.0f, 10.0f, 1, 41.0f, 0.0f},
        {"right wall", 1250.0f, 0.0f, 0.0f, 10.0f, 1, 1239.0f, 0.0f},
        {"backward", 480.0f, 0.0f, 0.0f, 10.0f, -1, 470.0f, 0.0f},
    };
    // The limits in numbers: 675 + 10 would be 685 and stops at 680, but a fighter already at 690
    // stays there and is not pulled down. 5 - 10 would go below the floor and ends at 0. The walls
    // hold x within 41 and 1239, even when the fighter starts outside them.
    for (const Case& c : cases) {
        Reset();
        fighter->x = c.x;
        fighter->y = c.y;
        fighter->SetAction(c.y > 0.0f ? 9 : 0);
        // Gravity and velocity are cleared after SetAction, which may set them, so that the drift
        // is the only thing left to move the fighter.
        fighter->gravity = 0.0f;
        fighter->StopMotion();
        fighter->driftAngle = c.angle;
        fighter->driftSpeed = c.speed;
        fighter->driftDirection = c.direction;
        fighter->UpdateAction();
        EXPECT_NEAR(fighter->x, c.wantX, 1e-3f) << c.name;
        // The fall's velocity moves y only in the movement step, after the action.
        EXPECT_FLOAT_EQ(fighter->y, c.wantY) << c.name;
    }
}

// A drift of 0.2 must stop at exactly 0 and not turn negative, and a cooldown that has reached 0
// stays there on the next update.
TEST_F(HeltorFrame, DriftAndCooldownsRunDownExceptWhileTheFighterFreezesItsOpponent) {
    fighter->driftSpeed = 0.2f;
    fighter->driftDirection = 1;
    fighter->thirdSkillCooldown = 2;
    fighter->fourthSkillCooldown = 1;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->driftSpeed, 0.0f);
    EXPECT_EQ(fighter->thirdSkillCooldown, 1);
    EXPECT_EQ(fighter->fourthSkillCooldown, 0);
    fighter->UpdateAction();
    EXPECT_EQ(fighter->thirdSkillCooldown, 0);
    EXPECT_EQ(fighter->fourthSkillCooldown, 0);

    fighter->driftSpeed = 5.0f;
    fighter->thirdSkillCooldown = 10;
    fighter->freezeTimer = 40;
    const float before = fighter->x;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->driftSpeed, 5.0f);
    EXPECT_EQ(fighter->thirdSkillCooldown, 10);
    EXPECT_EQ(fighter->x, before) << "no drift during the fighter's own freeze";
    // The freeze timer is left running here, so this shows that the time stop takes precedence
    // over it.
    fighter->timeStopTimer = 10;
    fighter->UpdateAction();
    EXPECT_GT(fighter->x, before) << "the time stop lets it drift";
}

TEST_F(HeltorFrame, AGuardMakesOnePairOfSparksThatFadeOnceTheGuardEnds) {
    fighter->SetAction(150);
    RunFrame();
    auto sparks = Objects(*fighter, kObjectGuardSpark);
    ASSERT_EQ(sparks.size(), 2u);
    EXPECT_EQ(sparks[0]->part, 0);
    EXPECT_EQ(sparks[1]->part, 1);
    EXPECT_FLOAT_EQ(sparks[0]->y, fighter->y + 94.0f);
    // Changing stance inside the guard must keep the same two objects: the pointers taken before
    // are read again below, now at height 60 instead of 94.
    fighter->SetAction(154);
    RunFrame();
    EXPECT_EQ(Objects(*fighter, kObjectGuardSpark).size(), 2u) << "one pair per guard";
    EXPECT_FLOAT_EQ(sparks[0]->y, fighter->y + 60.0f) << "the sparks follow the stance";
    fighter->SetAction(0);
    Run(40);
    EXPECT_TRUE(Objects(*fighter, kObjectGuardSpark).empty());
    // The flag has to be back at 0 once the sparks are gone, since the airborne guard that follows
    // must be able to make a new pair.
    EXPECT_EQ(fighter->guardSparkFlag(), 0);
    fighter->SetAction(158);
    fighter->y = 200.0f;
    fighter->UpdateAction();
    EXPECT_EQ(Objects(*fighter, kObjectGuardSpark).size(), 2u) << "the next guard, a new pair";
}

TEST_F(HeltorFrame, GaugeBarsShowTheCooldownLeftAndIconsGreyWhileItRuns) {
    fighter->thirdSkillCooldownLength = 300;
    fighter->thirdSkillCooldown = 151;
    RunFrame();  // the bar turns charging; the countdown leaves 150
    RunFrame();
    CharacterObject* bar = nullptr;
    CharacterObject* icon = nullptr;
    // Part 4 is the charging bar. Only the third skill's cooldown was set, so the bar found here
    // is that skill's; the pointers are kept because the bar changes its part later.
    for (CharacterObject* piece : Objects(*fighter, kObjectCooldownGauge)) {
        if (piece->part == 4) bar = piece;
        if (piece->part == 1) icon = piece;
    }
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(icon, nullptr);
    // After the second frame 149 is left of 300, so the bar is filled by the 151 already elapsed:
    // 151 / 300 * 79, about 39.8.
    EXPECT_FLOAT_EQ(static_cast<HeltorObject*>(bar)->values[1], (300.0f - 149.0f) / 300.0f * 79.0f);
    EXPECT_EQ(icon->colorMode, 1);
    fighter->thirdSkillCooldown = 0;
    RunFrame();
    EXPECT_EQ(bar->part, 3) << "ready again";
    RunFrame();
    EXPECT_EQ(icon->colorMode, 0);
}

}  // namespace heltor_frame_test_local
}  // namespace
