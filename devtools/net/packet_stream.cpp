/*
 * Converts between a list of datagrams and one flat buffer in which a length byte precedes each
 * datagram.
 */
#include "devtools/net/packet_stream.h"

#include <algorithm>

std::vector<std::vector<uint8_t>> SplitPacketStream(const uint8_t* data, size_t size) {
    std::vector<std::vector<uint8_t>> packets;
    size_t at = 0;
    while (at < size) {
        // The clamp keeps a short tail in bounds: bytes {2, a, b, 5, c} give {a, b} and then {c}.
        const size_t length = std::min<size_t>(data[at], size - at - 1);
        packets.emplace_back(data + at + 1, data + at + 1 + length);
        at += 1 + length;
    }
    return packets;
}

void AppendToPacketStream(std::vector<uint8_t>* stream, const IPacket& packet, int lead) {
    uint8_t buffer[kPacketSendBufferSize];
    const int length = packet.Serialize(buffer, sizeof(buffer));
    if (length <= 0) return;
    const size_t total = static_cast<size_t>(length) + (lead >= 0 ? 1 : 0);
    // The length byte counts the lead too and ends at 255, so a longer packet is left out whole.
    if (total > 255) return;
    stream->push_back(static_cast<uint8_t>(total));
    if (lead >= 0) stream->push_back(static_cast<uint8_t>(lead));
    stream->insert(stream->end(), buffer, buffer + length);
}
