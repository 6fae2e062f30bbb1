/*
 * XORs byte buffers in place with fixed, stepped or random key bytes, so a second pass with the
 * same key bytes restores the data.
 */
#include "engine/scrambler.h"

#include <cstring>

#include "engine/random.h"
#include "engine/scramble_constants.h"

void XorWithKey(uint8_t* bytes, size_t size, uint8_t key) {
    // Eight bytes at a time: entry reads of several megabytes pass through here.
    const uint64_t wide_key = 0x0101010101010101ull * key;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        // Copying through memcpy keeps buffers of any alignment valid.
        std::memcpy(&word, bytes + i, 8);
        word ^= wide_key;
        std::memcpy(bytes + i, &word, 8);
    }
    for (; i < size; ++i) bytes[i] ^= key;
}

void XorSteppedKey(uint8_t* bytes, size_t size, uint8_t key, uint8_t step, uint8_t increment) {
    // With key 10, step 3 and increment 2 the key bytes run 10, 13, 18, 25, each sum wrapping at
    // 256.
    for (size_t i = 0; i < size; ++i) {
        bytes[i] ^= key;
        key = static_cast<uint8_t>(key + step);
        step = static_cast<uint8_t>(step + increment);
    }
}

void ScrambleArchiveTable(uint8_t* table, uint32_t size) {
    // The seed depends on size, so both passes need the same size.
    SeedRandom(size + kArchiveTableSeedAddend);
    for (uint32_t i = 0; i < size; ++i) table[i] ^= static_cast<uint8_t>(RandomU32() & 0xFF);
    XorSteppedKey(table, size, kArchiveTableKey, kArchiveTableStep, kArchiveTableStepIncrement);
}

uint8_t ArchiveEntryKey(uint32_t offset) {
    return static_cast<uint8_t>((offset >> kArchiveEntryKeyShift) | kArchiveEntryKeyMask);
}

void ScramblePackedText(uint8_t* bytes, size_t size) {
    XorSteppedKey(bytes, size, kPackedTextKey, kPackedTextStep, kPackedTextStepIncrement);
}
