// A spectator takes whatever the node above it sends: replay runs, settings and everything
// else, one datagram at a time, with a game frame after each (the battle taking two words
// per frame it plays). Its log must hold exactly the words it gave the recorder, and it
// must never catch up by more frames than its words allow.
#include <cstdlib>

#include "battle/replay/replay_recorder.h"
#include "devtools/net/memory_link.h"
#include "devtools/net/packet_stream.h"
#include "fuzz/fuzz_target.h"
#include "net/network_client.h"

namespace {

struct FuzzedSpectator {
    FuzzedSpectator() {
        input.SetExternalFeed(true);
        uint8_t reply[kJoinReplyBlockSize] = {'h', 'a', 'n', 'a'};
        spectator.OnJoinAccepted(17, reply, sizeof(reply));
        spectator.Setup(&input, &binding);
        recorder.Reset(1, 4);
        recorder.StoreMatchSettings(0, MatchSettings{});
        spectator.SetRecorder(&recorder);
    }
    MemoryLink link;
    CNetworkClient spectator{&link};
    CInputManagerEx input;
    InputBinding binding;
    ReplayRecorder recorder;
};

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    std::vector<uint8_t> stream;
    CDPP_ACK_INFO info;
    info.matchId = 1;
    AppendToPacketStream(&stream, info, 0);
    CDPP_REPLAY run;
    run.matchId = 1;
    run.endIndex = 40;
    for (uint16_t word = 40; word-- > 0;) run.inputs.push_back(word);
    AppendToPacketStream(&stream, run, 0);
    run.endIndex = 100;
    run.total = 100;
    run.inputs.clear();
    for (uint16_t word = 100; word-- > 40;) run.inputs.push_back(word);
    AppendToPacketStream(&stream, run, 0);
    CDPP_REQ_REPLAY request;
    request.matchId = 1;
    AppendToPacketStream(&stream, request, 2);
    return {stream};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedSpectator fuzzed;
    CNetworkClient& spectator = fuzzed.spectator;
    size_t popped = 0;  // words the battle took from the recorder
    for (const std::vector<uint8_t>& chunk : SplitPacketStream(data, size)) {
        if (chunk.size() < 2) continue;
        const uint8_t* packet = chunk.data() + 1;
        const auto length = static_cast<uint32_t>(chunk.size() - 1);
        const int from = chunk[0] % 3;
        if (from == 0) {
            spectator.OnServerData(packet, length);
        } else {
            spectator.OnPeerData(from - 1, packet, length);
        }
        MatchSettings out;
        if (spectator.TakeMatchSettings(&out)) {
            // A new match: the log starts again and so does the recorder's queue.
            fuzzed.recorder.ClearCurrentInputs();
            popped = 0;
        }
        if (spectator.GetInputLogSize() != popped + fuzzed.recorder.GetPendingInputCount()) {
            std::abort();
        }
        spectator.RequestReplayInputs();
        const size_t pending = fuzzed.recorder.GetPendingInputCount();
        size_t frames = 0;
        while (spectator.AdvanceFrame()) {
            uint16_t word = 0;
            fuzzed.recorder.PopInput(&word);
            fuzzed.recorder.PopInput(&word);
            popped += 2;
            if (++frames > pending / 2 + CNetworkClient::kCatchUpFrames + 1) std::abort();
        }
        fuzzed.link.Take();
    }
    return 0;
}
