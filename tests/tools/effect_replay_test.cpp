#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>

#include "tools/tool_command.h"

namespace {

// Runs velmora-effect-replay (built beside the tests' working folder) in a fresh process.
std::string Replay(const std::string& args) {
    std::string output;
    FILE* pipe = popen((ToolCommand("velmora-effect-replay") + " " + args).c_str(), "r");
    if (!pipe) return output;
    char buffer[128];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    EXPECT_EQ(pclose(pipe), 0);
    return output;
}

std::size_t LineCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(EffectReplay, SameSeedGivesTheSameHashesInFreshProcessesAndOnAUsedPool) {
    std::string first = Replay("20261213 600");
    ASSERT_EQ(LineCount(first), 600u);
    EXPECT_EQ(Replay("20261213 600"), first);
    EXPECT_EQ(Replay("20261213 600 400"), first);

    // The hashes do follow the state: they change from frame to frame and with the seed.
    std::istringstream lines(first);
    std::set<std::string> distinct;
    for (std::string frame, hash; lines >> frame >> hash;) distinct.insert(hash);
    EXPECT_GT(distinct.size(), 590u);
    EXPECT_NE(Replay("7 600"), first);
}

// strtoul reads "-1" as the largest count: a negative number must be refused, not run
// for ever.
TEST(EffectReplay, RefusesNegativeAndOversizedNumbers) {
    for (const char* args :
         {"-1 10", "5 -1", "5 10 -3", "4294967296 1", "1 +5", "1 99999999999999"}) {
        SCOPED_TRACE(args);
        FILE* pipe = popen(
            (ToolCommand("velmora-effect-replay") + " " + args + " 2>/dev/null").c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        char buffer[128];
        std::string output;
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        const int status = pclose(pipe);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
        EXPECT_EQ(output, "");
    }
}

// The determinism gate: a minute of effect traffic from a fixed seed ends in this state,
// in every build and with both compilers. A change that alters the simulation (what an
// effect program does, how it draws from the generator, the pool's order) changes it;
// such a change updates the constant on purpose, in its own commit.
TEST(EffectReplay, FinalHashOfAFixedReplayIsPinned) {
    constexpr const char* kSeed = "20261213";
    constexpr int kFrames = 3600;
    constexpr const char* kFinalHash = "17cdde0ccd288856";
    std::istringstream lines(Replay(std::string(kSeed) + " " + std::to_string(kFrames)));
    std::string frame, hash, last_frame, last_hash;
    while (lines >> frame >> hash) {
        last_frame = frame;
        last_hash = hash;
    }
    EXPECT_EQ(last_frame, std::to_string(kFrames - 1));
    EXPECT_EQ(last_hash, kFinalHash);
}

}  // namespace
