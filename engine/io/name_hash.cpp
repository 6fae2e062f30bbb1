/*
 * Feeds a name through zlib's running CRC in pieces of up to 256 bytes, masking a copy so the
 * caller's bytes stay untouched.
 */
#include "engine/io/name_hash.h"

#include <zlib.h>

uint32_t NameHash(const void* bytes, size_t length) {
    if (!bytes || length == 0) return 0;
    const auto* in = static_cast<const unsigned char*>(bytes);
    uLong crc = crc32(0L, Z_NULL, 0);
    unsigned char chunk[256];
    while (length > 0) {
        size_t n = length < sizeof(chunk) ? length : sizeof(chunk);
        // The mask also merges some non-letters: "{" (0x7B) becomes "[" (0x5B).
        for (size_t i = 0; i < n; ++i) chunk[i] = in[i] & 0xDF;
        crc = crc32(crc, chunk, static_cast<uInt>(n));
        in += n;
        length -= n;
    }
    return static_cast<uint32_t>(crc);
}

uint32_t NameHashString(std::string_view name) {
    return NameHash(name.data(), name.size());
}
