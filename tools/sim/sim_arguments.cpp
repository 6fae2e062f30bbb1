#include "tools/sim/sim_arguments.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "battle/stage/stage_background_table.h"
#include "devtools/battle/stage_id_list.h"
#include "devtools/io/argument_refusal.h"
#include "devtools/io/number_argument.h"
#include "devtools/io/path_argument.h"

namespace {

constexpr const char* kTool = "velmora-sim";
constexpr long long kMaxFrames = 100000000;
constexpr long long kMaxSeed = 4294967295LL;
// A CPU match that has not ended after this many frames has stalled.
constexpr long long kMaxCpuFrames = 360000;

bool ParseFighter(const std::string& text, SimFighter* out) {
    if (text == "test") {
        *out = SimFighter{};
        return true;
    }
    long long id = 0;
    if (!ParseNumberArgument(text, 0, 21, &id)) return false;
    *out = SimFighter{false, static_cast<std::uint32_t>(id)};
    return true;
}

// Card ids separated by commas.
bool ParseHand(const std::string& text, std::vector<std::uint16_t>* out) {
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        long long id = 0;
        if (!ParseNumberArgument(text.substr(start, end - start), 0, 299, &id)) return false;
        out->push_back(static_cast<std::uint16_t>(id));
        start = end + 1;
    }
    return !out->empty();
}

// One line naming the option and the value it cannot take, and what it takes; returns the
// exit code of bad arguments, 2.
int BadValue(const std::string& option, const std::string& value, const std::string& takes) {
    return RefuseValue(kTool, option, value, takes);
}

// One line saying why arguments cannot go together; returns 2.
int Refuse(const std::string& why) {
    return RefuseArguments(kTool, why);
}

constexpr const char* kEmptyFilePath = "an empty path names no file";
constexpr const char* kEmptyFolderPath = "an empty path names no folder";
constexpr const char* kFighterValues = "not a fighter: an id 0-21 or test";
constexpr const char* kCardValues = "not card ids 0-299 separated by commas";

// The options that take values, with the words of their values.
struct ValueOption {
    const char* name;
    const char* form;
};
constexpr ValueOption kValueOptions[] = {
    {"--data", "DIR"},       {"--p1", "ID"},        {"--p2", "ID"},
    {"--seed", "N"},         {"--frames", "N"},     {"--stage", "N"},
    {"--cpu", "LEVEL"},      {"--script", "FILE"},  {"--hand", "IDS"},
    {"--record", "FILE"},    {"--replay", "FILE"},  {"--png", "FRAME OUT.png"},
    {"--story-hand", "IDS"}, {"--difficulty", "D"}, {"--runs", "FILE"},
};
constexpr const char* kFlags[] = {"--every", "--actions", "--fighters", "--help"};

const ValueOption* FindValueOption(const std::string& name) {
    for (const ValueOption& option : kValueOptions) {
        if (name == option.name) return &option;
    }
    return nullptr;
}

bool IsOption(const std::string& name) {
    return FindValueOption(name) ||
           std::find(std::begin(kFlags), std::end(kFlags), name) != std::end(kFlags);
}

// An argument that is no option: "--frames=10" is told how the value is given.
int RefuseUnknownOption(const std::string& argument) {
    const std::string shown = ShownArgument(argument);
    const std::size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    if (equals != std::string::npos && FindValueOption(name)) {
        return Refuse(shown + ": not an option: a value follows its option as an argument of its " +
                      "own (" + name + " " + argument.substr(equals + 1) + ")");
    }
    if (equals != std::string::npos && IsOption(name))
        return Refuse(shown + ": not an option: " + name + " takes no value");
    return Refuse(shown + ": not an option (--help prints the usage)");
}

// The options whose defaults depend on whether they were given.
struct GivenOptions {
    bool frames = false;
    bool difficulty = false;
    bool data = false;
};

// Reads the value of an option that takes one. Returns 0, or the exit code of bad arguments
// (2) after one line naming a bad value.
int ReadOptionValue(const std::string& option, const std::string& value, SimOptions* options,
                    GivenOptions* given) {
    long long number = 0;
    // An empty path names nothing wherever it stands, as a number that does not read is wrong
    // wherever it stands: a later value of the option does not mend it.
    if (value.empty() && (option == "--data" || option == "--script" || option == "--record" ||
                          option == "--replay")) {
        return BadValue(option, value, option == "--data" ? kEmptyFolderPath : kEmptyFilePath);
    }
    if (option == "--data") {
        options->dataDir = value;
        given->data = true;
    } else if (option == "--script") {
        options->scriptPath = value;
    } else if (option == "--record") {
        options->recordPath = value;
    } else if (option == "--replay") {
        options->replayPath = value;
    } else if (option == "--p1" || option == "--p2") {
        if (!ParseFighter(value, &options->fighters[option == "--p1" ? 0 : 1]))
            return BadValue(option, value, kFighterValues);
    } else if (option == "--seed") {
        if (!ParseNumberArgument(value, 0, kMaxSeed, &number))
            return BadValue(option, value, "not a seed: 0 to " + std::to_string(kMaxSeed));
        options->seed = static_cast<std::uint32_t>(number);
    } else if (option == "--frames") {
        if (!ParseNumberArgument(value, 1, kMaxFrames, &number))
            return BadValue(option, value, "not a frame count: 1 to " + std::to_string(kMaxFrames));
        options->frames = number;
        given->frames = true;
    } else if (option == "--stage") {
        // An id the table does not hold would be played as stage 0.
        if (!ParseNumberArgument(value, 0, 127, &number) ||
            !IsStageId(static_cast<std::int32_t>(number)))
            return BadValue(option, value, "not a stage of the game: " + StageIdList());
        options->stage = static_cast<int>(number);
    } else if (option == "--cpu") {
        if (!ParseNumberArgument(value, 0, 3, &number))
            return BadValue(option, value, "not a CPU level: 0 to 3");
        options->cpuLevel = static_cast<int>(number);
    } else if (option == "--difficulty") {
        if (!ParseNumberArgument(value, 0, 3, &number))
            return BadValue(option, value, "not a difficulty: 0 to 3");
        options->storyDifficulty = static_cast<int>(number);
        given->difficulty = true;
    } else if (option == "--hand") {
        if (!ParseHand(value, &options->hand)) return BadValue(option, value, kCardValues);
    } else if (option == "--story-hand") {
        if (!ParseHand(value, &options->storyHand)) return BadValue(option, value, kCardValues);
    }
    return 0;
}

}  // namespace

int PrintSimUsage() {
    std::printf(
        "usage: velmora-sim [--data DIR] [--p1 ID] [--p2 ID] [--seed N] [--frames N] "
        "[--stage N] [--cpu LEVEL] [--script FILE] [--hand IDS] [--every] [--actions] "
        "[--record FILE | --replay FILE] [--png FRAME OUT.png] "
        "[--story-hand IDS [--difficulty D]] | --fighters | --runs FILE\n");
    return 0;
}

int ReadSimArguments(const std::vector<std::string>& args, const std::string& dataDir,
                     SimOptions* out) {
    SimOptions options;
    options.dataDir = dataDir;
    GivenOptions given;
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
        const ValueOption* valued = FindValueOption(option);
        if (!valued && !IsOption(option)) return RefuseUnknownOption(option);
        const std::size_t words = valued && option == "--png" ? 2 : 1;
        if (valued && i + words >= count) {
            return RefuseOperands(kTool, option, valued->form,
                                  std::vector<std::string>(args.begin() + i + 1, args.end()));
        }
        if (option == "--png") {
            long long frame = 0;
            if (!ParseNumberArgument(args[i + 1], 0, kMaxFrames - 1, &frame))
                return BadValue(option, args[i + 1],
                                "not a frame: 0 to " + std::to_string(kMaxFrames - 1));
            if (args[i + 2].empty())
                return BadValue(option + " " + args[i + 1], args[i + 2], kEmptyFilePath);
            options.pngFrame = frame;
            options.pngPath = args[i + 2];
            i += 2;
            continue;
        }
        // The usage, the listing and the run list run no battle of their own.
        if (option == "--help")
            return Refuse("--help takes no other argument: it prints the usage and runs no battle");
        if (option == "--fighters")
            return Refuse(
                "--fighters takes no other argument: it lists the fighter modules and "
                "runs no battle");
        if (option == "--runs" && count > 1)
            return Refuse(
                "--runs FILE takes no other argument: each line of FILE holds the "
                "arguments of one run");
        if (const int refused = ReadOptionValue(option, args[++i], &options, &given))
            return refused;
    }
    if (!options.recordPath.empty() && !options.replayPath.empty())
        return Refuse(
            "--record cannot go with --replay: a run records the battle it fights or "
            "plays a recorded one");
    if (!options.storyHand.empty()) {
        // One story stage: its own cards, no recording, and one difficulty for the match.
        if (!options.hand.empty())
            return Refuse(
                "--hand cannot go with --story-hand: it would deal the story opponent "
                "those cards in place of its pattern cards");
        if (!options.recordPath.empty())
            return Refuse(
                "--record cannot go with --story-hand: a story stage's replay plays "
                "back only in the game");
        if (!options.replayPath.empty())
            return Refuse(
                "--replay cannot go with --story-hand: a replay plays the battle it "
                "recorded");
        if (options.cpuLevel >= 0 && options.cpuLevel != options.storyDifficulty) {
            return Refuse("--cpu " + std::to_string(options.cpuLevel) +
                          " differs from --difficulty " + std::to_string(options.storyDifficulty) +
                          ": a story stage is fought at one difficulty, so the player's CPU takes "
                          "the stage's");
        }
        // The stage runs to its end unless told otherwise.
        if (!given.frames) options.frames = kMaxCpuFrames;
    } else if (given.difficulty) {
        return Refuse(
            "--difficulty needs --story-hand: it sets a story stage's difficulty (--cpu "
            "sets the computer's level in other runs)");
    }
    // A replay carries the words of the players at the keys only; the computer's side plays
    // again from its own program, so a match of two computers would record nothing to play.
    if (!options.recordPath.empty() && options.cpuLevel >= 0) {
        return Refuse(
            "--record needs a script's input: under --cpu the computer plays both "
            "sides, and a replay holds no input of the computer's");
    }
    // Nor can it keep the endless hand of --hand: it holds the players' decks, which the game
    // and --replay deal from as decks, so the recording would play back another battle.
    if (!options.recordPath.empty() && !options.hand.empty()) {
        return Refuse(
            "--record cannot keep --hand: a replay holds the players' decks, not a "
            "hand dealt over and over, so it would play back another battle");
    }
    // A replay runs until its words are used up unless told otherwise.
    if (!options.replayPath.empty() && !given.frames) options.frames = kMaxFrames;
    // A CPU match likewise runs to its end.
    if (options.replayPath.empty() && options.cpuLevel >= 0 && !given.frames) {
        options.frames = kMaxCpuFrames;
    }
    // A picture ends the run at its frame unless more frames are asked for.
    if (options.pngFrame >= 0) {
        if (!given.frames) {
            options.frames = options.pngFrame + 1;
        } else if (options.pngFrame >= options.frames) {
            return Refuse("--png " + std::to_string(options.pngFrame) + " lies past the last of " +
                          std::to_string(options.frames) + " frames");
        }
    }
    if (given.data) {
        if (const int refused = CheckInputFolder(kTool, "--data", options.dataDir)) return refused;
    }
    *out = std::move(options);
    return 0;
}
