// A host in the battle scene of a running match takes whatever its player and its
// spectators send: input runs, settings, scene packets, delays, terminates and replay
// requests, one datagram at a time, with a game frame after each. It must never release
// more than its queue allows, hold a delay outside 0 to 10, or take unplayable settings.
#include <cstdlib>

#include "battle/replay/replay_recorder.h"
#include "devtools/net/memory_link.h"
#include "devtools/net/packet_stream.h"
#include "fuzz/fuzz_target.h"
#include "net/network_server.h"

namespace {

// Brings a host to a running battle and feeds it the input as a stream of datagrams, playing one
// game frame after each. The constructor does the set-up in order: join, settings, scene, then a
// recorder already holding words. Each input gets a new FuzzedHost, so no state carries over and a
// saved input can be replayed alone. The target aborts if the host breaks a limit on released
// frames, delay or cards.
struct FuzzedHost {
    FuzzedHost() {
        input.SetExternalFeed(true);
        host.SetOwnName("hana", true);
        const auto payload = MakeJoinPayload(true, "kiri");
        uint32_t code = 0;
        const uint8_t* reply = nullptr;
        uint16_t replyLength = 0;
        host.OnJoinRequest(0, &code, payload.data(), 40, &reply, &replyLength);
        host.Setup(&input, &binding);
        host.SetMatchSettings(MatchSettings{});
        const uint8_t scene[] = {kPacketScene, kNetSceneBattle};
        host.OnPeerData(0, scene, sizeof(scene));
        // Tries at most 10 times and stops as soon as the scene is in step, so a host that never
        // agrees can't hang the set-up.
        for (int i = 0; i < 10 && !host.SyncScene(kNetSceneBattle); ++i) {
        }
        recorder.Reset(1, 4);
        recorder.StoreMatchSettings(0, MatchSettings{});
        // These 100 words give replay requests something to ask for; the request in the seed
        // starts at index 40, inside them.
        for (uint16_t word = 0; word < 100; ++word) recorder.PushInput(word);
        host.SetRecorder(&recorder);
        host.CollectRecordedInputs();
    }
    // Declared before the host, so the link is built first and destroyed after the host that
    // points to it.
    MemoryLink link;
    CNetworkServer host{&link};
    CInputManagerEx input;
    InputBinding binding;
    ReplayRecorder recorder;
};

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    std::vector<uint8_t> stream;
    CDPP_INPUT input;
    input.frame = 2;
    input.scene = kNetSceneBattle;
    input.inputs = {0x10};
    AppendToPacketStream(&stream, input, 0);
    CDPP_ACK_INFO info;
    for (uint16_t card = 200; card < 220; ++card) info.deck[1].push_back(card);
    AppendToPacketStream(&stream, info, 0);
    CDPP_DELAY delay;
    delay.delay = 4;
    AppendToPacketStream(&stream, delay, 0);
    AppendToPacketStream(&stream, CDPP_TERMINATE(), 0);
    CDPP_REQ_REPLAY request;
    request.matchId = 0;
    request.firstIndex = 40;
    AppendToPacketStream(&stream, request, 1);
    CDPP_SCENE scene;
    scene.scene = kNetSceneSelect;
    AppendToPacketStream(&stream, scene, 0);
    return {stream};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedHost fuzzed;
    CNetworkServer& host = fuzzed.host;
    for (const std::vector<uint8_t>& chunk : SplitPacketStream(data, size)) {
        // A chunk needs its sender byte and at least one byte of packet.
        if (chunk.size() < 2) continue;
        // The first byte picks the sender modulo 3, so 7 means peer 1. The seeds use 0 for the
        // player and 1 for a spectator.
        host.OnPeerData(chunk[0] % 3, chunk.data() + 1, static_cast<uint32_t>(chunk.size() - 1));
        host.SendInput();
        int released = 0;
        while (host.AdvanceFrame()) {
            // kMaxDelay + 1 releases in one game frame are allowed; the next one aborts. The check
            // also ends a loop that would never stop.
            if (++released > CNetworkServer::kMaxDelay + 1) std::abort();
        }
        host.FinishInputPhase();
        const int8_t delay = host.GetDelay();
        if (delay < 0 || delay > CNetworkServer::kMaxDelay) std::abort();
        MatchSettings out;
        if (host.TakeMatchSettings(&out)) {
            // Only players[1] is checked, the side whose deck the seed fills.
            for (uint16_t card : out.players[1].deck) {
                if (!IsCardId(card)) std::abort();
            }
        }
        fuzzed.link.Take();
    }
    return 0;
}
