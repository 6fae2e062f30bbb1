#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "net/packet/ipacket.h"

// A run of datagrams in one buffer, as the fuzz targets of the protocol read them: each a
// length byte and that many bytes (a short last one takes what is left).
std::vector<std::vector<uint8_t>> SplitPacketStream(const uint8_t* data, size_t size);
// Appends a packet (its first byte `lead` before it, when lead >= 0) to a stream.
void AppendToPacketStream(std::vector<uint8_t>* stream, const IPacket& packet, int lead = -1);
