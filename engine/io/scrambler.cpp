/*
 * Scrambles and unscrambles bytes by XORing them with a repeated, stepped or generated key, so the
 * same call works both ways. The archive table gets a generated pass and then a stepped one;
 * packed text gets the stepped one alone.
 */
#include "engine/io/scrambler.h"

#include <cstring>

#include "engine/core/random.h"
#include "engine/io/scramble_constants.h"

void XorWithKey(uint8_t* bytes, size_t size, uint8_t key) {
    // Sixteen bytes at a time (SSE2 on x86-64): entry reads of several megabytes pass
    // through here and must cost little more than the read itself.
    using Block = uint8_t __attribute__((vector_size(16)));
    Block wide_key;
    for (int i = 0; i < 16; ++i) wide_key[i] = key;
    size_t i = 0;
    for (; i + 64 <= size; i += 64) {
        Block block[4];
        std::memcpy(block, bytes + i, 64);
        block[0] ^= wide_key;
        block[1] ^= wide_key;
        block[2] ^= wide_key;
        block[3] ^= wide_key;
        std::memcpy(bytes + i, block, 64);
    }
    // Handles the last 0 to 63 bytes.
    for (; i < size; ++i) bytes[i] ^= key;
}

void XorSteppedKey(uint8_t* bytes, size_t size, uint8_t key, uint8_t step, uint8_t increment) {
    for (size_t i = 0; i < size; ++i) {
        // With key 250, step 5 and increment 3, the first three bytes meet 250, 255 and 7 (263
        // modulo 256).
        bytes[i] ^= key;
        key = static_cast<uint8_t>(key + step);
        step = static_cast<uint8_t>(step + increment);
    }
}

void ScrambleArchiveTable(uint8_t* table, uint32_t size) {
    // The seed depends on the size, so unscrambling needs the exact size used for scrambling.
    SeedRandom(size + kArchiveTableSeedAddend);
    GetMersenneTwister().XorLowBytes(table, size);
    XorSteppedKey(table, size, kArchiveTableKey, kArchiveTableStep, kArchiveTableStepIncrement);
}

uint8_t ArchiveEntryKey(uint32_t offset) {
    // Offset 0x100 gives 0x80 | 0x23 = 0xA3.
    return static_cast<uint8_t>((offset >> kArchiveEntryKeyShift) | kArchiveEntryKeyMask);
}

void ScramblePackedText(uint8_t* bytes, size_t size) {
    XorSteppedKey(bytes, size, kPackedTextKey, kPackedTextStep, kPackedTextStepIncrement);
}
