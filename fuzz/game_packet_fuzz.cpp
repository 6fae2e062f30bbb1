// Parses the input as every kind of game packet. Whatever parses must serialize and parse
// back to the same packet, and must hold only what a sender can send.
#include <cstdlib>
#include <memory>

#include "fuzz/fuzz_target.h"
#include "net/packet/cdpp_ack_info.h"
#include "net/packet/cdpp_input.h"
#include "net/packet/cdpp_replay.h"
#include "net/packet/fixed_size_packets.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Offers the input to one packet object of each listed type and puts those that accept it through
// a round trip. The target builds two of these lists; since the order is fixed, kinds[i] and
// again[i] have the same type. CheckParsed tests size limits on the parsed packet, then Serialized
// turns it into bytes for the second object to parse. A broken rule ends in std::abort, which the
// fuzz driver sees as a crash.
std::vector<std::unique_ptr<IPacket>> EveryKind() {
    std::vector<std::unique_ptr<IPacket>> kinds;
    kinds.push_back(std::make_unique<CDPP_SCENE>());
    kinds.push_back(std::make_unique<CDPP_SCENE_ACK>());
    kinds.push_back(std::make_unique<CDPP_INPUT>());
    kinds.push_back(std::make_unique<CDPP_ACK_INFO>());
    kinds.push_back(std::make_unique<CDPP_REQ_INFO>());
    kinds.push_back(std::make_unique<CDPP_DELAY>());
    kinds.push_back(std::make_unique<CDPP_TERMINATE>());
    kinds.push_back(std::make_unique<CDPP_REPLAY>());
    kinds.push_back(std::make_unique<CDPP_REQ_REPLAY>());
    return kinds;
}

Bytes Serialized(const IPacket& packet) {
    uint8_t buffer[kPacketSendBufferSize];
    const int length = packet.Serialize(buffer, sizeof(buffer));
    // A zero or negative length becomes an empty vector, so callers test empty() for failure.
    return Bytes(buffer, buffer + (length > 0 ? length : 0));
}

void CheckParsed(const IPacket& packet) {
    if (const auto* info = dynamic_cast<const CDPP_ACK_INFO*>(&packet)) {
        // A count is one byte on the wire.
        for (const auto& deck : info->deck) {
            if (deck.size() > 0xFF) std::abort();
        }
    }
    if (const auto* input = dynamic_cast<const CDPP_INPUT*>(&packet)) {
        // This limit is exclusive, so a list of exactly kNoWordsCount words aborts, while a replay
        // of exactly kMaxWords words passes below.
        if (input->inputs.size() >= CDPP_INPUT::kNoWordsCount) std::abort();
    }
    if (const auto* replay = dynamic_cast<const CDPP_REPLAY*>(&packet)) {
        if (replay->inputs.size() > CDPP_REPLAY::kMaxWords) std::abort();
    }
}

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    std::vector<Bytes> seeds;
    CDPP_SCENE scene;
    scene.scene = 5;
    seeds.push_back(Serialized(scene));
    CDPP_INPUT input;
    input.frame = 1000;
    input.scene = 5;
    input.inputs = {1, 2, 0x3FF};
    seeds.push_back(Serialized(input));
    CDPP_ACK_INFO info;
    for (uint16_t i = 0; i < 20; ++i) info.deck[0].push_back(static_cast<uint16_t>(200 + i));
    info.seed = 12345;
    seeds.push_back(Serialized(info));
    CDPP_REPLAY replay;
    replay.endIndex = 60;
    for (uint16_t i = 0; i < 60; ++i) replay.inputs.push_back(i);
    seeds.push_back(Serialized(replay));
    CDPP_REQ_REPLAY request;
    request.firstIndex = 4;
    request.matchId = 2;
    seeds.push_back(Serialized(request));
    seeds.push_back(Serialized(CDPP_TERMINATE()));
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::unique_ptr<IPacket>> kinds = EveryKind();
    std::vector<std::unique_ptr<IPacket>> again = EveryKind();
    for (size_t i = 0; i < kinds.size(); ++i) {
        // Refusing the input is a normal result; the other kinds still get their turn.
        if (!kinds[i]->Parse(data, size)) continue;
        CheckParsed(*kinds[i]);
        const Bytes written = Serialized(*kinds[i]);
        // A replay whose words do not compress into one packet is not sent, nor are
        // settings larger than the send buffer.
        if (written.empty()) {
            // Only these two cases may fail to serialize. Any other kind that parsed from an input
            // no larger than the send buffer must be writable again.
            if (dynamic_cast<CDPP_REPLAY*>(kinds[i].get()) || size > kPacketSendBufferSize)
                continue;
            std::abort();
        }
        if (!again[i]->Parse(written.data(), written.size())) std::abort();
        // The two serialized forms are compared, not the input itself, so an input may be encoded
        // differently from what Serialize writes, as long as the written form is stable.
        if (Serialized(*again[i]) != written) std::abort();
    }
    return 0;
}
