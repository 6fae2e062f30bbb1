#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

namespace {

TEST(Random, MatchesTheReferenceGenerator) {
    struct Case {
        uint32_t seed;
        uint32_t first;           // published first output, 0 when not pinned
        uint32_t ten_thousandth;  // published 10000th output, 0 when not pinned
    };
    const Case cases[] = {
        {5489, 3499211612u, 4123659995u}, {0, 2357136044u, 0}, {0xFFFFFFFFu, 0, 0}};
    for (const auto& c : cases) {
        SeedRandom(c.seed);
        std::mt19937 reference(c.seed);
        uint32_t first = RandomU32();
        EXPECT_EQ(first, reference()) << c.seed;
        if (c.first) {
            EXPECT_EQ(first, c.first) << c.seed;
        }
        for (int i = 2; i < 10000; ++i) ASSERT_EQ(RandomU32(), reference()) << c.seed << " " << i;
        uint32_t ten_thousandth = RandomU32();
        EXPECT_EQ(ten_thousandth, reference()) << c.seed;
        if (c.ten_thousandth) {
            EXPECT_EQ(ten_thousandth, c.ten_thousandth) << c.seed;
        }
    }
}

// The archive tables are unscrambled with the words in bulk: every byte must get the
// word one Next() per byte would give, across refills, and the stream must go on from
// the same place.
TEST(Random, XorLowBytesDrawsTheWordsOfOneNextPerByte) {
    for (size_t skip : {0u, 1u, 623u, 624u}) {
        for (size_t count : {0u, 1u, 623u, 625u, 5000u}) {
            MersenneTwister bulk;
            bulk.Seed(77);
            std::mt19937 reference(77);
            for (size_t i = 0; i < skip; ++i) {
                bulk.Next();
                reference();
            }
            std::vector<uint8_t> bytes(count);
            for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(i * 13);
            bulk.XorLowBytes(bytes.data(), count);
            for (size_t i = 0; i < count; ++i) {
                ASSERT_EQ(bytes[i], static_cast<uint8_t>((i * 13) ^ (reference() & 0xFF)))
                    << skip << " " << count << " " << i;
            }
            EXPECT_EQ(bulk.Next(), reference()) << skip << " " << count;
        }
    }
    MersenneTwister unseeded;
    uint8_t byte = 0;
    unseeded.XorLowBytes(&byte, 1);
    EXPECT_EQ(byte, static_cast<uint8_t>(std::mt19937(5489)() & 0xFF));
}

// The state hash reads the generator's position by its next word: the peeked word is the one
// drawn next at every place, across the refills, and peeking draws nothing (nor seeds).
TEST(Random, PeekIsTheWordDrawnNextAndDrawsNothing) {
    MersenneTwister unseeded;
    std::mt19937 fresh(5489);
    EXPECT_EQ(unseeded.Peek(), std::mt19937(5489)());
    EXPECT_EQ(unseeded.Next(), fresh());
    MersenneTwister generator;
    generator.Seed(77);
    std::mt19937 reference(77);
    for (int i = 0; i < 1300; ++i) {
        const uint32_t peeked = generator.Peek();
        ASSERT_EQ(generator.Peek(), peeked) << i;
        ASSERT_EQ(generator.Next(), peeked) << i;
        ASSERT_EQ(peeked, reference()) << i;
    }
}

TEST(Random, UnseededGeneratorStartsFromTheDefaultSeed) {
    MersenneTwister fresh;
    std::mt19937 reference(5489);
    for (int i = 0; i < 700; ++i) ASSERT_EQ(fresh.Next(), reference()) << i;
}

TEST(RandomDeathTest, SharedGeneratorStartsSeededWithZero) {
    // The check runs in a freshly started copy of this program, before anything reseeds.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(RandomU32() == 2357136044u ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST(Random, ScaleRandomWordClampsTheTopmostWords) {
    struct Case {
        uint32_t n;
        uint32_t word;
        uint32_t expected;
    };
    const Case cases[] = {
        {1, 0u, 0},
        {1, 0xFFFFFFFFu, 0},  // quotient 1 counts as 0
        {2, 0x7FFFFFFEu, 0},
        {2, 0x7FFFFFFFu, 1},  // divisor 0x7FFFFFFF
        {2, 0xFFFFFFFEu, 1},  // quotient 2 counts as 1
        {2, 0xFFFFFFFFu, 1},
        {3, 0x55555554u, 0},
        {3, 0xFFFFFFFFu, 2},  // 0x55555555 * 3 == 0xFFFFFFFF
        {100, 42949671u, 0},
        {100, 42949672u, 1},
        {100, 0xFFFFFFFFu, 99},
        {0x80000000u, 0xFFFFFFFFu, 0x7FFFFFFFu},  // divisor 1: quotient far above n
        {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFEu},
        {0, 0xFFFFFFFFu, 0},
        {0, 0u, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScaleRandomWord(c.word, c.n), c.expected) << "n=" << c.n << " word=" << c.word;
    }
}

TEST(Random, RandomIntDrawsExactlyOneWordPerCall) {
    for (uint32_t n : {0u, 1u, 2u, 7u, 0xFFFFFFFFu}) {
        SeedRandom(1234 + n);
        std::mt19937 reference(1234 + n);
        for (int i = 0; i < 1000; ++i) {
            uint32_t value = RandomInt(n);
            ASSERT_EQ(value, ScaleRandomWord(reference(), n)) << "n=" << n << " draw " << i;
            if (n > 0) {
                ASSERT_LT(value, n);
            }
        }
        EXPECT_EQ(RandomU32(), reference()) << "n=" << n;
    }
}

}  // namespace
