/*
 * Turns the command line into a PlayOptions, then checks the paths it names. ParsePlayArguments
 * walks the arguments once from left to right and stops at the first one it refuses, so options
 * may already be partly filled when it returns an exit code. CheckPlayPaths comes second, because
 * it reads the script, hash file and picture folder which the parse stored. The two signal success
 * differently: the parse returns -1 when the run may go on, the path check returns 0.
 */
#include "tools/play/play_arguments.h"

#include <cstdio>

#include "battle/manager/character_factory.h"
#include "devtools/io/argument_refusal.h"
#include "devtools/io/number_argument.h"
#include "devtools/io/path_argument.h"
#include "frontend/scenes/scene_ids.h"
#include "tools/play/game_scene_ids.h"

namespace {

constexpr const char* kUsage =
    "usage: velmora-play SCRIPT [--frames N] [--png-every N DIR] [--test-fighter ID]... "
    "[--stop-at ID] [--hashes [FILE]] [--hands] [--cpu-player] [--still-opponent] "
    "[--frail-player] [--tick MS] [--seed N]\n";
constexpr const char* kForm = "velmora-play SCRIPT [OPTION]...";

// Goes through a local long long because int64_t may be a different type of the same size, whose
// pointer would not convert. A refused text leaves *out as it was.
bool ParseNumber(const std::string& text, long long min, long long max, int64_t* out) {
    long long value = 0;
    if (!ParseNumberArgument(text, min, max, &value)) return false;
    *out = value;
    return true;
}

// The options that take no value, and what each sets.
bool* FlagOf(const std::string& argument, PlayOptions* options) {
    // The result points into *options, so the caller sets the field through it; null means the
    // argument is no flag. "--hashes" is absent because it may take a FILE.
    if (argument == "--hands") return &options->hands;
    if (argument == "--cpu-player") return &options->cpu_player;
    if (argument == "--still-opponent") return &options->still_opponent;
    if (argument == "--frail-player") return &options->frail_player;
    return nullptr;
}

// Keep these names in step with the branches of TakeValue: a name listed only here would have its
// value swallowed without effect, and one handled only there would be refused as unknown.
bool TakesOneValue(const std::string& argument) {
    return argument == "--frames" || argument == "--test-fighter" || argument == "--stop-at" ||
           argument == "--tick" || argument == "--seed";
}

// "--frames=10" gets the form its option takes.
std::string NotAnOption(const std::string& argument) {
    // Without '=' find gives npos and the whole argument is the name, so the plain refusal
    // follows. "--frames=10" gives "--frames" and the hint; "--hands=1" gets no hint, since that
    // option takes no value.
    const std::string name = argument.substr(0, argument.find('='));
    if (name != argument && (TakesOneValue(name) || name == "--png-every" || name == "--hashes")) {
        return ShownArgument(argument) + ": not an option (" + name +
               " takes its value as the next argument)";
    }
    return ShownArgument(argument) + ": not an option";
}

// Returns -1 when `value` is one the option takes, else the exit code of its refusal.
int TakeValue(const std::string& option, const std::string& value, PlayOptions* options) {
    int64_t number = 0;
    if (option == "--frames") {
        // The range starts at 1 because 0 is the field's own mark for a run without a frame limit.
        if (!ParseNumber(value, 1, 100000000, &options->frames))
            return RefuseValue(kPlayTool, option, value, "not a frame count: 1 to 100000000");
    } else if (option == "--test-fighter") {
        if (!ParseNumber(value, 0, kNoFighterId - 1, &number))
            return RefuseValue(kPlayTool, option, value,
                               "not a roster id: 0 to " + std::to_string(kNoFighterId - 1));
        // Repeats add up in the order given, duplicates included, where the other options keep
        // their last value.
        options->test_fighters.push_back(static_cast<uint32_t>(number));
    } else if (option == "--stop-at") {
        // The range test comes first, so IsGameScene sees only a parsed number below kSceneCount;
        // it then rejects ids in that range that are not on offer.
        if (!ParseNumber(value, 0, kSceneCount - 1, &number) || !IsGameScene(number))
            return RefuseValue(kPlayTool, option, value, "not a scene id: " + GameSceneIds());
        options->stop_at = static_cast<SceneId>(number);
    } else if (option == "--tick") {
        if (!ParseNumber(value, 1, 1000, &options->tick_ms))
            return RefuseValue(kPlayTool, option, value, "not a tick: 1 to 1000 ms");
    } else if (option == "--seed") {
        // The upper bound makes the cast below lossless. Seed 0 is a real choice, told apart from
        // no seed by the optional.
        if (!ParseNumber(value, 0, UINT32_MAX, &number))
            return RefuseValue(kPlayTool, option, value, "not a seed: 0 to 4294967295");
        options->seed = static_cast<uint32_t>(number);
    }
    return -1;
}

}  // namespace

int ParsePlayArguments(int argc, char** argv, PlayOptions* options) {
    if (argc == 2 && std::string(argv[1]) == "--help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    std::vector<std::string> scripts;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help") {
            return RefuseArguments(
                kPlayTool,
                "--help takes no other argument: it prints the usage and starts no game");
        }
        // An empty argument counts as a script name, while a lone "-" goes on to be refused as an
        // option.
        if (argument.empty() || argument[0] != '-') {
            scripts.push_back(argument);
        } else if (bool* flag = FlagOf(argument, options)) {
            *flag = true;
        } else if (argument == "--hashes") {
            // FILE is optional: a next argument that is no option is it.
            if (i + 1 < argc && argv[i + 1][0] != '-') {
                // With a FILE, hashes is left alone. "--hashes play.txt" takes play.txt as the
                // FILE, so a script must stand before it or after another option.
                options->hash_file = argv[++i];
            } else {
                options->hashes = true;
            }
        } else if (argument == "--png-every") {
            if (i + 1 >= argc)
                return RefuseArguments(kPlayTool, argument + ": N and DIR are missing");
            if (i + 2 >= argc) {
                return RefuseArguments(
                    kPlayTool, argument + " " + ShownArgument(argv[i + 1]) + ": DIR is missing");
            }
            // The first ++i moves to N, so argv[i] in the refusal is still N; the second takes DIR
            // as it stands, even with a leading '-'.
            if (!ParseNumber(argv[++i], 1, 100000000, &options->png_every))
                return RefuseValue(kPlayTool, argument, argv[i],
                                   "not a frame interval: 1 to 100000000");
            options->png_dir = argv[++i];
        } else if (TakesOneValue(argument)) {
            if (i + 1 >= argc)
                return RefuseArguments(kPlayTool, argument + ": its value is missing");
            // Tested against 0 because success is -1 here, which a plain truth test would take for
            // a refusal.
            if (const int refused = TakeValue(argument, argv[++i], options); refused >= 0)
                return refused;
        } else {
            return RefuseArguments(kPlayTool, NotAnOption(argument));
        }
    }
    // Scripts are counted only after the loop, so a bad option is reported ahead of a missing or
    // second script.
    if (scripts.empty()) {
        return RefuseArguments(kPlayTool,
                               std::string("no script: ") + kForm + " (--help prints the usage)");
    }
    if (scripts.size() > 1) {
        return RefuseArguments(
            kPlayTool, ShownArgument(scripts[0]) + " " + ShownArgument(scripts[1]) + ": " +
                           ShownArgument(scripts[1]) + " is one script too many (" + kForm + ")");
    }
    options->script = scripts[0];
    return -1;
}

int CheckPlayPaths(const PlayOptions& options) {
    if (const int refused = CheckInputFile(kPlayTool, "SCRIPT", options.script)) return refused;
    // The game reads its archives, and the player's settings, progress and profiles, from the
    // program's folder: they are inputs of the run as SCRIPT is.
    ProtectProgramFiles();
    // Set only by "--hashes FILE"; the bare option has no path to check.
    if (options.hash_file) {
        if (const int refused = CheckOutputFile(kPlayTool, "--hashes", *options.hash_file))
            return refused;
    }
    if (options.png_every > 0) {
        if (const int refused = CheckOutputFolder(kPlayTool, "--png-every", options.png_dir,
                                                  NumberedPictureNames("frame-")))
            return refused;
    }
    return 0;
}
