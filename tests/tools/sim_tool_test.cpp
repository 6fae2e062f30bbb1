#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/character/actions/common_action_ids.h"
#include "devtools/battle/sim_run.h"
#include "devtools/battle/sim_script.h"
#include "effects/weather_globals.h"
#include "fighters/fighter_descriptor.h"
#include "fighters/tavren/tavren.h"
#include "frontend/playerdata/character_folder_name.h"
#include "frontend/playerdata/replay_file.h"
#include "support/address_sanitized.h"
#include "support/png_picture.h"
#include "support/temp_dir.h"
#include "tools/tool_process.h"

namespace {

using SimResult = ToolOutput;

// Starts velmora-sim (built beside the tests' working folder) in a fresh process; `streams`
// chooses what the output holds.
FILE* StartSim(const std::string& args, const char* streams) {
    return StartTool("velmora-sim", args, streams);
}

SimResult RunSim(const std::string& args, const char* streams) {
    return FinishTool(StartSim(args, streams));
}

// The standard output of a run.
SimResult Sim(const std::string& args) {
    return RunSim(args, " 2>/dev/null");
}

// The standard error of a run.
SimResult SimErrors(const std::string& args) {
    return RunSim(args, " 2>&1 >/dev/null");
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

TEST_F(SimTool, ATavrenCpuMatchRunsToItsEndAtEveryDifficulty) {
    // Without --frames a CPU match runs until it ends; a stalled one would reach the cap.
    const std::regex final("final frame ([0-9]+) hash [0-9a-f]{16}\n");
    // The levels side by side, each in its own process, and level 3 once more in another.
    std::vector<std::string> runs;
    for (int level = 0; level <= 3; ++level) {
        runs.push_back("--p1 0 --p2 0 --cpu " + std::to_string(level));
    }
    runs.push_back(runs.back());
    std::vector<FILE*> started;
    for (const std::string& args : runs) started.push_back(StartSim(args, " 2>/dev/null"));
    std::vector<SimResult> results;
    for (FILE* pipe : started) results.push_back(FinishTool(pipe));
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(runs[i]);
        ASSERT_EQ(results[i].status, 0);
        std::smatch match;
        ASSERT_TRUE(std::regex_match(results[i].output, match, final)) << results[i].output;
        EXPECT_LT(std::stol(match[1].str()), 359999);
    }
    EXPECT_EQ(results[4].output, results[3].output) << "a second process";
}

TEST_F(SimTool, WithoutEveryOnlyTheFinalLineIsPrinted) {
    const SimResult every = Sim("--seed 3 --frames 50 --every --p1 test --p2 test");
    const SimResult last = Sim("--seed 3 --frames 50");
    ASSERT_EQ(last.status, 0);
    EXPECT_EQ(last.output.rfind("final frame 49 hash ", 0), 0u) << last.output;
    EXPECT_NE(every.output.find(last.output), std::string::npos);
}

// The ids of one "side N actions ..." line of --actions, in the order printed.
std::vector<int> ActionIds(const std::string& output, int side) {
    const std::string head = "side " + std::to_string(side) + " actions";
    std::istringstream lines(output);
    std::string line;
    std::vector<int> ids;
    while (std::getline(lines, line)) {
        if (line.rfind(head, 0) != 0) continue;
        std::istringstream words(line.substr(head.size()));
        for (int id = 0; words >> id;) ids.push_back(id);
    }
    return ids;
}

// --actions adds the two sides' action lists before the final line and changes nothing else.
TEST_F(SimTool, ActionsListsWhatEachSideDidWithoutChangingTheHashes) {
    const std::string args = "--seed 8 --frames 300 --every --script " + script_;
    const SimResult plain = Sim(args);
    const SimResult listed = Sim(args + " --actions");
    ASSERT_EQ(listed.status, 0);
    const std::size_t finalLine = plain.output.find("final frame 299 hash ");
    ASSERT_NE(finalLine, std::string::npos);
    const std::size_t listStart = listed.output.find("side 1 actions");
    ASSERT_EQ(listStart, finalLine) << listed.output.substr(finalLine);
    EXPECT_EQ(listed.output.substr(0, listStart), plain.output.substr(0, finalLine));
    const std::size_t listEnd = listed.output.find("final frame ");
    EXPECT_EQ(listed.output.substr(listEnd), plain.output.substr(finalLine));

    for (int side : {1, 2}) {
        const std::vector<int> ids = ActionIds(listed.output, side);
        EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end())) << side;
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size()) << side;
        EXPECT_EQ(ids.front(), 0) << side;  // both stand at some point
    }
    // Side 1 jumps straight up (action 6) at frame 100; side 2 never jumps.
    const std::vector<int> side1 = ActionIds(listed.output, 1);
    const std::vector<int> side2 = ActionIds(listed.output, 2);
    EXPECT_NE(std::find(side1.begin(), side1.end(), 6), side1.end());
    EXPECT_EQ(std::find(side2.begin(), side2.end(), 6), side2.end());
}

// --story-hand: a Tavren story stage against Tavren under the CPU, at the hardest difficulty
// with its four hardest patterns, runs to its end (before the cap) with the same hash on
// every frame in two processes; the opponent declares its patterns, one of them breaks, and
// it plays its story actions, which a versus run never enters.
TEST_F(SimTool, ATavrenStoryStageRunsToItsEndTheSameInTwoProcesses) {
    // A seed whose stage plays every one of the patterns' story actions (the opponent picks
    // among them at random).
    const std::string args =
        "--p1 0 --p2 0 --story-hand 3,7,11,15 --difficulty 3 --cpu 3 --seed 14";
    FILE* first = StartSim(args + " --every", " 2>/dev/null");
    FILE* second = StartSim(args + " --every", " 2>/dev/null");
    FILE* listed = StartSim(args + " --actions", " 2>/dev/null");
    const SimResult runs[] = {FinishTool(first), FinishTool(second)};
    const SimResult actions = FinishTool(listed);
    ASSERT_EQ(runs[0].status, 0);
    EXPECT_EQ(runs[1].output, runs[0].output) << "a second process";
    const std::size_t finalAt = runs[0].output.rfind("final frame ");
    ASSERT_NE(finalAt, std::string::npos);
    const long frames = std::stol(runs[0].output.substr(finalAt + 12));
    EXPECT_GT(frames, 600);
    EXPECT_LT(frames, 359999) << "the stage never ended";

    ASSERT_EQ(actions.status, 0);
    EXPECT_EQ(actions.output.substr(actions.output.rfind("final ")), runs[0].output.substr(finalAt))
        << "listing the actions changed the run";
    const std::vector<int> story = ActionIds(actions.output, 2);
    for (int id : {149, 700, 710, 720, 730, 770}) {
        EXPECT_NE(std::find(story.begin(), story.end(), id), story.end()) << "action " << id;
    }
    // The difficulty reaches the story programs: another one plays another stage.
    EXPECT_NE(Sim("--p1 0 --p2 0 --story-hand 3,7,11,15 --difficulty 2 --cpu 2 --seed 14").output,
              runs[0].output.substr(finalAt));
}

// The test fighter, the default player, gets up after a knock-out as a fighter does, so a
// story opponent that strikes a player who never presses anything takes life after life and
// the stage ends (about frame 44,700) long before the frames run out. It once lay in its
// get-up 199 after its first knock-out, its recovery invulnerability renewed every frame,
// and the run went on to its last frame.
TEST_F(SimTool, AStoryStageAgainstTheIdleTestFighterEndsWithItsKnockOut) {
    std::ofstream(dir_.File("empty.txt")) << "";
    const SimResult run =
        Sim("--p2 0 --story-hand 8 --difficulty 0 --seed 1 --frames 60000 "
            "--actions --script " +
            dir_.File("empty.txt"));
    ASSERT_EQ(run.status, 0);
    const std::vector<int> player = ActionIds(run.output, 1);
    for (int id : {common_action::kKnockedOut, common_action::kGetUp}) {
        EXPECT_NE(std::find(player.begin(), player.end(), id), player.end()) << "action " << id;
    }
    const std::size_t finalAt = run.output.rfind("final frame ");
    ASSERT_NE(finalAt, std::string::npos);
    EXPECT_LT(std::stol(run.output.substr(finalAt + 12)), 50000) << "the stage never ended";
}

// The story stage takes its own cards and one difficulty, and is not recorded.
TEST_F(SimTool, StoryHandArgumentsThatCannotGoTogetherAreRefused) {
    for (const char* args :
         {"--difficulty 1", "--story-hand 1 --difficulty 4", "--story-hand 1 --difficulty x",
          "--story-hand", "--story-hand 1,,2", "--story-hand 300", "--story-hand 1 --hand 100",
          "--story-hand 1 --difficulty 3 --cpu 2", "--story-hand 1 --record out.rep",
          "--story-hand 1 --replay in.rep"}) {
        SCOPED_TRACE(args);
        const SimResult run = Sim(std::string("--p2 0 ") + args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.output, "");
    }
    // A player's CPU at another level than the stage's is told apart from a mistyped line.
    const std::string said = SimErrors("--p2 0 --story-hand 1 --difficulty 3 --cpu 2").output;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(said.rfind("velmora-sim: --cpu 2 differs from --difficulty 3", 0), 0u) << said;
}

// Each fighter module's velmora-sim runs (its descriptor's list in scripts/sim_scripts/, whose
// runs the golden hashes pin in both build trees) together enter every action the module
// names for them: for Tavren every skill, spell and system-card action. None of them is left
// out as unreachable: each starts from some input.
TEST_F(SimTool, EachFighterScriptsTogetherEnterTheActionsTheyName) {
    // Sanitized, the golden runs play every one of these runs, and their pins hold both trees
    // to the same frames, so the same actions: the gcc tree's listing suffices.
    if (kAddressSanitized) GTEST_SKIP() << "the golden runs play these in this tree";
    const std::string folder = VELMORA_SIM_SCRIPTS;
    // Each fighter's runs in one process (velmora-sim --runs), the fighters side by side.
    std::vector<const FighterDescriptor*> fighters;
    std::vector<std::vector<std::string>> runLines;
    std::vector<ToolInvocation> processes;
    for (const FighterDescriptor* descriptor : FighterDescriptors()) {
        const char* runList = descriptor->simRuns;
        if (!runList) continue;
        std::ifstream runs(folder + "/" + runList);
        ASSERT_TRUE(runs) << folder << "/" << runList;
        const std::string fighter = std::to_string(descriptor->characterId);
        const std::string list = dir_.File(std::string(descriptor->folder) + "_runs.txt");
        std::ofstream listed(list);
        std::vector<std::string> lines;
        for (std::string line; std::getline(runs, line);) {
            if (line.empty() || line[0] == '#') continue;
            // A story stage under the CPU needs no script; a script is found in its folder.
            const std::string scriptOption = "--script ";
            const std::size_t at = line.find(scriptOption);
            if (at != std::string::npos) line.insert(at + scriptOption.size(), folder + "/");
            lines.push_back(line);
            listed << "--p1 " << fighter << " --p2 " << fighter << " --actions " << line << "\n";
        }
        fighters.push_back(descriptor);
        runLines.push_back(lines);
        processes.push_back({"velmora-sim", "--runs " + list});
    }
    const std::vector<SimResult> results = RunToolsSideBySide(processes, " 2>/dev/null");
    for (std::size_t f = 0; f < fighters.size(); ++f) {
        const FighterDescriptor* descriptor = fighters[f];
        SCOPED_TRACE(descriptor->folder);
        std::set<int> expected;
        if (descriptor->scriptedActions) {
            for (const ActionIdRange& range : descriptor->scriptedActions()) {
                for (int id = range.first; id <= range.last; ++id) expected.insert(id);
            }
        }
        EXPECT_FALSE(runLines[f].empty());
        for (std::size_t n = 0; n < runLines[f].size(); ++n) {
            const std::string ended = "\nrun " + std::to_string(n + 1) + " exit 0\n";
            EXPECT_NE(results[f].output.find(ended), std::string::npos) << runLines[f][n];
        }
        std::set<int> entered;
        for (int side : {1, 2}) {
            for (int id : ActionIds(results[f].output, side)) entered.insert(id);
        }
        for (int id : expected) {
            EXPECT_EQ(entered.count(id), 1u) << "action " << id << " never entered";
        }
    }
}

// --fighters lists the built modules; a fighter not built yet is refused in one line.
TEST_F(SimTool, FightersListsTheBuiltModulesAndAMissingOneIsSaidInOneLine) {
    std::string expected;
    for (const FighterDescriptor* descriptor : FighterDescriptors()) {
        const char* runs = descriptor->simRuns;
        expected += std::to_string(descriptor->characterId) + " " + descriptor->folder + " " +
                    (runs ? runs : "-") + "\n";
    }
    const SimResult listed = Sim("--fighters");
    EXPECT_EQ(listed.status, 0);
    EXPECT_EQ(listed.output, expected);
    EXPECT_EQ(Sim("--fighters --every").status, 2);

    for (std::uint32_t id = 0; id < kPlayableCharacterCount; ++id) {
        if (FindFighterDescriptor(id)) continue;
        const SimResult run = SimErrors("--frames 5 --p2 " + std::to_string(id));
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.output,
                  "velmora-sim: character " + std::to_string(id) + " has no fighter module\n");
    }
}

// Tavren's list holds its finisher and the system cards' actions.
TEST_F(SimTool, TavrenNamesItsFinisherAndSystemCardActionsForItsScripts) {
    const FighterDescriptor* tavren = FindFighterDescriptor(Tavren::kCharacterId);
    ASSERT_NE(tavren, nullptr);
    ASSERT_NE(tavren->scriptedActions, nullptr);
    std::set<int> expected;
    for (const ActionIdRange& range : tavren->scriptedActions()) {
        for (int id = range.first; id <= range.last; ++id) expected.insert(id);
    }
    for (int id : {669, 695, 696, 697, 698}) EXPECT_EQ(expected.count(id), 1u) << id;
}

// The test fighter's files are all found: a good run, driven by the script or by the CPU,
// reports nothing.
TEST_F(SimTool, AGoodRunOfTheTestFighterWritesNothingToStandardError) {
    for (const std::string& args : {"--seed 5 --frames 120 --script " + script_,
                                    std::string("--seed 5 --frames 120 --cpu 2")}) {
        SCOPED_TRACE(args);
        const SimResult run = SimErrors(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.output, "");
    }
}

// A script that does not read, a folder without the archives and a fighter without a module:
// one line, exit 1, no battle.
TEST_F(SimTool, BadFilesOrMissingModulesFailInOneLine) {
    std::ofstream(dir_.File("bad.txt")) << "0 3 8\n";
    for (const std::string& args :
         {"--script " + dir_.File("bad.txt"), "--data " + dir_.Path(), std::string("--p2 20")}) {
        SCOPED_TRACE(args);
        const SimResult run = Sim(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.output, "");
        const std::string said = SimErrors(args).output;
        EXPECT_EQ(said.rfind("velmora-sim: ", 0), 0u) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

// A value an option cannot take, a card no table of the run holds for the fighter it is dealt
// to (the story opponent's story table for --story-hand, either fighter's table or the
// common one for --hand), an unknown option, a missing value and options that cannot go
// together are each said in one line, in place of the usage.
TEST_F(SimTool, ARefusedArgumentIsSaidInOneLine) {
    const struct {
        const char* args;
        const char* named;
    } cases[] = {
        {"--frames 0", "--frames 0: "},
        {"--frames -5", "--frames -5: "},
        {"--p1 99", "--p1 99: "},
        {"--p2 tests", "--p2 tests: "},
        {"--seed 4294967296", "--seed 4294967296: "},
        {"--stage x", "--stage x: "},
        {"--cpu 4", "--cpu 4: "},
        {"--hand 1,,2", "--hand 1,,2: "},
        {"--story-hand 300", "--story-hand 300: "},
        {"--story-hand 1 --difficulty x", "--difficulty x: "},
        {"--script ''", "--script '': "},
        {"--png x out.png", "--png x: "},
        {"--png 12 ''", "--png 12 '': "},
        // Tavren's story table holds patterns 0-15 and 248-255; the stage once ran to the cap
        // with the opponent standing.
        {"--p2 0 --story-hand 16",
         "--story-hand 16: card 16 is not in the story card table of the opponent, tavren\n"},
        {"--p1 0 --p2 0 --story-hand 15,248,256 --difficulty 3 --cpu 3",
         "--story-hand 15,248,256: card 256 is not in the story card table of the opponent, "
         "tavren\n"},
        {"--story-hand 0",
         "--story-hand 0: card 0 is not in the story card table of the opponent, test\n"},
        {"--hand 150",
         "--hand 150: card 150 is in neither fighter's card table (test, test) nor the common "
         "one\n"},
        {"--hand 299",
         "--hand 299: card 299 is in neither fighter's card table (test, test) nor the common "
         "one\n"},
        {"--hand 21,22",
         "--hand 21,22: card 21 is in neither fighter's card table (test, test) nor the common "
         "one\n"},
        // 202 is the boss's, not Tavren's.
        {"--p1 0 --p2 0 --hand 200,202",
         "--hand 200,202: card 202 is in neither fighter's card table (tavren, tavren) nor the "
         "common one\n"},
        {"--story-hand 1 --hand 100", "--hand cannot go with --story-hand: "},
        {"--story-hand 1 --record out.rep", "--record cannot go with --story-hand: "},
        {"--story-hand 1 --replay in.rep", "--replay cannot go with --story-hand: "},
        {"--record out.rep --replay in.rep", "--record cannot go with --replay: "},
        {"--difficulty 1", "--difficulty needs --story-hand: "},
        {"--fighters --frames 5", "--fighters takes no other argument: "},
        {"--frames 5 --fighters", "--fighters takes no other argument: "},
        {"--runs list.txt --frames 5", "--runs FILE takes no other argument: "},
        {"--stage 7", "--stage 7: not a stage of the game: 0-6, 10-18, 30-38\n"},
        {"--frames", "--frames: N is missing (--frames N)\n"},
        {"--png 12", "--png 12: OUT.png is missing (--png FRAME OUT.png)\n"},
        {"--every --bogus", "--bogus: not an option"},
        {"--bogus 1", "--bogus: not an option"},
        {"extra", "extra: not an option"},
        {"--frames=10",
         "--frames=10: not an option: a value follows its option as an argument of its own "
         "(--frames 10)\n"},
        {"--actions=yes", "--actions=yes: not an option: --actions takes no value\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.args);
        const SimResult run = SimErrors(test.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.output.rfind(std::string("velmora-sim: ") + test.named, 0), 0u) << run.output;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
    // Cards the run's fighters hold still run: one side's own card (the other side is dealt it
    // too), the common cards for the test fighter, and the boss's story patterns.
    for (const char* args :
         {"--p1 21 --p2 0 --hand 202", "--hand 0,20", "--p1 0 --p2 21 --story-hand 17,255"}) {
        SCOPED_TRACE(args);
        const SimResult run = SimErrors(std::string(args) + " --frames 2");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.output, "");
    }
}

// --runs FILE plays a list in one process: each run prints what it prints alone, in a process
// of its own, then "run N exit S". A versus run after a story stage, a CPU match and runs that
// fail is still the same as alone, a failing run fails alone, and the list then exits 1. Each
// line's arguments meet the checks of a command line: an unknown option, or a recording that
// cannot be written, is refused before that run's battle.
TEST_F(SimTool, ARunListPlaysEachRunAsItPlaysAlone) {
    const std::string scripted = "--seed 20261213 --frames 300 --every --script " + script_;
    const std::vector<std::string> runs = {
        scripted,
        "--p1 0 --p2 0 --frames 300 --every --story-hand 3,7 --difficulty 1 --cpu 1",
        "--p1 0 --p2 0 --seed 2 --frames 400 --every --cpu 3",
        "--frames 0",
        "--script " + dir_.File("missing.txt"),
        "--p2 20",
        "--frames=10",
        "--frames 2000000 --record " + dir_.Path(),
        scripted,
    };
    std::ofstream list(dir_.File("runs.txt"));
    list << "# a comment, then a blank line\n\n";
    std::string expected;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        list << runs[i] << "\n";
        const SimResult alone = Sim(runs[i]);
        if (i >= 3 && i + 1 < runs.size()) {
            EXPECT_NE(alone.status, 0) << runs[i];
            EXPECT_EQ(alone.output, "") << runs[i];
        }
        expected += alone.output + "run " + std::to_string(i + 1) + " exit " +
                    std::to_string(alone.status) + "\n";
    }
    list.close();
    const SimResult listed = Sim("--runs " + dir_.File("runs.txt"));
    EXPECT_EQ(listed.status, 1);
    EXPECT_EQ(listed.output, expected);

    std::ofstream(dir_.File("good.txt")) << runs[0] << "\n" << runs[2] << "\n";
    EXPECT_EQ(Sim("--runs " + dir_.File("good.txt")).status, 0);
    EXPECT_EQ(Sim("--runs " + dir_.File("missing.txt")).status, 2);
    for (const char* args : {"--runs", "--runs a b", "--every --runs x"}) {
        SCOPED_TRACE(args);
        EXPECT_EQ(Sim(args).status, 2);
    }
}

// A list's runs are checked together before the first starts: no run writes over what a later
// run reads, over another run's output or over the list. The refused runs say why in one line
// each, and the others play as they play alone.
TEST_F(SimTool, ARunListRefusesAnOutputOverAnyOfItsRunsFilesBeforeTheFirstRun) {
    const std::string list = dir_.File("runs.txt");
    const std::string picture = dir_.File("frame.png");
    const std::vector<std::string> runs = {
        "--frames 5 --record " + script_, "--frames 5 --script " + script_,
        "--frames 5 --png 3 " + picture,  "--frames 5 --record " + picture,
        "--frames 5 --record " + list,
    };
    {
        std::ofstream file(list);
        for (const std::string& run : runs) file << run << "\n";
    }
    const std::vector<uint8_t> listBytes = ReadFileBytes(list);
    const std::vector<uint8_t> scriptBytes = ReadFileBytes(script_);
    const std::string expected = "run 1 exit 2\n" + Sim(runs[1]).output + "run 2 exit 0\n" +
                                 Sim("--frames 5").output +
                                 "run 3 exit 0\nrun 4 exit 2\nrun 5 exit 2\n";
    std::filesystem::remove(picture);

    const SimResult listed = RunSim("--runs " + list, (" 2>" + dir_.File("errors.txt")).c_str());
    EXPECT_EQ(listed.status, 1);
    EXPECT_EQ(listed.output, expected);
    const std::vector<uint8_t> errorBytes = ReadFileBytes(dir_.File("errors.txt"));
    EXPECT_EQ(std::string(errorBytes.begin(), errorBytes.end()),
              "velmora-sim: --record " + script_ + ": names the same file as --script " + script_ +
                  "\nvelmora-sim: --record " + picture + ": names the same file as --png 3 " +
                  picture + "\nvelmora-sim: --record " + list + ": names the same file as --runs " +
                  list + "\n");
    EXPECT_EQ(ReadFileBytes(script_), scriptBytes);
    EXPECT_EQ(ReadFileBytes(list), listBytes);
    PngPicture written;
    EXPECT_TRUE(ReadPng(picture, &written));
}

// An option that names a file counts with its last value, as one that takes a number does: the
// files named before it are no files of the run, neither checked nor written.
TEST_F(SimTool, OnlyTheLastOfARepeatedFileOptionIsAFileOfTheRun) {
    const std::string out = dir_.File("out.rep");
    const std::string picture = dir_.File("out.png");
    const std::string missing = dir_.File("missing/out.rep");
    const std::string cases[] = {
        "--record " + missing + " --record /dev/null --record " + out,
        "--record " + out + " --record " + out,
        "--record " + script_ + " --script " + script_ + " --record " + out,
        "--png 1 " + out + " --record " + out + " --png 1 " + picture,
        "--script " + missing + " --script " + script_ + " --record " + out,
    };
    for (const std::string& args : cases) {
        SCOPED_TRACE(args);
        std::filesystem::remove(out);
        const std::vector<uint8_t> scriptBytes = ReadFileBytes(script_);
        const SimResult run = SimErrors("--frames 3 " + args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.output, "");
        EXPECT_TRUE(std::filesystem::is_regular_file(out));
        EXPECT_EQ(ReadFileBytes(script_), scriptBytes);
        EXPECT_FALSE(std::filesystem::exists(dir_.File("missing")));
    }
}

// --stage takes the ids of the stage table and no other: an id it does not hold was once
// played as stage 0. Every id a match's stage can carry, in one list.
TEST_F(SimTool, EveryStageOfTheTableRunsAndNoOtherId) {
    std::set<int> table;
    for (const auto& [first, last] : {std::pair{0, 6}, std::pair{10, 18}, std::pair{30, 38}}) {
        for (int stage = first; stage <= last; ++stage) table.insert(stage);
    }
    std::ofstream list(dir_.File("stages.txt"));
    for (int stage = 0; stage <= 127; ++stage) list << "--frames 2 --stage " << stage << "\n";
    list.close();
    const SimResult listed = Sim("--runs " + dir_.File("stages.txt"));
    EXPECT_EQ(listed.status, 1);
    std::istringstream lines(listed.output);
    std::set<int> ran;
    int refused = 0;
    for (std::string line; std::getline(lines, line);) {
        int number = 0;
        int status = -1;
        if (std::sscanf(line.c_str(), "run %d exit %d", &number, &status) != 2) continue;
        if (status == 0) ran.insert(number - 1);
        if (status == 2) ++refused;
    }
    EXPECT_EQ(ran, table);
    EXPECT_EQ(refused, 128 - static_cast<int>(table.size()));
}

// --png FRAME OUT.png: the frame as the game draws it (stage, fighters, HUD) in a 640x480
// picture, and the run ends there.
TEST_F(SimTool, PngWritesTheBattleFrameWithItsHud) {
    const std::string out = dir_.File("frame.png");
    // Its standard error is kept: a failed drawing says why only there.
    const std::string errors = dir_.File("errors.txt");
    const SimResult run =
        RunSim("--seed 3 --script " + script_ + " --png 150 " + out, (" 2>" + errors).c_str());
    std::stringstream why;
    why << std::ifstream(errors).rdbuf();
    ASSERT_EQ(run.status, 0) << why.str();
    EXPECT_EQ(run.output.rfind("final frame 150 hash ", 0), 0u) << run.output;
    PngPicture picture;
    ASSERT_TRUE(ReadPng(out, &picture));
    ASSERT_EQ(picture.width, 640u);
    ASSERT_EQ(picture.height, 480u);
    // A drawn battle, not a cleared screen: many colours, and the HUD's bars along the top
    // differ from the middle of the stage.
    std::set<std::uint32_t> colours;
    for (std::uint32_t y = 0; y < picture.height; y += 3) {
        for (std::uint32_t x = 0; x < picture.width; x += 3) colours.insert(picture.At(x, y));
    }
    EXPECT_GE(colours.size(), 32u);
    std::set<std::uint32_t> top;
    for (std::uint32_t x = 0; x < picture.width; x += 2) top.insert(picture.At(x, 24));
    EXPECT_GE(top.size(), 4u);
}

// Drawing adds a picture and changes no state: a run with --png prints the same hash on
// every frame, before the picture and after it, as the same run without one.
TEST_F(SimTool, APictureChangesNoHash) {
    std::vector<std::string> runs;
    for (const char* seed : {"1", "42", "20261214"}) {
        runs.push_back(std::string("--p1 0 --p2 0 --cpu 3 --frames 2600 --every --seed ") + seed);
    }
    runs.push_back("--seed 3 --frames 400 --every --script " + script_);
    std::vector<FILE*> started;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        started.push_back(StartSim(runs[i], " 2>/dev/null"));
        const std::string picture = dir_.File("frame" + std::to_string(i) + ".png");
        started.push_back(StartSim(runs[i] + " --png 250 " + picture, " 2>/dev/null"));
    }
    std::vector<SimResult> results;
    for (FILE* pipe : started) results.push_back(FinishTool(pipe));
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(runs[i]);
        const SimResult& plain = results[2 * i];
        const SimResult& drawn = results[2 * i + 1];
        ASSERT_EQ(plain.status, 0);
        ASSERT_EQ(drawn.status, 0);
        EXPECT_EQ(drawn.output, plain.output);
    }
}

// A headless battle runs the weather cycle as the game does: over a long CPU match the
// timer moves and weathers come and go.
TEST_F(SimTool, TheWeatherChangesDuringALongHeadlessRun) {
    SimOptions options;
    options.dataDir = std::filesystem::current_path().string();
    options.fighters[0] = options.fighters[1] = SimFighter{false, 0};
    options.cpuLevel = 3;
    options.seed = 7;
    options.frames = 12000;
    std::set<std::int32_t> weathers;
    std::int16_t highestTimer = 0;
    options.afterFrame = [&](std::int64_t) {
        const WeatherGlobals& weather = GetWeatherGlobals();
        weathers.insert(weather.ActiveWeather);
        highestTimer = std::max(highestTimer, weather.WeatherTimer);
    };
    testing::internal::CaptureStdout();
    const int status = RunSimulation(options, SimScript());
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(status, 0);
    EXPECT_GT(highestTimer, 0);
    weathers.erase(kNoWeather);
    EXPECT_FALSE(weathers.empty()) << "no weather came during the run";
}

TEST_F(SimTool, BadPngArgumentsAreRefused) {
    // Missing or bad values, a frame the run never reaches and a picture in a folder that is
    // not there: one line, exit 2.
    for (const std::string& args :
         {std::string("--png"), std::string("--png 12"), std::string("--png x out.png"),
          std::string("--png -1 out.png"), std::string("--png 12 ''"),
          std::string("--frames 10 --png 10 out.png"), "--png 2 " + dir_.File("missing/f.png")}) {
        SCOPED_TRACE(args);
        const SimResult run = SimErrors(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
    // A picture that cannot be written, refused before the battle is fought: one line, exit 1.
    const SimResult run = SimErrors("--p1 0 --p2 0 --cpu 3 --png 30000 " + dir_.Path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output,
              "velmora-sim: --png 30000 " + dir_.Path() + ": is a folder, not a file\n");
}

// Battle for the frames: both fighters walk, jump and press buttons, each side changing
// its word every few frames.
std::string RandomScript(int frames) {
    std::string script;
    std::uint32_t state = 2026;
    for (int frame = 0; frame < frames; frame += 5) {
        for (int side = 1; side <= 2; ++side) {
            state = state * 1664525u + 1013904223u;
            char line[48];
            std::snprintf(line, sizeof line, "%d %d %x\n", frame, side, (state >> 12) & 0x3FF);
            script += line;
        }
    }
    return script;
}

// A recorded battle written to ".rep", read back and played: the same hash on every frame,
// played in another process.
TEST_F(SimTool, ARecordedBattlePlaysBackFrameForFrameInAnotherProcess) {
    std::ofstream(dir_.File("minute.txt")) << RandomScript(3600);
    const std::string rep = dir_.File("minute.rep");
    const SimResult recorded = Sim("--seed 7 --frames 3600 --every --script " +
                                   dir_.File("minute.txt") + " --record " + rep);
    ASSERT_EQ(recorded.status, 0);
    ASSERT_NE(recorded.output.find("\nfinal frame 3599 hash "), std::string::npos);
    ReplayFileContents contents;
    std::string problem;
    ASSERT_TRUE(LoadReplayContents(rep, &contents, &problem)) << problem;
    EXPECT_EQ(contents.header[kReplayHeaderRecordedPlayers], 3);
    EXPECT_GT(contents.records.at(0).inputs.size(), 7000u);

    const SimResult played = Sim("--replay " + rep + " --every");
    EXPECT_EQ(played.status, 0);
    EXPECT_EQ(played.output, recorded.output);
    // The replay deals from the decks it recorded, as the fighters and the seed: a hand given
    // beside it changes nothing.
    const SimResult handGiven = Sim("--replay " + rep + " --every --hand 100,101,102");
    EXPECT_EQ(handGiven.status, 0);
    EXPECT_TRUE(handGiven.output == recorded.output) << "--hand changed the replay's battle";
    // Cut short by --frames, the same frames print the same hashes.
    const SimResult start = Sim("--replay " + rep + " --frames 100");
    EXPECT_EQ(start.status, 0);
    const std::size_t line100 = recorded.output.find("frame 99 hash ");
    ASSERT_NE(line100, std::string::npos);
    EXPECT_EQ(start.output, "final " + recorded.output.substr(line100, 31));
}

// A match fought to its knock-out and played back: every frame to the last, where the
// match reaches its win quote, is the same.
TEST_F(SimTool, AMatchRecordedToItsEndPlaysBackToItsLastFrame) {
    std::ofstream(dir_.File("match.txt")) << RandomScript(60000);
    const std::string rep = dir_.File("match.rep");
    const SimResult recorded =
        Sim("--p1 0 --p2 1 --seed 1 --stage 1 --frames 60000 --every --script " +
            dir_.File("match.txt") + " --record " + rep);
    ASSERT_EQ(recorded.status, 0);
    const std::regex final("final frame ([0-9]+) hash [0-9a-f]{16}\n$");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(recorded.output, match, final));
    EXPECT_LT(std::stol(match[1].str()), 59999) << "the match has not ended";
    const SimResult played = Sim("--replay " + rep + " --every");
    EXPECT_EQ(played.status, 0);
    EXPECT_EQ(played.output, recorded.output);
}

// The same in one process: the run that recorded and the run that plays back share every
// global the battle uses, one after the other.
TEST_F(SimTool, ARecordedBattlePlaysBackFrameForFrameInTheSameProcess) {
    std::ofstream(dir_.File("minute.txt")) << RandomScript(3600);
    SimScript script;
    std::string error;
    ASSERT_TRUE(script.Load(dir_.File("minute.txt"), &error)) << error;
    SimOptions options;
    options.dataDir = std::filesystem::current_path().string();
    options.seed = 99;
    options.frames = 3600;
    options.every = true;
    options.recordPath = dir_.File("same.rep");
    testing::internal::CaptureStdout();
    const int recordedStatus = RunSimulation(options, script);
    const std::string recorded = testing::internal::GetCapturedStdout();
    ASSERT_EQ(recordedStatus, 0);

    SimOptions replay;
    replay.dataDir = options.dataDir;
    replay.frames = 100000000;
    replay.every = true;
    replay.replayPath = options.recordPath;
    testing::internal::CaptureStdout();
    const int playedStatus = RunSimulation(replay, SimScript());
    const std::string played = testing::internal::GetCapturedStdout();
    EXPECT_EQ(playedStatus, 0);
    EXPECT_EQ(played, recorded);
}

TEST_F(SimTool, ReplaysThatCannotBePlayedFailWithOneLine) {
    std::ofstream(dir_.File("cut.rep")) << "\xD2\0\0\0\0\0";
    ASSERT_EQ(
        Sim("--frames 200 --script " + script_ + " --record " + dir_.File("story.rep")).status, 0);
    ReplayFileContents recorded;
    std::string problem;
    ASSERT_TRUE(LoadReplayContents(dir_.File("story.rep"), &recorded, &problem)) << problem;
    // A match of two computers' sides: no player's words, so nothing to play.
    ReplayFileContents cpu = recorded;
    cpu.header[kReplayHeaderRecordedPlayers] = 0;
    cpu.records.at(0).inputs.clear();
    ASSERT_TRUE(SaveReplayContents(dir_.File("cpu.rep"), cpu));
    // A story's replay of one stage, whose scenes only the game plays: as a versus battle it
    // would be another fight.
    ReplayFileContents story = recorded;
    story.header[kReplayHeaderGameMode] = 0;
    ASSERT_TRUE(SaveReplayContents(dir_.File("story.rep"), story));
    // Damaged in a byte: no player's bit among the recorded players (no side would read the
    // words, and the run went on to its 100,000,000th frame), and a stage the game does not
    // have (the battle waited for ever for its backgrounds).
    ReplayFileContents noPlayer = recorded;
    noPlayer.header[kReplayHeaderRecordedPlayers] = 0x44;
    ASSERT_TRUE(SaveReplayContents(dir_.File("noplayer.rep"), noPlayer));
    ReplayFileContents noStage = recorded;
    noStage.records.at(0).stage = 0xFF;
    ASSERT_TRUE(SaveReplayContents(dir_.File("nostage.rep"), noStage));
    for (const std::string& args :
         {"--replay " + dir_.File("cut.rep"), "--replay " + dir_.File("cpu.rep"),
          "--replay " + dir_.File("story.rep"), "--replay " + dir_.File("noplayer.rep"),
          "--replay " + dir_.File("nostage.rep")}) {
        SCOPED_TRACE(args);
        const SimResult run = Sim(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.output, "");
        const SimResult said = SimErrors(args);
        EXPECT_EQ(std::count(said.output.begin(), said.output.end(), '\n'), 1) << said.output;
    }
    EXPECT_NE(SimErrors("--replay " + dir_.File("story.rep")).output.find("a story replay"),
              std::string::npos);
    EXPECT_EQ(Sim("--record a.rep --replay b.rep").status, 2);
    EXPECT_EQ(Sim("--replay").status, 2);
}

// A recording that could not play back the battle it was made of is refused before the run,
// with the reason, and no file made. Under --cpu the computer plays both sides, and a replay
// keeps only the words of players at the keys (the computer's side plays again from its
// program), so it would hold nothing to play back. A replay holds the players' decks, not the
// hand --hand deals over and over, so it would play back another battle.
TEST_F(SimTool, RecordingsThatCouldNotPlayBackTheBattleAreRefusedWithTheReason) {
    std::ofstream(dir_.File("presses.txt")) << "10 1 10\n40 1 0\n80 1 20\n120 1 0\n";
    const struct {
        std::string args;
        const char* refusedOption;
    } cases[] = {
        {"--p1 0 --p2 15 --seed 3 --frames 300 --cpu 2", "--cpu"},
        {"--p1 16 --p2 17 --seed 1 --hand 100,101,102 --script " + dir_.File("presses.txt"),
         "--hand"},
    };
    const std::string rep = dir_.File("refused.rep");
    for (const auto& test : cases) {
        SCOPED_TRACE(test.args);
        const std::string args = test.args + " --record " + rep;
        const SimResult run = Sim(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.output, "");
        const std::string said = SimErrors(args).output;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("--record"), std::string::npos) << said;
        EXPECT_NE(said.find(test.refusedOption), std::string::npos) << said;
        EXPECT_FALSE(std::filesystem::exists(rep));
    }
}

// A device or a runaway file given as the script is refused before it is read.
TEST_F(SimTool, AScriptThatIsNoFileOrTooLargeIsRefusedUnread) {
    const std::string large = dir_.File("large.txt");
    std::ofstream(large) << "0 1 8\n";
    std::filesystem::resize_file(large, 17u << 20);  // a hole: nothing is written
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {{"/dev/zero", "/dev/zero: not a regular file"},
                 {large, large + ": larger than 16777216 bytes"}};
    for (const auto& test : cases) {
        const SimResult run = SimErrors("--frames 5 --script " + test.path);
        EXPECT_EQ(run.status, 1) << test.path;
        EXPECT_EQ(run.output, "velmora-sim: " + test.reason + "\n");
    }
}

}  // namespace
