// The test fighter's win quotes as the built data set holds them.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "battle/manager/battle_manager.h"
#include "engine/io/packed_data.h"
#include "engine/io/text_loader.h"
#include "versus_match_fixture.h"

namespace {

// The labels of a scenario script: every "Label:" line, as the scenario player reads it.
std::set<std::string> ScriptLabels(const std::string& path) {
    FileBuffer buffer;
    EXPECT_TRUE(LoadTextFile(&buffer, path)) << path << " is not in the data set";
    std::set<std::string> labels;
    std::istringstream lines(std::string(buffer.Data(), buffer.size));
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("Label:", 0) == 0) labels.insert(line.substr(6));
    }
    return labels;
}

}  // namespace

// Whatever the draws, the winner's quote is a label of the script from one of the loser's
// families: against itself the test fighter answers with its own families (more than one of
// them over a run of seeds), against a fighter it has no lines for with the common ones.
TEST_F(VersusMatchTest, TheTestFightersWinQuoteFindsALabelOfTheLosersFamilies) {
    const bool packed = IsPackedDataEnabled();
    SetPackedDataEnabled(true);
    const std::set<std::string> labels = ScriptLabels("data/scenario/dummy/win.txt");
    SetPackedDataEnabled(packed);
    ASSERT_FALSE(labels.empty());
    frontEnd_.folders[0] = "tavren";
    const std::regex family("(dummyR|dummyU|dummy|common)[0-9]+");
    for (const bool mirror : {true, false}) {
        SCOPED_TRACE(mirror ? "mirror" : "another loser");
        std::set<std::string> familiesChosen;
        for (std::uint32_t seed = 1; seed <= 24; ++seed) {
            SCOPED_TRACE(seed);
            host_.winQuote = {};
            host_.winQuote.labels = labels;
            StartMatch(seed);
            manager_->fighter2->matchLost = 1;
            if (!mirror) manager_->fighter2->characterId = 0;
            manager_->ChooseWinQuote();
            std::smatch match;
            ASSERT_TRUE(std::regex_match(host_.winQuote.jumpedTo, match, family))
                << "chose \"" << host_.winQuote.jumpedTo << "\"";
            familiesChosen.insert(match[1]);
        }
        if (mirror) {
            EXPECT_EQ(familiesChosen.count("common"), 0u);
            EXPECT_GE(familiesChosen.size(), 2u);
        } else {
            EXPECT_EQ(familiesChosen, std::set<std::string>{"common"});
        }
    }
}
