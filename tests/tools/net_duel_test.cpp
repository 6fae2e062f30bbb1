// velmora-net duel: host, client and spectators as separate processes on 127.0.0.1.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/udp_socket.h"
#include "support/temp_dir.h"
#include "tools/tool_command.h"
#include "tools/tool_process.h"

namespace {

// A port nobody uses right now (the system chooses it).
uint16_t FreePort() {
    platform::UdpSocket socket;
    if (!socket.Open(platform::kIpv4Loopback, 0)) return 0;
    const uint16_t port = socket.LocalPort();
    socket.Close();
    return port;
}

// Starts velmora-net in `folder` (where a spectator saves its replay).
FILE* StartIn(const std::string& folder, const std::string& tool, const std::string& args,
              const char* streams = " 2>&1") {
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
    const uint16_t port = FreePort();
    ASSERT_NE(port, 0);
    const std::string faults = " --every --loss 0.05 --dup 0.01 --reorder 0.25 --delay 30";
    const std::string address = "127.0.0.1:" + std::to_string(port);
    const std::string cwd = std::filesystem::current_path().string();
    // Spectators that come before the match began ask again; the second finds the host
    // and the client full and is sent below the first.
    FILE* host = StartIn(cwd, "velmora-net",
                         "duel --host " + std::to_string(port) + " --frames 240 --cpu 2" + faults,
                         " 2>/dev/null");
    FILE* client =
        StartIn(cwd, "velmora-net", "duel --join " + address + " --cpu 1" + faults, " 2>/dev/null");
    FILE* first =
        StartIn(dir.File("a"), "velmora-net", "duel --watch " + address + faults, " 2>/dev/null");
    FILE* second =
        StartIn(dir.File("b"), "velmora-net", "duel --watch " + address + faults, " 2>/dev/null");
    const ToolOutput runs[] = {FinishTool(host), FinishTool(client), FinishTool(first),
                               FinishTool(second)};
    const char* names[] = {"host", "client", "first spectator", "second spectator"};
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
    const uint16_t port = FreePort();
    ASSERT_NE(port, 0);
    const std::string cwd = std::filesystem::current_path().string();
    // Nobody joins the host; nobody hosts at the port the joiner asks.
    FILE* host = StartIn(cwd, "velmora-net", "duel --host " + std::to_string(port), " 2>&1");
    FILE* joiner =
        StartIn(cwd, "velmora-net", "duel --join 127.0.0.1:" + std::to_string(FreePort()), " 2>&1");
    for (const ToolOutput& run : {FinishTool(host), FinishTool(joiner)}) {
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.output, "velmora-net: the peer never came\n");
    }
}

TEST(NetDuel, BadArgumentsAreRefusedWithTheUsage) {
    const char* cases[] = {
        "duel",
        "duel --host 0",
        "duel --host 70000",
        "duel --join 127.0.0.1",
        "duel --join 127.0.0.1:0",
        "duel --join 127.0.0.1:5000 --p1 3",
        "duel --watch 127.0.0.1:5000 --cpu 1",
        "duel --host 5000 --cpu 1 --script x.txt",
        "duel --host 5000 --p1 20",
        "duel --host 5000 --loss 0.95",
        "duel --host 5000 --join 127.0.0.1:5000",
        "duel --host 5000 --seed 1e30",
        "soak --delay 1e30",
    };
    for (const char* args : cases) {
        const ToolOutput run = FinishTool(StartTool("velmora-net", args, " 2>&1"));
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_NE(run.output.find("usage: velmora-net"), std::string::npos) << args;
    }
}

}  // namespace
