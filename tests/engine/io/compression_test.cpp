/*
 * Checks zlib compression in memory, both through the free functions and through a deflater object
 * that keeps its stream between calls. SampleBytes makes repeatable input, Compressed packs it
 * into a buffer with room to spare, and the tests unpack, damage or compare the result. Failure is
 * reported as a length of 0, so the successful cases use inputs of at least one byte.
 */
#include "engine/io/compression.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The generator has a fixed seed and relies on unsigned wrap-around, so a given size gives the
// same bytes on each run. The values stay within 0 to 6.
std::vector<unsigned char> SampleBytes(size_t size) {
    std::vector<unsigned char> bytes(size);
    uint32_t x = 12345;
    for (auto& b : bytes) {
        x = x * 1103515245u + 12345u;
        b = static_cast<unsigned char>((x >> 24) % 7);  // compressible but not trivial
    }
    return bytes;
}

std::vector<unsigned char> Compressed(const std::vector<unsigned char>& plain) {
    // The 1024 spare bytes cover the stream's header and checksum, which make very small inputs
    // grow when packed.
    std::vector<unsigned char> packed(plain.size() + 1024);
    size_t length = CompressBuffer(plain.data(), plain.size(), packed.data(), packed.size());
    packed.resize(length);
    return packed;
}

TEST(Compression, RoundTripsExactly) {
    for (size_t size : {size_t{1}, size_t{1000}, size_t{300000}}) {
        auto plain = SampleBytes(size);
        auto packed = Compressed(plain);
        ASSERT_GT(packed.size(), 0u) << size;
        // Ten bytes more than needed, so the returned length must be the real one and not the
        // capacity of the destination.
        std::vector<unsigned char> out(size + 10);
        EXPECT_EQ(UncompressBuffer(packed.data(), packed.size(), out.data(), out.size()), size);
        out.resize(size);
        EXPECT_EQ(out, plain) << size;
    }
}

TEST(Compression, FailsWhenTheDestinationIsTooSmall) {
    auto plain = SampleBytes(5000);
    std::vector<unsigned char> small(16);
    EXPECT_EQ(CompressBuffer(plain.data(), plain.size(), small.data(), small.size()), 0u);

    auto packed = Compressed(plain);
    std::vector<unsigned char> out(plain.size() - 1);
    EXPECT_EQ(UncompressBuffer(packed.data(), packed.size(), out.data(), out.size()), 0u);
}

TEST(Compression, TruncatedOrCorruptInputGivesZero) {
    auto plain = SampleBytes(20000);
    auto packed = Compressed(plain);
    std::vector<unsigned char> out(plain.size() * 2);

    struct Case {
        const char* what;
        std::vector<unsigned char> input;
    };
    // A zlib stream is a 2-byte header, the deflate data and a 4-byte checksum. The cuts fall at
    // those borders, and out has twice the room needed, so a 0 can't come from a lack of space.
    std::vector<Case> cases = {
        {"empty", {}},
        {"header only", {packed.begin(), packed.begin() + 2}},
        {"first half", {packed.begin(), packed.begin() + packed.size() / 2}},
        {"without checksum", {packed.begin(), packed.end() - 4}},
        {"not zlib", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
    };
    auto bad_checksum = packed;
    bad_checksum.back() ^= 0x55;
    cases.push_back({"wrong checksum", bad_checksum});
    for (const auto& c : cases) {
        EXPECT_EQ(UncompressBuffer(c.input.data(), c.input.size(), out.data(), out.size()), 0u)
            << c.what;
    }
}

TEST(Compression, AReusedDeflaterWritesWhatCompressBufferWrites) {
    // One stream serves every call, even after a call that did not fit its destination.
    ZlibDeflater deflater;
    for (size_t size : {size_t{1}, size_t{30}, size_t{5000}, size_t{210}, size_t{5000}}) {
        const auto plain = SampleBytes(size);
        std::vector<unsigned char> packed(size + 1024);
        packed.resize(deflater.Compress(plain.data(), plain.size(), packed.data(), packed.size()));
        EXPECT_EQ(packed, Compressed(plain)) << size;
        // Even the one-byte sample needs 9 bytes as a zlib stream (2 header, 3 data, 4 checksum),
        // so 8 are too few for each size. The next pass then starts from a failed call.
        std::vector<unsigned char> small(8);
        EXPECT_EQ(deflater.Compress(plain.data(), plain.size(), small.data(), small.size()), 0u);
    }
}

}  // namespace
