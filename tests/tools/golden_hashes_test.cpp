// Golden hashes: every frame's state hash of a set of fixed runs, pinned in
// tests/golden/hashes.txt as one digest per run. Any change to what the battle or the
// effects compute shows up here, in both compilers' trees; a change meant to alter the
// simulation re-pins with scripts/repin_golden.sh and says why in its commit.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fighters/fighter_descriptor.h"
#include "support/temp_dir.h"
#include "tools/tool_process.h"

namespace {

constexpr const char* kPinFile = VELMORA_GOLDEN "/hashes.txt";
constexpr const char* kScriptFolder = VELMORA_SIM_SCRIPTS;

// One pinned run: the tool and its arguments as the pin file names them (a sim script by its
// file name in scripts/sim_scripts/), and the process it is played in.
struct GoldenRun {
    std::string tool;
    std::string args;
    // velmora-sim's runs of one group play one after another in one process.
    std::string group;

    std::string Key() const { return tool + " " + args; }
};

// The CPU matches of fixed seeds and levels (and the test fighter under the CPU), one run's
// arguments a line.
constexpr const char* kCpuRunList = "cpu_runs.txt";

// The runs of a list of sim_scripts/: one run's arguments a line after `prefix`, "#" lines
// are comments.
void AddListedRuns(const std::string& list, const std::string& prefix,
                   std::vector<GoldenRun>& runs) {
    std::ifstream file(std::string(kScriptFolder) + "/" + list);
    EXPECT_TRUE(file) << kScriptFolder << "/" << list;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        runs.push_back({"velmora-sim", prefix + line, ""});
    }
}

// The fighter of side 1 in a run's arguments ("test" without --p1).
std::string SideOneOf(const std::string& args) {
    const std::string option = "--p1 ";
    const std::size_t at = args.find(option);
    if (at == std::string::npos) return "test";
    const std::size_t start = at + option.size();
    return args.substr(start, args.find(' ', start) - start);
}

// Every pinned run: each fighter module's scripted runs and the CPU matches, from the lists in
// scripts/sim_scripts/ (sim_crosscheck.sh leaves them to these pins), and a minute of effect
// traffic. A fighter's runs and the CPU matches of its side 1 are one group.
std::vector<GoldenRun> GoldenRuns() {
    std::vector<GoldenRun> runs;
    for (const FighterDescriptor* descriptor : FighterDescriptors()) {
        const char* runList = descriptor->simRuns;
        if (!runList) continue;
        const std::string fighter = std::to_string(descriptor->characterId);
        AddListedRuns(runList, "--p1 " + fighter + " --p2 " + fighter + " ", runs);
    }
    AddListedRuns(kCpuRunList, "", runs);
    for (GoldenRun& run : runs) run.group = SideOneOf(run.args);
    runs.push_back({"velmora-effect-replay", "20261213 3600", ""});
    return runs;
}

// The command-line arguments of a run: every frame's hash, the script found in its folder.
std::string CommandArgs(const GoldenRun& run) {
    if (run.tool != "velmora-sim") return run.args;
    std::string args = run.args + " --every";
    const std::string scriptOption = "--script ";
    const std::size_t at = args.find(scriptOption);
    if (at != std::string::npos)
        args.insert(at + scriptOption.size(), std::string(kScriptFolder) + "/");
    return args;
}

// Hands each run of a `velmora-sim --runs` process its output and exit code, up to its line
// "run N exit S"; a run the process never finished keeps exit code -1.
void SplitListedRuns(const ToolOutput& process, const std::vector<std::size_t>& members,
                     std::vector<ToolOutput>& results) {
    std::istringstream lines(process.output);
    std::string output;
    std::size_t done = 0;
    for (std::string line; done < members.size() && std::getline(lines, line);) {
        const std::string end = "run " + std::to_string(done + 1) + " exit ";
        if (line.starts_with(end)) {
            results[members[done]] = {output, std::atoi(line.c_str() + end.size())};
            output.clear();
            ++done;
        } else {
            output += line + '\n';
        }
    }
    if (done < members.size()) results[members[done]].output = output;
}

// Plays the runs and returns their outputs in the runs' order: each group of velmora-sim's
// runs in one process (`velmora-sim --runs`: a sanitized program's start costs more than most
// runs), any other run in its own, as many processes at once as there are cores.
std::vector<ToolOutput> PlayRuns(const std::vector<GoldenRun>& runs) {
    std::map<std::string, std::vector<std::size_t>> groups;
    std::vector<ToolInvocation> processes;
    std::vector<std::vector<std::size_t>> members;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].tool == "velmora-sim") {
            groups[runs[i].group].push_back(i);
        } else {
            processes.push_back({runs[i].tool, CommandArgs(runs[i])});
            members.push_back({i});
        }
    }
    const std::size_t alone = processes.size();
    const TempDir lists;
    for (const auto& [group, indices] : groups) {
        const std::string list = lists.File("runs_" + group + ".txt");
        std::ofstream file(list);
        for (const std::size_t i : indices) file << CommandArgs(runs[i]) << '\n';
        processes.push_back({"velmora-sim", "--runs " + list});
        members.push_back(indices);
    }
    const std::vector<ToolOutput> outputs = RunToolsSideBySide(processes, " 2>/dev/null");
    std::vector<ToolOutput> results(runs.size());
    for (std::size_t p = 0; p < processes.size(); ++p) {
        if (p < alone) {
            results[members[p].front()] = outputs[p];
        } else {
            SplitListedRuns(outputs[p], members[p], results);
        }
    }
    return results;
}

// What is pinned of a run's output: its line count and a 64-bit FNV-1a digest of all of it.
struct Pin {
    std::size_t lines = 0;
    std::string digest;

    bool operator==(const Pin&) const = default;
};

Pin PinOf(const std::string& output) {
    std::uint64_t digest = 14695981039346656037ull;
    Pin pin;
    for (const char c : output) {
        digest = (digest ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        if (c == '\n') ++pin.lines;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, digest);
    pin.digest = text;
    return pin;
}

// The pin file: "DIGEST LINES TOOL ARGS..." per run, "#" lines are comments.
std::map<std::string, Pin> ReadPins() {
    std::map<std::string, Pin> pins;
    std::ifstream file(kPinFile);
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        Pin pin;
        words >> pin.digest >> pin.lines >> std::ws;
        std::string key;
        std::getline(words, key);
        pins[key] = pin;
    }
    return pins;
}

std::string LastLine(const std::string& output) {
    const std::string text = output.substr(0, output.find_last_not_of('\n') + 1);
    const std::size_t start = text.rfind('\n');
    return start == std::string::npos ? text : text.substr(start + 1);
}

void WritePins(const std::vector<GoldenRun>& runs, const std::vector<Pin>& pins) {
    std::ofstream file(kPinFile);
    file << "# Golden hashes: per run, a 64-bit FNV-1a digest of the tool's whole output (with\n"
            "# velmora-sim's --every: every frame's state hash), its line count, the tool and its\n"
            "# arguments (a script by its name in scripts/sim_scripts/). Checked by\n"
            "# GoldenHashes.EveryFrameOfThePinnedRunsIsUnchanged in both build trees. Written by\n"
            "# scripts/repin_golden.sh only: a commit that re-pins says why the runs changed.\n";
    for (std::size_t i = 0; i < runs.size(); ++i) {
        file << pins[i].digest << ' ' << pins[i].lines << ' ' << runs[i].Key() << '\n';
    }
}

// For scripts/repin_golden.sh, which finds each moved run's first differing frame against a
// build of the base: in `folder`, "moved.txt" lists "N KEY" for each run whose pin moves and
// N.out holds its new output; "new.txt" lists the keys of runs that had no pin.
void KeepMovedRuns(const std::string& folder, const std::vector<GoldenRun>& runs,
                   const std::vector<ToolOutput>& results, const std::vector<Pin>& now,
                   const std::map<std::string, Pin>& pins) {
    std::ofstream moved(folder + "/moved.txt");
    std::ofstream added(folder + "/new.txt");
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const auto pinned = pins.find(runs[i].Key());
        if (pinned == pins.end()) {
            added << runs[i].Key() << '\n';
        } else if (!(pinned->second == now[i])) {
            moved << i << ' ' << runs[i].Key() << '\n';
            std::ofstream(folder + "/" + std::to_string(i) + ".out") << results[i].output;
        }
    }
}

TEST(GoldenHashes, EveryFrameOfThePinnedRunsIsUnchanged) {
    const std::vector<GoldenRun> runs = GoldenRuns();
    ASSERT_FALSE(runs.empty());
    const std::vector<ToolOutput> results = PlayRuns(runs);
    std::vector<Pin> now;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        ASSERT_EQ(results[i].status, 0) << runs[i].Key() << " failed (-1: did not end)";
        now.push_back(PinOf(results[i].output));
    }

    const std::map<std::string, Pin> pins = ReadPins();
    if (std::getenv("VELMORA_REPIN_GOLDEN")) {
        if (const char* moved = std::getenv("VELMORA_REPIN_MOVED"))
            KeepMovedRuns(moved, runs, results, now, pins);
        WritePins(runs, now);
        std::printf("re-pinned %zu runs in %s\n", runs.size(), kPinFile);
        return;
    }
    const std::string repin =
        "\nIf the change is meant, re-pin with `bash scripts/repin_golden.sh` "
        "and give the reason in the commit.";
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const auto pinned = pins.find(runs[i].Key());
        if (pinned == pins.end()) {
            ADD_FAILURE() << runs[i].Key() << " has no pin in " << kPinFile << repin;
            continue;
        }
        if (now[i] == pinned->second) continue;
        ADD_FAILURE() << runs[i].Key() << " differs from its pin: pinned " << pinned->second.lines
                      << " lines with digest " << pinned->second.digest << ", now " << now[i].lines
                      << " lines with digest " << now[i].digest << ", ending \""
                      << LastLine(results[i].output)
                      << "\". Its --every output beside that of a build of main shows the "
                         "first frame that differs."
                      << repin;
    }
    EXPECT_EQ(pins.size(), runs.size()) << kPinFile << " pins runs that are no longer run" << repin;
}

// Each built fighter's CPU is pinned against itself and against Tavren, so its own program and
// the shared CPU programs it calls meet a mirror and the first fighter.
// The story-only boss has no CPU play of its own to pin.
TEST(GoldenHashes, EveryBuiltFighterHasCpuMatchesAgainstItselfAndTavren) {
    std::vector<GoldenRun> runs;
    AddListedRuns(kCpuRunList, "", runs);
    const auto pinned = [&runs](int p1, int p2) {
        const std::string players =
            "--p1 " + std::to_string(p1) + " --p2 " + std::to_string(p2) + " ";
        for (const GoldenRun& run : runs) {
            if (run.args.starts_with(players) && run.args.find("--cpu ") != std::string::npos &&
                run.args.find("--frames ") == std::string::npos)
                return true;
        }
        return false;
    };
    constexpr int kTavren = 0;
    for (const FighterDescriptor* descriptor : FighterDescriptors()) {
        if (descriptor->storyOnly) continue;  // no CPU play of its own
        const int fighter = descriptor->characterId;
        EXPECT_TRUE(pinned(fighter, fighter))
            << "no CPU mirror match of " << fighter << " in " << kCpuRunList;
        EXPECT_TRUE(pinned(fighter, kTavren))
            << "no CPU match of " << fighter << " against Tavren in " << kCpuRunList;
    }
}

}  // namespace
