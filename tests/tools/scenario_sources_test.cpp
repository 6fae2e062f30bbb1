// The dialogue scripts of the data set (win quotes, story stages, endings): every fighter has
// the win quotes a versus match it wins plays, and no text line holds a comma, since the
// script reader ends a line's first field there (the text line "Hello, world" shows "Hello").
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "fighters/fighter_descriptor.h"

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

}  // namespace
