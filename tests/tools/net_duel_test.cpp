// velmora-net duel: host, client and spectators as separate processes on 127.0.0.1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/udp_socket.h"
#include "support/reserved_port.h"
#include "support/temp_dir.h"
#include "tools/tool_command.h"
#include "tools/tool_process.h"

namespace {

// Each node's standard error goes to a file of the test's folder, and a failing test prints
// them all: a node that gives up says why there, and the test's own messages do not.
class NodeErrors {
  public:
    explicit NodeErrors(const TempDir& dir) : dir_(dir) {}
    ~NodeErrors() {
        if (!::testing::Test::HasFailure()) return;
        for (const std::string& node : nodes_) {
            const std::vector<uint8_t> text = ReadFileBytes(Path(node));
            std::printf("standard error of the %s:\n%.*s\n", node.c_str(),
                        static_cast<int>(text.size()), reinterpret_cast<const char*>(text.data()));
        }
    }
    NodeErrors(const NodeErrors&) = delete;
    NodeErrors& operator=(const NodeErrors&) = delete;

    // The redirection that keeps the standard error of the node (named as the test prints it).
    std::string Keep(const std::string& node) {
        nodes_.push_back(node);
        return " 2>'" + Path(node) + "'";
    }

  private:
    std::string Path(const std::string& node) const { return dir_.File("stderr of " + node); }

    const TempDir& dir_;
    std::vector<std::string> nodes_;
};

// Starts velmora-net in `folder` (where a spectator saves its replay).
FILE* StartIn(const std::string& folder, const std::string& tool, const std::string& args,
              const std::string& streams = " 2>&1") {
    std::filesystem::create_directories(folder);
    return popen(("cd '" + folder + "' && " + ToolCommand(tool) + " " + args + streams).c_str(),
                 "r");
}

std::vector<std::string> Lines(const std::string& text, const std::string& prefix) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(prefix, 0) == 0) lines.push_back(line);
    }
    return lines;
}

// The shorter run's lines are the longer's first lines.
bool AgreeWhereBothRan(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    const size_t common = std::min(a.size(), b.size());
    return std::equal(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(common), b.begin());
}

TEST(NetDuel, FourNodesOnAFaultyLinkPlayOneMatchAndTheSpectatorsReplayItTheSame) {
    TempDir dir;
    const ReservedPort reserved;
    const uint16_t port = reserved.Port();
    ASSERT_NE(port, 0);
    // A generous patience: on a busy machine a node can stall for seconds, and the verdict
    // is about the match and the replays, not how fast the nodes find each other.
    const std::string faults =
        " --every --loss 0.05 --dup 0.01 --reorder 0.25 --delay 30 --patience 120";
    const std::string address = "127.0.0.1:" + std::to_string(port);
    const std::string cwd = std::filesystem::current_path().string();
    // Spectators that come before the match began ask again; the second finds the host
    // and the client full and is sent below the first.
    const char* names[] = {"host", "client", "first spectator", "second spectator"};
    NodeErrors errors(dir);
    FILE* host = StartIn(cwd, "velmora-net",
                         "duel --host " + std::to_string(port) + " --frames 240 --cpu 2" + faults,
                         errors.Keep(names[0]));
    FILE* client = StartIn(cwd, "velmora-net", "duel --join " + address + " --cpu 1" + faults,
                           errors.Keep(names[1]));
    FILE* first = StartIn(dir.File("a"), "velmora-net", "duel --watch " + address + faults,
                          errors.Keep(names[2]));
    FILE* second = StartIn(dir.File("b"), "velmora-net", "duel --watch " + address + faults,
                           errors.Keep(names[3]));
    const ToolOutput runs[] = {FinishTool(host), FinishTool(client), FinishTool(first),
                               FinishTool(second)};
    std::vector<std::vector<std::string>> frames;
    for (int node = 0; node < 4; ++node) {
        SCOPED_TRACE(names[node]);
        ASSERT_EQ(runs[node].status, 0) << runs[node].output;
        EXPECT_EQ(Lines(runs[node].output, "joined").size(), 1u);
        EXPECT_EQ(Lines(runs[node].output, "final frame ").size(), 1u);
        frames.push_back(Lines(runs[node].output, "frame "));
        // Every node ran the match, not a few frames of it.
        EXPECT_GE(frames.back().size(), 200u);
    }
    EXPECT_EQ(frames[0].size(), 240u);
    for (int node = 1; node < 4; ++node) {
        EXPECT_TRUE(AgreeWhereBothRan(frames[0], frames[node])) << names[node];
    }
    // Each spectator's saved replay gives its own lines again.
    for (int node = 2; node < 4; ++node) {
        SCOPED_TRACE(names[node]);
        const std::vector<std::string> saved = Lines(runs[node].output, "replay ");
        ASSERT_EQ(saved.size(), 1u);
        const std::string folder = dir.File(node == 2 ? "a" : "b");
        const ToolOutput replay = FinishTool(StartIn(
            folder, "velmora-sim", "--every --replay '" + saved[0].substr(7) + "'", " 2>&1"));
        ASSERT_EQ(replay.status, 0) << replay.output;
        EXPECT_EQ(Lines(replay.output, "frame "), frames[node]);
    }
}

TEST(NetDuel, APeerThatNeverComesEndsTheRunWithExit1AfterTenSeconds) {
    const ReservedPort reserved;
    ASSERT_NE(reserved.Port(), 0);
    // Nobody joins the host; the port the joiner asks is held by a socket that never answers.
    platform::UdpSocket silent;
    ASSERT_TRUE(silent.Open(platform::kIpv4Loopback, 0));
    const std::string cwd = std::filesystem::current_path().string();
    FILE* host =
        StartIn(cwd, "velmora-net", "duel --host " + std::to_string(reserved.Port()), " 2>&1");
    FILE* joiner = StartIn(cwd, "velmora-net",
                           "duel --join 127.0.0.1:" + std::to_string(silent.LocalPort()), " 2>&1");
    for (const ToolOutput& run : {FinishTool(host), FinishTool(joiner)}) {
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.output, "velmora-net: the peer never came\n");
    }
}

// A node that cannot start says why in one line, exit 1: a host whose port another socket
// holds (a line of the game's message box came first, naming no tool), and a spectator whose
// replay folder is a file, before it joins (it watched the whole match and could not save it).
TEST(NetDuel, ANodeThatCannotStartSaysWhyInOneLine) {
    TempDir dir;
    dir.Write("replay", std::string_view("a file"));
    platform::UdpSocket taken;
    ASSERT_TRUE(taken.Open(platform::kIpv4Any, 0));
    const std::string port = std::to_string(taken.LocalPort());
    const struct {
        std::string args;
        std::string said;
    } cases[] = {
        {"duel --host " + port,
         "cannot open a socket on port " + port + ": " + std::strerror(EADDRINUSE)},
        {"duel --watch 127.0.0.1:" + port + " --patience 1",
         "the replay folder replay: is a file, not a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const ToolOutput run = FinishTool(StartIn(dir.Path(), "velmora-net", c.args));
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.output, "velmora-net: " + c.said + "\n");
    }
}

// The frames the game host below runs at most (at 4 ms each, four minutes).
constexpr int kGameFrames = 60000;

// The keys of a velmora-play script that opens the title's connect menu, hosts a game on
// `port` (typed over the port the menu shows, 10800) with spectators allowed, and then on
// the selection confirms every 40 frames until the match starts, fights by confirming every
// 15, and quits soon after it is back on the selection (where a duel that leaves the match
// takes it).
std::string GameHostScript(uint16_t port) {
    constexpr int kZ = 44, kUp = 200, kDown = 208, kRight = 205;
    std::string script;
    int frame = 0;
    const auto tap = [&](int key, int after = 12) {
        script += std::to_string(frame) + " down " + std::to_string(key) + "\n" +
                  std::to_string(frame + 3) + " up " + std::to_string(key) + "\n";
        frame += after;
    };
    const auto section = [&](int scene, int from) {
        script += "at scene " + std::to_string(scene) + "\n";
        frame = from;
    };
    section(2, 30);
    tap(kZ, 30);
    for (int step = 0; step < 4; ++step) tap(kDown, 15);  // the network entry
    tap(kZ, 40);
    tap(kZ, 30);  // host a game
    const std::string shown = "10800";
    char wanted[8];
    std::snprintf(wanted, sizeof(wanted), "%05u", static_cast<unsigned>(port));
    for (int digit = 0; digit < 5; ++digit) {
        const int up = (wanted[digit] - shown[static_cast<size_t>(digit)] + 10) % 10;
        for (int step = 0; step < up; ++step) tap(kUp);
        tap(kRight);
    }
    tap(kZ, 30);  // the port
    tap(kZ, 30);  // spectators may watch: yes
    constexpr int kHostSelect = 8, kHostBattle = 13;
    // The selection takes as many of the game's frames as the joining side's confirmations
    // hold it there, more the busier the machine: the taps go on until the match starts.
    section(kHostSelect, 30);
    while (frame < kGameFrames) tap(kZ, 40);
    section(kHostBattle, 200);
    while (frame < 2000) tap(kZ, 15);
    section(kHostSelect, 30);
    script += "30 quit\n";
    return script;
}

// A duel joins a game hosted from its connect menu (velmora-play in a folder of its own,
// with limited data as the netplay check runs it): it confirms on the game's selection until
// the game's player has chosen, then both fight in lock-step for the duel's 400 frames, after
// which the duel leaves the match for the selection and the game follows it there. The
// patience only guards against a hang on a loaded machine.
TEST(NetDuel, ADuelJoinsAGameHostPassesItsSelectionAndFightsTheMatch) {
    TempDir game;
    const std::filesystem::path build = std::filesystem::current_path();
    std::error_code error;
    std::filesystem::create_hard_link(build / "velmora-play", game.File("velmora-play"), error);
    if (error) std::filesystem::copy_file(build / "velmora-play", game.File("velmora-play"));
    for (const char* archive : {"zk482a.dat", "zk482b.dat", "zk482c.dat"}) {
        std::filesystem::create_symlink(build / archive, game.File(archive));
    }
    const ReservedPort reserved;
    const uint16_t port = reserved.Port();
    ASSERT_NE(port, 0);
    game.Write("script.play", GameHostScript(port));
    NodeErrors errors(game);
    FILE* host =
        popen(("cd '" + game.Path() + "' && ./velmora-play script.play --tick 4 --frames " +
               std::to_string(kGameFrames) + " --hashes battle.txt" + errors.Keep("game"))
                  .c_str(),
              "r");
    FILE* duel = StartIn(
        build.string(), "velmora-net",
        "duel --join 127.0.0.1:" + std::to_string(port) + " --frames 400 --cpu 1 --patience 600");
    const ToolOutput joined = FinishTool(duel);
    const ToolOutput hosted = FinishTool(host);
    ASSERT_EQ(joined.status, 0) << joined.output;
    EXPECT_EQ(Lines(joined.output, "joined").size(), 1u);
    EXPECT_EQ(Lines(joined.output, "final frame ").size(), 1u);
    EXPECT_EQ(Lines(joined.output, "final frame 399 ").size(), 1u) << joined.output;
    // The game fought those frames too (a frame or two fewer when the duel's leaving reached
    // it before it stepped them).
    std::ifstream hashes(game.File("battle.txt"));
    const std::string battle((std::istreambuf_iterator<char>(hashes)),
                             std::istreambuf_iterator<char>());
    EXPECT_GE(std::count(battle.begin(), battle.end(), '\n'), 390) << hosted.output;
    // The game's scenes: the title, its selection, the match and its selection again (from
    // which it quits).
    std::vector<std::string> scenes;
    for (const std::string& line : Lines(hosted.output, "frame ")) {
        scenes.push_back(line.substr(line.find(" scene ") + 7));
    }
    scenes.resize(std::min<size_t>(scenes.size(), 6));
    EXPECT_EQ(scenes, (std::vector<std::string>{"0", "2", "8", "10", "13", "8"})) << hosted.output;
}

// A bad argument is said in one line naming it (the usage is only for --help), exit 2, and
// no node starts.
TEST(NetDuel, ABadArgumentIsNamedInOneLine) {
    const struct {
        const char* args;
        const char* said;
    } cases[] = {
        {"", "no command: soak, fuzz-peer or duel (--help prints the usage)"},
        {"race", "race: not a command: soak, fuzz-peer or duel"},
        {"duel", "duel needs --host PORT, --join HOST:PORT or --watch HOST:PORT"},
        {"duel --host 0", "--host 0: not a port: 1 to 65535"},
        {"duel --host 70000", "--host 70000: not a port: 1 to 65535"},
        {"duel --join 127.0.0.1",
         "--join 127.0.0.1: not HOST:PORT with HOST an IPv4 address a.b.c.d (each 0 to 255) and "
         "a port 1 to 65535"},
        {"duel --join 127.0.0.1:0",
         "--join 127.0.0.1:0: not HOST:PORT with HOST an IPv4 address a.b.c.d (each 0 to 255) "
         "and a port 1 to 65535"},
        {"duel --join 127.0.0.1:5000 --p1 3",
         "--p1 3: the host chooses the fighters, stage and seed"},
        {"duel --watch 127.0.0.1:5000 --cpu 1", "--cpu 1: a spectator sends no input"},
        {"duel --host 5000 --cpu 1 --script x.txt",
         "--script x.txt: --cpu and --script cannot go together: a side takes its input from one"},
        {"duel --host 5000 --p1 20", "--p1 20: not a fighter of network play: 0 to 19"},
        {"duel --host 5000 --loss 0.95", "--loss 0.95: not a probability of loss: 0 to 0.9"},
        {"duel --host 5000 --join 127.0.0.1:5000",
         "--join 127.0.0.1:5000: a duel takes one of --host, --join and --watch"},
        {"duel --host 5000 --seed 1e30", "--seed 1e30: not a seed: 0 to 4294967295"},
        {"duel --host 5000 --patience 0", "--patience 0: not a patience: 1 to 3600 seconds"},
        {"duel --watch 127.0.0.1:5000 --frames 100",
         "--frames 100: a spectator watches the match to its end"},
        {"duel --join 127.0.0.1:5000 --frames 0", "--frames 0: not a frame count: 1 to 100000000"},
        {"duel --host 5000 --seed", "--seed: its value is missing"},
        {"duel --host 5000 --speed 2", "--speed: not an option of duel"},
        {"soak --delay 1e30", "--delay 1e30: not a delay: 0 to 2000 ms"},
        {"soak --spectators 9", "--spectators 9: not a number of spectators: 0 to 8"},
        {"fuzz-peer --loss 0.1", "--loss: not an option of fuzz-peer"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.args);
        const ToolOutput run = FinishTool(StartTool("velmora-net", test.args, " 2>&1"));
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.output, std::string("velmora-net: ") + test.said + "\n");
    }
}

}  // namespace
