/*
 * Checks the state a fighter has after construction and after ResetForRound, for both sides and
 * for ordinary and story control. The tests spoil fields on purpose before the reset, so that a
 * value left alone shows up as a failure. Settings choose the side, controller and deck; the deck
 * itself is created through the fake front end, where the tests find it as the last entry of
 * decks. For a story opponent the reset also deals the deck as a hand and takes health and time
 * limit from the front card.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/character/test_fighter.h"
#include "support/fake_front_end.h"

namespace {

class CharacterResetTest : public testing::Test {
  protected:
    // Leaves the deck and the binding at their defaults; tests that need them fill them in
    // afterwards.
    PlayerSettings Settings(std::uint8_t side, ControllerKind control) {
        PlayerSettings settings;
        settings.character = 7;
        settings.side = side;
        settings.palette = 2;
        settings.control = control;
        return settings;
    }

    // Has to outlive the fighters, because destroying one calls back into it to clear the card
    // pictures.
    FakeFrontEnd frontEnd_;
    TestPattern pattern_ = TestPattern::Standard();
};

TEST_F(CharacterResetTest, SidesStartFacingEachOtherWithFullGauges) {
    for (std::uint8_t side : {0, 1}) {
        PlayerSettings settings = Settings(side, kControllerCpu);
        for (int i = 0; i < 20; ++i) settings.deck.push_back(static_cast<std::uint16_t>(100 + i));
        TestFighter fighter(settings, &pattern_);
        // Values no round starts with, so the checks below cannot pass on what the constructor
        // left behind.
        fighter.hp = 3;
        fighter.spirit = 0;
        fighter.action = 300;
        fighter.limit = 55;
        fighter.attackFactor = 2.0f;
        fighter.ResetForRound();
        SCOPED_TRACE(side);
        EXPECT_EQ(fighter.x, side == 1 ? 800.0f : 480.0f);
        EXPECT_EQ(fighter.facing, side == 1 ? -1 : 1);
        EXPECT_EQ(fighter.y, 0.0f);
        EXPECT_EQ(fighter.hp, 10000);
        EXPECT_EQ(fighter.maxHp, 10000);
        EXPECT_EQ(fighter.redHp, 10000);
        EXPECT_EQ(fighter.spirit, 1000);
        EXPECT_EQ(fighter.spiritMax, 1000);
        EXPECT_EQ(fighter.action, 0);
        // The opening action is really entered, not just written to the field, and entered records
        // it.
        EXPECT_EQ(fighter.entered.back(), 0);
        EXPECT_EQ(fighter.limit, 0);
        EXPECT_EQ(fighter.attackFactor, 1.0f);
        EXPECT_EQ(fighter.handSize, 5);
        // An ordinary fighter starts with room for five cards but none dealt; its 20 cards are all
        // still in the pile.
        EXPECT_EQ(fighter.handCount, 0);
        EXPECT_EQ(fighter.spellTimer, -1);
        EXPECT_EQ(fighter.shadowOffset, -6.0f);
        EXPECT_TRUE(fighter.castsShadow);
        EXPECT_EQ(fighter.inputHistory.size(), 90u);
        // The basic skills are held at level 0, the others not at all.
        EXPECT_EQ(fighter.skillLevels[0], 0);
        EXPECT_EQ(fighter.skillLevels[4], 255);
        // The newest deck belongs to the fighter built in this turn of the loop.
        FakeBattleDeck* deck = frontEnd_.decks.back();
        EXPECT_TRUE(deck->lastResetValidated);
        EXPECT_EQ(deck->pile.size(), 20u);
    }
}

TEST_F(CharacterResetTest, ConstructionTakesTheSettingsAndABindingMakesAHuman) {
    InputBinding binding;
    PlayerSettings settings = Settings(1, kControllerDummy);
    settings.deck = {3, 4, 5};
    // A binding outranks the requested dummy control: the fighter becomes human. Without one, as
    // further down, the requested kind stands.
    settings.binding = &binding;
    TestFighter human(settings, &pattern_);
    EXPECT_EQ(human.characterId, 7u);
    EXPECT_EQ(human.side, 1);
    EXPECT_EQ(human.palette, 2);
    EXPECT_EQ(human.binding, &binding);
    EXPECT_EQ(human.controllerKind, kControllerHuman);
    EXPECT_EQ(human.owner, &human);
    EXPECT_EQ(human.comboOwner, &human);
    EXPECT_EQ(frontEnd_.decks.back()->deck, (std::deque<std::uint16_t>{3, 4, 5}));

    settings.binding = nullptr;
    TestFighter dummy(settings, &pattern_);
    EXPECT_EQ(dummy.controllerKind, kControllerDummy);
}

TEST_F(CharacterResetTest, StoryOpponentHoldsItsPatternCardsAndTakesTheFrontCardsHealth) {
    // The second value is the card's hit points and the third its time limit, as the checks on the
    // front card show.
    frontEnd_.cards[10] = CardData{255, 6000, 1800, 0};
    frontEnd_.cards[11] = CardData{255, 8000, 2400, 0};
    frontEnd_.cards[210] = CardData{255, 9000, 0, 0};
    PlayerSettings settings = Settings(1, kControllerStory);
    settings.deck = {10, 11, 210};
    TestFighter boss(settings, &pattern_);
    boss.ResetForRound();
    // The hand is as large as the deck here, not the usual five.
    EXPECT_EQ(boss.handSize, 3);
    EXPECT_EQ(boss.handCount, 3);
    EXPECT_EQ(boss.hand.front().cardId, 10);
    EXPECT_EQ(boss.maxHp, 6000);
    EXPECT_EQ(boss.hp, 6000);
    EXPECT_EQ(boss.spellTimerPreset, 1800);
    EXPECT_EQ(boss.spellTimer, -1);
    EXPECT_EQ(boss.action, 700);
    // Pattern cards skip the validation that an ordinary fighter's deck goes through on reset.
    EXPECT_FALSE(frontEnd_.decks.back()->lastResetValidated);

    // A spell card in front has no time limit.
    settings.deck = {210, 10};
    TestFighter spell(settings, &pattern_);
    // Card 210 has a limit of 0, which becomes -1, meaning no timer, rather than a timer that has
    // already run out.
    spell.ResetForRound();
    EXPECT_EQ(spell.maxHp, 9000);
    EXPECT_EQ(spell.spellTimerPreset, -1);
}

TEST_F(CharacterResetTest, StoryOpponentWithoutUsableCardsKeepsFullHealthAndNoTimer) {
    frontEnd_.cards[10] = CardData{255, 6000, 1800, 0};
    // Two ways to end up without a front card: an empty deck, and one whose ids 77 and 78 have no
    // card data. Only card 10 is registered, so neither id reaches the hand.
    for (const std::deque<std::uint16_t>& deck :
         {std::deque<std::uint16_t>{}, std::deque<std::uint16_t>{77, 78}}) {
        PlayerSettings settings = Settings(1, kControllerStory);
        settings.deck = deck;
        TestFighter boss(settings, &pattern_);
        boss.ResetForRound();
        EXPECT_EQ(boss.handCount, 0);
        EXPECT_EQ(boss.maxHp, 10000);
        EXPECT_EQ(boss.hp, 10000);
        EXPECT_EQ(boss.spellTimerPreset, -1);
        // The story opening action does not depend on having a card.
        EXPECT_EQ(boss.action, 700);
    }
}

TEST_F(CharacterResetTest, CardHealthBeyondTheSixteenBitRangeIsCapped) {
    // 40000 forced into a signed 16-bit value would turn into -25536, so it has to stop at 32767.
    frontEnd_.cards[10] = CardData{255, 40000, 100, 0};
    PlayerSettings settings = Settings(1, kControllerStory);
    settings.deck = {10};
    TestFighter boss(settings, &pattern_);
    boss.ResetForRound();
    EXPECT_EQ(boss.maxHp, 32767);
    EXPECT_EQ(boss.hp, 32767);
}

TEST_F(CharacterResetTest, CommonMoveFieldsStartEveryMatchCleared) {
    TestFighter f(Settings(0, kControllerCpu), &pattern_);
    // These accessors return references into the shared action arrays, so writing through them
    // changes the slots checked below.
    f.aimAngle() = 45.0f;
    f.flightAngle() = 90.0f;
    f.holdFlag() = 1;
    f.guardSparkFlag() = 1;
    f.limitFlashFlag() = 1;
    EXPECT_EQ(f.actionValues[5], 45.0f);
    EXPECT_EQ(f.actionValues[1], 90.0f);
    // A sum of 3 means that the three flags sit in three different slots, 0, 1 and 3. If two of
    // them shared one, the sum would be lower.
    EXPECT_EQ(f.actionFlags[0] + f.actionFlags[1] + f.actionFlags[3], 3);
    EXPECT_EQ(f.actionFlags[2], 0);
    f.actionCounters[4] = 9;
    f.storyAiVars[kStoryAiTimer] = 30;
    f.scriptResume = 1;
    f.scriptLanded = 1;
    f.groundBounce = 1;
    f.timeStopTimer = 100;
    f.bodyPivotY = 94;
    f.walkFactor = 2.0f;
    f.skillRepeatCount = 3;
    f.moduleScratch.words[3] = 7;
    f.downCounters[1] = 50;
    f.ResetForRound();
    EXPECT_EQ(f.aimAngle(), 0.0f);
    EXPECT_EQ(f.holdFlag(), 0);
    EXPECT_EQ(f.actionCounters[4], 0);
    EXPECT_EQ(f.storyAiVars[kStoryAiTimer], 0);
    EXPECT_EQ(f.scriptResume, 0);
    EXPECT_EQ(f.scriptLanded, 0);
    EXPECT_EQ(f.groundBounce, 0);
    EXPECT_EQ(f.timeStopTimer, 0);
    EXPECT_EQ(f.bodyPivotY, 0);
    // A factor is cleared to 1, not 0; at 0 it would cancel whatever it multiplies.
    EXPECT_EQ(f.walkFactor, 1.0f);
    EXPECT_EQ(f.skillRepeatCount, 0);
    EXPECT_EQ(f.moduleScratch.words[3], 0);
    EXPECT_EQ(f.downCounters[1], 0);
}

TEST_F(CharacterResetTest, DestroyingTheFighterReleasesTheCardPictures) {
    auto fighter = std::make_unique<TestFighter>(Settings(0, kControllerCpu), &pattern_);
    EXPECT_EQ(frontEnd_.deckClears, 0);
    // Destroys the fighter inside the test, while the front end is still there to count the call.
    fighter.reset();
    EXPECT_EQ(frontEnd_.deckClears, 1);
}

}  // namespace
