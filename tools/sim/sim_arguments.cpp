#include "tools/sim/sim_arguments.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

constexpr long long kMaxFrames = 100000000;
// A CPU match that has not ended after this many frames has stalled.
constexpr long long kMaxCpuFrames = 360000;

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

}  // namespace

int SimUsage() {
    std::fprintf(stderr,
                 "usage: velmora-sim [--data DIR] [--p1 ID] [--p2 ID] [--seed N] [--frames N] "
                 "[--stage N] [--cpu LEVEL] [--script FILE] [--hand IDS] [--every] [--actions] "
                 "[--record FILE | --replay FILE] [--png FRAME OUT.png] "
                 "[--story-hand IDS [--difficulty D]] | --fighters | --runs FILE\n");
    return 2;
}

int ReadSimArguments(const std::vector<std::string>& args, const std::string& dataDir,
                     SimOptions* out, SimScript* script) {
    SimOptions options;
    options.dataDir = dataDir;
    bool framesGiven = false;
    bool difficultyGiven = false;
    const std::size_t count = args.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& option = args[i];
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
            if (i + 2 >= count || !ParseNumber(args[i + 1], 0, kMaxFrames - 1, &frame) ||
                args[i + 2].empty()) {
                return SimUsage();
            }
            options.pngFrame = frame;
            options.pngPath = args[i + 2];
            i += 2;
            continue;
        }
        if (i + 1 >= count) return SimUsage();
        const std::string& value = args[++i];
        long long number = 0;
        if (option == "--data" && !value.empty()) {
            options.dataDir = value;
        } else if (option == "--p1") {
            if (!ParseFighter(value, &options.fighters[0])) return SimUsage();
        } else if (option == "--p2") {
            if (!ParseFighter(value, &options.fighters[1])) return SimUsage();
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
            if (!ParseHand(value, &options.hand)) return SimUsage();
        } else if (option == "--story-hand") {
            if (!ParseHand(value, &options.storyHand)) return SimUsage();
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
            return SimUsage();
        }
    }
    if (!options.recordPath.empty() && !options.replayPath.empty()) return SimUsage();
    if (!options.storyHand.empty()) {
        // One story stage: its own cards, no recording, and one difficulty for the match.
        if (!options.hand.empty() || !options.recordPath.empty() || !options.replayPath.empty())
            return SimUsage();
        if (options.cpuLevel >= 0 && options.cpuLevel != options.storyDifficulty) {
            std::fprintf(stderr,
                         "velmora-sim: --cpu %d differs from --difficulty %d: a story stage "
                         "is fought at one difficulty, so the player's CPU takes the stage's\n",
                         options.cpuLevel, options.storyDifficulty);
            return 2;
        }
        // The stage runs to its end unless told otherwise.
        if (!framesGiven) options.frames = kMaxCpuFrames;
    } else if (difficultyGiven) {
        return SimUsage();
    }
    // A replay carries the words of the players at the keys only; the computer's side plays
    // again from its own program, so a match of two computers would record nothing to play.
    if (!options.recordPath.empty() && options.cpuLevel >= 0) {
        std::fprintf(stderr,
                     "velmora-sim: --record needs a script's input: under --cpu the computer "
                     "plays both sides, and a replay holds no input of the computer's\n");
        return 2;
    }
    // Nor can it keep the endless hand of --hand: it holds the players' decks, which the game
    // and --replay deal from as decks, so the recording would play back another battle.
    if (!options.recordPath.empty() && !options.hand.empty()) {
        std::fprintf(stderr,
                     "velmora-sim: --record cannot keep --hand: a replay holds the players' "
                     "decks, not a hand dealt over and over, so it would play back another "
                     "battle\n");
        return 2;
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
    if (!options.scriptPath.empty()) {
        std::string error;
        if (!script->Load(options.scriptPath, &error)) {
            std::fprintf(stderr, "velmora-sim: %s\n", error.c_str());
            return 1;
        }
    }
    *out = std::move(options);
    return 0;
}
