// CharacterEx::UpdateStatus and the movement helpers: the weather rules against the factors
// and timers each changes, the timed card effects, and the helpers' edge cases.
#include <gtest/gtest.h>

#include <functional>

#include "battle/character/common_action_fixture.h"
#include "battle/object/character_object.h"
#include "engine/core/random.h"

namespace {

using StatusTest = CommonActionFixture;

// The factors a weather may change, as UpdateStatus leaves them.
struct Factors {
    // The order of these fields matters: Read and kNeutral both fill them by position, so a field
    // moved or inserted here must be moved or inserted there too.
    float special, cardGain, grab, drain, cardDrain, stagger, attack, walk;
    std::uint8_t grazes, crushes, maxLevels, counter, hide, bounce;
    std::int16_t armour;
};

Factors Read(const CharacterEx& f) {
    return {f.specialDamageFactor,
            f.cardGainFactor,
            f.grabDamageFactor,
            f.drainFactor,
            f.cardDrainFactor,
            f.staggerFactor,
            f.attackFactor,
            f.walkFactor,
            f.grazesStrikes,
            f.crushesGuard,
            f.maxSkillLevels,
            f.alwaysCounterHit,
            f.hideHand,
            f.groundBounce,
            f.armourTimer};
}

// The weather number is attached to every check because the calling loop runs many rows, and a
// bare mismatch would not tell which one failed.
void ExpectFactors(const Factors& got, const Factors& want, int weather) {
    EXPECT_FLOAT_EQ(got.special, want.special) << weather;
    EXPECT_FLOAT_EQ(got.cardGain, want.cardGain) << weather;
    EXPECT_FLOAT_EQ(got.grab, want.grab) << weather;
    EXPECT_FLOAT_EQ(got.drain, want.drain) << weather;
    EXPECT_FLOAT_EQ(got.cardDrain, want.cardDrain) << weather;
    EXPECT_FLOAT_EQ(got.stagger, want.stagger) << weather;
    EXPECT_FLOAT_EQ(got.attack, want.attack) << weather;
    EXPECT_FLOAT_EQ(got.walk, want.walk) << weather;
    EXPECT_EQ(got.grazes, want.grazes) << weather;
    EXPECT_EQ(got.crushes, want.crushes) << weather;
    EXPECT_EQ(got.maxLevels, want.maxLevels) << weather;
    EXPECT_EQ(got.counter, want.counter) << weather;
    EXPECT_EQ(got.hide, want.hide) << weather;
    EXPECT_EQ(got.bounce, want.bounce) << weather;
    EXPECT_EQ(got.armour, want.armour) << weather;
}

// Multipliers rest at 1, while the two drain shares, the flags and the armour timer rest at 0.
constexpr Factors kNeutral = {1, 1, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};

// Expected values start from the neutral set with one row's change applied, so a weather that
// touches a second factor fails as well. The same fighter serves all rows, which also shows that
// UpdateStatus rebuilds the factors on each call and nothing carries over from the previous
// weather.
TEST_F(StatusTest, EachWeatherChangesItsFactorsAndNothingElse) {
    struct Row {
        int weather;
        std::function<void(Factors&)> change;
    };
    // An empty change does not always mean a weather without effect. Weathers 3, 12 and 14 act on
    // skill slots, the opponent's push and healing, and 17 depends on height; each has its own
    // test below.
    const Row rows[] = {
        {0, [](Factors&) {}},
        {1, [](Factors& f) { f.special = 1.25f; }},
        {2, [](Factors& f) { f.cardGain = 2.0f; }},
        {3, [](Factors&) {}},
        {4, [](Factors& f) { f.grab = 1.25f; }},
        {5, [](Factors& f) { f.grazes = 1; }},
        {6, [](Factors& f) { f.drain = 0.5f; }},
        {7, [](Factors& f) { f.cardDrain = 0.5f; }},
        {8, [](Factors& f) { f.crushes = 1; }},
        {9, [](Factors& f) { f.maxLevels = 1; }},
        {10, [](Factors& f) { f.walk = 1.4f; }},
        {11, [](Factors& f) { f.hide = 1; }},
        {12, [](Factors&) {}},
        {13,
         [](Factors& f) {
             f.stagger = 0.0f;
             // The armour timer is set to 1 for the frame only: the suppressed step that follows
             // expects 0 again.
             f.armour = 1;
         }},
        {14, [](Factors&) {}},
        {15, [](Factors&) {}},
        {16, [](Factors& f) { f.counter = 1; }},
        {17, [](Factors&) {}},  // on the ground: no height, no change
        {18, [](Factors& f) { f.bounce = 1; }},
    };
    for (const Row& row : rows) {
        fighter->weather = row.weather;
        fighter->UpdateStatus();
        Factors want = kNeutral;
        row.change(want);
        ExpectFactors(Read(*fighter), want, row.weather);
        // An override timer keeps every rule off.
        fighter->weatherSuppressTimer = 5;
        fighter->UpdateStatus();
        ExpectFactors(Read(*fighter), kNeutral, row.weather);
        // Cleared by hand, since the timer would otherwise keep the next row's weather switched
        // off.
        fighter->weatherSuppressTimer = 0;
    }
}

TEST_F(StatusTest, WeatherThreeSealsSkillsOutsideSkillActions) {
    fighter->skillRepeatCount = 3;
    fighter->weather = 0;
    fighter->UpdateStatus();
    for (std::uint8_t flag : fighter->skillSlotFlags) EXPECT_EQ(flag, 1);
    // The fighter is not in a skill action, so the repeat count from an earlier skill is dropped,
    // which puts the next skill back at full spirit cost.
    EXPECT_EQ(fighter->skillRepeatCount, 0);
    fighter->weather = 3;
    fighter->UpdateStatus();
    for (std::uint8_t flag : fighter->skillSlotFlags) EXPECT_EQ(flag, 0);
    // Slot 2 is made to differ from the others, so that a step that rewrites the slots, to either
    // value, would show in one of the two checks below.
    fighter->skillSlotFlags[2] = 1;
    fighter->SetAction(520);
    fighter->UpdateStatus();
    EXPECT_EQ(fighter->skillSlotFlags[2], 1);  // a skill under way keeps its slots
    EXPECT_EQ(fighter->skillSlotFlags[0], 0);
}

TEST_F(StatusTest, WeatherElevenReshufflesTheHandOnce) {
    frontEnd.cards[100] = CardData{1, 0, 0, 0};
    auto& deck = *static_cast<FakeBattleDeck*>(fighter->deck.get());
    deck.pile = {100, 100, 100};
    fighter->hand.push_back(HandCard{100, 1, {}});
    fighter->handCount = 1;
    fighter->weather = 11;
    // Three steps but one shuffle: weatherReshuffleDone latches after the first. Leaving the
    // weather clears the latch, so a later spell of weather 11 can reshuffle again.
    for (int i = 0; i < 3; ++i) fighter->UpdateStatus();
    EXPECT_EQ(deck.shuffles, 1);
    // The hand changes its cards, not its size.
    EXPECT_EQ(fighter->handCount, 1);
    fighter->weather = 0;
    fighter->UpdateStatus();
    EXPECT_EQ(fighter->weatherReshuffleDone, 0);
}

TEST_F(StatusTest, WeatherTwelvePullsTheOpponentTowardTheTargetDistance) {
    struct Row {
        float x;
        std::int8_t facing;
        float push;  // the opponent's push after the step, from 0.5
    };
    // 600 apart with a target of 480: a pull of 1.2, set when the fighter faces the
    // opponent and added when it faces away.
    const Row rows[] = {{200.0f, 1, 1.2f}, {200.0f, -1, 0.5f - 1.2f}, {1300.0f, 1, -0.7f - 3.0f}};
    for (const Row& row : rows) {
        fighter->weather = 12;
        // Reset for every row, because each step moves the phase on by 1 and the target distance
        // is exactly 480 only at phase 0.
        fighter->distanceWavePhase = 0.0f;
        fighter->x = row.x;
        fighter->facing = row.facing;
        opponent->x = row.x == 1300.0f ? 100.0f : 800.0f;  // 1200 apart: the pull stops at 3
        opponent->pushVelocity = row.x == 1300.0f ? -0.7f : 0.5f;
        // The pull fits (distance - 480) / 100: 600 apart gives 1.2, while 1200 apart would give
        // 7.2 and is held to 3. Row one faces the opponent, so 1.2 replaces the old 0.5. Rows two
        // and three face away, so the pull is subtracted from what was there: 0.5 - 1.2 = -0.7 and
        // -0.7 - 3 = -3.7.
        fighter->UpdateStatus();
        EXPECT_EQ(fighter->targetDistance, 480) << row.x;
        EXPECT_NEAR(opponent->pushVelocity, row.push, 1e-5f) << row.x << " " << int(row.facing);
        EXPECT_FLOAT_EQ(fighter->distanceWavePhase, 1.0f);
    }
    // Side 1 follows side 0's distance; leaving the weather rests it at 480.
    fighter->targetDistance = 700;
    opponent->weather = 12;
    // Only the opponent is stepped here. Its target becomes 700 by copying the fighter's value,
    // which keeps both sides pulling toward the same distance.
    opponent->UpdateStatus();
    EXPECT_EQ(opponent->targetDistance, 700);
    fighter->weather = 0;
    fighter->UpdateStatus();
    EXPECT_EQ(fighter->targetDistance, 480);
    EXPECT_FLOAT_EQ(fighter->distanceWavePhase, 0.0f);
}

TEST_F(StatusTest, WeatherFourteenSharesAGrowingHeal) {
    fighter->weather = 14;
    opponent->SetAction(50);  // the opponent is being hit: a combo starts
    GetWeatherGlobals().WeatherTimer = 100;
    fighter->UpdateStatus();
    EXPECT_EQ(fighter->weatherHealActive, 1);
    // The first combo is worth 3 to both fighters, though only one of them was stepped, and it
    // shortens the weather by 10, from 100 to 90.
    EXPECT_EQ(fighter->weatherHealBonus, 3);
    EXPECT_EQ(opponent->weatherHealBonus, 3);
    EXPECT_EQ(GetWeatherGlobals().WeatherTimer, 90);
    fighter->hp = 5000;
    GetBattleGlobals().BattleFrameCounter = 20;
    // The combo is still marked active, so this step starts no new one. With a bonus of 3 it heals
    // 8 health.
    fighter->UpdateStatus();
    EXPECT_EQ(fighter->hp, 5008);
    // Each new combo raises the bonus by 3, up to 15.
    for (int combo = 0; combo < 6; ++combo) {
        // Clearing the flag while the opponent stays in its hit reaction makes the next step count
        // a fresh combo. Six more on top of the first would reach 21 without the limit of 15.
        fighter->weatherHealActive = 0;
        fighter->UpdateStatus();
    }
    EXPECT_EQ(fighter->weatherHealBonus, 15);
    fighter->SetAction(50);
    fighter->UpdateStatus();
    // Being hit itself ends the fighter's own combo, so the next one counts as new.
    EXPECT_EQ(fighter->weatherHealActive, 0);
}

TEST_F(StatusTest, WeatherSeventeenPaysForHeight) {
    struct Row {
        float y;
        bool hit;
        std::int16_t gauge;
        std::int16_t hp;
        float attack;
    };
    // The values fit a scale of (y - 100) / 600 held between 0 and 1. At 400 it is one half:
    // attack gains 0.175 of a possible 0.35, health loses 5 of 10, and the gauge gains 2.5, kept
    // as 2. At 700 the scale is full, so 900 gives the same result. A fighter being hit pays 1
    // health instead of 5 but gets the same gauge and attack.
    const Row rows[] = {{400, false, 2, 995, 1.175f},
                        {400, true, 2, 999, 1.175f},
                        {700, false, 5, 990, 1.35f},
                        {900, false, 5, 990, 1.35f},
                        {100, false, 0, 1000, 1.0f}};
    for (const Row& row : rows) {
        fighter->SetAction(row.hit ? 71 : 9);
        fighter->weather = 17;
        fighter->y = row.y;
        fighter->cardGauge = 0;
        fighter->hp = 1000;
        fighter->UpdateStatus();
        EXPECT_EQ(fighter->cardGauge, row.gauge) << row.y;
        EXPECT_EQ(fighter->hp, row.hp) << row.y;
        EXPECT_FLOAT_EQ(fighter->attackFactor, row.attack) << row.y;
    }
    // The last row left weather 17 and action 9 in place, so the full cost of 10 would apply at
    // this height and take 3 below zero.
    fighter->hp = 3;
    fighter->y = 700.0f;
    fighter->UpdateStatus();
    EXPECT_EQ(fighter->hp, 1);  // never below 1
}

TEST_F(StatusTest, LeavingWeatherEighteenFlattensTheFloor) {
    SetFloorHeight(300.0f, 500.0f, 80.0f);
    // Marks the raised floor as the weather's own. Flattening hinges on this mark, as the next
    // test shows by leaving it at 0.
    fighter->weatherFloorActive = 1;
    fighter->weatherFloorHeights[2] = 80;
    fighter->weather = 18;
    fighter->UpdateStatus();
    // While the weather lasts the raised stretch stays up; 400 lies inside the range from 300 to
    // 500.
    EXPECT_FLOAT_EQ(FloorHeightAt(400.0f), 80.0f);
    fighter->weather = 0;
    fighter->UpdateStatus();
    EXPECT_FLOAT_EQ(FloorHeightAt(400.0f), 0.0f);
    EXPECT_EQ(fighter->weatherFloorActive, 0);
    EXPECT_EQ(fighter->weatherFloorHeights[2], 0);
}

// Outside weather 18, with no raised floor of its own to flatten, the status step leaves the
// floor as fighter code raised it (a story stage's floor segments hold it every frame).
TEST_F(StatusTest, AFloorRaisedOutsideWeatherEighteenStays) {
    SetFloorHeight(300.0f, 500.0f, 80.0f);
    for (const std::int32_t weather : {0, 21}) {
        fighter->weather = weather;
        fighter->UpdateStatus();
        EXPECT_FLOAT_EQ(FloorHeightAt(400.0f), 80.0f) << weather;
    }
}

TEST_F(StatusTest, WeatherRushRunsTheWeatherDown) {
    GetWeatherGlobals().ActiveWeather = 4;
    GetWeatherGlobals().WeatherTimer = 7;
    fighter->weatherRushFlag = 1;
    fighter->UpdateStatus();
    // The rush takes 3 a step: 7, 4, 1, and then 0 rather than -2. Reaching 0 also clears the
    // flag, so the rush does not run on into the next weather.
    EXPECT_EQ(GetWeatherGlobals().WeatherTimer, 4);
    fighter->UpdateStatus();
    fighter->UpdateStatus();
    EXPECT_EQ(GetWeatherGlobals().WeatherTimer, 0);
    EXPECT_EQ(fighter->weatherRushFlag, 0);
}

TEST_F(StatusTest, RegenerationStillHealsOnTheFrameItIsHit) {
    fighter->hp = 5000;
    fighter->regenTimer = 100;
    fighter->UpdateStatus();
    EXPECT_EQ(fighter->hp, 5004);
    EXPECT_EQ(fighter->regenTimer, 99);
    fighter->SetAction(50);
    fighter->UpdateStatus();
    // The heal of 4 comes before the check for a hit, so the frame of the hit still pays out. The
    // hit then ends the timer with most of its 100 frames unused, and the following step adds
    // nothing.
    EXPECT_EQ(fighter->hp, 5008);
    EXPECT_LE(fighter->regenTimer, 0);
    fighter->UpdateStatus();
    EXPECT_EQ(fighter->hp, 5008);
}

TEST_F(StatusTest, CardLevelsScaleAttackAndDefence) {
    struct Row {
        float attackLevel, defenseLevel, attack, defense;
    };
    // Attack gains 0.1 a level, but each attack level also raises the defence factor by 0.075, so
    // level 2 gives 1.2 and 1.15. Defence levels follow uneven steps down to 0.8. The last row
    // shows that the two effects on defence multiply: 1.075 x 0.8 = 0.86.
    const Row rows[] = {{0, 0, 1.0f, 1.0f},         {2, 0, 1.2f, 1.15f}, {0, 1, 1.0f, 0.97f},
                        {0, 2, 1.0f, 0.93f},        {0, 3, 1.0f, 0.88f}, {0, 4, 1.0f, 0.8f},
                        {1, 4, 1.1f, 1.075f * 0.8f}};
    for (const Row& row : rows) {
        fighter->attackCardLevel = row.attackLevel;
        fighter->defenseCardLevel = row.defenseLevel;
        fighter->UpdateStatus();
        EXPECT_FLOAT_EQ(fighter->attackFactor, row.attack);
        EXPECT_FLOAT_EQ(fighter->defenseFactor, row.defense);
    }
}

TEST_F(StatusTest, StoryOpponentHitsHarderWithTheDifficulty) {
    fighter->controllerKind = kControllerStory;
    const float byDifficulty[] = {0.95f, 1.0f, 1.2f, 1.5f};
    for (std::uint32_t d = 0; d < 4; ++d) {
        // The difficulty is read from the front end on every step, so changing it between calls
        // takes effect at once, with no new fighter needed.
        frontEnd.difficulty = d;
        fighter->UpdateStatus();
        EXPECT_FLOAT_EQ(fighter->attackFactor, byDifficulty[d]) << d;
    }
}

TEST_F(StatusTest, SpellActionsBlockCardGainForTwoSeconds) {
    fighter->SetAction(605);
    fighter->UpdateStatus();
    EXPECT_FLOAT_EQ(fighter->cardGainFactor, 0.0f);
    // The block is set to 120 frames and already counted down once within the same step. While the
    // action lasts, no card gauge is gained.
    EXPECT_EQ(fighter->cardGainBlockTimer, 119);
    // The flag belongs to the opponent and is refreshed only by the opponent's own step, so it
    // lags until that step runs.
    EXPECT_EQ(opponent->opponentSpellActive, 0);
    opponent->UpdateStatus();
    EXPECT_EQ(opponent->opponentSpellActive, 1);
}

TEST_F(StatusTest, SteadyHalvesStaggerAndTintsUntilItEnds) {
    fighter->steadyTimer = 2;
    fighter->UpdateStatus();
    EXPECT_FLOAT_EQ(fighter->staggerFactor, 0.5f);
    EXPECT_EQ(fighter->colorMode, 3u);
    EXPECT_EQ(fighter->tint & 0xFF, 0u);  // blue stays 0, green and red pulse together
    EXPECT_EQ((fighter->tint >> 8) & 0xFF, (fighter->tint >> 16) & 0xFF);
    // The timer goes 2, 1, 0. The step that reaches 0 also switches the tint off, so no coloured
    // frame is left behind.
    fighter->UpdateStatus();
    EXPECT_EQ(fighter->steadyTimer, 0);
    EXPECT_EQ(fighter->colorMode, 0u);
}

TEST_F(StatusTest, SuperModeHoldsDuringTheCardAnimationAndCyclesItsTint) {
    fighter->superModeTimer = 2;
    fighter->superModeCount = 3;
    fighter->SetAction(691);
    fighter->UpdateStatus();
    // Action 691 holds the timer at 2, so the animation costs none of the mode's time, while the
    // walking bonus and the protection from strikes already apply.
    EXPECT_EQ(fighter->superModeTimer, 2);
    EXPECT_GE(fighter->strikeInvulTimer, 1);
    EXPECT_FLOAT_EQ(fighter->walkFactor, 1.2f);
    EXPECT_EQ(fighter->tint & 0xFFFFFF, 0xFF0000u);  // frame 0: red
    fighter->SetAction(0);
    // The hue moves 6 degrees per frame of the battle counter, so 20 frames turn red into green.
    GetBattleGlobals().BattleFrameCounter = 20;  // hue 120: green
    fighter->UpdateStatus();
    EXPECT_EQ(fighter->tint & 0xFFFFFF, 0x00FF00u);
    // Outside the animation two steps use up the two frames left; the count and the colour mode
    // are cleared with the timer.
    fighter->UpdateStatus();
    EXPECT_EQ(fighter->superModeTimer, 0);
    EXPECT_EQ(fighter->superModeCount, 0);
    EXPECT_EQ(fighter->colorMode, 0u);
}

TEST_F(StatusTest, PushGuardForcePushesTheOpponentAndFades) {
    fighter->pushGuardForce = 2.0f;
    fighter->UpdateStatus();
    // The push takes the force as it stood before fading and with the opposite sign: 2 gives -2,
    // and 1 remains for the next step.
    EXPECT_FLOAT_EQ(fighter->pushVelocity, -2.0f);
    EXPECT_FLOAT_EQ(fighter->pushGuardForce, 1.0f);
}

TEST_F(StatusTest, LockSparklesDrawHeightBeforeWidth) {
    SeedRandom(77);
    // The two numbers are drawn here first and the generator is then seeded again, so UpdateStatus
    // meets the same sequence. The first draw must be the height and the second the width;
    // swapping them in the game code would change both positions and every later random number.
    const std::uint32_t first = RandomInt(150);
    const std::uint32_t second = RandomInt(200);
    SeedRandom(77);
    fighter->lockTimer = 30;
    fighter->UpdateStatus();
    const std::vector<CharacterObject*> objects = fighter->objects->GetObjectList();
    // Asserted rather than expected, because the lines below read element 0.
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_FLOAT_EQ(objects[0]->x, fighter->x + 100.0f - static_cast<float>(second));
    EXPECT_FLOAT_EQ(objects[0]->y, fighter->y + 100.0f + static_cast<float>(first));
}

TEST_F(StatusTest, DriftEmitterTakesItsNumbersInOrder) {
    SeedRandom(5);
    // These five draws spell out the order the emitter has to keep: next delay, angle, life,
    // height, distance across. Inserting or moving a draw in UpdateStatus shifts all values after
    // it.
    const std::uint32_t timer = RandomInt(60);
    const std::uint32_t angle = RandomInt(360);
    const std::uint32_t life = RandomInt(60);
    const std::uint32_t height = RandomInt(50);
    const std::uint32_t across = RandomInt(100);
    SeedRandom(5);
    fighter->driftEmission = 1;
    fighter->driftEmitDuration = 200;
    fighter->driftEmitTimer = 0;
    fighter->UpdateStatus();
    // The delay to the next emission is 60 plus the first draw. The total duration counts down
    // separately, by 1 a step.
    EXPECT_EQ(fighter->driftEmitTimer, 60 + static_cast<std::int32_t>(timer));
    EXPECT_EQ(fighter->driftEmitDuration, 199);
    const std::vector<CharacterObject*> objects = fighter->objects->GetObjectList();
    ASSERT_FALSE(objects.empty());
    const CharacterObject& emitter = *objects.front();
    EXPECT_EQ(emitter.action, 980);
    EXPECT_FLOAT_EQ(emitter.Param(0), static_cast<float>(angle));
    EXPECT_FLOAT_EQ(emitter.Param(1), 90.0f + static_cast<float>(life));
    const float dy = 25.0f - static_cast<float>(height);
    // The height offset decides the depth: at or above the centre the object gets layer -1, below
    // it layer 1. A draw of 25 gives exactly 0 and counts as above.
    EXPECT_EQ(emitter.layer, dy >= 0.0f ? -1 : 1);
    (void)across;
    // The emission stops when its time is up.
    fighter->driftEmitDuration = 1;
    // The last frame of the duration clears the emission flag in the same step that brings it to
    // 0.
    fighter->UpdateStatus();
    EXPECT_EQ(fighter->driftEmission, 0);
}

TEST_F(StatusTest, FloatingModeDriftsTowardTheMiddleHeight) {
    // Floating is checked here with a story-controlled opponent and no floor; both parts of this
    // setup stay in place for the whole test.
    opponent->controllerKind = kControllerStory;
    // A person or the CPU playing against a story opponent floats alike.
    for (const ControllerKind kind : {kControllerCpu, kControllerHuman}) {
        SCOPED_TRACE(static_cast<int>(kind));
        fighter->controllerKind = kind;
        fighter->noFloor = 1;
        fighter->SetAction(9);
        fighter->y = 0.0f;
        fighter->vy = 0.0f;
        fighter->snapToFloor = 1;
        fighter->UpdateStatus();
        EXPECT_FLOAT_EQ(fighter->y, 6.0f);  // (240 - 0) x 0.025
        // The flag was set to 1 beforehand to show that floating clears it, as there is no floor
        // to snap to.
        EXPECT_EQ(fighter->snapToFloor, 0);
    }
    fighter->y = 1000.0f;
    // The pull would be (240 - 1000) x 0.025 = -19, so the limit of 12 applies and 1000 becomes
    // 988.
    fighter->UpdateStatus();
    EXPECT_FLOAT_EQ(fighter->y, 988.0f);  // at most 12 a frame
    // A hit fighter sinking below -600 is caught and falls again, protected.
    fighter->SetAction(71);
    fighter->y = -700.0f;
    fighter->UpdateStatus();
    EXPECT_EQ(fighter->action, 9);
    EXPECT_EQ(fighter->recoveryInvulTimer, 60);
}

TEST_F(StatusTest, FollowFloorSnapsSmallStepsAndStartsFalls) {
    fighter->y = 5.0f;
    // A gap of 5 is closed on the spot and reported as false, meaning the action goes on. A gap of
    // 6, just below, already starts a fall and returns true, so a caller has to stop handling the
    // old action.
    EXPECT_FALSE(fighter->FollowFloor());
    EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    // Six above in a hit reaction: the air hit with the same horizontal speed.
    fighter->SetAction(50);
    fighter->vx = -12.0f;
    fighter->y = 6.0f;
    EXPECT_TRUE(fighter->FollowFloor());
    EXPECT_EQ(fighter->action, 71);
    // The limit of 10 used for ordinary falls does not apply to a hit reaction, so the knockback
    // keeps its full -12.
    EXPECT_FLOAT_EQ(fighter->vx, -12.0f);
    EXPECT_FLOAT_EQ(fighter->gravity, 0.5f);
    // A story action falls as 704, any other action as 9; speeds are held to 10.
    fighter->SetAction(705);
    fighter->vx = 14.0f;
    fighter->y = 50.0f;
    EXPECT_TRUE(fighter->FollowFloor());
    EXPECT_EQ(fighter->action, 704);
    EXPECT_FLOAT_EQ(fighter->vx, 10.0f);
    fighter->SetAction(0);
    fighter->vx = -14.0f;
    fighter->y = 50.0f;
    EXPECT_TRUE(fighter->FollowFloor());
    EXPECT_EQ(fighter->action, 9);
    EXPECT_FLOAT_EQ(fighter->vx, -10.0f);
    // No floor: nothing happens.
    fighter->noFloor = 1;
    fighter->SetAction(0);
    // Still at height 50 from the case before, so only the missing floor keeps a fall from
    // starting.
    EXPECT_FALSE(fighter->FollowFloor());
    EXPECT_EQ(fighter->action, 0);
}

TEST_F(StatusTest, SmallHelpers) {
    // Landing needs the floor at or above y, a fall and a floor at all.
    fighter->y = 0.0f;
    fighter->vy = -1.0f;
    // All three conditions hold here; the checks that follow take away the falling speed and then
    // the floor, one at a time.
    EXPECT_TRUE(fighter->IsLanding());
    fighter->vy = 0.0f;
    EXPECT_FALSE(fighter->IsLanding());
    fighter->vy = -1.0f;
    fighter->noFloor = 1;
    EXPECT_FALSE(fighter->IsLanding());
    fighter->noFloor = 0;

    // Aiming straight up is held to the limit.
    opponent->x = fighter->x;
    opponent->y = fighter->y + 300.0f;
    fighter->AimAtOpponent(30.0f, -30.0f);
    // The upper limit is passed first and the lower second. Upward angles are negative, so an
    // opponent straight above is held at -30.
    EXPECT_FLOAT_EQ(fighter->aimAngle(), -30.0f);
    opponent->y = fighter->y;
    opponent->x = fighter->x + 100.0f;
    fighter->AimAtOpponent(30.0f, -30.0f);
    EXPECT_NEAR(fighter->aimAngle(), 0.0f, 1e-3f);

    // Turning round turns the velocity with the fighter.
    opponent->x = fighter->x - 10.0f;
    fighter->vx = 3.0f;
    fighter->FaceOpponent();
    EXPECT_EQ(fighter->facing, -1);
    EXPECT_FLOAT_EQ(fighter->vx, -3.0f);
    opponent->x = fighter->x;
    fighter->FaceOpponent();
    // With both at the same x there is no side to turn to, so the old facing stays and the fighter
    // does not flicker between directions.
    EXPECT_EQ(fighter->facing, -1);

    fighter->walkFactor = 1.5f;
    fighter->walkSpeedLevel = 2;
    fighter->SetWalkVelocity(4.0f);
    // The factor makes 4 x 1.5 = 6, and walk level 2 brings it to 7. A negative speed is boosted
    // the same way outward, to -7, and zero stays zero, so the level bonus cannot set a standing
    // fighter moving.
    EXPECT_FLOAT_EQ(fighter->vx, 7.0f);
    fighter->SetWalkVelocity(-4.0f);
    EXPECT_FLOAT_EQ(fighter->vx, -7.0f);
    fighter->SetWalkVelocity(0.0f);
    EXPECT_FLOAT_EQ(fighter->vx, 0.0f);

    // Gauge gain is scaled and not capped.
    fighter->cardGauge = 450;
    fighter->cardGainFactor = 2.0f;
    fighter->GainCardGauge(100);
    // 100 x 2 is added to 450. In the next case 30000 + 20000 would pass the 16-bit limit.
    EXPECT_EQ(fighter->cardGauge, 650);
    fighter->cardGauge = 30000;
    fighter->GainCardGauge(10000);
    EXPECT_EQ(fighter->cardGauge, 32767);  // held at the field's end, never wrapped

    fighter->FreezeOpponent(12);
    // The frames are stored on the fighter that causes the freeze, as a pending value.
    EXPECT_EQ(fighter->freezePending, 12);
    EXPECT_FALSE(fighter->InterruptGroundAction(3));
}

}  // namespace
