// velmora-net soak [--seconds S] [--loss P] [--dup P] [--reorder P] [--delay MS] [--seed N]
//                  [--spectators K]
// velmora-net fuzz-peer --seconds S --seed N
// velmora-net duel --host PORT [--p1 ID] [--p2 ID] [--seed N] [--stage N] [--frames N]
//                  [--cpu LEVEL | --script FILE] [--every] [--loss P --dup P --reorder P --delay
//                  MS]
// velmora-net duel --join HOST:PORT [--frames N] [--cpu LEVEL | --script FILE] [--every]
//                  [faults as above]
// velmora-net duel --watch HOST:PORT [--every] [faults as above]
// (any duel also takes --patience SECONDS, the silence it waits out; 10 by default)
// velmora-net --help prints the usage, exit 0; a bad argument is named in one line, exit 2.
// Runs nodes of network play on 127.0.0.1 and prints
// "joined N/N sent S received R malformed M crashes C"; exits 1 when a node failed to
// join or lost its link, or a packet arrived changed. Probabilities are 0 to 1.
// duel plays one network match headless (devtools/net/duel.h says what it prints).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "battle/stage/stage_background_table.h"
#include "devtools/battle/stage_id_list.h"
#include "devtools/io/argument_refusal.h"
#include "devtools/io/number_argument.h"
#include "devtools/io/output_stream.h"
#include "devtools/io/path_argument.h"
#include "devtools/net/duel.h"
#include "devtools/net/net_soak.h"
#include "engine/io/diagnostics_name.h"
#include "frontend/playerdata/replay_file.h"
#include "platform/file_system.h"
#include "platform/udp_socket.h"

namespace {

constexpr const char* kTool = "velmora-net";

// Asked for with --help; a bad argument gets one line naming it instead.
int Usage() {
    std::printf(
        "usage: velmora-net soak [--seconds S] [--loss P] [--dup P] [--reorder P] "
        "[--delay MS] [--seed N] [--spectators K]\n"
        "       velmora-net fuzz-peer --seconds S --seed N\n"
        "       velmora-net duel --host PORT [--p1 ID] [--p2 ID] [--seed N] [--stage N] "
        "[--frames N] [--cpu LEVEL | --script FILE] [--every] [--loss P --dup P "
        "--reorder P --delay MS]\n"
        "       velmora-net duel --join HOST:PORT [--frames N] [--cpu LEVEL | --script FILE] "
        "[--every] [faults as above]\n"
        "       velmora-net duel --watch HOST:PORT [--every] [faults as above]\n"
        "       (any duel: [--patience SECONDS])\n");
    return 0;
}

// A whole number from low to high, in decimal digits only.
template <typename Whole>
bool ParseWhole(const char* text, long long low, long long high, Whole* value) {
    long long parsed = 0;
    if (!ParseNumberArgument(text, low, high, &parsed)) return false;
    *value = static_cast<Whole>(parsed);
    return true;
}

std::string ProgramFolder() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : self.parent_path().string();
}

// "HOST:PORT": HOST an IPv4 address a.b.c.d with each part 0 to 255 in decimal, read as the
// transport reads it, and a port from 1 to 65535.
bool ParseHostPort(const std::string& text, std::string* host, uint16_t* port) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return false;
    uint32_t address = 0;
    if (!platform::ParseDottedIpv4(text.substr(0, colon).c_str(), &address)) return false;
    if (!ParseWhole(text.c_str() + colon + 1, 1, 65535, port)) return false;
    *host = text.substr(0, colon);
    return true;
}

// Fighter ids a network match may carry.
constexpr long long kLastNetworkCharacter = 19;

// An option given where the duel's role cannot take it, with its value, for the line that
// refuses it.
struct GivenOption {
    std::string name;
    std::string value;
    bool given() const { return !name.empty(); }
};

bool IsDuelOption(const std::string& name) {
    for (const char* option :
         {"--host", "--join", "--watch", "--p1", "--p2", "--seed", "--stage", "--frames", "--cpu",
          "--script", "--patience", "--loss", "--dup", "--reorder", "--delay"}) {
        if (name == option) return true;
    }
    return false;
}

int Duel(int argc, char** argv) {
    DuelOptions options;
    options.dataDir = ProgramFolder();
    bool roleGiven = false;
    GivenOption hostOnly;  // an option only the host may give
    GivenOption frames;
    GivenOption input;  // --cpu or --script
    for (int i = 2; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--every") {
            options.every = true;
            continue;
        }
        if (!IsDuelOption(name))
            return RefuseArguments(kTool, ShownArgument(name) + ": not an option of duel");
        if (i + 1 >= argc) return RefuseArguments(kTool, name + ": its value is missing");
        const char* text = argv[++i];
        bool ok = true;
        std::string takes;
        if (name == "--host" || name == "--join" || name == "--watch") {
            if (roleGiven)
                return RefuseValue(kTool, name, text,
                                   "a duel takes one of --host, --join and --watch");
            roleGiven = true;
            if (name == "--host") {
                options.role = DuelRole::kHost;
                takes = "not a port: 1 to 65535";
                ok = ParseWhole(text, 1, 65535, &options.port);
            } else {
                options.role = name == "--join" ? DuelRole::kJoin : DuelRole::kWatch;
                takes =
                    "not HOST:PORT with HOST an IPv4 address a.b.c.d (each 0 to 255) and a "
                    "port 1 to 65535";
                ok = ParseHostPort(text, &options.hostName, &options.port);
            }
        } else if (name == "--p1" || name == "--p2") {
            hostOnly = {name, text};
            takes = "not a fighter of network play: 0 to 19";
            ok = ParseWhole(text, 0, kLastNetworkCharacter,
                            &options.characters[name == "--p1" ? 0 : 1]);
        } else if (name == "--seed") {
            hostOnly = {name, text};
            takes = "not a seed: 0 to 4294967295";
            ok = ParseWhole(text, 0, 4294967295LL, &options.seed);
        } else if (name == "--stage") {
            hostOnly = {name, text};
            takes = "not a stage of the game: " + StageIdList();
            ok = ParseWhole(text, 0, 127, &options.stage) && IsStageId(options.stage);
        } else if (name == "--frames") {
            frames = {name, text};
            takes = "not a frame count: 1 to 100000000";
            ok = ParseWhole(text, 1, 100000000, &options.frames);
        } else if (name == "--cpu" || name == "--script") {
            if (input.given())
                return RefuseValue(
                    kTool, name, text,
                    "--cpu and --script cannot go together: a side takes its input from one");
            input = {name, text};
            if (name == "--cpu") {
                takes = "not a CPU level: 0 to 3";
                ok = ParseWhole(text, 0, 3, &options.cpuLevel);
            } else {
                options.scriptPath = text;
            }
        } else if (name == "--patience") {
            takes = "not a patience: 1 to 3600 seconds";
            ok = ParseWhole(text, 1, 3600, &options.patienceMs);
            if (ok) options.patienceMs *= 1000;
        } else if (name == "--loss") {
            takes = "not a probability of loss: 0 to 0.9";
            ok = ParseFractionArgument(text, 0, 0.9, &options.faultSettings.loss);
            options.faults = true;
        } else if (name == "--dup" || name == "--reorder") {
            takes = "not a probability: 0 to 1";
            ok = ParseFractionArgument(text, 0, 1,
                                       name == "--dup" ? &options.faultSettings.duplicate
                                                       : &options.faultSettings.reorder);
            options.faults = true;
        } else {
            takes = "not a delay: 0 to 2000 ms";
            ok = ParseWhole(text, 0, 2000, &options.faultSettings.delayMs);
            options.faults = true;
        }
        if (!ok) return RefuseValue(kTool, name, text, takes);
    }
    if (!roleGiven)
        return RefuseArguments(kTool,
                               "duel needs --host PORT, --join HOST:PORT or --watch HOST:PORT");
    if (hostOnly.given() && options.role != DuelRole::kHost)
        return RefuseValue(kTool, hostOnly.name, hostOnly.value,
                           "the host chooses the fighters, stage and seed");
    if (frames.given() && options.role == DuelRole::kWatch)
        return RefuseValue(kTool, frames.name, frames.value,
                           "a spectator watches the match to its end");
    if (input.given() && options.role == DuelRole::kWatch)
        return RefuseValue(kTool, input.name, input.value, "a spectator sends no input");
    if (input.name == "--script") {
        if (int refused = CheckInputFile(kTool, "--script", options.scriptPath)) return refused;
    }
    // A spectator saves the match it watched below "replay/" under a name no file has: the
    // folder must be one it can write or make.
    if (options.role == DuelRole::kWatch) {
        if (int refused = CheckOutputFolder(kTool, "the replay folder", kReplayFolder))
            return refused;
    }
    options.faultSettings.seed = options.seed + static_cast<uint32_t>(options.role) + 1;
    return RunDuel(options);
}

int RunNet(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--help") return Usage();
    if (argc < 2)
        return RefuseArguments(kTool,
                               "no command: soak, fuzz-peer or duel (--help prints the usage)");
    const std::string command = argv[1];
    if (command == "duel") return Duel(argc, argv);
    if (command != "soak" && command != "fuzz-peer")
        return RefuseArguments(kTool,
                               ShownArgument(command) + ": not a command: soak, fuzz-peer or duel");
    const bool soak = command == "soak";
    SoakOptions options;
    bool secondsGiven = false;
    bool seedGiven = false;
    for (int i = 2; i < argc; i += 2) {
        const std::string name = argv[i];
        const bool known = name == "--seconds" || name == "--seed" ||
                           (soak && (name == "--loss" || name == "--dup" || name == "--reorder" ||
                                     name == "--delay" || name == "--spectators"));
        if (!known)
            return RefuseArguments(kTool, ShownArgument(name) + ": not an option of " + command);
        if (i + 1 >= argc) return RefuseArguments(kTool, name + ": its value is missing");
        const char* text = argv[i + 1];
        bool ok = true;
        const char* takes = "";
        if (name == "--seconds") {
            takes = "not a duration: 0.1 to 86400 seconds";
            ok = ParseFractionArgument(text, 0.1, 86400, &options.seconds);
            secondsGiven = true;
        } else if (name == "--seed") {
            takes = "not a seed: 0 to 4294967295";
            ok = ParseWhole(text, 0, 4294967295LL, &options.faults.seed);
            seedGiven = true;
        } else if (name == "--loss") {
            takes = "not a probability of loss: 0 to 0.9";
            ok = ParseFractionArgument(text, 0, 0.9, &options.faults.loss);
        } else if (name == "--dup") {
            takes = "not a probability: 0 to 1";
            ok = ParseFractionArgument(text, 0, 1, &options.faults.duplicate);
        } else if (name == "--reorder") {
            takes = "not a probability: 0 to 1";
            ok = ParseFractionArgument(text, 0, 1, &options.faults.reorder);
        } else if (name == "--delay") {
            takes = "not a delay: 0 to 2000 ms";
            ok = ParseWhole(text, 0, 2000, &options.faults.delayMs);
        } else {
            takes = "not a number of spectators: 0 to 8";
            ok = ParseWhole(text, 0, 8, &options.spectators);
        }
        if (!ok) return RefuseValue(kTool, name, text, takes);
    }
    // A fuzz run is named by its length and seed: neither has a default.
    if (!soak && (!secondsGiven || !seedGiven)) {
        return RefuseArguments(kTool, std::string("fuzz-peer: ") +
                                          (secondsGiven ? "--seed" : "--seconds") +
                                          " is missing (fuzz-peer --seconds S --seed N)");
    }
    const SoakResult result =
        soak ? RunSoak(options) : RunFuzzPeer(options.seconds, options.faults.seed);
    if (soak) {
        std::printf("%s\n", result.Summary().c_str());
    } else {
        std::printf("datagrams %llu %s\n", static_cast<unsigned long long>(result.datagrams),
                    result.Summary().c_str());
    }
    if (result.stalled) std::fprintf(stderr, "velmora-net: a link stopped carrying packets\n");
    if (result.LostMoreThanInjected()) {
        std::fprintf(stderr, "velmora-net: more packets were lost than the %.0f %% injected\n",
                     100 * (1 - result.expectedDelivery));
    }
    if (result.BackedUp()) {
        std::fprintf(stderr, "velmora-net: %llu datagrams still waited to be sent\n",
                     static_cast<unsigned long long>(result.backlog));
    }
    return result.Passed() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    platform::FailWritesPastTheFileSizeLimit();
    SetDiagnosticsName("velmora-net");
    return FinishStandardOutput("velmora-net", RunNet(argc, argv));
}
