#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// One command line of a scenario script: the script's path and what follows the command's
// "Name:".
struct ScenarioScriptLine {
    std::string script;
    std::string arguments;
};

// Every line of the data set's scenario scripts that starts with `command` ("Bgm:", ...),
// and the number of scripts read, so a check can tell an empty folder from no such line.
inline std::vector<ScenarioScriptLine> ScenarioScriptLines(const std::string& command,
                                                           int* scripts = nullptr) {
    namespace fs = std::filesystem;
    std::vector<ScenarioScriptLine> lines;
    int read = 0;
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(VELMORA_DATA_SOURCES) / "scenario")) {
        if (entry.path().extension() != ".txt") continue;
        ++read;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.rfind(command, 0) != 0) continue;
            lines.push_back({entry.path().string(), line.substr(command.size())});
        }
    }
    if (scripts) *scripts = read;
    return lines;
}
