/*
 * Checks how ScoreData wins cards, collects them and saves story progress. Awards place owner and
 * card id in pendingCards; CollectPendingCards moves them into the owned counts and lists their
 * names; SetStoryCleared records the clear, collects what is pending and has the file written. The
 * awards draw from a generator of their own, set by SeedAwards, and use a number of words that
 * does not depend on the progress held. Many tests therefore run a reference generator from the
 * same seed, drawing the same words in the same order to predict each result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/io/file_writer.h"
#include "frontend/playerdata/character_folder_name.h"
#include "frontend/playerdata/common_cards.h"
#include "frontend/playerdata/player_file_saves.h"
#include "frontend/playerdata/score_data.h"
#include "frontend/system/game_system.h"
#include "frontend/system/network_session.h"
#include "support/temp_dir.h"

namespace {

// The owner takes the upper 16 bits and the card id the lower 16, so Pending(1, 100) is 65536 +
// 100 = 65636. Common cards use 20 as their owner. Ordered by value, pending cards sort by owner
// first and then by id.
uint32_t Pending(uint32_t owner, uint32_t id) {
    return owner << 16 | id;
}

std::string Table(int character) {
    return std::string("data/csv/") + GetCharacterFolderName(character) + "/spellcard.csv";
}

// Common cards 0-2 keyed to characters 5, 7 and 5, of rarities 1, 2 and 1. Character 1's
// cards: 100 (rarity 1) with related cards 104 (class 1), 108 (class 5) and 112 (class 2),
// 104, 108 and 112 (rarity 3), 200 (rarity 5). Character 2 holds 100 of rarity 2.
class CardAwardsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetGameMode(kGameModeVersusComputer);
        SetReplayMode(kReplayOff);
        // The seventh field is the rarity, the next six are three pairs of related card and chance
        // class, and the fourteenth is the character that a common card is keyed to.
        dir_.Write("data/csv/common/spellcard.csv",
                   "0,Charm,0,1,,0,1,0,0,0,0,0,0,5,0\n"
                   "1,Step,0,1,,0,2,0,0,0,0,0,0,7,1\n"
                   "2,Ward,0,1,,0,1,0,0,0,0,0,0,5,2\n");
        dir_.Write(Table(1),
                   "100,Hop,1,0,,0,1,104,1,108,5,112,2,0,0\n"
                   "104,Hop B,1,0,,0,3,0,0,0,0,0,0,0,1\n"
                   "108,Hop C,1,0,,0,3,0,0,0,0,0,0,0,2\n"
                   "112,Hop D,1,0,,0,3,0,0,0,0,0,0,0,3\n"
                   "200,Storm,0,3,,0,5,0,0,0,0,0,0,0,4\n");
        dir_.Write(Table(2), "100,Leap,1,0,,0,2,0,0,0,0,0,0,0,0\n");
        // Comes after the common table has been written, since the cards are set up from it.
        InitCommonCards(255, 96, 96);
        // A count of 0 means a card that is known but not owned. Of the cards related to 100, only
        // 112 is owned, which the list awards below depend on.
        score_.commonCardCounts = {{0, 4}, {1, 0}, {2, 0}};
        score_.characterCardCounts[1] = {{100, 2}, {104, 0}, {108, 0}, {112, 1}, {200, 0}};
        // The characters whose cards can come up in random awards, next to the common cards.
        score_.versusCharacters = {1, 2};
        score_.SeedAwards(1234);
    }

    void TearDown() override {
        FinishPlayerFileSaves();  // into this test's folder
        // The common cards and the game mode are shared state that outlives the fixture, so both
        // are put back here.
        ReleaseCommonCards();
        SetGameMode(kGameModeStory);
    }

    TempDir dir_;
    ScopedCurrentDir in_dir_{dir_.Path()};
    ScoreData score_;
};

TEST_F(CardAwardsTest, RollCardChanceUsesOneWordWhateverTheClass) {
    // Chances in percent, indexed by class. Classes 0 and 6 have no chance, yet their rolls still
    // use up a word.
    const uint32_t chance[] = {0, 33, 20, 16, 13, 10, 0};
    for (int chance_class = 0; chance_class <= 6; ++chance_class) {
        SCOPED_TRACE(chance_class);
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            MersenneTwister reference;
            reference.Seed(seed);
            score_.SeedAwards(seed);
            // The word is scaled to a value below 100, so class 1 succeeds on 0 to 32.
            const uint32_t roll = ScaleRandomWord(reference.Next(), 100);
            EXPECT_EQ(score_.RollCardChance(chance_class), roll < chance[chance_class]);
            // The next roll continues from the second word.
            EXPECT_EQ(score_.RollCardChance(1), ScaleRandomWord(reference.Next(), 100) < 33);
        }
    }
}

TEST_F(CardAwardsTest, AwardsNeverTouchTheBattleGenerator) {
    // The shared generator and the reference start from the same seed. If an award took even one
    // word from the shared one, the comparison at the end would fail.
    SeedRandom(99);
    MersenneTwister battle;
    battle.Seed(99);
    for (int i = 0; i < 20; ++i) score_.AwardRandomCard();
    score_.AwardCharacterCard(5);
    score_.AwardCardsFromList(1, {100, 100, 200});
    // Card 300 is in no table, so an unknown id is covered too.
    score_.AwardCardCopies(1, {100, 200, 300});
    EXPECT_EQ(RandomU32(), battle.Next());
}

TEST_F(CardAwardsTest, RandomAwardsDrawTheSameWordsWhateverTheProgressHolds) {
    ScoreData other;
    // With no characters and no owned cards, this object differs from score_ in nearly everything
    // an award looks at, while its award seed is the same.
    other.versusCharacters = {};  // fewer candidates, maybe none
    other.SeedAwards(1234);
    std::vector<bool> mine;
    std::vector<bool> theirs;
    for (int i = 0; i < 30; ++i) {
        score_.AwardRandomCard();
        other.AwardRandomCard();
        score_.AwardCardsFromList(1, {100});
        other.AwardCardsFromList(1, {100});
        score_.AwardCardCopies(1, {100, 999});
        other.AwardCardCopies(1, {100, 999});
    }
    // Sixty-four further rolls can be expected to agree only if both generators stand at the same
    // word, so this compares how much the awards above consumed.
    for (int i = 0; i < 64; ++i) {
        mine.push_back(score_.RollCardChance(1));
        theirs.push_back(other.RollCardChance(1));
    }
    EXPECT_EQ(mine, theirs);
    // Every pending card is one of the candidates: a common card or one of the listed
    // characters' cards.
    for (uint32_t value : score_.pendingCards) {
        const uint32_t owner = value >> 16;
        EXPECT_TRUE(owner == 20 || owner == 1 || owner == 2) << value;
    }
}

TEST_F(CardAwardsTest, RandomAwardsPickOnlyTheDrawnRarity) {
    // Draw until every rarity has come up; each award adds a card of its rarity or none.
    int awards = 0;
    int refused = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        score_.SeedAwards(seed);
        MersenneTwister reference;
        reference.Seed(seed);
        const uint32_t roll = ScaleRandomWord(reference.Next(), 100);
        // Rarity 1 takes rolls 50 to 99, rarity 2 takes 20 to 49, rarity 3 takes 6 to 19, rarity 4
        // takes 2 to 5 and rarity 5 takes 0 and 1: chances of 50, 30, 14, 4 and 2 percent.
        const int rarity = roll >= 50 ? 1 : roll >= 20 ? 2 : roll >= 6 ? 3 : roll >= 2 ? 4 : 5;
        score_.pendingCards.clear();
        // When no candidate has the drawn rarity, the award fails and adds nothing; it does not
        // fall back to another rarity.
        if (!score_.AwardRandomCard()) {
            EXPECT_EQ(rarity, 4) << "only rarity 4 has no card here";
            EXPECT_TRUE(score_.pendingCards.empty());
            ++refused;
            continue;
        }
        ++awards;
        ASSERT_EQ(score_.pendingCards.size(), 1u);
        const uint32_t value = *score_.pendingCards.begin();
        // Indexed by rarity minus one. Id 100 appears twice because the two characters' cards
        // differ: character 1's is of rarity 1 and character 2's of rarity 2.
        const std::vector<uint32_t> of_rarity[] = {
            {Pending(20, 0), Pending(20, 2), Pending(1, 100)},
            {Pending(20, 1), Pending(2, 100)},
            {Pending(1, 104), Pending(1, 108), Pending(1, 112)},
            {},
            {Pending(1, 200)},
        };
        const std::vector<uint32_t>& allowed = of_rarity[rarity - 1];
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), value), allowed.end())
            << "rarity " << rarity << " gave " << value;
    }
    // Rarity 4 should come up in about 4 percent of 300 draws, some 12 refusals, so both bounds
    // leave plenty of room.
    EXPECT_GT(awards, 250);
    EXPECT_GT(refused, 0);
}

TEST_F(CardAwardsTest, CharacterCardsAreTheFirstCommonCardOfTheirKey) {
    const struct {
        int character;
        bool awarded;
        uint32_t value;
    } cases[] = {{5, true, Pending(20, 0)}, {7, true, Pending(20, 1)}, {6, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.character);
        score_.pendingCards.clear();
        EXPECT_EQ(score_.AwardCharacterCard(c.character), c.awarded);
        EXPECT_EQ(score_.pendingCards,
                  c.awarded ? std::set<uint32_t>{c.value} : std::set<uint32_t>{});
    }
}

// The first related card whose chance comes up and which is not owned comes along; one
// owned (112) never does.
TEST_F(CardAwardsTest, ListAwardsBringTheFirstUnownedRelatedCardThatComesUp) {
    int related_seen[3] = {};
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        score_.SeedAwards(seed);
        MersenneTwister reference;
        reference.Seed(seed);
        // The lowest bit of the first word decides on the listed card itself, an even chance.
        const bool itself = reference.Next() & 1;
        // The percentages are those of classes 1, 5 and 2, in the order of the related cards.
        // Braced initialisers are evaluated from left to right, so the three words are drawn in
        // that order. All three are drawn even when the first one succeeds.
        const bool up[3] = {ScaleRandomWord(reference.Next(), 100) < 33,
                            ScaleRandomWord(reference.Next(), 100) < 10,
                            ScaleRandomWord(reference.Next(), 100) < 20};
        score_.pendingCards.clear();
        // The answer is true for each seed, including those where neither the card nor a related
        // one comes up.
        EXPECT_TRUE(score_.AwardCardsFromList(1, {100, 555}));
        std::set<uint32_t> expected;
        if (itself) expected.insert(Pending(1, 100));
        // At most one related card is added, the first that succeeds. When only the third
        // succeeds, nothing is added, because 112 is already owned.
        if (up[0]) {
            expected.insert(Pending(1, 104));
            ++related_seen[0];
        } else if (up[1]) {
            expected.insert(Pending(1, 108));
            ++related_seen[1];
        }
        ASSERT_EQ(score_.pendingCards, expected) << seed;
        // Exactly four words per listed card (555 is not in the table: none).
        EXPECT_EQ(score_.RollCardChance(1), ScaleRandomWord(reference.Next(), 100) < 33);
    }
    EXPECT_GT(related_seen[0], 0);
    EXPECT_GT(related_seen[1], 0);
}

TEST_F(CardAwardsTest, CopyAwardsHaveChanceOneInCopiesPlusThree) {
    // Seven copies give a range of 7 + 3 = 10, so the card is won when the scaled word is 0, one
    // time in ten.
    score_.characterCardCounts[1][100] = 7;
    int added = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        score_.SeedAwards(seed);
        MersenneTwister reference;
        reference.Seed(seed);
        reference.Next();  // 999: not owned, still one word
        const bool expected = ScaleRandomWord(reference.Next(), 10) == 0;
        score_.pendingCards.clear();
        score_.AwardCardCopies(1, {999, 100});
        EXPECT_EQ(score_.pendingCards.count(Pending(1, 100)) == 1, expected) << seed;
        EXPECT_EQ(score_.pendingCards.size(), expected ? 1u : 0u);
        added += expected;
    }
    // About 20 wins are expected from 200 seeds; the bounds catch a chance that is far off, not
    // small deviations.
    EXPECT_GT(added, 5);
    EXPECT_LT(added, 40);
}

TEST_F(CardAwardsTest, CollectingAddsEachPendingCardOnceAndMarksNewOnes) {
    // Four of these can be added. Card 999 is in no table, and character 3 has neither a table nor
    // counts here, so both are dropped.
    score_.pendingCards = {Pending(20, 0),  Pending(20, 1),  Pending(1, 100),
                           Pending(1, 104), Pending(1, 999), Pending(3, 5)};
    score_.pendingCards.insert(Pending(1, 104));  // awarded twice: added once
    std::string text;
    EXPECT_EQ(score_.CollectPendingCards(&text), 6u) << "dropped cards still count";
    // Character 1 comes before the common cards because pending values sort by owner, 1 before 20.
    // "new" marks the cards whose count was 0: Hop goes from 2 to 3 and has no mark, while Hop B
    // goes from 0 to 1 and does.
    EXPECT_EQ(text,
              "Hop<br>Hop B<color FF8080> new</color><br>"
              "Charm<br>Step<color FF8080> new</color><br>");
    EXPECT_TRUE(score_.pendingCards.empty());
    EXPECT_EQ(score_.commonCardCounts[0], 5);
    EXPECT_EQ(score_.commonCardCounts[1], 1);
    EXPECT_EQ(score_.characterCardCounts[1][100], 3);
    EXPECT_EQ(score_.characterCardCounts[1][104], 1);
    // A dropped card must not leave an entry behind in the counts.
    EXPECT_EQ(score_.characterCardCounts[1].count(999), 0u);
}

TEST_F(CardAwardsTest, StoryStatisticsCountOnlyInStoryModeOutsidePlayback) {
    score_.storyCards[3] = {StoryCardRecord{9, 1, 50, 0, 0, 30}};
    score_.CountCardFaced(3, 9, 50);
    EXPECT_EQ(score_.storyCards[3][0].timesFaced, 0) << "not in story mode";
    SetGameMode(kGameModeStory);
    score_.CountCardFaced(3, 9, 50);
    // Two clears are reported, with times 12 and 44; both are counted, and the larger time is
    // kept.
    score_.CountCardCleared(3, 9, 50, 12);
    score_.CountCardCleared(3, 9, 50, 44);
    score_.CountCardFaced(3, 8, 50);   // no record of that owner
    score_.CountCardFaced(25, 9, 50);  // no such list
    // A reference into the list, so the check after the playback call sees the current record, not
    // an earlier copy.
    const StoryCardRecord& record = score_.storyCards[3][0];
    EXPECT_EQ(record.timesFaced, 1);
    EXPECT_EQ(record.timesCleared, 2);
    EXPECT_EQ(record.bestTime, 44) << "the largest time reported";
    SetReplayMode(kReplayPlayback);
    score_.CountCardFaced(3, 9, 50);
    EXPECT_EQ(record.timesFaced, 1);
    SetReplayMode(kReplayOff);
}

// The clear, its unlock and the cards won on the way reach the file in the one write;
// watching a replay changes nothing, not even the pending cards.
TEST_F(CardAwardsTest, ClearingAStoryUnlocksCollectsTheCardsWonAndWritesAtOnce) {
    score_.loaded = 1;
    score_.pendingCards = {Pending(20, 1), Pending(1, 104)};
    SetReplayMode(kReplayPlayback);
    score_.SetStoryCleared(15, 2);
    EXPECT_EQ(score_.storyClearMask, 0u) << "nothing during playback";
    EXPECT_EQ(score_.pendingCards.size(), 2u);
    EXPECT_TRUE(ReadFileBytes(dir_.File(kScoreFileName)).empty());
    SetReplayMode(kReplayOff);
    // The second argument is a bit number: 2 sets 1 << 2 = 4, both in the overall mask and in the
    // bits of story 15. Clearing story 15 also makes story 16 available.
    score_.SetStoryCleared(15, 2);
    // The write runs on the saving thread, so it has to end before the file is read back.
    FinishPlayerFileSaves();
    EXPECT_EQ(score_.storyClearMask, 4u);
    EXPECT_EQ(score_.storyClearBits[15], 4);
    EXPECT_EQ(score_.storyAvailable[16], 1);
    EXPECT_TRUE(score_.pendingCards.empty());
    ScoreData written;
    ASSERT_TRUE(ReadScoreFileFrom(kScoreFileName, &written));
    EXPECT_EQ(written.storyClearBits[15], 4);
    EXPECT_EQ(written.storyAvailable[16], 1);
    // The won cards are already counted in the file, which shows that they were collected before
    // the data was handed over for writing.
    EXPECT_EQ(written.commonCardCounts[1], 1);
    EXPECT_EQ(written.characterCardCounts[1][104], 1);
    // The end menu after the ending still lists them, once, without counting them again.
    std::string listed;
    EXPECT_EQ(score_.CollectPendingCards(&listed), 2u);
    // Both cards were new, so the mark appears twice; the first and last match being at different
    // places proves that there are at least two.
    EXPECT_NE(listed.find(" new</color><br>"), listed.rfind(" new</color><br>")) << listed;
    EXPECT_EQ(score_.commonCardCounts[1], 1);
    EXPECT_EQ(score_.characterCardCounts[1][104], 1);
    // The listing is given once. A further call returns 0 and also empties the text passed in.
    EXPECT_EQ(score_.CollectPendingCards(&listed), 0u);
    EXPECT_TRUE(listed.empty());
    // A new run starts with nothing to list.
    score_.pendingCards = {Pending(20, 1)};
    score_.SetStoryCleared(15, 2);
    // Clearing has to drop the cards kept for listing after a story clear too, since pendingCards
    // itself was already emptied by that clear.
    score_.ClearPendingCards();
    EXPECT_EQ(score_.CollectPendingCards(&listed), 0u);
}

// A clear whose write fails (a full disk at each step) is reported, leaves the progress of
// the last write as it was, and keeps the clear and its unlock for the next write.
TEST_F(CardAwardsTest, AClearWhoseWriteFailsKeepsTheOldFileAndTheClearForTheNextWrite) {
    score_.loaded = 1;
    // Puts a complete file in place first, so there are old contents that a failed write could
    // damage.
    ASSERT_TRUE(WriteScoreFileTo(kScoreFileName, score_));
    const std::vector<uint8_t> before = ReadFileBytes(dir_.File(kScoreFileName));
    // The write is made to fail at each of these steps in turn, the rename included, and the old
    // bytes must still be there after each failure.
    for (FileWriteStep step : {FileWriteStep::kCreate, FileWriteStep::kWrite, FileWriteStep::kSync,
                               FileWriteStep::kClose, FileWriteStep::kRename}) {
        SCOPED_TRACE(static_cast<int>(step));
        // Capturing starts before the clear and ends after the saves are finished, so a message
        // printed from the saving thread is caught as well.
        testing::internal::CaptureStderr();
        {
            ScopedFileWriteFault fault(step, 28);  // ENOSPC
            // The same clear is repeated for each step. Setting a bit again changes nothing, so
            // after five rounds the value is still 1 << 1 = 2.
            score_.SetStoryCleared(15, 1);
            FinishPlayerFileSaves();
        }
        const std::string reported = testing::internal::GetCapturedStderr();
        EXPECT_NE(reported.find(kScoreFileName), std::string::npos) << reported;
        EXPECT_EQ(ReadFileBytes(dir_.File(kScoreFileName)), before);
    }
    EXPECT_EQ(score_.storyClearBits[15], 2);
    EXPECT_EQ(score_.storyAvailable[16], 1);
    // With no fault armed, the next write carries the clear and the unlock that were kept in
    // memory through the failures.
    ASSERT_TRUE(WriteScoreFileTo(kScoreFileName, score_));
    ScoreData reread;
    ASSERT_TRUE(ReadScoreFileFrom(kScoreFileName, &reread));
    EXPECT_EQ(reread.storyClearBits[15], 2);
    EXPECT_EQ(reread.storyAvailable[16], 1);
}

}  // namespace
