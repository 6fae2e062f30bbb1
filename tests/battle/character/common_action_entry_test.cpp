// The entry state of the common actions: velocities, gravity, flags and counters set on the
// frame each starts, group by group.
#include <gtest/gtest.h>

#include "battle/character/common_action_fixture.h"

namespace {

using EntryTest = CommonActionFixture;

// Each row starts from values the entry must overwrite, so a field left untouched fails its check.
// The knockback given to Hit, 12 and 8, matches no row's speed: vx has to come from the action
// itself, and both knockback fields must read 0 afterwards.
TEST_F(EntryTest, GroundHitsSlideAtTheirOwnSpeedAndDropTheKnockback) {
    struct Row {
        std::int16_t id;
        float vx;
    };
    // The ids form three groups of six. The second and third groups share the same speeds, while
    // the first is faster in its first three entries: 50 slides at -15, but 56 and 62 at -10.
    const Row rows[] = {{50, -15}, {51, -20}, {52, -25}, {53, -25}, {54, 0}, {55, -20},
                        {56, -10}, {57, -15}, {58, -20}, {59, -25}, {60, 0}, {61, -20},
                        {62, -10}, {63, -15}, {64, -20}, {65, -25}, {66, 0}, {67, -20}};
    for (const Row& row : rows) {
        fighter->stageBound = 0;
        fighter->snapToFloor = 0;
        fighter->rotationZ = 45.0f;
        fighter->vy = 7.0f;
        // The 9 is a marker: it is still there after entry unless the action writes the counter.
        fighter->actionCounters[0] = fighter->actionCounters[1] = 9;
        Hit(row.id, 12.0f, 8.0f);
        EXPECT_FLOAT_EQ(fighter->vx, row.vx) << row.id;
        EXPECT_FLOAT_EQ(fighter->vy, 0.0f) << row.id;
        EXPECT_FLOAT_EQ(fighter->knockbackX, 0.0f) << row.id;
        EXPECT_FLOAT_EQ(fighter->knockbackY, 0.0f) << row.id;
        EXPECT_EQ(fighter->stageBound, 1) << row.id;
        EXPECT_EQ(fighter->snapToFloor, 1) << row.id;
        EXPECT_FLOAT_EQ(fighter->rotationZ, 0.0f) << row.id;
        // The fourth id of each group also zeroes counter 1; the other hits must leave the 9 in
        // place.
        const bool rebound = row.id == 53 || row.id == 59 || row.id == 65;
        EXPECT_EQ(fighter->actionCounters[1], rebound ? 0 : 9) << row.id;
    }
}

// An air hit takes its velocity from the knockback, with the horizontal part negated: 12 and 8
// become vx -12 and vy 8. Gravity is set per action, and counter 0 is written by some of them
// only.
TEST_F(EntryTest, AirHitsFlyWithTheKnockback) {
    struct Row {
        std::int16_t id;
        float gravity;
        std::int16_t counter0;  // -99: untouched
    };
    const Row rows[] = {{70, 0.8f, -1},  {71, 0.5f, 7},   {72, 1.3f, -99}, {73, 0.8f, 7},
                        {74, 0.8f, -99}, {75, 0.8f, -99}, {77, 0.8f, -99}, {88, 0.8f, 7}};
    // The pivot has to be in place before the loop, because entering 77 reads it. The check on
    // pivotY comes after the last row, 88, so that entry must leave the value alone.
    fighter->bodyPivotX = 3;
    fighter->bodyPivotY = 90;
    for (const Row& row : rows) {
        fighter->actionCounters[0] = -99;
        fighter->rotationZ = 30.0f;
        Hit(row.id, 12.0f, 8.0f);
        EXPECT_FLOAT_EQ(fighter->vx, -12.0f) << row.id;
        EXPECT_FLOAT_EQ(fighter->vy, 8.0f) << row.id;
        EXPECT_FLOAT_EQ(fighter->gravity, row.gravity) << row.id;
        EXPECT_EQ(fighter->actionCounters[0], row.counter0) << row.id;
        EXPECT_FLOAT_EQ(fighter->rotationZ, 0.0f) << row.id;
        EXPECT_EQ(fighter->stageBound, 1) << row.id;
    }
    EXPECT_FLOAT_EQ(fighter->pivotY, 90.0f);  // 77 spins about the body
    // Knockback -4 gives vx 4 and so counter 1, where the first row's 12 gave vx -12 and counter
    // -1. No horizontal knockback gives 0.
    Hit(70, -4.0f, 8.0f);
    EXPECT_EQ(fighter->actionCounters[0], 1);  // the sign of the new vx
    Hit(70, 0.0f, 8.0f);
    EXPECT_EQ(fighter->actionCounters[0], 0);
}

// Unlike the air hits, these discard the knockback of 25 and 9 and leave the fighter without
// velocity or gravity.
TEST_F(EntryTest, WallHitsStopTheFighterAndCountTheImpact) {
    fighter->bodyPivotY = 95;
    for (std::int16_t id : {76, 78}) {
        // Entry adds to this counter instead of resetting it, so each pass starts again from 2 and
        // expects 3. Only 76 also sets hit stop.
        fighter->actionCounters[0] = 2;
        fighter->hitStop = 0;
        Hit(id, 25.0f, 9.0f);
        EXPECT_FLOAT_EQ(fighter->vx, 0.0f) << id;
        EXPECT_FLOAT_EQ(fighter->vy, 0.0f) << id;
        EXPECT_FLOAT_EQ(fighter->gravity, 0.0f) << id;
        EXPECT_EQ(fighter->actionCounters[0], 3) << id;
        EXPECT_EQ(fighter->hitStop, id == 76 ? 5 : 0) << id;
    }
    EXPECT_FLOAT_EQ(fighter->pivotY, 95.0f);
    // The ground bounce keeps its velocity.
    fighter->vx = 2.0f;
    fighter->vy = 3.0f;
    fighter->gravity = 0.4f;
    // SetAction is called directly, not through Hit, so no new knockback is loaded. The nonzero
    // values set just above must all survive the entry.
    fighter->SetAction(89);
    EXPECT_FLOAT_EQ(fighter->vx, 2.0f);
    EXPECT_FLOAT_EQ(fighter->vy, 3.0f);
    EXPECT_FLOAT_EQ(fighter->gravity, 0.4f);
}

TEST_F(EntryTest, KnockDownsAdvanceTheForecastAndMayBecomeTheShortOne) {
    GetWeatherGlobals().ForecastWeather = 19;
    fighter->SetAction(97);
    EXPECT_EQ(fighter->action, 97);
    EXPECT_EQ(GetWeatherGlobals().ForecastWeather, 0);  // 19 wraps to 0
    // This nonzero down counter turns a request for 97 into 96. The forecast still moves by a
    // single step, from 0 to 1, so the change of action must not advance it twice.
    fighter->downCounters[1] = 1;
    fighter->SetAction(97);
    EXPECT_EQ(fighter->action, 96);
    EXPECT_EQ(GetWeatherGlobals().ForecastWeather, 1);
    // Not while a weather is in force, nor for forecast 20.
    GetWeatherGlobals().ActiveWeather = 4;
    fighter->SetAction(78);
    EXPECT_EQ(GetWeatherGlobals().ForecastWeather, 1);
    // The active weather is removed again so that only the forecast value 20 can be what holds the
    // forecast still.
    GetWeatherGlobals().ActiveWeather = kNoWeather;
    GetWeatherGlobals().ForecastWeather = 20;
    fighter->SetAction(89);
    EXPECT_EQ(GetWeatherGlobals().ForecastWeather, 20);
}

// The two actions clear different fields. 98 stops the fighter and resets the air action count and
// counter 0, but must keep counter 4.
TEST_F(EntryTest, WakeUpAndKnockOutClearTheirState) {
    fighter->vx = 3.0f;
    fighter->airActionCount = 2;
    fighter->actionCounters[0] = 1;
    fighter->actionCounters[4] = 4;
    fighter->actionValues[4] = 2.0f;
    fighter->actionValues[5] = 7.0f;
    fighter->SetAction(98);
    EXPECT_FLOAT_EQ(fighter->vx, 0.0f);
    EXPECT_EQ(fighter->airActionCount, 0);
    EXPECT_EQ(fighter->actionCounters[0], 0);
    EXPECT_EQ(fighter->actionCounters[4], 4);
    // Counter 4 still holds 4 from before 98, so the 0 read next is the work of 99.
    fighter->SetAction(99);
    EXPECT_EQ(fighter->actionCounters[4], 0);
    EXPECT_FLOAT_EQ(fighter->actionValues[4], 0.0f);
    EXPECT_FLOAT_EQ(fighter->actionValues[5], 7.0f);  // the aim angle stays
}

TEST_F(EntryTest, OtherHitReactions) {
    struct Row {
        std::int16_t id;
        float vx, vy, gravity;
    };
    // These reactions use fixed velocities and need no knockback. A gravity of 0.3 in a row means
    // the seeded value was kept; 145 and 149 replace it with 0.5.
    const Row rows[] = {{140, -11, 0, 0.3f},
                        {143, -12, 0, 0.3f},
                        {144, -12, 0, 0.3f},
                        {145, -10, 14, 0.5f},
                        {149, -3, 17.5f, 0.5f}};
    for (const Row& row : rows) {
        fighter->gravity = 0.3f;
        fighter->rotationZ = 20.0f;
        fighter->SetAction(row.id);
        EXPECT_FLOAT_EQ(fighter->vx, row.vx) << row.id;
        EXPECT_FLOAT_EQ(fighter->vy, row.vy) << row.id;
        EXPECT_FLOAT_EQ(fighter->gravity, row.gravity) << row.id;
        // 149 keeps its rotation, the others start upright.
        EXPECT_FLOAT_EQ(fighter->rotationZ, row.id == 149 ? 20.0f : 0.0f) << row.id;
    }
}

TEST_F(EntryTest, GuardsPushBackByLevelAndOnlyFreshGuardsRearmPushGuard) {
    struct Row {
        std::int16_t id;
        float vx, vy;
        bool rearms;
    };
    // The second half repeats the first nine ids later with the same push: 150 and 159 both give
    // -6, 153 and 162 both -14.5. The halves differ in re-arming and in the lift of the air guard,
    // 12 for 158 but 8 for 167.
    const Row rows[] = {{150, -6, 0, true},      {151, -10, 0, true},     {152, -13, 0, true},
                        {153, -14.5f, 0, true},  {154, -6, 0, true},      {157, -14.5f, 0, true},
                        {158, -6, 12, true},     {159, -6, 0, false},     {160, -10, 0, false},
                        {161, -13, 0, false},    {162, -14.5f, 0, false}, {163, -6, 0, false},
                        {166, -14.5f, 0, false}, {167, -6, 8, false}};
    for (const Row& row : rows) {
        // Both fields are seeded again for each row, since an earlier row may have cleared them.
        fighter->pushGuardUsed = 1;
        fighter->hitResult = 2;
        fighter->SetAction(row.id);
        EXPECT_FLOAT_EQ(fighter->vx, row.vx) << row.id;
        EXPECT_FLOAT_EQ(fighter->vy, row.vy) << row.id;
        EXPECT_EQ(fighter->pushGuardUsed, row.rearms ? 0 : 1) << row.id;
        // The air guards load counter 0 with 7 and set their own gravity; the ground guards zero
        // the counter and clear the hit result.
        const bool air = row.id == 158 || row.id == 167;
        EXPECT_EQ(fighter->actionCounters[0], air ? 7 : 0) << row.id;
        if (air) {
            EXPECT_FLOAT_EQ(fighter->gravity, 0.75f) << row.id;
        } else {
            EXPECT_EQ(fighter->hitResult, 0) << row.id;
        }
    }
}

// The two recoveries share one horizontal speed with opposite signs.
TEST_F(EntryTest, AirRecoveriesLeapAwayOrForward) {
    fighter->SetAction(180);
    EXPECT_FLOAT_EQ(fighter->vx, 8.0f);
    EXPECT_FLOAT_EQ(fighter->vy, 12.5f);
    EXPECT_FLOAT_EQ(fighter->gravity, 0.75f);
    fighter->SetAction(181);
    EXPECT_FLOAT_EQ(fighter->vx, -8.0f);
}

// With the flag at 0, entry clears vx and gravity. With it at 1, vx stays 6 for all these ids, but
// gravity stays 0.5 only for 0 to 3: the ids from 208 up clear it either way.
TEST_F(EntryTest, MomentumKeepsTheVelocityOfStandsAndHighJumps) {
    for (std::int16_t id : {0, 1, 2, 3, 208, 209, 210, 211, 212}) {
        for (std::uint8_t momentum : {0, 1}) {
            fighter->momentumFlag = momentum;
            fighter->vx = 6.0f;
            fighter->gravity = 0.5f;
            fighter->SetAction(id);
            EXPECT_FLOAT_EQ(fighter->vx, momentum ? 6.0f : 0.0f) << id;
            const bool jump = id >= 208;
            EXPECT_FLOAT_EQ(fighter->gravity, jump || !momentum ? 0.0f : 0.5f) << id;
        }
    }
    // Actions 200 and 223 raise the flag themselves. It is lowered before each so that one cannot
    // pass on the other's result.
    fighter->momentumFlag = 0;
    fighter->SetAction(200);
    EXPECT_EQ(fighter->momentumFlag, 1);
    fighter->momentumFlag = 0;
    fighter->SetAction(223);
    EXPECT_EQ(fighter->momentumFlag, 1);
}

TEST_F(EntryTest, JumpsBecomeHighJumpsOnTheCommandOrButtonFour) {
    struct Row {
        std::int16_t jump;
        MovementFlags flags;
        std::int32_t button4;
        int stickX;  // before the facing; the fighter faces right
        int stickY;
        std::int16_t result;
    };
    // There are two routes to a high jump. A movement flag works only if its direction matches the
    // jump, so 6 with the forward flag stays 6. Otherwise button four must be held, the stick must
    // be up (-1), and its horizontal direction must match: 0 for 6, 1 for 7, -1 for 8.
    const Row rows[] = {
        {6, kMoveHighJumpUp, 0, 0, 0, 208},
        {7, kMoveHighJumpForward, 0, 0, 0, 209},
        {8, kMoveHighJumpBack, 0, 0, 0, 210},
        {6, kMoveHighJumpForward, 0, 0, 0, 6},
        {6, 0, 1, 0, -1, 208},
        {6, 0, 1, 1, -1, 6},
        {7, 0, 1, 1, -1, 209},
        {7, 0, 1, 0, -1, 7},
        {8, 0, 1, -1, -1, 210},
        {8, 0, 1, -1, 0, 8},
        {6, 0, 0, 0, -1, 6},
    };
    for (const Row& row : rows) {
        fighter->movementFlags = row.flags;
        // Button four sits at index 3, as the counts start from 0.
        fighter->heldCounts[3] = row.button4;
        fighter->stickX = row.stickX;
        fighter->stickY = row.stickY;
        fighter->SetAction(row.jump);
        EXPECT_EQ(fighter->action, row.result) << row.jump << " " << row.flags;
    }
    fighter->facing = -1;
    fighter->movementFlags = 0;
    fighter->heldCounts[3] = 1;
    fighter->stickY = -1;
    fighter->stickX = -1;  // forward when facing left
    fighter->SetAction(7);
    EXPECT_EQ(fighter->action, 209);
}

TEST_F(EntryTest, SystemCardLevelsAndTimers) {
    // Action 691 reads the card from counter 0 on entry, so the counter must be written before
    // SetAction.
    auto use = [&](std::int16_t card) {
        fighter->actionCounters[0] = card;
        fighter->SetAction(691);
    };
    for (int i = 0; i < 5; ++i) use(4);
    EXPECT_FLOAT_EQ(fighter->defenseCardLevel, 4.0f);  // at most 4
    use(5);
    EXPECT_EQ(fighter->spiritRegenLevel, 1);
    use(10);
    use(10);
    EXPECT_EQ(fighter->walkSpeedLevel, 2);
    use(17);
    EXPECT_EQ(fighter->steadyTimer, 240);
    use(18);
    EXPECT_FLOAT_EQ(fighter->attackCardLevel, 1.0f);
    // Super mode needs three uses. The first two only count up and leave the timer at 0; the third
    // starts it at 420.
    use(19);
    use(19);
    EXPECT_EQ(fighter->superModeCount, 2);
    EXPECT_EQ(fighter->superModeTimer, 0);
    use(19);
    EXPECT_EQ(fighter->superModeCount, 3);
    EXPECT_EQ(fighter->superModeTimer, 420);
    use(19);  // a fourth adds the time again
    EXPECT_EQ(fighter->superModeCount, 3);
    EXPECT_EQ(fighter->superModeTimer, 840);
    // The hit result is set to 1 so that its return to 0 proves the entry ran, even though the
    // card's own effect has not started.
    fighter->hitResult = 1;
    use(2);  // acts when its animation ends
    EXPECT_EQ(fighter->timeStopTimer, 0);
    EXPECT_EQ(fighter->hitResult, 0);
}

// The empty hand comes first: entry stops the fighter but leaves the hit result at 1. The same
// call with a card in hand clears it, which tells the two paths apart.
TEST_F(EntryTest, SkillCardWithAnEmptyHandOnlyStops) {
    fighter->vx = 5.0f;
    fighter->hitResult = 1;
    fighter->SetAction(690);
    EXPECT_FLOAT_EQ(fighter->vx, 0.0f);
    EXPECT_EQ(fighter->hitResult, 1);
    frontEnd.cards[101] = CardData{1, 0, 0, 0};
    fighter->hand.push_back(HandCard{101, 1, {}});
    // The count is kept apart from the hand itself and must be raised along with the added card.
    // Using the card brings it back to 0.
    fighter->handCount = 1;
    fighter->SetAction(690);
    EXPECT_EQ(fighter->hitResult, 0);
    EXPECT_EQ(fighter->skillLevels[1], 1);  // card 101: slot 1, variant 0
    EXPECT_EQ(fighter->handCount, 0);
}

TEST_F(EntryTest, CardAttacksArmOneHit) {
    for (std::int16_t id : {695, 696, 697, 698}) {
        // Every field starts at the opposite of its expected value. The exceptions are 695, which
        // must keep its momentum, and freezePending, which only 696 changes.
        fighter->hitsLeft = 0;
        fighter->hitResult = 1;
        fighter->momentumFlag = 1;
        fighter->freezePending = 0;
        fighter->SetAction(id);
        EXPECT_EQ(fighter->hitsLeft, 1) << id;
        EXPECT_EQ(fighter->hitResult, 0) << id;
        EXPECT_EQ(fighter->momentumFlag, id == 695 ? 1 : 0) << id;
        EXPECT_EQ(fighter->freezePending, id == 696 ? 10 : 0) << id;
    }
}

TEST_F(EntryTest, StoryActions) {
    fighter->vx = 4.0f;
    fighter->gravity = 0.7f;
    fighter->SetAction(704);
    EXPECT_FLOAT_EQ(fighter->gravity, 0.7f);  // a falling fighter keeps its gravity
    fighter->gravity = 0.0f;
    fighter->SetAction(704);
    EXPECT_FLOAT_EQ(fighter->gravity, 0.5f);
    // The story speeds are taken over with their sign, so a negative run speed gives a negative
    // vx.
    fighter->storyWalkSpeed = 3.0f;
    fighter->storyRunSpeed = -2.0f;
    fighter->SetAction(705);
    EXPECT_FLOAT_EQ(fighter->vx, 3.0f);
    fighter->SetAction(706);
    EXPECT_FLOAT_EQ(fighter->vx, -2.0f);
    // Action 700 marks the hit result as 1 and also stops the -2 left by 706.
    fighter->hitResult = 0;
    fighter->SetAction(700);
    EXPECT_EQ(fighter->hitResult, 1);
    EXPECT_FLOAT_EQ(fighter->vx, 0.0f);
}

TEST_F(EntryTest, StoryStandBrakesAMovingFighter) {
    struct Row {
        float vx;
        int framesToStop;  // the frame on which vx first reads 0
        int flagClearedOn;
    };
    // From 3 it reaches exactly 0 on the sixth frame and clears the flag on the seventh;
    // from 3.2 it overshoots to -0.3 on the seventh and stops at once.
    for (const Row row : {Row{3.0f, 6, 7}, Row{3.2f, 7, 7}}) {
        // The action must come before the speed, because entering 700 zeroes vx.
        fighter->SetAction(700);
        fighter->momentumFlag = 1;
        fighter->vx = row.vx;
        int stopped = 0;
        int cleared = 0;
        for (int frame = 1; frame <= 10; ++frame) {
            fighter->UpdateAction();
            // Frames count from 1, so 0 can mean not seen yet. The brake takes 0.5 a frame, and 3
            // is used up in exact steps, which makes the comparison with 0 reliable.
            if (!stopped && fighter->vx == 0.0f) stopped = frame;
            if (!cleared && !fighter->momentumFlag) cleared = frame;
        }
        EXPECT_EQ(stopped, row.framesToStop) << row.vx;
        EXPECT_EQ(cleared, row.flagClearedOn) << row.vx;
    }
}

// A story stance left in the air (an action that ended aloft) turns into the fall, which
// keeps the fall's gravity: the stance's slide used to stop it, and the fighter hung there.
TEST_F(EntryTest, StoryStandInTheAirFallsWithTheFallsGravity) {
    fighter->y = 150.0f;
    fighter->SetAction(700);
    // Entering 700 does not check the height; the first update finds the fighter aloft and
    // switches to 704.
    fighter->UpdateAction();
    EXPECT_EQ(fighter->action, 704);
    EXPECT_FLOAT_EQ(fighter->gravity, 0.5f);
}

TEST_F(EntryTest, UnlistedActionsDoNothing) {
    fighter->vx = 5.0f;
    fighter->gravity = 0.5f;
    // The ids lie in gaps between and beyond the tested groups, such as 4 and 5 after the stands
    // or 68 after the ground hits. The velocity is seeded once, so a change by any of them would
    // carry through to the end.
    for (std::int16_t id : {4, 5, 9, 68, 100, 146, 300, 500, 707, 800}) {
        fighter->SetAction(id);
        fighter->UpdateAction();
    }
    EXPECT_FLOAT_EQ(fighter->vx, 5.0f);
    EXPECT_FLOAT_EQ(fighter->gravity, 0.5f);
}

}  // namespace
