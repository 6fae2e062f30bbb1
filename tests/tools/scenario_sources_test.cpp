// The dialogue scripts of the data set (win quotes, story stages, endings) against the script
// reader's rule that a comma ends a line's first field: the text line "Hello, world" shows
// only "Hello", so no text line may hold one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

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

}  // namespace
