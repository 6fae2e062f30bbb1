// Every fighter module under the CPU in whole headless matches, against Tavren and in the
// mirror: each match runs to its end, the same in two processes, both sides attack and reel
// in ground hit reactions, and the fighter under test uses skills.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "battle/character/character.h"
#include "battle/character/icharacter_object_manager.h"
#include "battle/manager/character_manager.h"
#include "battle/object/character_object.h"
#include "devtools/battle/sim_run.h"
#include "devtools/battle/sim_script.h"
#include "fighters/fighter_descriptor.h"
#include "support/address_sanitized.h"
#include "tools/tool_process.h"

namespace {
namespace fighter_cpu_match_test_local {

constexpr std::uint32_t kTavren = 0;
constexpr std::int64_t kFrameCap = 360000;

struct Pairing {
    std::uint32_t side1;
    std::uint32_t side2;
    std::uint32_t seed;
};

// The fighter against Tavren and against itself. One seed each: the golden runs
// (cpu_runs.txt) pin two more matches of every fighter to their ends with other seeds and
// CPU levels, and each match here costs the same again for every fighter added.
std::vector<Pairing> PairingsOf(std::uint32_t fighter) {
    return {{fighter, kTavren, 1}, {fighter, fighter, 3}};
}

std::string SimArgs(const Pairing& p) {
    return "--p1 " + std::to_string(p.side1) + " --p2 " + std::to_string(p.side2) +
           " --cpu 3 --seed " + std::to_string(p.seed);
}

// What a side went through during a match.
struct SideRecord {
    bool attacked = false;        // in a normal attack (300-499)
    bool usedSkill = false;       // in a skill (500-599)
    bool groundReaction = false;  // in a ground hit reaction (50-69)
};

class FighterCpuMatch : public testing::TestWithParam<const FighterDescriptor*> {
  protected:
    std::vector<Pairing> Pairings() const { return PairingsOf(GetParam()->characterId); }
};

TEST_P(FighterCpuMatch, MatchesRunToTheirEndTheSameInTwoProcesses) {
    // Sanitized, the golden runs already play two whole matches of every fighter under the CPU
    // in processes of their own, each pinned frame by frame; four more add only time.
    if (kAddressSanitized) GTEST_SKIP() << "the golden runs play these in this tree";
    // Without --frames a CPU match runs until it ends; a stalled one would reach the cap.
    const std::regex final("final frame ([0-9]+) hash [0-9a-f]{16}\n");
    std::vector<std::string> runs;
    for (const Pairing& p : Pairings()) runs.push_back(SimArgs(p));
    for (const Pairing& p : Pairings()) runs.push_back(SimArgs(p));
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

TEST_P(FighterCpuMatch, BothSidesAttackAndReelAndTheFighterUsesSkills) {
    for (const Pairing& p : Pairings()) {
        SCOPED_TRACE(SimArgs(p));
        SimOptions options;
        options.dataDir = std::filesystem::current_path().string();
        options.fighters[0] = SimFighter{false, p.side1};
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
        // Skills from the fighter under test (both sides in the mirror).
        EXPECT_TRUE(sides[0].usedSkill) << "side 1";
        if (p.side2 == p.side1) {
            EXPECT_TRUE(sides[1].usedSkill) << "side 2";
        }
    }
}

// The spell cards the shared CPU programs play (each program picks from these by id).
constexpr std::uint16_t kCpuSpellCards[] = {200, 201, 205, 206, 207, 208, 211};

struct SpellHandRow {
    std::uint32_t fighter;
    std::uint32_t seeds[2];
};

// Qolbey and Vindra in the mirror with their spell cards in hand: the matches end the same
// in two processes, and over the seeds the CPU declares spells whose objects appear.
TEST(FighterSpellCardsUnderTheCpu, MatchesEndAndSpellsPutTheirObjectsInPlay) {
    constexpr SpellHandRow kRows[] = {{1, {1, 2}}, {2, {2, 3}}};
    std::string hand;
    for (std::uint16_t card : kCpuSpellCards)
        hand += (hand.empty() ? "" : ",") + std::to_string(card);
    for (const SpellHandRow& row : kRows) {
        bool spell = false, spellObject = false;
        for (std::uint32_t seed : row.seeds) {
            const std::string args = SimArgs({row.fighter, row.fighter, seed}) + " --hand " + hand;
            SCOPED_TRACE(args);
            FILE* first = StartTool("velmora-sim", args, " 2>/dev/null");
            FILE* second = StartTool("velmora-sim", args, " 2>/dev/null");
            const ToolOutput a = FinishTool(first), b = FinishTool(second);
            ASSERT_EQ(a.status, 0);
            EXPECT_EQ(a.output, b.output) << "a second process";

            SimOptions options;
            options.dataDir = std::filesystem::current_path().string();
            options.fighters[0] = options.fighters[1] = SimFighter{false, row.fighter};
            options.seed = seed;
            options.cpuLevel = 3;
            options.frames = kFrameCap;
            options.hand.assign(std::begin(kCpuSpellCards), std::end(kCpuSpellCards));
            std::int64_t frames = 0;
            options.afterFrame = [&](std::int64_t frame) {
                frames = frame;
                for (int slot = 0; slot < 2; ++slot) {
                    Character* fighter = GetCharacterManager()->GetCharacter(slot);
                    if (!fighter || fighter->action < 600 || fighter->action > 699) continue;
                    spell = true;
                    // The spell objects' ids follow the skills' (850 on).
                    for (const CharacterObject* object : fighter->objects->GetObjectList()) {
                        spellObject = spellObject || object->action >= 850;
                    }
                }
            };
            testing::internal::CaptureStdout();
            const int status = RunSimulation(options, SimScript());
            testing::internal::GetCapturedStdout();
            ASSERT_EQ(status, 0);
            EXPECT_LT(frames, kFrameCap - 1) << "the match never ended";
        }
        EXPECT_TRUE(spell) << "fighter " << row.fighter;
        EXPECT_TRUE(spellObject) << "fighter " << row.fighter;
    }
}

// The fighters with CPU play of their own: all but the story-only boss.
std::vector<const FighterDescriptor*> CpuPlayedFighters() {
    std::vector<const FighterDescriptor*> fighters;
    for (const FighterDescriptor* descriptor : FighterDescriptors()) {
        if (!descriptor->storyOnly) fighters.push_back(descriptor);
    }
    return fighters;
}

// One row per built fighter module, so a new fighter is checked as soon as it is built.
INSTANTIATE_TEST_SUITE_P(EveryModule, FighterCpuMatch, testing::ValuesIn(CpuPlayedFighters()),
                         [](const testing::TestParamInfo<const FighterDescriptor*>& row) {
                             return std::string(row.param->folder);
                         });

}  // namespace fighter_cpu_match_test_local
}  // namespace
