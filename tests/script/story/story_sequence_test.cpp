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
    StoryServices() { SetScenarioServices(this); }
    ~StoryServices() override { SetScenarioServices(nullptr); }
    std::uint32_t FindCharacterId(const std::string& folder) override {
        if (folder == "kel") return 3;
        if (folder == "ann") return 5;
        return 0;
    }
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

class StorySequenceTest : public ::testing::Test {
  protected:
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

TEST_F(StorySequenceTest, TablesWithoutUsableStagesGiveEmptyStages) {
    const struct {
        const char* name;
        const char* table;  // null: no file
        std::uint8_t stages;
        std::size_t cards;
    } cases[] = {
        {"missing", nullptr, 0, 0},
        {"empty", "", 0, 0},
        {"no stages", "0\n0,kel,1\n1,2,3,4,5\n", 0, 0},
        {"a stage without patterns", "1\n0,kel,0\n", 1, 0},
        {"a count beyond the rows", "1\n0,kel,2000000000\n1,2,3,4,5\n", 1, 1},
        {"a negative count", "1\n0,kel,-5\n1,2,3,4,5\n", 1, 0},
        {"garbage", "\xff\xfe,,\n\n,,,", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(dir_.File("data/csv/hero/story.csv"));
        if (c.table) WriteTable(c.table);
        testing::internal::CaptureStderr();
        Start(1);
        const std::string message = testing::internal::GetCapturedStderr();
        // One line says why a story has nothing to fight.
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), c.stages == 0 ? 1 : 0);
        EXPECT_EQ(story_.GetStageCount(), c.stages);
        PlayerSettings opponent;
        opponent.deck = {7, 7};
        EXPECT_EQ(story_.ReadNextStage(&opponent), c.stages > 0);
        if (c.stages > 0) {
            EXPECT_EQ(opponent.deck.size(), c.cards);
        }
        EXPECT_EQ(story_.PopStageValue(), c.cards > 0 ? 5 : 0);
    }
}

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
    EXPECT_FALSE(story_.GotoLabel("Lose"));
    story_.StartNextStageScript();
    EXPECT_EQ(story_.player.pageText, "Second<br>");
    EXPECT_EQ(story_.stageCounter, 2);
}

// The battle leaves the opening on End's first answer; the closing scene still plays.
TEST_F(StorySequenceTest, ASceneAfterOneThatEndedPlays) {
    WriteTable(kTwoStages);
    WriteScript("000.txt", "Label:Start\nEnd:\nLabel:Win\nWon\\\n");
    Start(0);
    story_.StartNextStageScript();
    EXPECT_LT(story_.Update(), 0);
    ASSERT_TRUE(story_.GotoLabel("Win"));
    EXPECT_EQ(story_.Update(), 1);
    EXPECT_EQ(story_.player.pageText, "Won");
}

TEST_F(StorySequenceTest, TheEndingRecordsTheClearAndAsksForTheStaffRoll) {
    WriteTable(kTwoStages);
    frontEnd_.folders[7] = "kel";
    dir_.Write("data/scenario/kel/ed.txt", std::string("The end\\\nStaffRoll:\nAfter\\\n"));
    Start(2);
    story_.StartEnding();
    EXPECT_EQ(services_.cleared, std::vector<std::string>{"3 2"});
    EXPECT_EQ(story_.player.pageText, "The end");
    EXPECT_EQ(story_.waitingForCue, 0);
    story_.Update();
    EXPECT_EQ(story_.waitingForCue, 1);
    // The staff roll's cue ends the wait, as the ending scene does.
    story_.waitingForCue = 0;
    story_.Update();
    EXPECT_EQ(story_.staffRollRequested, 1);
    story_.Update();
    EXPECT_EQ(story_.staffRollRequested, 0);
    // Next mode: the page after the roll waits for the next cue, not for a press.
    EXPECT_EQ(story_.player.pageText, "After");
    for (int i = 0; i < 10; ++i) story_.Update();
    EXPECT_EQ(story_.waitingForCue, 1);
}

}  // namespace
