/*
 * Runs a StorySequence over tables and scene scripts that each test writes into a temporary
 * directory, which is made the current one so that relative data paths resolve there. A table has
 * to be written before Start, because Start reads it and reports damage. After that ReadNextStage
 * walks the stages and fills the opponent, while StartNextStageScript and StartEnding open scenes
 * that Update carries on from stop to stop. The services object is installed globally for the
 * fixture's lifetime; it turns folder names into character ids and logs the clears.
 */
#include "script/story/story_sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/battle_globals.h"
#include "battle/manager/null_battle_host.h"
#include "battle/player_settings.h"
#include "script/scenario/scenario_services.h"
#include "support/fake_front_end.h"
#include "support/temp_dir.h"

namespace {

// Folder names and ids: "kel" is character 3, "ann" character 5; the story's progress.
class StoryServices : public NullScenarioServices {
  public:
    // Installs the object for lookups made anywhere in the process; the destructor takes it out
    // again, so that no later test reaches a destroyed object.
    StoryServices() { SetScenarioServices(this); }
    ~StoryServices() override { SetScenarioServices(nullptr); }
    // Folders other than the two known ones get 0, so a character id of 3 or 5 in a test proves
    // that the right folder was looked up.
    std::uint32_t FindCharacterId(const std::string& folder) override {
        if (folder == "kel") return 3;
        if (folder == "ann") return 5;
        return 0;
    }
    // Logs one "character difficulty" entry per call, such as "3 2", so comparing the whole vector
    // also catches a clear that is recorded twice.
    void SetStoryCleared(std::uint32_t character, std::uint32_t difficulty) override {
        cleared.push_back(std::to_string(character) + " " + std::to_string(difficulty));
    }
    std::vector<std::string> cleared;
};

// Two stages: kel with three patterns, ann with one.
constexpr char kTwoStages[] =
    "2\n"
    "0,kel,3\n"
    "100,101,102,103,3\n"
    "110,111,112,113,10\n"
    "120,121,122,123,4\n"
    "0,ann,1\n"
    "200,201,202,203,5\n";

// Member order matters: dir_ comes before cwd_, which needs its path, and story_ comes last, so it
// is destroyed while the services, front end and globals still exist.
class StorySequenceTest : public ::testing::Test {
  protected:
    // Character 7 is the one Start passes, so its folder name decides which table and scripts are
    // read.
    StorySequenceTest() : cwd_(dir_.Path()) { frontEnd_.folders[7] = "hero"; }

    void WriteTable(const std::string& text) { dir_.Write("data/csv/hero/story.csv", text); }
    void WriteScript(const std::string& name, const std::string& text) {
        dir_.Write("data/scenario/hero/" + name, text);
    }
    void Start(std::uint32_t difficulty) { story_.Start(7, nullptr, difficulty); }

    TempDir dir_;
    ScopedCurrentDir cwd_;
    ScopedBattleGlobals globals_;
    FakeFrontEnd frontEnd_;
    StoryServices services_;
    StorySequence story_;
};

// A pattern row holds one card per difficulty and then a value. Difficulty 2 takes the third
// number of each row, which gives 102, 112 and 122 for kel's three rows. The same story_ is
// started again for each case, so Start must also rewind the stages.
TEST_F(StorySequenceTest, EachDifficultyTakesItsColumnOfTheStagesPatterns) {
    WriteTable(kTwoStages);
    const struct {
        std::uint32_t difficulty;
        std::deque<std::uint16_t> first;
        std::deque<std::uint16_t> second;
    } cases[] = {
        {0, {100, 110, 120}, {200}},
        {1, {101, 111, 121}, {201}},
        {2, {102, 112, 122}, {202}},
        {3, {103, 113, 123}, {203}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Start(c.difficulty);
        EXPECT_EQ(story_.GetStageCount(), 2);
        PlayerSettings opponent;
        // A card that no stage uses: it has to be gone after the read, which shows that the
        // stage's deck replaces the old one instead of being added to it.
        opponent.deck = {999};
        ASSERT_TRUE(story_.ReadNextStage(&opponent));
        EXPECT_EQ(opponent.character, 3u);
        EXPECT_EQ(opponent.deck, c.first);
        EXPECT_EQ(story_.GetStageIndex(), 0);
        ASSERT_TRUE(story_.ReadNextStage(&opponent));
        EXPECT_EQ(opponent.character, 5u);
        EXPECT_EQ(opponent.deck, c.second);
        EXPECT_EQ(story_.GetStageIndex(), 1);
        EXPECT_FALSE(story_.ReadNextStage(&opponent));
    }
}

// The stage value is the fifth number of a pattern row, here 3, 10 and 4. Two are popped before
// the restore, so the next pop gives 3 again; without the restore it would give 4.
TEST_F(StorySequenceTest, StageValuesPopInRowOrderAndComeBackForAContinue) {
    WriteTable(kTwoStages);
    Start(0);
    PlayerSettings opponent;
    story_.ReadNextStage(&opponent);
    EXPECT_EQ(story_.PopStageValue(), 3);
    EXPECT_EQ(story_.PopStageValue(), 10);
    story_.RestoreStageValues();
    EXPECT_EQ(story_.PopStageValue(), 3);
    EXPECT_EQ(story_.PopStageValue(), 10);
    EXPECT_EQ(story_.PopStageValue(), 4);
    // Past the stage's patterns: 0.
    EXPECT_EQ(story_.PopStageValue(), 0);
}

// A missing, empty or damaged table gives no stage (the battle then goes back to the title)
// and one line naming the file and, for a damaged one, the row.
TEST_F(StorySequenceTest, TablesWithoutUsableStagesGiveNoStagesAndOneLine) {
    // Rows are counted from 1 and include the stage count: row 1 is the count, row 2 the first
    // stage's head and row 3 its first pattern. With one pattern in the first stage, the second
    // stage's head is therefore row 4.
    const struct {
        const char* name;
        const char* table;  // null: no file
        const char* said;
    } cases[] = {
        {"missing", nullptr, "cannot be read"},
        {"empty", "", "row 1: the stage count is not a number"},
        {"no stages", "0\n0,kel,1\n1,2,3,4,5\n", "holds no stages"},
        {"a stage count out of range", "-1\n0,kel,1\n1,2,3,4,5\n", "row 1: the stage count"},
        {"a pattern count not a number", "1\n0,kel,x2\n1,2,3,4,5\n",
         "row 2: the pattern count is not a number"},
        {"a stage without patterns", "1\n0,kel,0\n", "row 2: a stage without patterns"},
        {"a negative count", "1\n0,kel,-5\n1,2,3,4,5\n", "row 2: a stage without patterns"},
        {"a count beyond the rows", "1\n0,kel,2000000000\n1,2,3,4,5\n", "row 2: the pattern"},
        {"a card not a number", "1\n0,kel,1\n1,two,3,4,5\n", "row 3: a pattern's card"},
        {"a value missing", "1\n0,kel,1\n1,2,3,4\n", "row 3: a pattern's card"},
        {"the second stage damaged", "2\n0,kel,1\n1,2,3,4,5\n0,ann,?\n1,2,3,4,5\n",
         "row 4: the pattern count"},
        {"fewer stages than counted", "2\n0,kel,1\n1,2,3,4,5\n", "row 3: the table ends"},
        {"garbage", "\xff\xfe,,\n\n,,,", "row 1: the stage count is not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away the previous case's table, so that a case with a null table cannot read an
        // old one.
        std::filesystem::remove(dir_.File("data/csv/hero/story.csv"));
        if (c.table) WriteTable(c.table);
        // The capture spans Start alone, so the line count below covers just what loading the
        // table prints.
        testing::internal::CaptureStderr();
        Start(1);
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_NE(message.find("data/csv/hero/story.csv"), std::string::npos) << message;
        EXPECT_NE(message.find(c.said), std::string::npos) << message;
        // Holds for the damaged second stage too: one bad row drops the whole table, including the
        // sound stage before it.
        EXPECT_EQ(story_.GetStageCount(), 0);
        PlayerSettings opponent;
        opponent.deck = {7, 7};
        EXPECT_FALSE(story_.ReadNextStage(&opponent));
        EXPECT_EQ(story_.PopStageValue(), 0);
    }
}

// Script numbers follow the calls of StartNextStageScript, not the stages read: one ReadNextStage
// is followed by scripts 000 and 001. The first halts at its "Start" label until Update; the
// second has no label, so its page is already up when the call returns.
TEST_F(StorySequenceTest, StageScriptsAreNumberedInTheOrderStartedAndRunToTheirFirstStop) {
    WriteTable(kTwoStages);
    WriteScript("000.txt", "Bgm:data/bgm/a.ogg\nLabel:Start\nFirst@\nLabel:Win\nWon@\n");
    WriteScript("001.txt", "Second@\n");
    Start(0);
    story_.ReadNextStage(nullptr);
    story_.StartNextStageScript();
    EXPECT_EQ(story_.player.pageText, "");  // stopped at "Start"
    story_.Update();
    EXPECT_EQ(story_.player.pageText, "First<br>");
    ASSERT_TRUE(story_.GotoLabel("Win"));
    // An unknown label is answered with false, and the next script can still be started
    // afterwards.
    EXPECT_FALSE(story_.GotoLabel("Lose"));
    story_.StartNextStageScript();
    EXPECT_EQ(story_.player.pageText, "Second<br>");
    EXPECT_EQ(story_.stageCounter, 2);
}

// What a loader job looks ahead at while a scene plays: the stage the next stage script's
// opening sets, read from its file without touching the scene that plays.
TEST_F(StorySequenceTest, TheNextOpeningStageIsReadFromTheScriptStartedNext) {
    WriteTable(kTwoStages);
    WriteScript("000.txt", "Label:Start\nStage:31,0\nFirst@\nEnd:\n");
    WriteScript("001.txt", "Character:kel,160,0,1,ffffff\nLabel:Start\nStage:10,0\nSecond@\n");
    Start(0);
    story_.ReadNextStage(nullptr);
    // Nothing has been started yet, so the look ahead reads 000.txt and gives the first number of
    // its Stage line. Once that script is started the look ahead moves on to 001.txt, whose Stage
    // line follows a Character line and a label.
    EXPECT_EQ(story_.NextOpeningStage(), 31);
    story_.StartNextStageScript();
    story_.Update();
    EXPECT_EQ(story_.NextOpeningStage(), 10);
    EXPECT_EQ(story_.player.pageText, "First<br>") << "the scene playing is left alone";
    story_.StartNextStageScript();
    EXPECT_EQ(story_.NextOpeningStage(), -1) << "no third script";
}

// The battle leaves the opening on End's first answer; the closing scene still plays.
TEST_F(StorySequenceTest, ASceneAfterOneThatEndedPlays) {
    WriteTable(kTwoStages);
    WriteScript("000.txt", "Label:Start\nEnd:\nLabel:Win\nWon\\\n");
    Start(0);
    story_.StartNextStageScript();
    // A negative answer reports the end of the scene. It must not be final for the sequence:
    // GotoLabel moves to "Win", and the next Update answers 1 with the closing page shown.
    EXPECT_LT(story_.Update(), 0);
    ASSERT_TRUE(story_.GotoLabel("Win"));
    EXPECT_EQ(story_.Update(), 1);
    EXPECT_EQ(story_.player.pageText, "Won");
}

TEST_F(StorySequenceTest, TheEndingRecordsTheClearAndAsksForTheStaffRoll) {
    WriteTable(kTwoStages);
    // Moves character 7 to the folder "kel", which the services know as character 3; together with
    // difficulty 2 this gives the "3 2" expected below. It has to happen before Start.
    frontEnd_.folders[7] = "kel";
    dir_.Write("data/scenario/kel/ed.txt", std::string("The end\\\nStaffRoll:\nAfter\\\n"));
    Start(2);
    story_.StartEnding();
    EXPECT_EQ(services_.cleared, std::vector<std::string>{"3 2"});
    EXPECT_EQ(story_.player.pageText, "The end");
    // StartEnding already shows the first page, but the wait for a cue begins with the Update
    // after it.
    EXPECT_EQ(story_.waitingForCue, 0);
    story_.Update();
    EXPECT_EQ(story_.waitingForCue, 1);
    // The staff roll's cue ends the wait, as the ending scene does.
    story_.waitingForCue = 0;
    story_.Update();
    // The request stands for one Update and is dropped by the next, so a caller has to look at it
    // after each Update.
    EXPECT_EQ(story_.staffRollRequested, 1);
    story_.Update();
    EXPECT_EQ(story_.staffRollRequested, 0);
    // Next mode: the page after the roll waits for the next cue, not for a press.
    EXPECT_EQ(story_.player.pageText, "After");
    // Repeated updates without a cue must leave the scene waiting; if pages passed by themselves,
    // the wait would be over by now.
    for (int i = 0; i < 10; ++i) story_.Update();
    EXPECT_EQ(story_.waitingForCue, 1);
}

}  // namespace
