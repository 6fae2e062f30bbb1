/*
 * Checks the encoders and decoders for two wave layouts, RIFF and a packed form without chunk
 * tags. A known sound is encoded and decoded back, then RIFF files assembled from chosen chunks
 * probe which layouts are accepted. Failure cases decode into a sound that is already filled, so a
 * decoder that writes before it has finished checking is caught.
 */
#include "engine/sound/wave_file.h"

#include <gtest/gtest.h>

#include "engine/io/byte_writer.h"

namespace {

// Two 16-bit channels make 4-byte blocks and 22050 x 4 = 88200 bytes per second; 40 bytes are ten
// frames. The byte values wrap past 255, as 20 x 13 = 260 is stored as 4.
WaveData Tone() {
    WaveData wave;
    wave.format = {1, 2, 22050, 88200, 4, 16, 0};
    for (int i = 0; i < 40; ++i) wave.samples.push_back(static_cast<uint8_t>(i * 13));
    wave.size = 40;
    return wave;
}

void ExpectSameSound(const WaveData& a, const WaveData& b) {
    EXPECT_EQ(a.format.format_tag, b.format.format_tag);
    EXPECT_EQ(a.format.channels, b.format.channels);
    EXPECT_EQ(a.format.samples_per_second, b.format.samples_per_second);
    EXPECT_EQ(a.format.average_bytes_per_second, b.format.average_bytes_per_second);
    EXPECT_EQ(a.format.block_align, b.format.block_align);
    EXPECT_EQ(a.format.bits_per_sample, b.format.bits_per_sample);
    EXPECT_EQ(a.samples, b.samples);
    EXPECT_EQ(a.size, b.size);
}

// A RIFF file built chunk by chunk.
std::vector<uint8_t> Riff(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& chunks) {
    // The outer size counts everything after itself, including the WAVE tag. A 16-byte format and
    // 8 data bytes give 4 + 24 + 16 = 44, so the file is 52 bytes. The chunks used here have even
    // lengths, so no pad byte is needed.
    ByteWriter body;
    body.Bytes("WAVE", 4);
    for (const auto& [tag, bytes] : chunks) {
        body.Bytes(tag.data(), 4);
        body.U32(static_cast<uint32_t>(bytes.size()));
        body.Bytes(bytes.data(), bytes.size());
    }
    std::vector<uint8_t> inner = body.Take();
    ByteWriter out;
    out.Bytes("RIFF", 4);
    out.U32(static_cast<uint32_t>(inner.size()));
    out.Bytes(inner.data(), inner.size());
    return out.Take();
}

std::vector<uint8_t> Format(size_t size) {
    std::vector<uint8_t> bytes = {1, 0, 1, 0, 0x44, 0xAC, 0, 0, 0x88, 0x58, 1, 0, 2, 0, 16, 0};
    // Resizing cuts as well as pads: 12 drops the last four bytes, and 26 appends ten zeros.
    bytes.resize(size, 0);
    return bytes;
}

TEST(WaveFile, BothFormsRoundTrip) {
    const WaveData tone = Tone();
    const std::vector<uint8_t> riff = EncodeRiffWave(tone);
    // 12 bytes of RIFF header, 8 + 16 for the format chunk and 8 for the data header make 44.
    EXPECT_EQ(riff.size(), 44u + 40u);
    WaveData from_riff;
    ASSERT_TRUE(DecodeRiffWave(riff.data(), riff.size(), &from_riff));
    ExpectSameSound(from_riff, tone);

    const std::vector<uint8_t> packed = EncodePackedWave(tone);
    // The format takes 18 bytes here because the extra size field is stored too, followed by a
    // 4-byte data size.
    EXPECT_EQ(packed.size(), 18u + 4u + 40u);
    WaveData from_packed;
    ASSERT_TRUE(DecodePackedWave(packed.data(), packed.size(), &from_packed));
    ExpectSameSound(from_packed, tone);

    WaveData silent = tone;
    silent.samples.clear();
    silent.size = 0;
    const std::vector<uint8_t> empty = EncodePackedWave(silent);
    // The packed form accepts a sound of no length, while an empty RIFF data chunk is refused
    // below. The target still holds the tone, so its size has to be overwritten.
    ASSERT_TRUE(DecodePackedWave(empty.data(), empty.size(), &from_packed));
    EXPECT_EQ(from_packed.size, 0u);
}

TEST(WaveFile, FormatChunkOfOtherLengths) {
    const std::vector<uint8_t> samples(8, 1);
    WaveData wave;
    // Both temporaries live until the whole expression ends, so the pointer stays valid during the
    // call; the two files are identical, so the size fits.
    ASSERT_TRUE(DecodeRiffWave(Riff({{"fmt ", Format(16)}, {"data", samples}}).data(),
                               Riff({{"fmt ", Format(16)}, {"data", samples}}).size(), &wave));
    EXPECT_EQ(wave.format.samples_per_second, 44100u);
    // A 16-byte chunk ends before the extra size field, which then has to read as 0.
    EXPECT_EQ(wave.format.extra_size, 0u);
    const std::vector<uint8_t> long_format = Riff({{"fmt ", Format(26)}, {"data", samples}});
    // The data chunk is found only if the whole stated 26 bytes are stepped over, not just the 18
    // that are understood.
    ASSERT_TRUE(DecodeRiffWave(long_format.data(), long_format.size(), &wave));
    EXPECT_EQ(wave.format.bits_per_sample, 16);
    EXPECT_EQ(wave.samples, samples);
}

TEST(WaveFile, MalformedFilesFailAndLeaveTheSoundAlone) {
    const std::vector<uint8_t> samples(8, 1);
    std::vector<uint8_t> data_past_end = Riff({{"fmt ", Format(16)}, {"data", samples}});
    // The data header still promises 8 bytes, but 7 remain.
    data_past_end.resize(data_past_end.size() - 1);
    std::vector<uint8_t> huge_format = Riff({{"fmt ", Format(16)}, {"data", samples}});
    // Bytes 16 to 19 hold the format chunk's size, after the 12-byte header and the 4-byte tag.
    // With 0xFFFFFFFF there, a 32-bit sum of position and size would wrap around and look small.
    huge_format[16] = huge_format[17] = huge_format[18] = huge_format[19] = 0xFF;
    std::vector<uint8_t> no_channels = Format(16);
    no_channels[2] = 0;
    struct Case {
        const char* label;
        std::vector<uint8_t> file;
    };
    const Case cases[] = {
        {"empty", {}},
        {"LIST before fmt",
         Riff({{"LIST", {1, 2, 3, 4}}, {"fmt ", Format(16)}, {"data", samples}})},
        {"LIST before data", Riff({{"fmt ", Format(16)}, {"LIST", {1, 2}}, {"data", samples}})},
        {"empty data", Riff({{"fmt ", Format(16)}, {"data", {}}})},
        {"data past the end", data_past_end},
        {"format size past the end", huge_format},
        {"short format", Riff({{"fmt ", Format(12)}, {"data", samples}})},
        {"no channels", Riff({{"fmt ", no_channels}, {"data", samples}})},
        {"not RIFF", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
    };
    for (const Case& c : cases) {
        WaveData wave = Tone();
        EXPECT_FALSE(DecodeRiffWave(c.file.data(), c.file.size(), &wave)) << c.label;
        EXPECT_EQ(wave.size, 40u) << c.label;
    }

    std::vector<uint8_t> packed = EncodePackedWave(Tone());
    // The cuts fall before everything, inside the 18-byte format, inside the size field at 18 to
    // 21, and one byte short of the full 62.
    for (size_t cut : {size_t{0}, size_t{10}, size_t{20}, packed.size() - 1}) {
        WaveData wave = Tone();
        EXPECT_FALSE(DecodePackedWave(packed.data(), cut, &wave)) << cut;
        EXPECT_EQ(wave.samples.size(), 40u);
    }
}

}  // namespace
