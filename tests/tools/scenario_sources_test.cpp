// The dialogue scripts of the data set (win quotes, story stages, endings): every fighter has
// the win quotes a versus match it wins plays, every speaker the portraits its lines show,
// no text line holds a comma, since the script reader ends a line's first field there
// (the text line "Hello, world" shows "Hello"), and every story stage's continue scene ends
// without a key.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <utility>

#include "battle/battle_globals.h"
#include "engine/io/package_manager.h"
#include "fighters/fighter_descriptor.h"
#include "script/scenario/scenario_services.h"
#include "script/story/story_sequence.h"
#include "support/built_archives.h"
#include "support/fake_front_end.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

TEST(ScenarioSources, NoTextLineHoldsAComma) {
    // A command line starts with its name and a colon; a text line is any other.
    const std::regex command("^[A-Za-z]+:");
    int scripts = 0;
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(VELMORA_DATA_SOURCES) / "scenario")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".txt") continue;
        ++scripts;
        std::ifstream in(entry.path());
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            if (line.empty() || line[0] == '#' || std::regex_search(line, command)) continue;
            EXPECT_EQ(line.find(','), std::string::npos)
                << entry.path().string() << ":" << number << ": " << line;
        }
    }
    EXPECT_GT(scripts, 0);
}

// The winner's "data/scenario/<folder>/win.txt" plays after every versus match; a missing one
// leaves the quote empty and says so on standard error.
TEST(ScenarioSources, EveryFighterModuleHasItsWinQuotes) {
    for (const FighterDescriptor* descriptor : FighterDescriptors()) {
        const fs::path quotes =
            fs::path(VELMORA_DATA_SOURCES) / "scenario" / descriptor->folder / "win.txt";
        EXPECT_TRUE(fs::is_regular_file(quotes)) << quotes.string();
    }
}

// Each "Face:WHO,FACE" line shows "data/character/<folder>/stand/<FACE>.bmp" of its speaker
// (no picture: the line appears with nobody beside it). WHO is a name a "Character:" line
// added (its folder), or in win quotes "win" (the folder's own fighter) and "lose" (any
// fighter that lost to it).
TEST(ScenarioSources, EverySpeakerHasThePortraitsItsLinesShow) {
    std::set<std::string> losers;
    for (const FighterDescriptor* descriptor : FighterDescriptors()) {
        losers.insert(descriptor->folder);
    }
    const std::regex face("^Face:([^,]*),(.+)$");
    std::set<std::pair<std::string, std::string>> shown;  // folder, face
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(VELMORA_DATA_SOURCES) / "scenario")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".txt") continue;
        const std::string owner = entry.path().parent_path().filename().string();
        std::ifstream in(entry.path());
        std::smatch match;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!std::regex_match(line, match, face)) continue;
            const std::string who = match[1];
            if (who == "lose") {
                for (const std::string& loser : losers) shown.insert({loser, match[2]});
            } else {
                shown.insert({who == "win" ? owner : who, match[2]});
            }
        }
    }
    ASSERT_FALSE(shown.empty());
    ASSERT_TRUE(MountBuiltArchives());
    for (const auto& [folder, name] : shown) {
        // Pictures are stored in their packed form.
        const std::string picture = "data/character/" + folder + "/stand/" + name + ".cv2";
        EXPECT_NE(GetPackageManager().FindEntry(picture), nullptr) << picture << " is missing";
    }
    ResetPackageManager();
}

// A continue restarts the stage by running the stage script's "Continue" scene to its end
// within one frame, with no key read (CBattleManagerStory::Continue): a page there that waits
// for a key never ends, and the game hangs on the continue.
TEST(ScenarioSources, EveryStoryStagesContinueSceneEndsWithoutAKey) {
    ScopedCurrentDir sources(fs::path(VELMORA_DATA_SOURCES).parent_path().string());
    ScopedBattleGlobals globals;
    FakeFrontEnd frontEnd;
    NullScenarioServices services;
    SetScenarioServices(&services);
    const std::regex stageScript("^[0-9]{3}[.]txt$");
    int scenes = 0;
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(VELMORA_DATA_SOURCES) / "scenario")) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || !std::regex_match(name, stageScript)) continue;
        StorySequence story;
        story.folderName = entry.path().parent_path().filename().string();
        story.stageCounter = static_cast<std::uint8_t>(std::stoi(name));
        story.StartNextStageScript();
        story.ResetScenario();
        if (!story.GotoLabel("Continue")) continue;
        ++scenes;
        int steps = 0;
        while (story.Update() > 0 && steps < 1000) ++steps;
        EXPECT_LT(steps, 1000) << entry.path().string() << ": its Continue scene waits";
    }
    SetScenarioServices(nullptr);
    EXPECT_GT(scenes, 0);
}

}  // namespace
