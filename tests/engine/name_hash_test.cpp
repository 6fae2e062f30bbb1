/*
 * Checks that the name hash equals zlib's CRC-32 taken over the name with bit 0x20 cleared in its
 * bytes.
 */
#include "engine/name_hash.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

TEST(NameHash, MatchesCrc32OfTheMaskedBytes) {
    struct Case {
        std::string name;
        std::string masked;
    };
    // Clearing the bit upper-cases letters and changes other characters too: '/' 0x2F becomes
    // 0x0F, '0' 0x30 becomes 0x10.
    const Case cases[] = {
        {"DATA/SE/000.WAV", "DATA\x0fSE\x0f\x10\x10\x10\x0eWAV"},
        {"a", "A"},
    };
    for (const auto& c : cases) {
        uLong expected = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(c.masked.data()),
                               static_cast<uInt>(c.masked.size()));
        EXPECT_EQ(NameHashString(c.name), expected) << c.name;
    }
}

TEST(NameHash, IgnoresAsciiCaseAndGivesZeroForEmpty) {
    EXPECT_EQ(NameHashString("data/se/000.wav"), NameHashString("DATA/SE/000.WAV"));
    EXPECT_EQ(NameHash(nullptr, 4), 0u);
    EXPECT_EQ(NameHashString(""), 0u);
}
