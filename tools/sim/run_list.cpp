#include "tools/sim/run_list.h"

#include <cstdio>
#include <sstream>
#include <vector>

#include "engine/io/diagnostics_name.h"
#include "engine/io/file_reader.h"
#include "tools/sim/checked_runs.h"

namespace {

// Far above any list of runs; a device or a runaway file is refused before it is read.
constexpr size_t kMaxRunListBytes = size_t{1} << 20;

// The arguments of one line, or none for a blank or comment line.
std::vector<std::string> LineArguments(const std::string& line) {
    std::istringstream words(line);
    std::vector<std::string> args;
    for (std::string word; words >> word;) {
        if (args.empty() && word[0] == '#') break;
        args.push_back(word);
    }
    return args;
}

}  // namespace

int RunListedSimulations(const std::string& path, const std::string& dataDir) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!ReadWholeFile(path, &bytes, &error, kMaxRunListBytes)) {
        std::fprintf(stderr, "velmora-sim: %s\n", OneLine(error).c_str());
        return 1;
    }
    std::istringstream lines(std::string(bytes.begin(), bytes.end()));
    std::vector<std::vector<std::string>> runs;
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> args = LineArguments(line);
        if (!args.empty()) runs.push_back(std::move(args));
    }
    int failed = 0;
    int number = 0;
    for (const CheckedSimRun& run : CheckSimRuns(runs, dataDir)) {
        const int status = PlayCheckedSimRun(run);
        if (status != 0) ++failed;
        std::printf("run %d exit %d\n", ++number, status);
        std::fflush(stdout);
    }
    return failed == 0 ? 0 : 1;
}
