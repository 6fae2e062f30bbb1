/*
 * Checks how a fighter leaves one action for another through jumps, dashes, flight, guard cancels,
 * skills, spells and cards, and what the script events do to it. Many of the tests are tables: a
 * row sets the action, stick, flags and cancel level, calls one method and compares both its
 * result and the action that follows, with -1 for no start. Rows share one fighter, so the loops
 * put back the state that an earlier row may have changed. The fixture gives the movement and card
 * actions level 50, the value against which the cancel levels are measured.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/character/card_test_fixture.h"
#include "battle/character/script_event_services.h"
#include "effects/battle_camera.h"
#include "effects/weather_globals.h"

namespace {

using Cards = std::vector<std::uint16_t>;

// The test framework builds a new object for each test, so each one gets its own fighter,
// opponent, hand and pattern from the card fixture.
class CharacterCancelsTest : public testing::Test, protected CardTestFixture {
  protected:
    void Input(std::int32_t sx, std::int32_t sy, MovementFlags flags, bool dashHeld) {
        fighter->stickX = sx;
        fighter->stickY = sy;
        fighter->movementFlags = flags;
        // Indices start at 0, so entry 3 belongs to button 4; a count of 1 is enough to make it
        // held.
        fighter->heldCounts[3] = dashHeld ? 1 : 0;
    }
};

TEST_F(CharacterCancelsTest, HighJumpsByCommandButtonStickAndLevel) {
    struct Case {
        std::int32_t sx, sy;
        MovementFlags flags;
        bool held;
        std::int32_t cancelLevel;
        bool force;
        std::int16_t started;  // -1 none
    };
    // An action of level 50 starts from a cancel level up to 50, and beyond that only by force.
    // The stick alone carries the further condition that the level is at least 40, which is why 30
    // fails and 40 succeeds, whereas button 4 or a command works from level 0.
    const Case cases[] = {
        {0, -1, 0, false, 30, false, -1},   // stick up alone needs level 40
        {0, -1, 0, false, 40, false, 208},  // 40 lets the stick alone jump
        {0, -1, 0, false, 60, false, -1},   // above the jump's level 50
        {0, -1, 0, false, 60, true, 208},   // forced
        {0, -1, 0, true, 0, false, 208},    // button 4 and up
        {1, -1, 0, true, 0, false, 209},    // up-forward
        {-1, -1, 0, true, 0, false, 210},   // up-back
        {0, 0, kMoveHighJumpForward, false, 0, false, 209},
        {0, 0, kMoveHighJumpBack, false, 0, false, 210},
        {0, 0, kMoveHighJumpUp, false, 60, false, -1},  // level of 208 is 50
        {1, 0, 0, true, 0, false, -1},                  // level stick
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.sx << "," << c.sy << " flags " << c.flags << " level " << c.cancelLevel);
        // Returning to action 0 keeps the jump of the previous row from passing as this row's
        // result.
        fighter->SetAction(0);
        Input(c.sx, c.sy, c.flags, c.held);
        EXPECT_EQ(fighter->TryHighJump(c.cancelLevel, c.force), c.started >= 0);
        EXPECT_EQ(fighter->action, c.started >= 0 ? c.started : 0);
    }
}

TEST_F(CharacterCancelsTest, AnAttackCancelsOnlyAfterContactOtherThanAClash) {
    // Action 300 is an attack. Even with force and level 0 it gives way to the jump only for hit
    // result 1; 0 and 3 both refuse.
    for (std::int32_t result : {0, 1, 3}) {
        fighter->SetAction(300);
        fighter->hitResult = result;
        Input(0, 0, kMoveHighJumpUp, false);
        EXPECT_EQ(fighter->TryHighJump(0, true), result == 1) << result;
    }
}

TEST_F(CharacterCancelsTest, DashesByDirectionLevelAndWall) {
    struct Case {
        std::int8_t facing;
        MovementFlags flags;
        std::int16_t from;
        std::int32_t cancelLevel;
        bool force;
        std::int16_t started;
    };
    // The command flags name screen directions, and the facing decides whether that means forward
    // (200) or back (201): a dash to the right is 200 when facing 1 and 201 when facing -1. Force
    // lifts the level limit for the back dash but not for the forward one.
    const Case cases[] = {
        {1, kMoveDashRight, 0, 0, false, 200},  {-1, kMoveDashLeft, 0, 0, false, 200},
        {1, kMoveDashLeft, 0, 0, false, 201},   {-1, kMoveDashRight, 0, 0, false, 201},
        {1, kMoveDashRight, 204, 0, false, -1},  // never from the dash stop
        {1, kMoveDashRight, 0, 60, true, -1},    // no forced forward dash
        {1, kMoveDashLeft, 0, 60, true, 201},   {1, kMoveDashLeft, 0, 60, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.facing} << " flags " << c.flags << " from "
                                        << c.from << " level " << c.cancelLevel);
        fighter->SetAction(c.from);
        fighter->facing = c.facing;
        Input(0, 0, c.flags, false);
        EXPECT_EQ(fighter->TryDash(c.cancelLevel, c.force), c.started >= 0);
        EXPECT_EQ(fighter->action, c.started >= 0 ? c.started : c.from);
    }
    // Button 4 with the stick back, and the wall right behind.
    fighter->SetAction(0);
    fighter->facing = 1;
    // Facing right at x 30, the fighter has the left wall directly behind it.
    fighter->x = 30.0f;
    Input(-1, 0, 0, true);
    EXPECT_TRUE(fighter->TryDashWithWallCheck(0, false));
    EXPECT_EQ(fighter->action, 201);
    EXPECT_EQ(fighter->part, 4) << "against the wall the back dash skips to its end";
}

TEST_F(CharacterCancelsTest, AirDashesNeedHeightWhileRisingAndCountAirMoves) {
    // Rising at speed 3, a height of 90 is not enough for the dash; falling, 50 is.
    fighter->SetAction(6);
    fighter->facing = 1;
    Input(0, 0, kMoveDashRight, false);
    fighter->vy = 3.0f;
    fighter->y = 90.0f;
    EXPECT_FALSE(fighter->TryAirDashForward(0, false, 2, 0));
    fighter->vy = -1.0f;
    fighter->y = 50.0f;
    EXPECT_TRUE(fighter->TryAirDashForward(0, false, 2, 0));
    EXPECT_EQ(fighter->action, 202);
    EXPECT_EQ(fighter->airActionCount, 1);
    Input(0, 0, kMoveDashLeft, false);
    // The limit of 2 is shared by both directions: the forward dash took the first air move and
    // this one takes the second, so the third attempt fails.
    EXPECT_TRUE(fighter->TryAirDashBack(0, false, 2, 0));
    EXPECT_EQ(fighter->action, 203);
    EXPECT_FALSE(fighter->TryAirDashBack(0, false, 2, 0)) << "two air moves used";
}

TEST_F(CharacterCancelsTest, FlightAnglesForTheEightStickDirections) {
    struct Case {
        std::int32_t sx, sy;
        float angle;
    };
    // Stick up is -1 and gives a positive angle: straight up is 90, straight down -90, and
    // straight back 180. The x values mean forward and back rather than right and left.
    const Case cases[] = {{1, -1, 45},  {0, -1, 90}, {-1, -1, 135}, {1, 0, 0},
                          {-1, 0, 180}, {1, 1, -45}, {0, 1, -90},   {-1, 1, -135}};
    for (std::int8_t facing : {1, -1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "facing " << int{facing} << " " << c.sx << "," << c.sy);
            fighter->SetAction(6);
            fighter->facing = facing;
            // The limit passed below is one air move, so without this only the first row could
            // fly.
            fighter->airActionCount = 0;
            fighter->vy = -1.0f;
            // Multiplying by the facing turns forward into a screen direction, so both facings
            // have to produce the same angle for a row.
            Input(c.sx * facing, c.sy, 0, true);
            ASSERT_TRUE(fighter->TryFlight(0, false, 1));
            EXPECT_EQ(fighter->flightAngle(), c.angle);
            EXPECT_EQ(fighter->action, 214);
        }
    }
    fighter->SetAction(6);
    fighter->airActionCount = 0;
    Input(0, 0, 0, true);
    EXPECT_FALSE(fighter->TryFlight(0, false, 1)) << "a neutral stick does not fly";
}

TEST_F(CharacterCancelsTest, GuardCancelsBreakAnOrbUnlessWeatherZero) {
    struct Case {
        std::int16_t guard;
        std::int32_t sx, sy;
        std::int32_t weather;
        std::int16_t spiritMax;
        std::int16_t started;
        std::int16_t spiritMaxAfter;
    };
    // The stick picks the action, and the price is 200 of the maximum spirit, so 1000 becomes 800.
    // With a maximum of 0 the cancel is refused, except in weather 0, where it is free: the ground
    // row starts at 0 and the last air row keeps its 1000.
    const Case cases[] = {
        {150, 1, 1, 21, 1000, 220, 800},   {150, 0, 1, 21, 1000, 220, 800},
        {150, -1, 1, 21, 1000, 222, 800},  {150, 1, 0, 21, 1000, 223, 800},
        {150, -1, -1, 21, 1000, 224, 800}, {150, 1, 0, 21, 0, -1, 0},
        {150, 1, 0, 0, 0, 223, 0},         {158, 1, 0, 21, 1000, 226, 800},
        {158, -1, 0, 0, 1000, 225, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.guard << " " << c.sx << "," << c.sy << " weather " << c.weather);
        fighter->SetAction(c.guard);
        fighter->facing = 1;
        fighter->weather = c.weather;
        fighter->spiritMax = c.spiritMax;
        Input(c.sx, c.sy, kMoveDoubleD, false);
        // Guard 158 is the air guard and has its own method; the other rows start from ground
        // guard 150.
        const bool started =
            c.guard == 158 ? fighter->TryAirGuardCancel() : fighter->TryGuardCancel();
        EXPECT_EQ(started, c.started >= 0);
        EXPECT_EQ(fighter->action, c.started >= 0 ? c.started : c.guard);
        EXPECT_EQ(fighter->spiritMax, c.spiritMaxAfter);
    }
}

TEST_F(CharacterCancelsTest, SkillAndSpellStartsMarkCancelsInTheCombo) {
    // The first skill starts from no other skill, so it marks nothing. The second replaces a
    // running skill and sets 0x08, and the spell then adds 0x10, which makes 0x18.
    fighter->StartSkillAction(690, 5);
    EXPECT_EQ(fighter->comboFlags, 0);
    fighter->StartSkillActionAt(691, 0, 10);
    EXPECT_EQ(fighter->comboFlags, 0x08);
    EXPECT_EQ(fighter->action, 691);
    fighter->StartSpellCardAction(692, 10);
    EXPECT_EQ(fighter->comboFlags, 0x18);
}

TEST_F(CharacterCancelsTest, ButtonFiveTurnsTheHandOncePerPress) {
    SetHand({1, 2, 3});
    // A count of 1 is a fresh press. The turn moves the front card to the back and raises the
    // count to 4, so the second call no longer sees a new press and leaves the hand alone.
    fighter->heldCounts[4] = 1;
    EXPECT_TRUE(fighter->TryRotateHand());
    EXPECT_EQ(Hand(), (Cards{2, 3, 1}));
    EXPECT_EQ(fighter->heldCounts[4], 4);
    EXPECT_FALSE(fighter->TryRotateHand());
}

TEST_F(CharacterCancelsTest, SkillCardsReplaceTheSlotsVariantAndRaiseLevels) {
    // Card 105: slot 1, variant 1. The slot holds variant 0 at level 0 after the reset.
    SetHand({105, 105, 105, 105, 101});
    // Levels are stored by variant times 4 plus slot. Card 105 is number 5 among the skill cards,
    // so variant 1 of slot 1 is entry 5 and variant 0 is entry 1. The use sets entry 5 to level 1
    // and marks the replaced variant with 255.
    fighter->UseSkillCard();
    EXPECT_EQ(fighter->skillLevels[5], 1);
    EXPECT_EQ(fighter->skillLevels[1], 255);
    EXPECT_EQ(fighter->effectiveSkillLevels[5], 1);
    // Three more copies raise the level from 1 through 2 and 3 to 4.
    for (int i = 0; i < 3; ++i) fighter->UseSkillCard();
    EXPECT_EQ(fighter->skillLevels[5], 4) << "levels stop at 4";
    EXPECT_EQ(Hand(), (Cards{101}));
    fighter->UseSkillCard();  // variant 0 takes the slot back at level 1
    EXPECT_EQ(fighter->skillLevels[1], 1);
    EXPECT_EQ(fighter->skillLevels[5], 255);
    // Four copies of 105 and one 101 have been used, and each is recorded.
    EXPECT_EQ(fighter->usedCards.size(), 5u);

    SetHand({107});  // five slots: slot 2, variant 1
    fighter->UseSkillCardFiveSlots();
    // With five slots the stride is 5: card 107 is number 7, so slot 2, variant 1, and entries 2
    // and 12 are the other variants of that slot.
    EXPECT_EQ(fighter->skillLevels[7], 1);
    EXPECT_EQ(fighter->skillLevels[2], 255);
    EXPECT_EQ(fighter->skillLevels[12], 255);
}

TEST_F(CharacterCancelsTest, CommonCardRules) {
    struct Case {
        std::uint16_t card;
        std::int32_t cancelLevel;
        std::int16_t from;
        std::int32_t sx;
        std::int16_t started;  // -1: no action
        bool spent;
    };
    // Rows come in pairs where a limit matters. Card 2 works at level 0 but not at 1, card 17
    // still works at level 30 where 18 does not, and card 9 works at 50 but not at 51. Card 13
    // needs the guard action 150 to start from.
    const Case cases[] = {
        {100, 0, 0, 1, 690, false},  // the action's entry spends it
        {100, 0, 0, 0, -1, false},   // neutral stick: the module's own
        {100, 60, 0, 1, -1, false}, {2, 0, 0, 0, 691, true},
        {2, 1, 0, 0, -1, false},    {17, 30, 0, 0, 691, true},
        {18, 30, 0, 0, -1, false},  {7, 50, 0, 0, 691, true},
        {20, 51, 0, 0, -1, false},  {8, 50, 0, 0, 697, true},
        {11, 50, 0, 0, 698, true},  {3, 50, 0, 0, 200, true},
        {13, 0, 150, 0, 696, true}, {13, 0, 0, 0, -1, false},
        {0, 50, 0, 0, 695, true},   {1, 50, 0, 0, 694, true},
        {15, 50, 0, 0, 693, true},  {9, 50, 0, 0, 692, true},
        {9, 51, 0, 0, -1, false},   {9, 0, 300, 0, -1, false},  // an attack without contact
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "card " << c.card << " level " << c.cancelLevel << " from " << c.from);
        fighter->SetAction(c.from);
        // No contact for any row, which is what makes the last one, from attack 300, fail.
        fighter->hitResult = 0;
        fighter->cardDashFlag = 0;
        fighter->actionCounters[0] = -1;
        Input(c.sx, 0, 0, false);
        // Card 4 is only there to fill the hand: one card left means that the tested card was
        // spent, two that it was kept.
        SetHand({c.card, 4});
        EXPECT_EQ(fighter->TryUseCommonCard(c.cancelLevel), c.started >= 0);
        EXPECT_EQ(fighter->action, c.started >= 0 ? c.started : c.from);
        EXPECT_EQ(fighter->hand.size(), c.spent ? 1u : 2u);
        // Card 3 alone marks its dash, and only when it really starts.
        EXPECT_EQ(fighter->cardDashFlag, c.card == 3 && c.started >= 0 ? 1 : 0);
    }
}

TEST_F(CharacterCancelsTest, PushGuardKeepsTheCardAndPaysByCardsHeld) {
    struct Case {
        int cards12;
        std::int16_t delay;
    };
    // Each card held shortens the delay by 20, from 140 with one card to 120 with two. With five
    // it is 80, where the same step would have led to 60, so the gain ends before the fifth card.
    for (const Case& c : {Case{1, 140}, Case{2, 120}, Case{5, 80}}) {
        SCOPED_TRACE(c.cards12);
        fighter->SetAction(150);
        // Cleared for each row, because a push guard is refused once this is set.
        fighter->pushGuardUsed = 0;
        fighter->spirit = 1000;
        fighter->spiritDelay = 0;
        SetHand({12});
        // For more than one card the hand is filled with five copies and then cut from the back to
        // the wanted number.
        for (int i = 1; i < c.cards12; ++i) SetHand({12, 12, 12, 12, 12});
        while (static_cast<int>(fighter->hand.size()) > c.cards12) fighter->hand.pop_back();
        EXPECT_TRUE(fighter->TryUseCommonCard(0));
        EXPECT_EQ(fighter->action, 150);
        EXPECT_EQ(fighter->hand.size(), static_cast<std::size_t>(c.cards12));
        // The price is 200 spirit, whatever the number of cards.
        EXPECT_EQ(fighter->spirit, 800);
        EXPECT_EQ(fighter->spiritDelay, c.delay);
        EXPECT_EQ(fighter->pushGuardForce, 15.0f);
        EXPECT_FALSE(fighter->TryUseCommonCard(0)) << "once per guard";
    }
}

TEST_F(CharacterCancelsTest, CardUsesEndOrShortenTheWeather) {
    // Weathers 2 and 11 end with the card, their timer dropping to 1. Weather 1 loses 200, from
    // 800 to 600, and weather 5 is not touched.
    for (std::int32_t weather : {2, 11, 1, 5}) {
        GetWeatherGlobals().WeatherTimer = 800;
        fighter->weather = weather;
        SetHand({1});
        fighter->SetAction(0);
        ASSERT_TRUE(fighter->TryUseCommonCard(0));
        EXPECT_EQ(GetWeatherGlobals().WeatherTimer, weather == 1   ? 600
                                                    : weather == 5 ? 800
                                                                   : 1)
            << weather;
    }
    // The weather is shared state, so the changed timer must not reach later tests.
    ResetWeatherGlobals();
}

// Writes down the calls made by script events as text, in order, and is the installed service for
// as long as it lives.
class RecordingScriptServices : public IScriptEventServices {
  public:
    RecordingScriptServices() { SetScriptEventServices(this); }
    ~RecordingScriptServices() override { SetScriptEventServices(nullptr); }
    void ScreenFadeIn(std::uint32_t argb, std::int32_t frames) override {
        calls.push_back("in " + std::to_string(argb) + " " + std::to_string(frames));
    }
    void ScreenFadeOut(std::uint32_t argb, std::int32_t frames) override {
        calls.push_back("out " + std::to_string(argb) + " " + std::to_string(frames));
    }
    void StartMusicAsync(const char* path) override { calls.push_back(path); }
    void ShowWeather(std::int32_t weather) override {
        calls.push_back("weather " + std::to_string(weather));
    }
    std::int32_t CurrentStage() override { return stage; }
    std::vector<std::string> calls;
    // The scenery stage by default; a test sets another value to see an event do without its
    // scenery calls.
    std::int32_t stage = 6;
};

TEST_F(CharacterCancelsTest, ScriptEventTable) {
    RecordingScriptServices services;
    TestFighter& f = *fighter;
    struct Case {
        std::uint32_t kind;
        std::int16_t fromAction;
        std::int16_t fromPart;
        bool busy;
        std::int16_t action;
        std::vector<std::string> calls;
    };
    // The recorder prints colours as decimal numbers, so the expected text is built the same way.
    const std::string black = std::to_string(0xFF000000u);
    const std::string white = std::to_string(0xFFFFFFFFu);
    // The busy result keeps a script waiting. Event 200 is busy in action 99 at part 3 but not at
    // part 2, and event 202 is busy while the jump 209 runs but not in action 700. Event 203
    // leaves the jump for action 0.
    const Case cases[] = {
        {100, 0, 0, false, 700, {}},
        {151, 0, 0, false, 790, {}},
        {153, 0, 0, false, 0, {"weather 21"}},
        {160, 0, 0, false, 0, {"in " + black + " 60"}},
        {163, 0, 0, false, 0, {"out " + white + " 180"}},
        {168, 0, 0, false, 0, {"in " + white + " 180"}},
        {181, 0, 0, false, 0, {"data/bgm/st05.ogg"}},
        {200, 99, 2, false, 99, {}},
        {200, 99, 3, true, 99, {}},
        {201, 0, 0, false, 99, {}},
        {202, 700, 0, false, 700, {}},
        {202, 209, 0, true, 209, {}},
        {203, 209, 0, false, 0, {}},
        {206, 0, 0, false, 700, {}},
        {300, 0, 0, false, 0, {}},  // nobody knows it: done, not busy
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        f.SetAction(c.fromAction);
        f.part = c.fromPart;
        // Cleared for each row, so the comparison sees the calls of this event alone.
        services.calls.clear();
        EXPECT_EQ(f.OnScriptEvent(c.kind), c.busy);
        EXPECT_EQ(f.action, c.action);
        EXPECT_EQ(services.calls, c.calls);
    }

    // These three are set to the opposite of what event 203 should leave, so a value it did not
    // touch would show.
    f.storyFlag = 1;
    f.storyAiVars[3] = 5;
    f.stageBound = 0;
    f.OnScriptEvent(203);
    EXPECT_EQ(f.storyFlag, 0);
    EXPECT_EQ(f.storyAiVars[3], 0);
    EXPECT_EQ(f.stageBound, 1);

    // Events 205 and 204 place the fighter on opposite sides facing inwards: at 800 looking left
    // and at 480 looking right.
    f.OnScriptEvent(205);
    EXPECT_EQ(f.x, 800.0f);
    EXPECT_EQ(f.facing, -1);
    EXPECT_EQ(f.action, 99);
    EXPECT_FALSE(f.OnScriptEvent(200));
    f.OnScriptEvent(204);
    EXPECT_EQ(f.x, 480.0f);
    EXPECT_EQ(f.facing, 1);

    f.OnScriptEvent(152);
    EXPECT_EQ(f.scriptResume, 1);
    f.OnScriptEvent(154);
    EXPECT_EQ(f.keepKnockedOut, 1);
    f.OnScriptEvent(170);
    EXPECT_EQ(f.driftEmission, 1);
    EXPECT_EQ(f.driftEmitDuration, 120);
    f.OnScriptEvent(171);
    EXPECT_EQ(f.driftEmission, 0);
    // Event 210 has to lift the knock-out and mark the fighter ready for the round, so it is
    // knocked out first.
    f.knockOutState = kKnockedOut;
    f.OnScriptEvent(210);
    EXPECT_EQ(f.knockOutState, kNotKnockedOut);
    EXPECT_EQ(f.roundReady, 1);

    f.actionCounters[0] = 120;
    f.OnScriptEvent(150);
    EXPECT_EQ(f.action, 799);
    BattleCamera& camera = GetBattleCamera();
    // Event 150 holds the camera on all three axes; X is held at 640 although the fighter stands
    // at 480.
    EXPECT_EQ(camera.lockX, 1);
    EXPECT_EQ(camera.lockXValue, 640.0f);
    EXPECT_EQ(camera.lockYValue, 120.0f);
    EXPECT_EQ(camera.lockZoomValue, 1.0f);
    // The camera outlives this fighter, so its locks are released by hand.
    LockCameraX(false, 0.0f);
    LockCameraY(false, 0.0f);
    LockCameraZoom(false, 1.0f);
    EXPECT_EQ(camera.lockX, 0);

    services.stage = 3;
    services.calls.clear();
    f.OnScriptEvent(181);
    EXPECT_TRUE(services.calls.empty()) << "other stages only clear the background offset";
}

// The scenery events' stages, which a scene builds ahead, on the stage whose scenes change
// the scenery only.
TEST_F(CharacterCancelsTest, SceneryEventStagesOnTheSceneryStageOnly) {
    // Has to come before the recorder is declared, as its constructor installs the services.
    EXPECT_EQ(SceneryEventStage(180), -1) << "no services: no match stage";
    RecordingScriptServices services;
    struct Case {
        std::int32_t matchStage;
        std::uint32_t kind;
        std::int32_t stage;
    };
    // On stage 6 the three scenery events give 5, 10 and 0. Since 0 is a real stage, a caller has
    // to test for -1 to learn that there is nothing to build; other events, and other match
    // stages, give that.
    for (const Case& c : {Case{6, 180, 5}, Case{6, 181, 10}, Case{6, 182, 0}, Case{6, 183, -1},
                          Case{6, 160, -1}, Case{3, 180, -1}, Case{0, 182, -1}}) {
        services.stage = c.matchStage;
        EXPECT_EQ(SceneryEventStage(c.kind), c.stage) << c.matchStage << " " << c.kind;
    }
}

}  // namespace
