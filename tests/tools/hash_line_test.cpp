/*
 * Holds WriteHashLine to snprintf's output for each pairing of the listed prefixes, frames and
 * hashes, capturing the line in a memory stream so that the newline is compared too.
 */
#include "devtools/battle/hash_line.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

std::string Written(const char* prefix, std::int64_t frame, std::uint64_t hash) {
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* file = open_memstream(&text, &size);
    EXPECT_NE(file, nullptr);
    if (!file) return {};
    WriteHashLine(file, prefix, frame, hash);
    // Closing flushes the stream and settles `text` and `size`, so it comes before the copy; the
    // buffer outlives the stream and is ours to free.
    std::fclose(file);
    std::string line(text, size);
    std::free(text);
    return line;
}

// The line is byte for byte what the tools printed with printf, which the golden pins and
// the scripts reading the tools' output depend on.
TEST(HashLineTest, PrintsWhatPrintfPrinted) {
    // 9 and 10 straddle a change in digit count; the minimum has no positive int64_t counterpart,
    // so plain negation would overflow.
    constexpr std::int64_t kFrames[] = {0,
                                        9,
                                        10,
                                        5999,
                                        360000,
                                        -1,
                                        std::numeric_limits<std::int64_t>::max(),
                                        std::numeric_limits<std::int64_t>::min()};
    // Small values need zero padding: 0xABCDEF prints as 0000000000abcdef.
    constexpr std::uint64_t kHashes[] = {
        0, 1, 0xABCDEF, 0x0123456789ABCDEFull, 0xFFFFFFFFFFFFFFFFull, 0xF000000000000000ull};
    for (const char* prefix : {"", "final ", "battle "}) {
        for (std::int64_t frame : kFrames) {
            for (std::uint64_t hash : kHashes) {
                char expected[128];
                std::snprintf(expected, sizeof expected, "%sframe %lld hash %016" PRIx64 "\n",
                              prefix, static_cast<long long>(frame), hash);
                EXPECT_EQ(Written(prefix, frame, hash), expected);
            }
        }
    }
}

}  // namespace
