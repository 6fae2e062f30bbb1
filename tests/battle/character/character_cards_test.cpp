/*
 * Drives one fighter's hand, card gauge and spell declarations against fakes, then reads back its
 * fields, the fake deck, the HUD's banners and the front end's call log. Hands are set directly,
 * so a test knows the exact order of the cards, and spending starts at an index or at the front.
 * An ordinary fighter pays by card cost and gauge. A story opponent instead works through its hand
 * as a list of pattern cards, whose front entry sets its hit points and time limit.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "battle/character/card_test_fixture.h"
#include "effects/weather_globals.h"

namespace {

using Cards = std::vector<std::uint16_t>;

class CharacterCardsTest : public testing::Test, protected CardTestFixture {};

// Weather 2 takes one off the cost but not below 1: 201 drops from 3 to 2, while card 0 stays at
// 1. Weather 11 lets 202 be used from a hand of one, yet the full cost still goes when the hand
// has it: 201 takes 3 out of 5.
TEST_F(CharacterCardsTest, CostsFollowTheWeather) {
    struct Case {
        std::int32_t weather;
        std::uint16_t card;  // 200 costs 2, 201 costs 3, 202 costs 4; 0 costs 1
        int handSize;
        bool usable;
        int removed;
    };
    const Case cases[] = {
        {21, 201, 3, true, 3}, {21, 201, 2, false, 2}, {2, 201, 2, true, 2},
        {2, 0, 1, true, 1},    {2, 200, 1, true, 1},   {11, 202, 1, true, 1},
        {11, 201, 5, true, 3}, {11, 0, 1, true, 1},    {2, 202, 2, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "weather " << c.weather << " card " << c.card << " hand " << c.handSize);
        // Five cards are dealt and the surplus popped from the back, so the tested card stays at
        // index 0 for each hand size. handCount is a separate field and has to be brought in line
        // by hand.
        std::initializer_list<std::uint16_t> full = {c.card, 1, 2, 4, 5};
        SetHand(full);
        while (static_cast<int>(fighter->hand.size()) > c.handSize) fighter->hand.pop_back();
        fighter->handCount = static_cast<std::uint8_t>(c.handSize);
        fighter->weather = c.weather;
        EXPECT_EQ(fighter->CanUseCard(0), c.usable);
        // UseCard does not refuse an unaffordable card: with 201 in a hand of two it takes the two
        // cards there are and stops, so the unusable rows still expect removals.
        fighter->UseCard(0, 0, 60);
        EXPECT_EQ(fighter->handCount, c.handSize - c.removed);
        EXPECT_EQ(fighter->hand.size(), static_cast<std::size_t>(c.handSize - c.removed));
    }
}

TEST_F(CharacterCardsTest, AnIndexPastTheHandCannotBeUsed) {
    SetHand({0, 1});
    EXPECT_FALSE(fighter->CanUseCard(2));
    EXPECT_FALSE(fighter->CanUseCard(-1));
    // Unlike an unaffordable card, an index past the end costs nothing.
    fighter->UseCard(5, 0, 60);
    EXPECT_EQ(Hand(), (Cards{0, 1}));
}

TEST_F(CharacterCardsTest, UsingACardRecordsItShowsItsNameAndSpendsFromTheIndex) {
    SetHand({4, 200, 5, 6});
    // Card 200 costs 2, so it and the 5 after it leave from index 1. The 5 is only payment and
    // does not enter usedCards.
    fighter->UseCard(1, 0, 45);
    EXPECT_EQ(Hand(), (Cards{4, 6}));
    EXPECT_EQ(fighter->usedCards, (std::deque<std::uint16_t>{200}));
    EXPECT_EQ(hud.banners, (std::vector<std::array<std::int32_t, 3>>{{0, 200, 45}}));
    EXPECT_EQ(fighter->cutIn.state, 0) << "a spell card with a name starts the cut-in";

    fighter->UseCard(0, 1, 0);
    EXPECT_EQ(Hand(), (Cards{6}));
    EXPECT_EQ(hud.banners.back(), (std::array<std::int32_t, 3>{0, 4, 0}));
}

TEST_F(CharacterCardsTest, SpendCardGaugeBurnsTheFrontCardWhenShort) {
    SetHand({7, 8, 9});
    fighter->cardGauge = 150;
    // 150 cannot cover 200, so card 7 is burnt for 500: 150 + 500 - 200 = 450. The gauge then
    // covers the next 300 without a card.
    fighter->SpendCardGauge(200);
    EXPECT_EQ(fighter->cardGauge, 450);
    EXPECT_EQ(Hand(), (Cards{8, 9}));

    fighter->SpendCardGauge(300);
    EXPECT_EQ(fighter->cardGauge, 150);
    EXPECT_EQ(Hand(), (Cards{8, 9}));

    SetHand({});
    fighter->cardGauge = 100;
    // With no card left to burn, the gauge stops at 0 instead of reaching -100.
    fighter->SpendCardGauge(200);
    EXPECT_EQ(fighter->cardGauge, 0);
}

TEST_F(CharacterCardsTest, UnderWeatherSevenABurntCardShortensTheWeather) {
    SetHand({7, 8});
    fighter->weather = 7;
    GetWeatherGlobals().WeatherTimer = 999;
    fighter->cardGauge = 0;
    // The burn takes 250 off the timer, besides adding its 500 to the gauge: 0 + 500 - 100 = 400.
    fighter->SpendCardGauge(100);
    EXPECT_EQ(GetWeatherGlobals().WeatherTimer, 749);
    EXPECT_EQ(fighter->cardGauge, 400);
    // The globals outlive the fighter; resetting them keeps the changed timer from reaching later
    // tests.
    ResetWeatherGlobals();
}

TEST_F(CharacterCardsTest, TheGaugeFillsToOneCardOnlyWhileTheHandHasRoom) {
    SetHand({1});
    fighter->cardGauge = 400;
    // 400 + 300 would be 700, but one card's worth, 500, is the cap.
    fighter->AddCardGauge(300);
    EXPECT_EQ(fighter->cardGauge, 500);

    SetHand({1, 2, 3, 4, 5});
    fighter->cardGauge = 0;
    fighter->AddCardGauge(300);
    EXPECT_EQ(fighter->cardGauge, 0);
}

TEST_F(CharacterCardsTest, ReshuffleReturnsTheHandAndDrawsAsMany) {
    Deck().pile = {10, 11};
    SetHand({1, 2, 3});
    // The hand goes to the back of the pile before the draw, so an old card can return, as 1 does
    // here.
    fighter->ReshuffleHand();
    EXPECT_EQ(Deck().shuffles, 1);
    // The fake's shuffle keeps the order: the pile was 10 11 1 2 3.
    EXPECT_EQ(Hand(), (Cards{10, 11, 1}));
    EXPECT_EQ(fighter->handCount, 3);
    EXPECT_EQ(Deck().pile, (std::deque<std::uint16_t>{2, 3}));

    fighter->RotateHand();
    EXPECT_EQ(Hand(), (Cards{11, 1, 10}));
}

TEST_F(CharacterCardsTest, DeclaringStartsTheSpellTimerAndCountsTheCardFaced) {
    SetHand({201});
    fighter->spellTimerPreset = 1200;
    fighter->DeclareCard(0);
    EXPECT_EQ(fighter->spellTimer, -1) << "no frames: the name only";
    EXPECT_TRUE(frontEnd.calls.empty());

    fighter->cardDeclared = 1;
    fighter->DeclareCard(90);
    EXPECT_EQ(fighter->spellTimer, 1200);
    EXPECT_EQ(fighter->cardDeclared, 1) << "the story manager owns the declaration flag";
    EXPECT_EQ(frontEnd.calls, (std::vector<std::string>{"faced 9 3 201"}));
    EXPECT_EQ(hud.banners.back(), (std::array<std::int32_t, 3>{0, 201, 90}));
}

// The controller kind has to be known at construction, because ResetForRound fills a story
// opponent's hand differently.
class StoryCardsTest : public testing::Test, protected CardTestFixture {
  protected:
    StoryCardsTest() : CardTestFixture(kControllerStory) {}
};

TEST_F(StoryCardsTest, TheStoryOpponentMovesThroughItsPatternCards) {
    Deck().deck = {50, 51, 52};
    // The reset deals the whole deck as the hand, and card 50 in front supplies the hit points and
    // the timer preset.
    fighter->ResetForRound();
    ASSERT_EQ(Hand(), (Cards{50, 51, 52}));
    EXPECT_EQ(fighter->maxHp, 3000);
    EXPECT_EQ(fighter->spellTimerPreset, 60);

    fighter->AddCardGauge(100);
    EXPECT_EQ(fighter->cardGauge, 0) << "a story opponent has no gauge";
    fighter->SpendCardGauge(100);
    EXPECT_EQ(Hand().size(), 3u);

    fighter->cardDeclared = 1;
    fighter->spellTimer = 17;
    // Card 50 leaves and 51 takes over. As 50 was declared, its clear is reported with the 17 left
    // on the timer; flag and timer are then reset so that 51 starts undeclared.
    EXPECT_TRUE(fighter->AdvanceStoryCard());
    EXPECT_EQ(frontEnd.calls, (std::vector<std::string>{"cleared 9 3 50 17"}));
    EXPECT_EQ(fighter->maxHp, 4000);
    EXPECT_EQ(fighter->spellTimerPreset, 70);
    EXPECT_EQ(fighter->cardDeclared, 0);
    EXPECT_EQ(fighter->spellTimer, -1);
    EXPECT_EQ(hud.banners.back(), (std::array<std::int32_t, 3>{0, 50, 0}));
    EXPECT_EQ(fighter->storyCardAdvanced, 1) << "the story program learns of the next card";

    fighter->storyCardAdvanced = 0;
    EXPECT_TRUE(fighter->AdvanceStoryCard());
    EXPECT_EQ(frontEnd.calls.size(), 1u) << "an undeclared card is not cleared";
    EXPECT_EQ(fighter->storyCardAdvanced, 1);
    fighter->storyCardAdvanced = 0;
    // Dropping 52 empties the hand: the result tells whether a new card came up, not whether one
    // left.
    EXPECT_FALSE(fighter->AdvanceStoryCard());
    EXPECT_TRUE(fighter->hand.empty());
    EXPECT_EQ(fighter->spellTimerPreset, -1);
    EXPECT_EQ(fighter->storyCardAdvanced, 0) << "no card came up";
    EXPECT_FALSE(fighter->AdvanceStoryCard());
}

TEST_F(CharacterCardsTest, OnlyAStoryOpponentAdvancesStoryCards) {
    SetHand({50, 51});
    EXPECT_FALSE(fighter->AdvanceStoryCard());
    EXPECT_EQ(Hand().size(), 2u);
    fighter->DiscardFrontCard();
    EXPECT_EQ(fighter->maxHp, 4000) << "a pattern card at the front gives its hit points";
}

}  // namespace
