// One game frame of network play with two spectators (the second below the first) over
// in-memory links: the host's and the playing client's CPU per frame, and the bytes each
// node sends per second at 60 frames a second (game packets with their type byte).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <deque>

#include "battle/replay/replay_recorder.h"
#include "devtools/net/memory_link.h"
#include "engine/input/input_manager_ex.h"
#include "net/network_client.h"
#include "net/network_server.h"

namespace {

// Builds a chain of four nodes, a host, a playing client and two spectators, joined by direct
// calls instead of a network. In each frame both players feed an input word, send it and advance
// as many frames as their node releases, while the spectators ask for replay inputs and advance on
// those. Pump then carries the queued datagrams between neighbours and counts their bytes. What is
// sent in one frame is therefore delivered at its end and can be used from the next.
constexpr double kFramesPerSecond = 60;

// What every node has: its link, its input and the recorder its battle fills.
struct NodeParts {
    // Input words come from SetExternalWord rather than a device, and the recorder gets its
    // settings before any input is pushed.
    NodeParts() {
        input.SetExternalFeed(true);
        recorder.Reset(1, 4);
        recorder.StoreMatchSettings(0, MatchSettings{});
    }
    MemoryLink link;
    CInputManagerEx input;
    InputBinding binding;
    ReplayRecorder recorder;
    uint64_t bytes = 0;
};

// The parts are a base class, so the link and recorder exist before the net object that is given
// their addresses, and are destroyed after it.
struct HostNode : NodeParts {
    HostNode() : net(&link) { net.SetRecorder(&recorder); }
    CNetworkServer net;
};

struct ClientNode : NodeParts {
    ClientNode() : net(&link) { net.SetRecorder(&recorder); }
    CNetworkClient net;
};

class NetplayBench {
  public:
    NetplayBench() {
        host.net.SetOwnName("hana", true);
        Join(host.net, client.net, true);
        Watch(client.net, first.net);
        Watch(first.net, second.net);
        host.net.Setup(&host.input, &host.binding);
        client.net.Setup(&client.input, &client.binding);
        // Entering the battle scene takes an exchange of packets, so each round asks both sides
        // and then delivers what they sent. The single & makes both calls run in every round,
        // where && would skip the client while the host is not in. At most 20 rounds are tried.
        for (int round = 0; round < 20; ++round) {
            const bool in =
                host.net.SyncScene(kNetSceneBattle) & client.net.SyncScene(kNetSceneBattle);
            Pump();
            if (in) break;
        }
        // The spectators' node above runs a match they have the settings of.
        host.net.SetMatchSettings(MatchSettings{});
        host.net.OnAckInfo(CDPP_ACK_INFO{});
        // Both nodes take their settings into this one local, which is not read: the calls are
        // made for their effect on the nodes.
        MatchSettings out;
        host.net.TakeMatchSettings(&out);
        client.net.OnAckInfo(CDPP_ACK_INFO{});
        client.net.TakeMatchSettings(&out);
    }

    // The host's and the client's share of one frame, in nanoseconds each.
    void Frame(double* hostNs, double* clientNs) {
        // Counts through 64 values in bits 4 to 9, so the input changes every frame: frame 3 gives
        // 0x30, frame 63 gives 0x3F0, and frame 64 starts again at 0.
        const uint16_t word = static_cast<uint16_t>((frame_++ % 64) << 4);
        const auto start = std::chrono::steady_clock::now();
        PlayerFrame(host, word);
        const auto hostEnd = std::chrono::steady_clock::now();
        PlayerFrame(client, word);
        const auto clientEnd = std::chrono::steady_clock::now();
        // The spectators and the delivery run after the last clock reading, so their cost is in
        // neither player's time.
        SpectatorFrame(first);
        SpectatorFrame(second);
        Pump();
        *hostNs = std::chrono::duration<double, std::nano>(hostEnd - start).count();
        *clientNs = std::chrono::duration<double, std::nano>(clientEnd - hostEnd).count();
    }

    HostNode host;
    ClientNode client;
    ClientNode first;
    ClientNode second;

  private:
    // Makes the join handshake by hand: the upper node fills in the code and reply, and the lower
    // one reads them at once, while the reply pointer is still fresh.
    static void Join(CNetworkServer& above, CNetworkClient& below, bool play) {
        const auto payload = MakeJoinPayload(play, "kiri");
        uint32_t code = 0;
        const uint8_t* reply = nullptr;
        uint16_t replyLength = 0;
        above.OnJoinRequest(0, &code, payload.data(), 40, &reply, &replyLength);
        below.OnJoinAccepted(code, reply, replyLength);
    }
    // The same handshake as Join, but the node above is a client and the payload asks to watch,
    // without a name.
    static void Watch(CNetworkClient& above, CNetworkClient& below) {
        const auto payload = MakeJoinPayload(false, nullptr);
        uint32_t code = 0;
        const uint8_t* reply = nullptr;
        uint16_t replyLength = 0;
        above.OnJoinRequest(0, &code, payload.data(), 40, &reply, &replyLength);
        below.OnJoinAccepted(code, reply, replyLength);
    }

    template <typename Node>
    static void PlayerFrame(Node& node, uint16_t word) {
        node.input.SetExternalWord(word);
        node.input.Update();
        node.net.SendInput();
        // A node may release no frame, one or several in a call, depending on the inputs that have
        // arrived, so the loop runs until it declines.
        while (node.net.AdvanceFrame()) {
            // What the battle records of the released pair.
            node.recorder.PushInput(node.net.GetPlayerInput(0)->GetExternalWord());
            node.recorder.PushInput(node.net.GetPlayerInput(1)->GetExternalWord());
        }
        // Called after the loop, so that the words just pushed are already in the recorder.
        node.net.CollectRecordedInputs();
    }

    static void SpectatorFrame(ClientNode& node) {
        node.net.RequestReplayInputs();
        while (node.net.AdvanceFrame()) {
            // Takes out two words per frame, one per player, matching the two that PlayerFrame
            // pushes. Their values are not needed.
            uint16_t word = 0;
            node.recorder.PopInput(&word);
            node.recorder.PopInput(&word);
        }
    }

    // Delivers what every node queued: to the node above (peer -1) or the one below (slot 0).
    static void Carry(HostNode& above, ClientNode& below) {
        for (const MemoryLink::Datagram& datagram : above.link.Take()) {
            above.bytes += datagram.bytes.size() + 1;
            below.net.OnServerData(datagram.bytes.data(),
                                   static_cast<uint32_t>(datagram.bytes.size()));
        }
    }
    // Empties the links from the host downwards. A packet a node queues while handling one from
    // above still leaves in this call, but an answer to one from below waits for the next call,
    // since that node's queue has already been taken.
    void Pump() {
        Carry(host, client);
        // The client's queue holds packets up to the host and down to its spectator.
        for (const MemoryLink::Datagram& datagram : client.link.Take()) {
            client.bytes += datagram.bytes.size() + 1;
            const auto length = static_cast<uint32_t>(datagram.bytes.size());
            if (datagram.peer < 0) {
                host.net.OnPeerData(0, datagram.bytes.data(), length);
            } else {
                first.net.OnServerData(datagram.bytes.data(), length);
            }
        }
        for (const MemoryLink::Datagram& datagram : first.link.Take()) {
            first.bytes += datagram.bytes.size() + 1;
            const auto length = static_cast<uint32_t>(datagram.bytes.size());
            if (datagram.peer < 0) {
                client.net.OnPeerData(0, datagram.bytes.data(), length);
            } else {
                second.net.OnServerData(datagram.bytes.data(), length);
            }
        }
        for (const MemoryLink::Datagram& datagram : second.link.Take()) {
            second.bytes += datagram.bytes.size() + 1;
            first.net.OnPeerData(0, datagram.bytes.data(),
                                 static_cast<uint32_t>(datagram.bytes.size()));
        }
    }

    uint64_t frame_ = 0;
};

void BM_NetplayFrameWithTwoSpectators(benchmark::State& state) {
    NetplayBench bench;
    double hostTotal = 0;
    double clientTotal = 0;
    uint64_t frames = 0;
    for (auto _ : state) {
        double hostNs = 0;
        double clientNs = 0;
        bench.Frame(&hostNs, &clientNs);
        hostTotal += hostNs;
        clientTotal += clientNs;
        ++frames;
        // Manual time is in seconds, so the nanoseconds of both players are added and scaled.
        state.SetIterationTime((hostNs + clientNs) * 1e-9);
    }
    const double perFrame = frames ? 1.0 / static_cast<double>(frames) : 0;
    state.counters["host_ns_per_frame"] = hostTotal * perFrame;
    state.counters["client_ns_per_frame"] = clientTotal * perFrame;
    // Bytes over all frames become a rate: 400,000 bytes in 20,000 frames are 20 a frame, or 1,200
    // a second.
    const double toPerSecond = perFrame * kFramesPerSecond;
    state.counters["host_bytes_per_s"] = static_cast<double>(bench.host.bytes) * toPerSecond;
    state.counters["client_bytes_per_s"] = static_cast<double>(bench.client.bytes) * toPerSecond;
    state.counters["spectator1_bytes_per_s"] = static_cast<double>(bench.first.bytes) * toPerSecond;
    state.counters["spectator2_bytes_per_s"] =
        static_cast<double>(bench.second.bytes) * toPerSecond;
}
BENCHMARK(BM_NetplayFrameWithTwoSpectators)->UseManualTime()->Iterations(20000);

}  // namespace
