/*
 * Runs two stress tests of the UDP transport on loopback sockets and reports traffic, stalls and
 * crashes. RunSoak links a host, a player and spectators through a fault relay, then lets traffic
 * run; RunFuzzPeer links a host and a player directly and floods both with stray datagrams from
 * DatagramMutator. Both drive the nodes with RunFrames and compare receive counts through
 * AnyStalled. The nodes of a run share one SoakCounts, which Finish reads after they are
 * destroyed, and the crash count is global, so only one run may be active at a time.
 */
#include "devtools/net/net_soak.h"

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "devtools/net/soak_node.h"
#include "engine/core/thread.h"
#include "net/packet/cdpp_input.h"
#include "net/udp_message.h"
#include "platform/clock.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr uint32_t kFrameMs = 16;
constexpr auto kJoinPatience = std::chrono::seconds(30);

// Atomic because the handler may run on several threads at once; each run sets it back to 0.
std::atomic<uint64_t> g_crashes = 0;

// Counts fatal errors of the transport threads instead of ending the run.
struct CrashCounter {
    CrashCounter() {
        SetThreadFatalErrorHandler([] { ++g_crashes; });
    }
    ~CrashCounter() { SetThreadFatalErrorHandler({}); }
};

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Runs frames of traffic on every node until the condition holds or the time is up.
template <typename Condition>
bool RunFrames(std::vector<std::unique_ptr<SoakNode>>& nodes, double seconds, Condition condition) {
    const Clock::time_point start = Clock::now();
    // The condition is tested before the time, so one that already holds succeeds even with no
    // time left. A condition that is never true simply runs traffic for the whole period. With 16
    // ms of sleep per pass, 1 second gives each node at most about 62 ticks.
    while (!condition()) {
        if (Since(start) >= seconds) return false;
        for (auto& node : nodes) node->Tick();
        platform::SleepMs(kFrameMs);
    }
    return true;
}

// Every node must still hear its partner: received counts must grow over the last part.
bool AnyStalled(std::vector<std::unique_ptr<SoakNode>>& nodes,
                const std::vector<uint64_t>& before) {
    for (size_t i = 0; i < nodes.size(); ++i) {
        // Counts are matched by index, so `before` must come from the same nodes in the same
        // order. An unlinked node counts as stalled whatever it received.
        if (!nodes[i]->IsLinked() || nodes[i]->Received() <= before[i]) return true;
    }
    return false;
}

std::vector<uint64_t> ReceivedCounts(std::vector<std::unique_ptr<SoakNode>>& nodes) {
    std::vector<uint64_t> counts;
    for (auto& node : nodes) counts.push_back(node->Received());
    return counts;
}

void Finish(const SoakCounts& counts, SoakResult* result) {
    result->sent = counts.sent;
    result->received = counts.received;
    result->malformed = counts.malformed;
    result->crashes = g_crashes;
}

}  // namespace

std::string SoakResult::Summary() const {
    char line[256];
    std::snprintf(line, sizeof(line),
                  "joined %d/%d sent %" PRIu64 " received %" PRIu64 " malformed %" PRIu64
                  " crashes %" PRIu64,
                  joined, nodes, sent, received, malformed, crashes);
    return line;
}

bool SoakResult::LostMoreThanInjected() const {
    if (expectedDelivery < 0) return false;
    // The allowance is a tenth of the expected deliveries plus 30. With 10000 sent and 10 percent
    // loss the floor is 10000 * 0.9 * 0.9 - 30 = 8070; with 30 sent it is below zero, so the check
    // cannot trip.
    const double floor = static_cast<double>(sent) * expectedDelivery * 0.9 - 30;
    return static_cast<double>(received) < floor;
}

SoakResult RunSoak(const SoakOptions& options) {
    // Declared first so that it is destroyed last: the handler stays in place while the nodes
    // close, on an early return too.
    CrashCounter crashCounter;
    g_crashes = 0;
    SoakResult result;
    // The player and the spectators; the host is not counted, so `nodes` holds one more once all
    // are in.
    result.nodes = 1 + options.spectators;
    result.expectedDelivery = 1.0 - options.faults.loss;
    SoakCounts counts;
    FaultRelay relay(options.faults);
    std::vector<std::unique_ptr<SoakNode>> nodes;
    nodes.push_back(std::make_unique<SoakNode>(SoakRole::kHost, &counts));
    if (!nodes[0]->Open()) {
        std::fprintf(stderr, "velmora-net: the host could not open a socket\n");
        return result;
    }
    // Joiners are given the relay's port instead of the host's own, which sends their traffic
    // through the faults.
    const uint16_t hostPort = relay.Register(nodes[0]->Transport().GetBoundPort());

    // The player first, then each spectator once the one before it is in.
    for (int i = 0; i < result.nodes; ++i) {
        const SoakRole role = i == 0 ? SoakRole::kPlayer : SoakRole::kSpectator;
        nodes.push_back(std::make_unique<SoakNode>(role, &counts));
        SoakNode& joiner = *nodes.back();
        if (!joiner.Open()) break;
        relay.Register(joiner.Transport().GetBoundPort());
        bool linked = false;
        const Clock::time_point start = Clock::now();
        // The state is looked at again after each second of frames, so an attempt still punching
        // or joining is left to go on. RunFrames also ticks the nodes already in, so the match
        // carries traffic during a join.
        while (!linked && Clock::now() - start < kJoinPatience) {
            // A failed join (all its probes or requests lost) is tried again, as a player would.
            if (joiner.Transport().GetState() != kUdpLinkPunching &&
                joiner.Transport().GetState() != kUdpLinkJoining) {
                joiner.Join(hostPort);
            }
            linked = RunFrames(nodes, 1.0, [&] { return joiner.IsLinked(); });
        }
        if (!linked) {
            std::fprintf(stderr, "velmora-net: %s %d did not join\n",
                         i == 0 ? "the player" : "spectator", i);
            break;
        }
        ++result.joined;
    }

    if (result.joined == result.nodes) {
        // The stall check covers only the tail: 10 seconds split into 9 and 1, while 1 second
        // splits into 0.5 and 0.5, so a short run still has time for both parts.
        const double tail = options.seconds > 2 ? 1.0 : options.seconds / 2;
        RunFrames(nodes, options.seconds - tail, [] { return false; });
        const std::vector<uint64_t> before = ReceivedCounts(nodes);
        RunFrames(nodes, tail, [] { return false; });
        result.stalled = AnyStalled(nodes, before);
        // A node that lost its link no longer counts as joined.
        for (size_t i = 1; i < nodes.size(); ++i) {
            if (!nodes[i]->IsLinked()) --result.joined;
        }
        for (auto& node : nodes) {
            // The largest single backlog, read while the transports still exist.
            result.backlog = std::max<uint64_t>(result.backlog, node->Transport().GetSendBacklog());
        }
    }
    // Spectators leave first, then the player, then the host.
    while (!nodes.empty()) nodes.pop_back();
    // Stopped after the nodes are gone, so what they send while leaving can still pass.
    relay.Stop();
    Finish(counts, &result);
    return result;
}

namespace {

// Stray datagrams: random bytes, and real messages with bytes changed, cut or added. Every
// address inside them names one of the nodes or the sender itself, so nothing leaves the
// test's own sockets.
class DatagramMutator {
  public:
    // Writes the well-formed messages that Next copies and damages. `safe` needs at least three
    // addresses, as indexes 0 to 2 are read here. Each `keep` copies the bytes out, so the one
    // buffer can be reused.
    DatagramMutator(uint32_t seed, std::vector<SocketAddress> safe)
        : random_(seed), safe_(std::move(safe)) {
        uint8_t buffer[kUdpMaxDatagramSize];
        auto keep = [&](size_t size) { seeds_.emplace_back(buffer, buffer + size); };
        keep(WritePunchProbe(buffer, {safe_[0], safe_[1], 0}));
        keep(WritePunchProbe(buffer, {safe_[0], safe_[0], 0}));
        keep(WritePunchRelay(buffer, safe_[1]));
        keep(WriteSignal(buffer, kUdpReachable));
        keep(WriteSignal(buffer, kUdpDisconnect));
        keep(WriteKeepalive(buffer, 4));
        const uint8_t payload[40] = {0};
        keep(WriteJoinRequest(buffer, sizeof(buffer), SoakIdentifier(), 0, 4, payload, 40));
        keep(WriteJoinAccepted(buffer, sizeof(buffer), 0, 0, 17, payload, 40));
        keep(WriteJoinRejected(buffer, 1));
        Redirect redirect;
        redirect.count = 2;
        redirect.addresses[0] = safe_[1];
        redirect.addresses[1] = safe_[2];
        keep(WriteRedirect(buffer, redirect));
        CDPP_INPUT input;
        input.inputs = {1, 2, 3};
        buffer[0] = kUdpDataToHost;
        keep(1 + input.Serialize(buffer + 1, sizeof(buffer) - 1));
        buffer[0] = kUdpDataToPeer;
        keep(1 + input.Serialize(buffer + 1, sizeof(buffer) - 1));
    }

    // One datagram in four, on average, is 0 to 1099 random bytes; about half of these get a first
    // byte from 0 to 15, where a uniform byte would seldom fall. The others copy a sample and take
    // up to 3 edits: change one byte, cut to a random length, or append up to 7 equal bytes. A cut
    // to nothing ends the edits, as no byte is left to pick.
    std::vector<uint8_t> Next() {
        std::vector<uint8_t> datagram;
        if (random_() % 4 == 0) {
            datagram.resize(random_() % 1100);
            for (uint8_t& byte : datagram) byte = static_cast<uint8_t>(random_());
            if (!datagram.empty() && random_() % 2 == 0)
                datagram[0] = static_cast<uint8_t>(random_() % 16);
        } else {
            datagram = seeds_[random_() % seeds_.size()];
            const int edits = static_cast<int>(random_() % 4);
            for (int edit = 0; edit < edits && !datagram.empty(); ++edit) {
                switch (random_() % 3) {
                    case 0:
                        datagram[random_() % datagram.size()] = static_cast<uint8_t>(random_());
                        break;
                    case 1:
                        datagram.resize(random_() % (datagram.size() + 1));
                        break;
                    default:
                        datagram.resize(datagram.size() + random_() % 8,
                                        static_cast<uint8_t>(random_()));
                        break;
                }
            }
        }
        // Done last, because an edit may have changed an address or turned the type into one that
        // carries addresses.
        KeepAddressesLocal(&datagram);
        return datagram;
    }

  private:
    void Overwrite(std::vector<uint8_t>* datagram, size_t at) {
        // An address that is cut short is left alone, as writing a whole one would run past the
        // end.
        if (datagram->size() < at + kWireAddressSize) return;
        WriteWireAddress(datagram->data() + at, safe_[random_() % safe_.size()]);
    }

    void KeepAddressesLocal(std::vector<uint8_t>* datagram) {
        if (datagram->empty()) return;
        switch ((*datagram)[0]) {
            case kUdpPunchProbe:
                Overwrite(datagram, 1);
                Overwrite(datagram, 17);
                // A hint below 1024 moves the port off the sender's; keep it on a node.
                if (datagram->size() >= 35) {
                    // Stored low byte first: port 5000 (0x1388) becomes 0x88, 0x13.
                    const uint16_t port = random_() % 2 ? 0 : safe_[random_() % safe_.size()].port;
                    (*datagram)[33] = static_cast<uint8_t>(port);
                    (*datagram)[34] = static_cast<uint8_t>(port >> 8);
                }
                break;
            case kUdpPunchRelay:
                Overwrite(datagram, 1);
                break;
            case kUdpRedirect:
                // Covers each slot that fits, without relying on the count in the message, which
                // an edit may have changed.
                for (size_t at = 5; at < 69; at += kWireAddressSize) Overwrite(datagram, at);
                break;
            default:
                break;
        }
    }

    std::mt19937 random_;
    std::vector<SocketAddress> safe_;
    std::vector<std::vector<uint8_t>> seeds_;
};

}  // namespace

SoakResult RunFuzzPeer(double seconds, uint32_t seed) {
    CrashCounter crashCounter;
    g_crashes = 0;
    SoakResult result;
    result.nodes = 1;
    SoakCounts counts;
    std::vector<std::unique_ptr<SoakNode>> nodes;
    // Nobody may watch: a stray node must not become a peer whose data would count.
    nodes.push_back(std::make_unique<SoakNode>(SoakRole::kHost, &counts, false));
    nodes.push_back(std::make_unique<SoakNode>(SoakRole::kPlayer, &counts, false));
    platform::UdpSocket stray;
    if (!nodes[0]->Open() || !nodes[1]->Open() || !stray.Open(platform::kIpv4Loopback, 0)) {
        std::fprintf(stderr, "velmora-net: could not open the sockets\n");
        return result;
    }
    const SocketAddress host = {platform::kIpv4Loopback, nodes[0]->Transport().GetBoundPort()};
    const SocketAddress player = {platform::kIpv4Loopback, nodes[1]->Transport().GetBoundPort()};
    const SocketAddress self = {platform::kIpv4Loopback, stray.LocalPort()};
    nodes[1]->Join(host.port);
    const double joinPatience = std::chrono::duration<double>(kJoinPatience).count();
    if (!RunFrames(nodes, joinPatience, [&] { return nodes[1]->IsLinked(); })) {
        std::fprintf(stderr, "velmora-net: the player did not join\n");
        return result;
    }
    result.joined = 1;

    DatagramMutator mutator(seed, {self, host, player});
    const Clock::time_point start = Clock::now();
    std::vector<uint64_t> before = ReceivedCounts(nodes);
    bool checkedHalf = false;
    while (Since(start) < seconds) {
        for (int i = 0; i < 64; ++i) {
            const std::vector<uint8_t> datagram = mutator.Next();
            // Of each 64, the 16 with i divisible by 4 go to the player and the other 48 to the
            // host.
            stray.SendTo(datagram.data(), datagram.size(), i % 4 == 0 ? player : host);
            ++result.datagrams;
        }
        // Drain what the nodes answer so the stray socket never fills up.
        uint8_t answer[2048];
        while (stray.Receive(answer, sizeof(answer), nullptr, 0) > 0) {
        }
        for (auto& node : nodes) node->Tick();
        platform::SleepMs(kFrameMs);
        // A new baseline at the halfway point judges each half alone: in a 10 second run, a node
        // that falls silent just after 5 seconds is caught even though it received plenty before.
        if (!checkedHalf && Since(start) >= seconds / 2) {
            checkedHalf = true;
            result.stalled = result.stalled || AnyStalled(nodes, before);
            before = ReceivedCounts(nodes);
        }
    }
    result.stalled = result.stalled || AnyStalled(nodes, before);
    if (!nodes[1]->IsLinked()) result.joined = 0;
    nodes.clear();
    Finish(counts, &result);
    return result;
}
