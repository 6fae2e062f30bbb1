/*
 * Compares the name hash with zlib's crc32 run over the same bytes after each is ANDed with 0xDF.
 * Clearing that bit folds ASCII lower case into upper, but it also changes digits and punctuation,
 * so the expected values must be masked too.
 */
#include "engine/io/name_hash.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

TEST(NameHash, MatchesCrc32OfTheMaskedBytes) {
    struct Case {
        std::string name;
        std::string masked;
    };
    // '/' is 0x2F and becomes 0x0F, '0' goes from 0x30 to 0x10 and '.' from 0x2E to 0x0E.
    const Case cases[] = {
        {"DATA/SE/000.WAV", "DATA\x0fSE\x0f\x10\x10\x10\x0eWAV"},
        {"a", "A"},
    };
    for (const auto& c : cases) {
        uLong expected =
            crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(c.masked.data()),
                  static_cast<uInt>(c.masked.size()));
        EXPECT_EQ(NameHashString(c.name), expected) << c.name;
    }
}

TEST(NameHash, IgnoresAsciiCaseAndGivesZeroForEmpty) {
    EXPECT_EQ(NameHashString("data/se/000.wav"), NameHashString("DATA/SE/000.WAV"));
    EXPECT_EQ(NameHash(nullptr, 4), 0u);
    EXPECT_EQ(NameHashString(""), 0u);
}

TEST(NameHash, MasksEveryByteOfLongAndHighBitNames) {
    // Longer than any internal chunk, with Shift-JIS bytes and lower case throughout.
    std::string name;
    for (int i = 0; i < 700; ++i) name.push_back(static_cast<char>("ab/\x82\xa0z9_"[i % 8]));
    std::string masked = name;
    // 0xA0 becomes 0x80 here, so bytes above 0x7F are masked as well.
    for (char& c : masked) c = static_cast<char>(c & 0xDF);
    uLong expected = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(masked.data()),
                           static_cast<uInt>(masked.size()));
    EXPECT_EQ(NameHashString(name), expected);
    // The standard CRC-32 of "ABC", which masking leaves as it is.
    EXPECT_EQ(NameHashString("ABC"), 0xA3830348u);
}
