#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "support/temp_dir.h"

namespace {

struct SimResult {
    std::string output;
    int status = -1;  // exit code
};

// Runs velmora-sim (built beside the tests' working folder) in a fresh process.
SimResult Sim(const std::string& args) {
    SimResult run;
    FILE* pipe = popen(("./velmora-sim " + args + " 2>/dev/null").c_str(), "r");
    if (!pipe) return run;
    char buffer[128];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class SimTool : public testing::Test {
  protected:
    SimTool() {
        std::ofstream(script_) << "# walk, jump, press\n"
                                  "0 1 8\n"
                                  "40 1 0\n"
                                  "70 2 14\n"
                                  "100 1 1\n"
                                  "120 2 0\n"
                                  "130 1 10\n";
    }
    TempDir dir_;
    std::string script_ = dir_.File("script.txt");
};

// The determinism gate of the battle: one seed and one script give the same hash on every
// frame in two processes.
TEST_F(SimTool, OneSeedAndOneScriptGiveTheSameHashesInTwoProcesses) {
    const std::string args = "--seed 20261213 --frames 400 --every --script " + script_;
    const SimResult first = Sim(args);
    ASSERT_EQ(first.status, 0);
    EXPECT_EQ(Sim(args).output, first.output);

    std::istringstream lines(first.output);
    std::string line;
    const std::regex frameLine("frame ([0-9]+) hash [0-9a-f]{16}");
    int frames = 0;
    std::string last;
    while (std::getline(lines, line)) {
        if (line.rfind("final ", 0) == 0) {
            EXPECT_EQ(line, "final " + last);
            break;
        }
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, frameLine)) << line;
        EXPECT_EQ(match[1].str(), std::to_string(frames));
        ++frames;
        last = line;
    }
    EXPECT_EQ(frames, 400);

    // The hashes follow the inputs and the seed.
    EXPECT_NE(Sim("--seed 20261213 --frames 400 --every").output, first.output);
    EXPECT_NE(Sim("--seed 1 --frames 400 --every --script " + script_).output, first.output);
}

TEST_F(SimTool, WithoutEveryOnlyTheFinalLineIsPrinted) {
    const SimResult every = Sim("--seed 3 --frames 50 --every --p1 test --p2 test");
    const SimResult last = Sim("--seed 3 --frames 50");
    ASSERT_EQ(last.status, 0);
    EXPECT_EQ(last.output.rfind("final frame 49 hash ", 0), 0u) << last.output;
    EXPECT_NE(every.output.find(last.output), std::string::npos);
}

TEST_F(SimTool, BadArgumentsGiveTheUsageAndBadFilesOrMissingModulesFail) {
    for (const char* args :
         {"--frames", "--frames 0", "--frames -5", "--seed 4294967296", "--p1 22", "--p2 tests",
          "--cpu 4", "--stage x", "extra", "--every --bogus"}) {
        SCOPED_TRACE(args);
        const SimResult run = Sim(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.output, "");
    }
    std::ofstream(dir_.File("bad.txt")) << "0 3 8\n";
    for (const std::string& args :
         {std::string("--script ") + dir_.File("missing.txt"), "--script " + dir_.File("bad.txt"),
          "--data " + dir_.Path(), std::string("--p2 0")}) {
        SCOPED_TRACE(args);
        const SimResult run = Sim(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.output, "");
    }
}

}  // namespace
