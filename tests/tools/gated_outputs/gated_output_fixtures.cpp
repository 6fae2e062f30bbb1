#include "tools/gated_outputs/gated_output_fixtures.h"

#include <fstream>

namespace {

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

void WriteGatedOutputFixtures(const std::string& folder) {
    WriteText(folder + "/quit.txt", "0 quit\n");
    WriteText(folder + "/notes.txt", "not a file of the game's\n");
}
