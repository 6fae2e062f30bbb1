/*
 * Checks which stage a scenario script opens on, first from script text in a string, then from a
 * file read under a temporary current directory.
 */
#include "script/scenario/scenario_opening_stage.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"

namespace {

// The answer is the first field of Stage, so Stage:7,30 gives 7. In the fourth case the Stage
// comes after the first End, which gives -1.
TEST(ScenarioOpeningStage, TheFirstStageCommandBeforeTheFirstEnd) {
    const struct {
        const char* script;
        std::int32_t stage;
    } cases[] = {
        {"Character:heltor,160,0,0,c0e0ff\nLabel:Start\nStage:34,0\nBgm:a.ogg\nText\\\nEnd:\n", 34},
        {"Stage:5,0\nStage:180,0\n", 5},
        {"Stage:7,30\n", 7},
        {"Label:Start\nWords only\\\nEnd:\nLabel:Win\nStage:3,0\n", -1},
        {"Label:Start\nFace:a,normal\nWords only\\\n", -1},
        {"", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(FindOpeningStage(c.script), c.stage) << c.script;
}

TEST(ScenarioOpeningStage, AScriptFileIsReadAndAMissingOneSetsNone) {
    TempDir dir;
    ScopedCurrentDir here(dir.Path());
    dir.Write("data/scenario/hero/003.txt", "Label:Start\nStage:12,0\nEnd:\n");
    EXPECT_EQ(ReadOpeningStage("data/scenario/hero/003.txt"), 12);
    EXPECT_EQ(ReadOpeningStage("data/scenario/hero/004.txt"), -1);
}

}  // namespace
