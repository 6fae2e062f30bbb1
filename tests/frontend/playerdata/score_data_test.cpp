/*
 * Exercises the saved progress in a temporary game folder: the fresh state built from the card,
 * deck and story tables, the unlock rules, the byte layout and the packed file on disk. Expected
 * values are traced from the small tables that SetUp writes, so a change to a table changes the
 * expectations of several tests. ReadScoreFileFrom fills in a usable progress even when it returns
 * false. The data mode and the replay mode are global, so SetUp resets both before each test.
 */
#include "frontend/playerdata/score_data.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/io/file_writer.h"
#include "engine/io/name_hash.h"
#include "frontend/playerdata/character_folder_name.h"
#include "frontend/playerdata/data_version_stamp.h"
#include "frontend/system/game_system.h"
#include "frontend/system/limited_data_mode.h"
#include "le_bytes.h"
#include "support/temp_dir.h"

namespace {

// A file that can't be opened gives an empty vector, so a lost save shows up as a mismatch rather
// than as an error here.
std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Folder(int character) {
    return std::string("data/csv/") + GetCharacterFolderName(character) + "/";
}

// Both sides are encoded with version 0, so only stored content counts. The loaded flag is not
// part of the encoding and has to be checked on its own.
bool SameProgress(const ScoreData& a, const ScoreData& b) {
    return EncodeScorePlain(a, 0) == EncodeScorePlain(b, 0);
}

// A game folder with card tables, default decks and one story table: every character
// owns cards 100-102 and 200-201, its default deck holds 100 three times, 201 once, the
// common card 3 and an unknown id; the common table has cards 1-3.
class ScoreDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetLimitedDataMode(false);
        SetReplayMode(kReplayOff);
        dir_.Write("data/csv/common/spellcard.csv", "1,Ember\n2,Frost\n3,Gale\n");
        for (int c = 0; c < kPlayableCharacterCount; ++c) {
            dir_.Write(Folder(c) + "spellcard.csv", "100,a\n101,b\n102,c\n200,d\n201,e\n");
            std::string deck = "100,100,100,201,3,999";
            // Six ids are written above, and this fills the deck up to 20 with the unknown id.
            for (int i = 6; i < 20; ++i) deck += ",999";
            dir_.Write(Folder(c) + "deck.csv", deck + "\n");
        }
        // Character 0's story: one group against character 2, the card 7 listed for
        // difficulties 0 and 2, a spell card (skipped) and card 8 at difficulty 3.
        dir_.Write(Folder(0) + "story.csv",
                   std::string("1\n0,") + GetCharacterFolderName(2) + ",2\n7,205,7,7\n9,9,9,8\n");
    }

    void TearDown() override { SetLimitedDataMode(false); }

    TempDir dir_;
    // Built from dir_.Path(), so it must stay declared after dir_; that order also destroys it
    // before the folder object.
    ScopedCurrentDir in_dir_{dir_.Path()};
};

TEST_F(ScoreDataTest, FreshProgressOwnsTheDefaultDecksAndStoryRecords) {
    ScoreData score;
    // No file exists yet, so the read reports false but still leaves a fresh progress marked as
    // loaded, which a later save requires.
    EXPECT_FALSE(ReadScoreFileFrom("score482.dat", &score));
    EXPECT_EQ(score.loaded, 1);
    // Every character's default deck holds card 3 once, yet the shared count stops at 4. The
    // unknown id 999 gets no entry, and table cards outside the decks are listed with 0.
    EXPECT_EQ(score.commonCardCounts, (std::map<int32_t, int32_t>{{1, 0}, {2, 0}, {3, 4}}));
    for (int c = 0; c < kScoreCharacterCount; ++c) {
        EXPECT_EQ(score.characterCardCounts[c],
                  (std::map<int32_t, int32_t>{{100, 3}, {101, 0}, {102, 0}, {200, 0}, {201, 1}}));
    }
    // The story table's eight cells give three records: 7 and 9 are recorded once despite their
    // repeats, 205 is skipped, and 8 stands in the fourth column, hence difficulty 3.
    ASSERT_EQ(score.storyCards[0].size(), 3u);
    const StoryCardRecord& first = score.storyCards[0][0];
    EXPECT_EQ(first.owner, 2);
    EXPECT_EQ(first.cardId, 7);
    EXPECT_EQ(first.difficulty, 0);
    EXPECT_EQ(score.storyCards[0][1].cardId, 9);
    EXPECT_EQ(score.storyCards[0][2].cardId, 8);
    EXPECT_EQ(score.storyCards[0][2].difficulty, 3);
    EXPECT_TRUE(score.storyCards[1].empty());
}

TEST_F(ScoreDataTest, UnlockDefaultsOfFullAndLimitedData) {
    ScoreData full;
    full.InitNew();
    std::vector<int32_t> versus;
    for (int c = 0; c <= 17; ++c) versus.push_back(c);
    EXPECT_EQ(full.versusCharacters, versus);
    EXPECT_EQ(full.storyCharacters, std::vector<int32_t>{15});
    EXPECT_EQ(full.availableStages,
              (std::set<int32_t>{0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 31}));
    EXPECT_EQ(full.heardMusic.size(), 31u);
    EXPECT_TRUE(full.IsMusicHeard("data/bgm/st22.ogg"));
    // Asked for in capitals, because the case of a path must not decide whether its music counts
    // as heard.
    EXPECT_TRUE(full.IsMusicHeard("DATA/BGM/OP.OGG"));

    SetLimitedDataMode(true);
    ScoreData limited;
    limited.InitNew();
    // Limited data offers a new progress five characters and three stages, and no music counts as
    // heard.
    EXPECT_EQ(limited.versusCharacters, (std::vector<int32_t>{0, 1, 15, 16, 17}));
    EXPECT_EQ(limited.availableStages, (std::set<int32_t>{10, 11, 31}));
    EXPECT_TRUE(limited.heardMusic.empty());
    // A progress read in limited mode keeps characters 3 and 4 and stages 13 and 14.
    full.storyClearBits[15] = 4;
    // The value 4 is 1 << 2, a clear at difficulty 2, and that one clear is enough to add story 16
    // to story 15. The lists are rebuilt for the current mode: character 2 and characters 5 to 14,
    // offered under full data, drop out.
    full.ApplyUnlockDefaults();
    EXPECT_EQ(full.versusCharacters, (std::vector<int32_t>{0, 1, 3, 4, 15, 16, 17}));
    EXPECT_EQ(full.availableStages, (std::set<int32_t>{10, 11, 13, 14, 31}));
    EXPECT_EQ(full.storyCharacters, (std::vector<int32_t>{15, 16}));
}

// Playback must not change the player's own progress, while recording a match still earns unlocks.
// The progress starts without defaults, so whatever is found afterwards came from these calls.
TEST_F(ScoreDataTest, UnlocksDoNothingDuringPlayback) {
    ScoreData score;
    SetReplayMode(kReplayPlayback);
    score.UnlockCharacter(7);
    score.UnlockStage(40);
    score.MarkMusicHeard("data/bgm/x.ogg");
    EXPECT_EQ(score.versusAvailable[7], 0);
    EXPECT_FALSE(score.IsStageAvailable(40));
    EXPECT_FALSE(score.IsMusicHeard("data/bgm/x.ogg"));
    SetReplayMode(kReplayRecording);
    score.UnlockCharacter(7);
    score.UnlockCharacter(20);  // no such character: nothing
    score.UnlockStage(40);
    score.MarkMusicHeard("data/bgm/x.ogg");
    EXPECT_EQ(score.versusAvailable[7], 1);
    EXPECT_TRUE(score.IsStageAvailable(40));
    EXPECT_TRUE(score.IsMusicHeard("data/bgm/x.ogg"));
    // TearDown restores only the data mode, so the replay mode is put back here.
    SetReplayMode(kReplayOff);
}

// A small progress and its plain content, written from the file layout by hand.
void MakeSmall(ScoreData* score, LeBytes* golden) {
    // WriteScoreFileTo refuses a progress whose loaded flag is unset, so the tests that save this
    // one depend on it.
    score->loaded = 1;
    score->storyClearMask = 5;
    score->storyClearBits[15] = 5;
    score->storyAvailable[15] = 1;
    score->versusAvailable[0] = 1;
    score->heardMusic = {7, 3};
    score->availableStages = {-1, 10};
    score->commonCardCounts = {{2, 4}};
    score->characterCardCounts[19] = {{100, 1}, {201, 2}};
    score->storyCards[19] = {{3, 1, 150, 4, 2, 900}};
    golden->U32(kDataVersionFull).U32(5);
    // Three runs of 20 bytes, one byte per character: story clear bits, story availability, versus
    // availability. With the two leading words they end at 4 + 4 + 60 = 68, the offset of the
    // music count.
    for (int block = 0; block < 3; ++block) {
        for (int c = 0; c < 20; ++c) {
            golden->U8(block == 0   ? (c == 15 ? 5 : 0)
                       : block == 1 ? (c == 15 ? 1 : 0)
                                    : (c == 0 ? 1 : 0));
        }
    }
    // Each list is its count followed by its items in ascending order, so the music 7 and 3 is
    // stored as 3, 7 and stage -1 comes before 10. The closing 20 is the number of character
    // blocks.
    golden->U32(2).U32(3).U32(7).U32(2).U32(0xFFFFFFFFu).U32(10).U32(1).U32(2).U32(4).U32(20);
    // Each character block is a card list and then a story record list; characters 0 to 18 have
    // neither, which takes two zero counts.
    for (int c = 0; c < 19; ++c) golden->U32(0).U32(0);
    golden->U32(2).U32(100).U32(1).U32(201).U32(2);
    golden->U32(1).U32(3).U32(1).U32(150).U32(4).U32(2).U32(900);
}

TEST_F(ScoreDataTest, GoldenLayoutAndStoredRoundTrip) {
    ScoreData score;
    LeBytes golden;
    MakeSmall(&score, &golden);
    ASSERT_EQ(EncodeScorePlain(score, kDataVersionFull), golden.data);

    ASSERT_TRUE(WriteScoreFileTo("score482.dat", score));
    const std::vector<uint8_t> stored = ReadAll("score482.dat");
    // The stored stream runs backwards: its first byte (a zlib header, key 0) is last.
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.back(), 0x78);
    std::vector<uint8_t> plain;
    ASSERT_TRUE(UnpackScoreFile(stored.data(), stored.size(), &plain));
    EXPECT_EQ(plain, golden.data);

    ScoreData read;
    EXPECT_TRUE(ReadScoreFileFrom("score482.dat", &read));
    // Reading also adds the table cards the file doesn't list, with count 0, and applies the
    // unlock defaults. The original needs the same two steps before the two can be equal.
    score.AddUnlistedTableCards();
    score.ApplyUnlockDefaults();
    EXPECT_TRUE(SameProgress(read, score));
    EXPECT_EQ(read.loaded, 1);
}

// A progress written before the tables gained cards keeps every count it holds (even of a
// card no table lists any more) and lacks the new cards, so that a related card's award,
// which gives a card the player lacks, can give them.
TEST_F(ScoreDataTest, AnOlderProgressKeepsItsCountsAndLacksTheNewCards) {
    ScoreData old;
    old.loaded = 1;
    old.commonCardCounts = {{1, 2}};
    old.characterCardCounts[18] = {{100, 3}, {200, 1}, {555, 2}};
    ASSERT_TRUE(WriteScoreFileTo("score482.dat", old));
    ScoreData read;
    ASSERT_TRUE(ReadScoreFileFrom("score482.dat", &read));
    // Default decks are not granted to a progress that was read: card 3 is 0 here, where a fresh
    // progress has 4, and likewise 201 is 0 instead of 1.
    EXPECT_EQ(read.commonCardCounts, (std::map<int32_t, int32_t>{{1, 2}, {2, 0}, {3, 0}}));
    EXPECT_EQ(
        read.characterCardCounts[18],
        (std::map<int32_t, int32_t>{{100, 3}, {101, 0}, {102, 0}, {200, 1}, {201, 0}, {555, 2}}));
    EXPECT_EQ(read.characterCardCounts[0].at(201), 0);

    // Card 200 used: its related card 201, which the player lacks, comes with it one battle
    // in three.
    dir_.Write(Folder(18) + "spellcard.csv", "100,a\n101,b\n102,c\n200,d,2,1,x,0,1,201,1\n201,e\n");
    const auto owned = [&read](int32_t card) {
        const auto count = read.characterCardCounts[18].find(card);
        return count == read.characterCardCounts[18].end() ? 0 : count->second;
    };
    // A fixed seed makes the run of awards repeatable.
    read.SeedAwards(482);
    std::string won;
    // At one chance in three, 30 battles without the card would happen about five times in a
    // million, since (2/3)^30 is roughly 0.000005. The loop ends at the first win.
    for (int battle = 0; battle < 30 && owned(201) == 0; ++battle) {
        read.AwardCardsFromList(18, {200});
        read.CollectPendingCards(&won);
    }
    EXPECT_EQ(owned(201), 1) << "the new card 201 is never won";
}

TEST_F(ScoreDataTest, RepeatedRecordsAndCountsKeepTheFirst) {
    LeBytes plain;
    plain.U32(65746).U32(0);
    for (int i = 0; i < 60; ++i) plain.U8(0);
    // No music, no stages, then two common entries for the same card 4, with counts 1 and 9, and a
    // single character block.
    plain.U32(0).U32(0).U32(2).U32(4).U32(1).U32(4).U32(9).U32(1);
    plain.U32(1).U32(100).U32(2);
    // Three records, each starting with owner, difficulty and card. The first and third are both
    // 6, 0, 5 and differ only in their last three words; the second shares card 5 but has another
    // owner and difficulty, so it stays.
    plain.U32(3).U32(6).U32(0).U32(5).U32(1).U32(1).U32(1);
    plain.U32(1).U32(2).U32(5).U32(9).U32(9).U32(9);
    plain.U32(6).U32(0).U32(5).U32(7).U32(7).U32(7);
    ScoreData score;
    std::string problem;
    ASSERT_TRUE(DecodeScorePlain(plain.data.data(), plain.data.size(), &score, &problem))
        << problem;
    // DecodeScorePlain reads the content alone: cards 1 to 3 of the common table are not added
    // here, as they are by ReadScoreFileFrom.
    EXPECT_EQ(score.commonCardCounts, (std::map<int32_t, int32_t>{{4, 1}}));
    ASSERT_EQ(score.storyCards[0].size(), 2u);
    EXPECT_EQ(score.storyCards[0][0].difficulty, 0);
    EXPECT_EQ(score.storyCards[0][1].cardId, 5);
    EXPECT_EQ(score.storyCards[0][1].owner, 1);
}

// Whatever is wrong with the file, the player must end up with a loaded progress, and a failed
// read must not leave half-decoded values in it.
TEST_F(ScoreDataTest, DamagedFilesGiveAFreshProgress) {
    ScoreData fresh;
    fresh.InitNew();
    ScoreData small;
    LeBytes golden;
    MakeSmall(&small, &golden);
    const std::vector<uint8_t> stored = PackScoreFile(golden.data);
    std::vector<std::vector<uint8_t>> damaged;
    // Every possible truncation, from the empty file to one byte short.
    for (size_t n = 0; n < stored.size(); ++n)
        damaged.emplace_back(stored.begin(), stored.begin() + n);
    std::mt19937 random(482);
    for (int i = 0; i < 40; ++i) {
        std::vector<uint8_t> bytes = stored;
        // The mask lies between 1 and 255, never 0, so the chosen byte really changes. The fixed
        // seed repeats the same 40 cases on each run.
        bytes[random() % bytes.size()] ^= static_cast<uint8_t>(1 + random() % 255);
        damaged.push_back(bytes);
    }
    // A complete stream whose content lies about its counts.
    LeBytes lying = golden;
    // Byte 68 is the low byte of the music count, which turns 2 into 255, more entries than the
    // content holds. The stream is packed again afterwards, so it unpacks correctly and the
    // decoder has to notice.
    lying.data[68] = 0xFF;
    damaged.push_back(PackScoreFile(lying.data));
    // One byte above the size limit.
    damaged.push_back(std::vector<uint8_t>(kScoreFileMaxSize + 1, 1));
    for (const std::vector<uint8_t>& bytes : damaged) {
        dir_.Write("score482.dat", bytes);
        ScoreData read;
        const bool ok = ReadScoreFileFrom("score482.dat", &read);
        EXPECT_EQ(read.loaded, 1);
        // Random damage can hit a stored byte that changes a value and nothing else.
        if (!ok) {
            EXPECT_TRUE(SameProgress(read, fresh)) << bytes.size();
        }
    }
}

TEST_F(ScoreDataTest, FailedSaveKeepsTheOldFileAndUnloadedWritesNothing) {
    ScoreData score;
    LeBytes golden;
    MakeSmall(&score, &golden);
    ASSERT_TRUE(WriteScoreFileTo("score482.dat", score));
    const std::vector<uint8_t> before = ReadAll("score482.dat");
    // The new content must differ from the saved one, or an overwritten file would look the same
    // as a kept one.
    score.heardMusic.insert(99);
    for (FileWriteStep step : {FileWriteStep::kCreate, FileWriteStep::kWrite, FileWriteStep::kSync,
                               FileWriteStep::kRename}) {
        // The fault lasts for one pass of the loop, so each step of the save fails on its own.
        ScopedFileWriteFault fault(step, ENOSPC);
        EXPECT_FALSE(WriteScoreFileTo("score482.dat", score));
        EXPECT_EQ(ReadAll("score482.dat"), before);
    }
    ScoreData unloaded;
    // A progress that was never loaded would replace real data with nothing, so the save is
    // refused before a file appears.
    EXPECT_FALSE(WriteScoreFileTo("other.dat", unloaded));
    EXPECT_FALSE(std::filesystem::exists(dir_.File("other.dat")));
}

TEST_F(ScoreDataTest, PredecessorProgressRaisesOwnedCounts) {
    ScoreData old;
    old.loaded = 1;
    old.heardMusic = {12345};
    old.availableStages = {40};
    old.characterCardCounts[0] = {{100, 1}, {101, 3}, {102, 0}, {555, 9}};
    old.characterCardCounts[1] = {{100, 9}};
    std::filesystem::create_directories(dir_.File("old"));
    ASSERT_TRUE(WriteScoreFileTo(dir_.File("old/score.dat"), old));
    // InitNew finds the earlier progress through this file, so it must be written before the call.
    dir_.Write("configex482.ini", "[zk309path]\npath=" + dir_.File("old") + "\n");
    ScoreData score;
    score.InitNew();
    // The higher count wins for each card: 100 keeps the default 3 over the old 1, and 101 rises
    // from 0 to 3. Card 555 is in no table and is left out, unlike in a progress read from its own
    // file, which keeps it.
    EXPECT_EQ(score.characterCardCounts[0],
              (std::map<int32_t, int32_t>{{100, 3}, {101, 3}, {102, 0}, {200, 0}, {201, 1}}));
    // The old 9 beats the default 3.
    EXPECT_EQ(score.characterCardCounts[1].at(100), 9);
    // Music and stages of the old progress are added to the defaults.
    EXPECT_TRUE(score.heardMusic.count(12345));
    EXPECT_TRUE(score.IsStageAvailable(40));
}

}  // namespace
