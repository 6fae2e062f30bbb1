/*
 * Runs a fighter's frame steps one at a time and checks the fields each leaves behind, from stick
 * handling and movement to timers, card draws and the drawn sprite. The fixture makes two fighters
 * each other's opponent, because several steps read the other side's freeze or push. A test writes
 * fields directly, calls a step and compares, so values carry over from block to block and the
 * order of calls within a test matters. Calls that leave the fighter for the stage, the sound
 * player or the object manager are caught by small recorders.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/battle_globals.h"
#include "battle/character/icharacter_object_manager.h"
#include "battle/character/test_fighter.h"
#include "battle/floor_table.h"
#include "battle/stage_services.h"
#include "effects/battle_camera.h"
#include "effects/common_sound.h"
#include "effects/weather_globals.h"
#include "engine/core/random.h"
#include "support/fake_front_end.h"

namespace {

class CharacterStepsTest : public testing::Test {
  protected:
    ScopedBattleGlobals globals_;  // constructed first, restored last
    CharacterStepsTest() {
        PlayerSettings one;
        one.control = kControllerCpu;
        PlayerSettings two;
        two.side = 1;
        // Both fighters keep working from this one pattern, so it is declared before them and
        // outlives them, and a flag set on it in a test reaches either fighter.
        fighter_ = std::make_unique<TestFighter>(one, &pattern_);
        opponent_ = std::make_unique<TestFighter>(two, &pattern_);
        fighter_->ResetForRound();
        opponent_->ResetForRound();
        fighter_->SetOpponent(opponent_.get());
        opponent_->SetOpponent(fighter_.get());
    }

    FakeFrontEnd frontEnd_;
    TestPattern pattern_ = TestPattern::Standard();
    std::unique_ptr<TestFighter> fighter_;
    std::unique_ptr<TestFighter> opponent_;
};

TEST_F(CharacterStepsTest, BasicActionFollowsTheStick) {
    struct Row {
        const char* name;
        std::int16_t from;
        std::int8_t facing;
        std::int32_t stickX;
        std::int32_t stickY;
        std::int16_t to;
        std::int8_t facingAfter;
    };
    // The opponent stands to the right.
    for (const Row& row : {
             // Stick y is -1 for up and 1 for down. The turn toward the opponent comes before the
             // stick is read: facing starts at -1, becomes 1, and stick x 1 then counts as
             // forward, giving jump 7 instead of the backward jump 8.
             Row{"UpForwardTurnsFirst", 0, -1, 1, -1, 7, 1},
             Row{"UpBack", 0, 1, -1, -1, 8, 1},
             Row{"UpStraight", 4, 1, 0, -1, 6, 1},
             Row{"UpDuringAJumpChangesNothing", 7, 1, -1, -1, 7, 1},
             Row{"Down", 0, 1, 0, 1, 1, 1},
             Row{"DownWhileCrouching", 2, 1, 1, 1, 2, 1},
             Row{"Forward", 0, 1, 3, 0, 4, 1},
             Row{"Back", 4, 1, -3, 0, 5, 1},
             Row{"NeutralFromCrouch", 2, 1, 0, 0, 3, 1},
             Row{"NeutralFromWalk", 5, -1, 0, 0, 0, 1},
             Row{"NeutralWhileStandingUp", 3, 1, 0, 0, 3, 1},
             Row{"LandingHasALevel", 10, 1, 1, 0, 10, 1},
         }) {
        TestFighter& f = *fighter_;
        f.SetAction(row.from);
        f.facing = row.facing;
        f.stickX = row.stickX;
        f.stickY = row.stickY;
        // Starts at a nonzero value so that each row proves the reset, including rows such as 7 to
        // 7 where the action does not change.
        f.airActionCount = 2;
        f.SelectBasicAction();
        EXPECT_EQ(f.action, row.to) << row.name;
        EXPECT_EQ(f.facing, row.facingAfter) << row.name;
        EXPECT_EQ(f.airActionCount, 0) << row.name;
    }
}

TEST_F(CharacterStepsTest, ControlStepRunsTheModuleAndClearsStaleState) {
    TestFighter& f = *fighter_;
    f.limit = 40;
    // The buffered press must go even though its timer is set to 6 here.
    f.pressBufferTimer = 6;
    f.pressBuffer.pressed[0] = 1;
    f.UpdateControl();
    EXPECT_EQ(f.inputsHandled, 1);
    EXPECT_EQ(f.limit, 0);
    EXPECT_EQ(f.pressBuffer.pressed[0], 0);
    // Hit-stop and an opponent's freeze hold the whole step.
    f.hitStop = 1;
    f.UpdateControl();
    // Cleared so that the next call is held by the opponent's freeze alone. The single check
    // afterwards covers both calls: had either one run, inputsHandled would be 2 or 3.
    f.hitStop = 0;
    opponent_->freezeTimer = 1;
    f.UpdateControl();
    EXPECT_EQ(f.inputsHandled, 1);
}

TEST_F(CharacterStepsTest, AirRecoveryNeedsADirectionAndAButton) {
    TestFighter& f = *fighter_;
    f.SetAction(60);
    f.y = 100.0f;
    // The call that takes hit-stun from 1 to 0 still refuses, even with a direction and a button
    // held. Recovery is possible from the following call at the earliest.
    f.hitStun = 1;
    f.stickX = 1;
    f.heldCounts[1] = 3;
    EXPECT_FALSE(f.TryAirRecovery());  // the last frame of hit-stun
    EXPECT_EQ(f.hitStun, 0);
    f.heldCounts[1] = 0;
    EXPECT_FALSE(f.TryAirRecovery());  // a direction alone does nothing
    // Direction, button and hit-stun now all allow a recovery, so the refusal comes from the limit
    // alone. At 60 the same input succeeds, which puts the cut-off somewhere above 60 and no
    // higher than 100.
    f.limit = 100;
    f.heldCounts[1] = 3;
    EXPECT_FALSE(f.TryAirRecovery());
    f.limit = 60;
    // Facing left with the stick to the right is a backward input, hence 181, although the fighter
    // ends up facing right.
    f.facing = -1;
    EXPECT_TRUE(f.TryAirRecovery());
    // The direction is judged by the facing before the fighter turns to the opponent.
    EXPECT_EQ(f.action, 181);
    EXPECT_EQ(f.facing, 1);
    // The stick has not moved, but the first recovery left the fighter facing right, so the same
    // input is now forward and gives 180.
    f.SetAction(60);
    EXPECT_TRUE(f.TryAirRecovery());
    EXPECT_EQ(f.action, 180);
    EXPECT_EQ(f.limit, 0);
}

TEST_F(CharacterStepsTest, PracticeDummyRecoversAsItsOptionSays) {
    TestFighter& f = *fighter_;
    f.controllerKind = kControllerDummy;
    // Option 2 is left out because its result is random; it is checked on its own below. No stick
    // or button is set in this test, so the option alone decides.
    for (std::int32_t option : {0, 1, 3}) {
        frontEnd_.practice.recovery = option;
        f.SetAction(60);
        f.y = 100.0f;
        const bool recovered = f.TryAirRecovery();
        EXPECT_EQ(recovered, option != 3);
        if (recovered) {
            EXPECT_EQ(f.action, option == 0 ? 180 : 181);
        }
    }
    frontEnd_.practice.recovery = 2;
    // The seed is set twice: the first run works out which way a single RandomInt(2) falls, the
    // second lets the fighter make the same draw. An extra draw before the choice inside
    // TryAirRecovery could change the outcome.
    SeedRandom(5);
    const std::int16_t expected = RandomInt(2) == 0 ? 180 : 181;
    SeedRandom(5);
    f.SetAction(60);
    EXPECT_TRUE(f.TryAirRecovery());
    EXPECT_EQ(f.action, expected);
}

TEST_F(CharacterStepsTest, WallsHoldAStageBoundFighter) {
    TestFighter& f = *fighter_;
    f.x = 40.0f;
    f.vx = -5.0f;
    f.ApplyVelocity();
    EXPECT_EQ(f.x, 40.0f);
    f.vx = 5.0f;
    f.ApplyVelocity();
    EXPECT_EQ(f.x, 45.0f);
    // Both steps of 5 land in full, so 1240 itself is still a permitted position.
    f.x = 1230.0f;
    f.ApplyVelocity();
    EXPECT_EQ(f.x, 1235.0f);
    f.ApplyVelocity();
    EXPECT_EQ(f.x, 1240.0f);
    // Without the bound the fighter leaves the stage.
    f.stageBound = 0;
    f.x = 40.0f;
    f.vx = -50.0f;
    f.ApplyVelocity();
    EXPECT_EQ(f.x, -10.0f);
}

TEST_F(CharacterStepsTest, MovementAddsPushesAndFactorsAndFollowsTheFloor) {
    TestFighter& f = *fighter_;
    f.x = 500.0f;
    f.vx = 2.0f;
    f.separationVelocity = 1.0f;
    // The push is read from the opponent's field, not the fighter's own.
    opponent_->pushVelocity = -4.0f;
    f.moveFactorX = 2.0f;
    f.ApplyVelocity();
    EXPECT_EQ(f.x, 498.0f);  // (2 + 1 - 4) x facing 1 x 2
    // Unbound, the sum loses the separation of 1: (2 - 4) x 2 = -4, so 498 becomes 494.
    f.stageBound = 0;
    f.ApplyVelocity();
    EXPECT_EQ(f.x, 494.0f);  // separation only applies to a bound fighter
    SetFloorHeight(400.0f, 600.0f, 30.0f);
    // Starts 10 below the raised floor with no vertical speed, so only the snap to the floor can
    // bring y to 30. The x step of -4 goes on as before, from 494 to 490, inside the raised span.
    f.y = 20.0f;
    f.vy = 0.0f;
    f.ApplyVelocity();
    EXPECT_EQ(f.y, 30.0f);
    EXPECT_EQ(f.x, 490.0f);
    f.hitStop = 2;
    f.ApplyVelocity();
    EXPECT_EQ(f.x, 490.0f);
}

TEST_F(CharacterStepsTest, CountersHandOverTheFreezeAndClampHealth) {
    TestFighter& f = *fighter_;
    f.freezeTimer = 3;
    // The pending freeze replaces the running one, so the result is 20 and not 23, and the pending
    // value is used up.
    f.freezePending = 20;
    f.pushVelocity = 5.0f;
    f.moveFactorX = 0.5f;
    f.hp = -20;
    f.redHp = -3;
    f.UpdateCounters();
    EXPECT_EQ(f.freezeTimer, 20);
    EXPECT_EQ(f.freezePending, 0);
    // The push and the move factor last for one pass only: whoever wants them to act over several
    // frames has to set them again each time.
    EXPECT_EQ(f.pushVelocity, 0.0f);
    EXPECT_EQ(f.moveFactorX, 1.0f);
    EXPECT_EQ(f.hp, 0);
    EXPECT_EQ(f.redHp, 0);
    // In hit-stun the red bar stays where it was.
    f.hp = 9000;
    f.redHp = 9500;
    f.SetAction(50);
    f.UpdateCounters();
    EXPECT_EQ(f.redHp, 9500);
    // Outside hit-stun the red bar falls at once to the current health, from 9500 to 9000.
    f.SetAction(0);
    f.UpdateCounters();
    EXPECT_EQ(f.redHp, 9000);
}

TEST_F(CharacterStepsTest, CountersTakeTheWeatherAndTheSkillLevels) {
    TestFighter& f = *fighter_;
    GetWeatherGlobals().ActiveWeather = 8;
    f.skillLevels[5] = 2;
    f.UpdateCounters();
    EXPECT_EQ(f.weather, 8);
    EXPECT_EQ(f.effectiveSkillLevels[0], 0);
    EXPECT_EQ(f.effectiveSkillLevels[5], 2);
    EXPECT_EQ(f.effectiveSkillLevels[6], 0);
    // Suppression makes the fighter's own weather read 21 although the global value set above is
    // still 8.
    f.weatherSuppressTimer = 4;
    // With this flag slots 0 and 5 both count as level 4, whatever was learned, while slot 6 stays
    // at 0.
    f.maxSkillLevels = 1;
    f.UpdateCounters();
    EXPECT_EQ(f.weather, 21);
    EXPECT_EQ(f.effectiveSkillLevels[0], 4);
    EXPECT_EQ(f.effectiveSkillLevels[5], 4);
    EXPECT_EQ(f.effectiveSkillLevels[6], 0);
}

TEST_F(CharacterStepsTest, TimersCountDownUnlessHitStopHoldsThem) {
    TestFighter& f = *fighter_;
    f.hitStop = 2;
    f.strikeInvulTimer = 5;
    f.UpdateTimers();
    EXPECT_EQ(f.hitStop, 1);
    EXPECT_EQ(f.strikeInvulTimer, 5);
    f.hitStop = 0;
    f.spellTimer = 3;
    f.lockTimer = 1;
    f.armourTimer = 2;
    f.stagger = 4;
    f.UpdateTimers();
    EXPECT_EQ(f.strikeInvulTimer, 4);
    EXPECT_EQ(f.spellTimer, 2);
    EXPECT_EQ(f.lockTimer, 0);
    EXPECT_EQ(f.armourTimer, 1);
    EXPECT_EQ(f.stagger, 3);
    // A negative timer is left alone, so the countdown must test for values above zero and not
    // merely for nonzero ones.
    f.spellTimer = -1;
    f.UpdateTimers();
    EXPECT_EQ(f.spellTimer, -1);
    // A frame with flag 0x800 holds the grab invulnerability.
    pattern_.SetFlags(0, 0x10 | 0x800);
    f.UpdateTimers();
    EXPECT_EQ(f.grabInvulTimer, 10);
    // The opponent's freeze stops everything.
    opponent_->freezeTimer = 1;
    f.UpdateTimers();
    // Over the five calls the timer read 5, 4, 3, 2, 2: the first was held by hit-stop and the
    // last by the opponent's freeze.
    EXPECT_EQ(f.strikeInvulTimer, 2);
}

TEST_F(CharacterStepsTest, LimitAndComboGraceRunOut) {
    TestFighter& f = *fighter_;
    f.limit = 30;
    f.staggerGrace = 2;
    f.UpdateTimers();
    EXPECT_EQ(f.limit, 30);
    EXPECT_EQ(f.staggerGrace, 1);
    // One call brings the grace from 1 to 0 and a second follows, so the limit may fall in the
    // same pass or in the next one.
    f.UpdateTimers();
    f.UpdateTimers();
    EXPECT_EQ(f.limit, 0);
    f.limit = 30;
    f.staggerGrace = 9;
    f.SetAction(197);  // a recovery roll ends the combo at once
    f.UpdateTimers();
    EXPECT_EQ(f.limit, 0);
    EXPECT_EQ(f.staggerGrace, 0);
    // Hit-stun does the reverse of the roll: the limit is kept because the combo is still running,
    // while the grace of 9 is wiped in a single pass.
    f.SetAction(50);
    f.limit = 30;
    f.staggerGrace = 9;
    f.UpdateTimers();
    EXPECT_EQ(f.limit, 30);
    EXPECT_EQ(f.staggerGrace, 0);
}

TEST_F(CharacterStepsTest, AFullGaugeDrawsACardAndAFullHandKeepsItEmpty) {
    std::vector<int> sounds;
    SetCommonSoundPlayer([&](int id) { sounds.push_back(id); });
    for (std::uint16_t id = 1; id <= 7; ++id) frontEnd_.cards[id] = CardData{0, 2, 0, 0};
    // Card 3 keeps its listed cost of 2 and changes only its type, so the cost of 1 seen later
    // must come from the type.
    frontEnd_.cards[3].type = 1;
    FakeBattleDeck& deck = *frontEnd_.decks[0];
    deck.pile = {1, 2, 3, 4, 5, 6, 7};
    TestFighter& f = *fighter_;
    f.cardGauge = 500;
    f.UpdateTimers();
    EXPECT_EQ(f.handCount, 1);
    EXPECT_EQ(f.hand.back().cardId, 1);
    EXPECT_EQ(f.hand.back().cost, 2);
    EXPECT_EQ(f.cardGauge, 0);
    EXPECT_EQ(sounds, std::vector<int>{36});
    for (int i = 0; i < 4; ++i) {
        // Each pass draws one card, even from 600, so four passes raise the hand from one card to
        // five.
        f.cardGauge = 600;
        f.UpdateTimers();
    }
    EXPECT_EQ(f.handCount, 5);
    EXPECT_EQ(f.hand[2].cost, 1);  // a skill card costs one
    // Five of the seven cards are drawn, so the pile is not empty: the full hand is what stops the
    // draw, and the gauge is emptied even at 300.
    f.cardGauge = 300;
    f.UpdateTimers();
    EXPECT_EQ(f.cardGauge, 0);
    EXPECT_EQ(f.handCount, 5);
    // The player's lambda refers to the local sounds vector, so it has to be removed before that
    // vector goes out of scope.
    SetCommonSoundPlayer(nullptr);
}

TEST_F(CharacterStepsTest, StoryOpponentNeverDrawsFromItsGauge) {
    TestFighter& f = *fighter_;
    f.controllerKind = kControllerStory;
    frontEnd_.cards[1] = CardData{0, 1, 0, 0};
    // A card is ready and the gauge is full, so only the controller kind can prevent the draw. The
    // gauge is not spent either.
    frontEnd_.decks[0]->pile = {1};
    f.cardGauge = 500;
    f.UpdateTimers();
    EXPECT_EQ(f.handCount, 0);
    EXPECT_EQ(f.cardGauge, 500);
}

// Keeps the backdrop calls in the order they arrive, as pairs of slot and texture, and ignores the
// rest of the interface.
class RecordingStage : public IStageServices {
  public:
    void SetStage(int, int, bool) override {}
    void PrepareStageAhead(int) override {}
    void UpdateSky(int) override {}
    void SetBackdropTexture(int side, std::uint32_t texture) override {
        shown.push_back({side, texture});
    }
    std::vector<std::pair<int, std::uint32_t>> shown;
};

TEST_F(CharacterStepsTest, SpellBackdropFillsBothSlotsOrOnlyItsSideAndMissingOnesShowNothing) {
    RecordingStage stage;
    SetStageServices(&stage);
    TestFighter& f = *opponent_;  // side 1
    f.spellBackgrounds = {71, 72};
    f.ShowSpellBackground(1, 120);
    EXPECT_EQ(stage.shown, (std::vector<std::pair<int, std::uint32_t>>{{0, 72}, {1, 72}}));
    EXPECT_EQ(f.spellBackgroundTimer, 120);
    EXPECT_EQ(f.spellBackgroundIndex, 1);
    stage.shown.clear();
    f.ShowSpellBackground(0, 60);  // its own backdrop still shows
    EXPECT_EQ(stage.shown, (std::vector<std::pair<int, std::uint32_t>>{{1, 71}}));
    stage.shown.clear();
    // With the timer at 0 the next call fills both slots again, as the very first one did.
    f.spellBackgroundTimer = 0;
    for (int index : {2, 9, -1, 300}) f.ShowSpellBackground(index, 10);
    // The first index finds no backdrop running and writes both slots, the other three write one
    // each: 2 + 1 + 1 + 1 = 5. An index outside the list is passed on as texture 0 and is not
    // skipped.
    ASSERT_EQ(stage.shown.size(), 5u);
    for (const auto& [side, picture] : stage.shown) EXPECT_EQ(picture, 0u);
    f.spellBackgrounds.clear();  // the fighter does not own these handles
    // The stage lives on this test's stack, so the global pointer must be cleared before it goes
    // away.
    SetStageServices(nullptr);
}

TEST_F(CharacterStepsTest, QueriesByActionRange) {
    TestFighter& f = *fighter_;
    struct Row {
        std::int16_t action;
        bool neutral, hitStun, guarding, knockedDown, recovering;
    };
    for (const Row& row :
         {Row{49, true, false, false, false, false}, Row{50, false, true, false, false, false},
          Row{97, false, true, false, true, false}, Row{150, false, false, true, false, false},
          Row{167, false, false, true, false, false}, Row{198, false, false, false, false, true}}) {
        f.action = row.action;
        EXPECT_EQ(f.IsInNeutralState(), row.neutral) << row.action;
        EXPECT_EQ(f.IsInHitStun(), row.hitStun) << row.action;
        EXPECT_EQ(f.IsGuarding(), row.guarding) << row.action;
        EXPECT_EQ(f.IsKnockedDown(), row.knockedDown) << row.action;
        EXPECT_EQ(f.IsRecovering(), row.recovering) << row.action;
    }
    f.action = 60;
    f.y = 10.0f;
    EXPECT_TRUE(f.CanAirRecover());
    // Without a floor, height 0 is no longer the ground, so y alone does not decide the answer.
    f.noFloor = 1;
    f.y = 0.0f;
    EXPECT_FALSE(f.IsOnGround());
}

// Counts releases and keeps each retarget pair for comparison. It creates nothing, so a caller of
// CreateObject gets null and the live count stays 0.
class RecordingObjects : public ICharacterObjectManager {
  public:
    void ReleaseAll() override { ++releases; }
    void RetargetAll(Character* from, Character* to) override { retargets.push_back({from, to}); }
    CharacterObject* CreateObject(CharacterObjectExBase*, Character*, std::int16_t, float, float,
                                  std::int8_t, std::int8_t, const float*, std::int32_t) override {
        return nullptr;
    }
    void UpdateAllStatus() override {}
    void UpdateAll() override {}
    void DrawLayer(std::int8_t) override {}
    void DrawAllShadows() override {}
    void DrawAllBoxes() override {}
    void ForgetCharacter(Character*) override {}
    void ListObjects(std::vector<CharacterObject*>& objects) override { objects.clear(); }
    std::size_t LiveCount() const override { return 0; }
    int releases = 0;
    std::vector<std::pair<Character*, Character*>> retargets;
};

TEST_F(CharacterStepsTest, NewOpponentTakesOverTheObjectsAndTheResetReleasesThem) {
    auto* objects = new RecordingObjects;  // the fighter owns its manager
    fighter_->objects = objects;
    // Naming the fighter as its own opponent saves building a third one. The fixture's SetOpponent
    // ran before this manager was installed, so the one recorded retarget belongs to this call.
    fighter_->SetOpponent(fighter_.get());
    EXPECT_EQ(objects->retargets.size(), 1u);
    EXPECT_EQ(objects->retargets[0].first, opponent_.get());
    EXPECT_EQ(fighter_->target, fighter_.get());
    fighter_->ResetForRound();
    EXPECT_EQ(objects->releases, 1);
}

TEST_F(CharacterStepsTest, HitStopShakesTheSpriteAndAfterimagesGrowAndFade) {
    BattleCamera& camera = GetBattleCamera();
    // A zoom of 1 with no view offset or shake leaves the sprite's hit-stop offset as the only
    // movement, so it can be compared exactly.
    camera.zoom = 1.0f;
    camera.viewX = 0.0f;
    camera.viewY = 0.0f;
    camera.shakeX = 0.0f;
    camera.shakeY = 0.0f;
    TestFighter& f = *fighter_;
    f.SetAction(50);
    f.ApplyTransform();
    const float still = f.sprite.working[0].x;
    f.hitStop = 4;
    f.ApplyTransform();
    // The side of the shake follows the remaining hit-stop: 2 to the right at 4, 2 to the left at
    // 3.
    EXPECT_EQ(f.sprite.working[0].x, still + 2.0f);
    f.hitStop = 3;
    f.ApplyTransform();
    EXPECT_EQ(f.sprite.working[0].x, still - 2.0f);
    EXPECT_EQ(f.afterimages.count, 0u);  // nothing recorded during hit-stop

    f.hitStop = 0;
    f.StartAfterimages(20, 5, 0x00FFFF00);
    for (int frame = 0; frame < 20; ++frame) {
        f.ApplyTransform();
        f.UpdateCounters();
    }
    EXPECT_EQ(f.afterimages.count, 15u);
    EXPECT_EQ(f.afterimages.colorMask, 0x00FFFF00u);
    // Past the limit the first frame drops two copies, every later one a single copy.
    f.ApplyTransform();
    EXPECT_EQ(f.afterimages.count, 13u);
    // ApplyTransform alone removes the copies here: 13 less twelve single drops leaves 1, and one
    // more call empties the trail.
    for (int frame = 0; frame < 12; ++frame) f.ApplyTransform();
    EXPECT_EQ(f.afterimages.count, 1u);
    f.ApplyTransform();
    EXPECT_EQ(f.afterimages.count, 0u);
}

}  // namespace
