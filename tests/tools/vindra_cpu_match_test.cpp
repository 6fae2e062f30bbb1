// Vindra under the CPU in whole headless matches, against Tavren and in the mirror: each
// match runs to its end, the same in two processes, and both sides attack, Vindra's side
// uses skills and both sides reel in ground hit reactions.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "battle/character/character.h"
#include "battle/manager/character_manager.h"
#include "devtools/battle/sim_run.h"
#include "devtools/battle/sim_script.h"
#include "tools/tool_process.h"

namespace {
namespace vindra_cpu_match_test_local {

constexpr std::uint32_t kTavren = 0;
constexpr std::uint32_t kVindra = 2;
constexpr std::int64_t kFrameCap = 360000;

struct Pairing {
    std::uint32_t side2;
    std::uint32_t seed;
};
// Vindra against Tavren and against herself, each with two seeds.
constexpr Pairing kPairings[] = {{kTavren, 1}, {kTavren, 2}, {kVindra, 3}, {kVindra, 4}};

std::string SimArgs(const Pairing& p) {
    return "--p1 2 --p2 " + std::to_string(p.side2) + " --cpu 3 --seed " + std::to_string(p.seed);
}

// What a side went through during a match.
struct SideRecord {
    bool attacked = false;        // in a normal attack (300-499)
    bool usedSkill = false;       // in a skill (500-599)
    bool groundReaction = false;  // in a ground hit reaction (50-69)
};

TEST(VindraCpuMatch, MatchesRunToTheirEndTheSameInTwoProcesses) {
    // Without --frames a CPU match runs until it ends; a stalled one would reach the cap.
    const std::regex final("final frame ([0-9]+) hash [0-9a-f]{16}\n");
    std::vector<std::string> runs;
    for (const Pairing& p : kPairings) runs.push_back(SimArgs(p));
    for (const Pairing& p : kPairings) runs.push_back(SimArgs(p));
    std::vector<FILE*> started;
    for (const std::string& args : runs) {
        started.push_back(StartTool("velmora-sim", args, " 2>/dev/null"));
    }
    std::vector<ToolOutput> results;
    for (FILE* pipe : started) results.push_back(FinishTool(pipe));
    const std::size_t half = runs.size() / 2;
    for (std::size_t i = 0; i < half; ++i) {
        SCOPED_TRACE(runs[i]);
        ASSERT_EQ(results[i].status, 0);
        std::smatch match;
        ASSERT_TRUE(std::regex_match(results[i].output, match, final)) << results[i].output;
        EXPECT_LT(std::stol(match[1].str()), kFrameCap - 1);
        EXPECT_EQ(results[i + half].output, results[i].output) << "a second process";
    }
}

TEST(VindraCpuMatch, BothSidesAttackAndReelAndVindraUsesSkills) {
    for (const Pairing& p : kPairings) {
        SCOPED_TRACE(SimArgs(p));
        SimOptions options;
        options.dataDir = std::filesystem::current_path().string();
        options.fighters[0] = SimFighter{false, kVindra};
        options.fighters[1] = SimFighter{false, p.side2};
        options.seed = p.seed;
        options.cpuLevel = 3;
        options.frames = kFrameCap;
        SideRecord sides[2];
        options.afterFrame = [&](std::int64_t) {
            for (int slot = 0; slot < 2; ++slot) {
                const Character* fighter = GetCharacterManager()->GetCharacter(slot);
                if (!fighter) continue;
                const std::int16_t action = fighter->action;
                sides[slot].attacked = sides[slot].attacked || (action >= 300 && action <= 499);
                sides[slot].usedSkill = sides[slot].usedSkill || (action >= 500 && action <= 599);
                sides[slot].groundReaction =
                    sides[slot].groundReaction || (action >= 50 && action <= 69);
            }
        };
        testing::internal::CaptureStdout();
        const int status = RunSimulation(options, SimScript());
        testing::internal::GetCapturedStdout();
        ASSERT_EQ(status, 0);
        for (int side = 0; side < 2; ++side) {
            SCOPED_TRACE("side " + std::to_string(side + 1));
            EXPECT_TRUE(sides[side].attacked);
            EXPECT_TRUE(sides[side].groundReaction);
        }
        EXPECT_TRUE(sides[0].usedSkill) << "Vindra";
    }
}

}  // namespace vindra_cpu_match_test_local
}  // namespace
