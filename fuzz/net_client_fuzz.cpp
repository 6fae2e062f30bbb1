// A playing client in the battle scene takes whatever its host and its own spectators send:
// input runs, settings, scenes, terminates, replay runs and replay requests, one datagram at
// a time, with a game frame after each. It must never play more than two frames in one
// game frame or take settings it cannot play.
#include <cstdlib>

#include "devtools/net/memory_link.h"
#include "devtools/net/packet_stream.h"
#include "fuzz/fuzz_target.h"
#include "net/network_client.h"

namespace {

struct FuzzedClient {
    FuzzedClient() {
        input.SetExternalFeed(true);
        uint8_t reply[kJoinReplyBlockSize] = {'h', 'a', 'n', 'a'};
        client.OnJoinAccepted(16, reply, sizeof(reply));
        client.Setup(&input, &binding);
        client.SetMatchSettings(MatchSettings{});
        const uint8_t scene[] = {kPacketScene, kNetSceneBattle};
        client.OnServerData(scene, sizeof(scene));
        client.SyncScene(kNetSceneBattle);
        client.UpdateDelay(0);
    }
    MemoryLink link;
    CNetworkClient client{&link};
    CInputManagerEx input;
    InputBinding binding;
};

bool Playable(const PlayerSettings& player) {
    return IsNetworkCharacterId(player.character) && player.palette < 8 && player.deckSlot < 4;
}

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    std::vector<uint8_t> stream;
    CDPP_INPUT input;
    input.frame = 3;
    input.scene = kNetSceneBattle;
    input.inputs = {0x10, 0x20, 0x30, 0x40, 0x50, 0x60};
    AppendToPacketStream(&stream, input, 0);
    CDPP_ACK_INFO info;
    info.character[1] = 3;
    for (uint16_t card = 100; card < 116; ++card) info.deck[0].push_back(card);
    AppendToPacketStream(&stream, info, 0);
    AppendToPacketStream(&stream, CDPP_REQ_INFO(), 0);
    AppendToPacketStream(&stream, CDPP_TERMINATE(), 0);
    CDPP_REQ_REPLAY request;
    AppendToPacketStream(&stream, request, 1);
    return {stream};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedClient fuzzed;
    CNetworkClient& client = fuzzed.client;
    for (const std::vector<uint8_t>& chunk : SplitPacketStream(data, size)) {
        if (chunk.size() < 2) continue;
        const uint8_t* packet = chunk.data() + 1;
        const auto length = static_cast<uint32_t>(chunk.size() - 1);
        const int from = chunk[0] % 4;
        if (from == 0) {
            client.OnServerData(packet, length);
        } else {
            client.OnPeerData(from - 1, packet, length);
        }
        client.SendInput();
        int released = 0;
        while (client.AdvanceFrame()) {
            if (++released > 2) std::abort();
        }
        client.FinishInputPhase();
        MatchSettings out;
        if (client.TakeMatchSettings(&out) &&
            (!Playable(out.players[0]) || !Playable(out.players[1]))) {
            std::abort();
        }
        fuzzed.link.Take();
    }
    return 0;
}
