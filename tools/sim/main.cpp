// velmora-sim: runs a battle headless (no window, no sound device) on the built archives and
// prints per-frame state hashes, for the determinism checks and the replay tools.
//   velmora-sim [--data DIR] [--p1 ID] [--p2 ID] [--seed N] [--frames N] [--stage N]
//               [--cpu LEVEL] [--script FILE] [--hand IDS] [--every] [--actions]
//               [--record FILE | --replay FILE] [--png FRAME OUT.png]
//               [--story-hand IDS --difficulty D]
// ID is a character id 0-21 or "test" (the test fighter, the default for both). --cpu LEVEL
// (0-3) lets the CPU drive both sides (without --frames the run goes on until the match ends,
// for at most 360000 frames); otherwise the script drives them: lines
// "FRAME SIDE WORD" (decimal frame from 0, side 1 or 2, the input word in hex), a side keeping
// its last word until its next line. DIR defaults to the folder of the program; N frames
// default to 600. With --every it prints "frame N hash H" after each frame (H: 16 lowercase
// hex digits); with --actions it prints, before the last line, "side S actions ID ID ..." for
// each side: the sorted ids of the actions the side was in at the end of any frame. It always
// ends with "final frame N hash H", N the last frame run. A versus match ends where it reaches
// its win quote: that frame is not run in a replay, so it is not printed. Bad arguments: one usage
// line and exit 2; a bad or missing file, or a character without a fighter module: one line and
// exit 1.
// --record FILE writes the ".rep" of the run after it. --replay FILE plays a one-match
// ".rep" instead (its fighters, settings and input words; the options that set those are
// ignored) until its words run out, or for N frames when --frames is given, printing the
// same lines. --hand IDS (card ids 0-299 separated by commas) keeps both fighters' hands full
// of those cards, dealt in order over and over, each costing one card, to try cards in a
// run; without it the fighters hold no cards.
// --png FRAME OUT.png draws the battle as the game shows it (stage, fighters and HUD) offscreen
// after frame FRAME's update and writes the 640x480 picture; the run then ends there unless
// --frames asks for more. Every run has the stage's backgrounds and the weather cycle; the
// picture changes no state, so the hashes are those of the run without it. A battle that
// ends before FRAME is an error (exit 1).
// --story-hand IDS (pattern card ids 0-299 separated by commas) fights one story stage under the
// story battle manager: side 2 is the story opponent holding those cards, front card first,
// their health and time from its story card table, at difficulty D (0-3, default 0); side 1
// plays as the script or --cpu say (--cpu then must name D too). Without --frames the stage
// runs to its end, as a CPU match does. It takes neither --hand nor --record or --replay.
// velmora-sim --fighters prints one line "ID FOLDER RUNS" per built fighter module (RUNS: its
// run list in scripts/sim_scripts/, or "-") and ends; the cross-check reads it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "devtools/battle/sim_run.h"
#include "devtools/battle/sim_script.h"
#include "fighters/fighter_descriptor.h"

namespace {

constexpr long long kMaxFrames = 100000000;
// A CPU match that has not ended after this many frames has stalled.
constexpr long long kMaxCpuFrames = 360000;

int Usage() {
    std::fprintf(stderr,
                 "usage: velmora-sim [--data DIR] [--p1 ID] [--p2 ID] [--seed N] [--frames N] "
                 "[--stage N] [--cpu LEVEL] [--script FILE] [--hand IDS] [--every] [--actions] "
                 "[--record FILE | --replay FILE] [--png FRAME OUT.png] "
                 "[--story-hand IDS [--difficulty D]] | --fighters\n");
    return 2;
}

bool ParseNumber(const std::string& text, long long min, long long max, long long* out) {
    if (text.empty() || text.size() > 12) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value < min || value > max) return false;
    *out = value;
    return true;
}

bool ParseFighter(const std::string& text, SimFighter* out) {
    if (text == "test") {
        *out = SimFighter{};
        return true;
    }
    long long id = 0;
    if (!ParseNumber(text, 0, 21, &id)) return false;
    *out = SimFighter{false, static_cast<std::uint32_t>(id)};
    return true;
}

// Card ids separated by commas.
bool ParseHand(const std::string& text, std::vector<std::uint16_t>* out) {
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        long long id = 0;
        if (!ParseNumber(text.substr(start, end - start), 0, 299, &id)) return false;
        out->push_back(static_cast<std::uint16_t>(id));
        start = end + 1;
    }
    return !out->empty();
}

int ListFighters() {
    for (const FighterDescriptor* descriptor : FighterDescriptors()) {
        std::printf("%u %s %s\n", static_cast<unsigned>(descriptor->characterId),
                    descriptor->folder, descriptor->simRuns[0] ? descriptor->simRuns : "-");
    }
    return 0;
}

std::string ProgramFolder() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : self.parent_path().string();
}

}  // namespace

int main(int argc, char** argv) {
    SimOptions options;
    options.dataDir = ProgramFolder();
    bool framesGiven = false;
    bool difficultyGiven = false;
    if (argc == 2 && std::string(argv[1]) == "--fighters") return ListFighters();
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--every") {
            options.every = true;
            continue;
        }
        if (option == "--actions") {
            options.actions = true;
            continue;
        }
        if (option == "--png") {
            long long frame = 0;
            if (i + 2 >= argc || !ParseNumber(argv[i + 1], 0, kMaxFrames - 1, &frame) ||
                argv[i + 2][0] == '\0') {
                return Usage();
            }
            options.pngFrame = frame;
            options.pngPath = argv[i + 2];
            i += 2;
            continue;
        }
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        long long number = 0;
        if (option == "--data" && !value.empty()) {
            options.dataDir = value;
        } else if (option == "--p1") {
            if (!ParseFighter(value, &options.fighters[0])) return Usage();
        } else if (option == "--p2") {
            if (!ParseFighter(value, &options.fighters[1])) return Usage();
        } else if (option == "--seed" && ParseNumber(value, 0, 4294967295LL, &number)) {
            options.seed = static_cast<std::uint32_t>(number);
        } else if (option == "--frames" && ParseNumber(value, 1, kMaxFrames, &number)) {
            options.frames = number;
            framesGiven = true;
        } else if (option == "--stage" && ParseNumber(value, 0, 127, &number)) {
            options.stage = static_cast<int>(number);
        } else if (option == "--cpu" && ParseNumber(value, 0, 3, &number)) {
            options.cpuLevel = static_cast<int>(number);
        } else if (option == "--hand") {
            if (!ParseHand(value, &options.hand)) return Usage();
        } else if (option == "--story-hand") {
            if (!ParseHand(value, &options.storyHand)) return Usage();
        } else if (option == "--difficulty" && ParseNumber(value, 0, 3, &number)) {
            options.storyDifficulty = static_cast<int>(number);
            difficultyGiven = true;
        } else if (option == "--script" && !value.empty()) {
            options.scriptPath = value;
        } else if (option == "--record" && !value.empty()) {
            options.recordPath = value;
        } else if (option == "--replay" && !value.empty()) {
            options.replayPath = value;
        } else {
            return Usage();
        }
    }
    if (!options.recordPath.empty() && !options.replayPath.empty()) return Usage();
    if (!options.storyHand.empty()) {
        // One story stage: its own cards, no recording, and one difficulty for the match.
        if (!options.hand.empty() || !options.recordPath.empty() || !options.replayPath.empty())
            return Usage();
        if (options.cpuLevel >= 0 && options.cpuLevel != options.storyDifficulty) return Usage();
        // The stage runs to its end unless told otherwise.
        if (!framesGiven) options.frames = kMaxCpuFrames;
    } else if (difficultyGiven) {
        return Usage();
    }
    // A replay runs until its words are used up unless told otherwise.
    if (!options.replayPath.empty() && !framesGiven) options.frames = kMaxFrames;
    // A CPU match likewise runs to its end.
    if (options.replayPath.empty() && options.cpuLevel >= 0 && !framesGiven) {
        options.frames = kMaxCpuFrames;
    }
    // A picture ends the run at its frame unless more frames are asked for.
    if (options.pngFrame >= 0) {
        if (!framesGiven) {
            options.frames = options.pngFrame + 1;
        } else if (options.pngFrame >= options.frames) {
            std::fprintf(stderr, "velmora-sim: --png %lld lies past the last of %lld frames\n",
                         static_cast<long long>(options.pngFrame),
                         static_cast<long long>(options.frames));
            return 2;
        }
    }
    SimScript script;
    if (!options.scriptPath.empty()) {
        std::string error;
        if (!script.Load(options.scriptPath, &error)) {
            std::fprintf(stderr, "velmora-sim: %s\n", error.c_str());
            return 1;
        }
    }
    return RunSimulation(options, script);
}
