// The loaders by name: packed variants from an archive, plain files from the disk, and
// the palettes of both kinds.
#include <gtest/gtest.h>

#include "devtools/io/archive_writer.h"
#include "engine/image/bmp_image.h"
#include "engine/image/image_loader.h"
#include "engine/image/packed_image.h"
#include "engine/image/palette_file.h"
#include "engine/io/package_manager.h"
#include "engine/io/packed_data.h"
#include "engine/io/scrambler.h"
#include "engine/io/text_loader.h"
#include "engine/sound/wave_file.h"
#include "support/temp_dir.h"

namespace {

std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Scrambles its own copy in place, which gives the bytes a packed .cv0 or .cv1 entry holds.
std::vector<uint8_t> PackedText(std::string_view text) {
    std::vector<uint8_t> bytes = Bytes(text);
    ScramblePackedText(bytes.data(), bytes.size());
    return bytes;
}

ImageData SmallImage() {
    ImageData image;
    image.depth = 32;
    // The stride counts pixels here: 2 pixels by 2 rows by 4 bytes make the 16 bytes below.
    image.width = image.height = image.stride = 2;
    image.pixels = {1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 0};
    return image;
}

WaveData SmallWave() {
    WaveData wave;
    // PCM, one channel, 11025 samples a second, 11025 bytes a second, 1 byte per block, 8 bits.
    // The fields have to agree with each other: the byte rate is the sample rate times the block
    // size.
    wave.format = {1, 1, 11025, 11025, 1, 8, 0};
    // Five one-byte samples are an odd length, for which RIFF calls for a pad byte that must not
    // count as sound.
    wave.samples = {1, 2, 3, 4, 5};
    wave.size = 5;
    return wave;
}

// An 8-bit BMP whose colour table holds colour i = (i, 255 - i, 8).
std::vector<uint8_t> PaletteBmp() {
    Palette colours;
    colours.depth = 32;
    for (uint32_t i = 0; i < 256; ++i)
        colours.colours.push_back(0xFF000000 | i << 16 | (255 - i) << 8 | 8);
    ImageData image;
    image.depth = 8;
    // One pixel is enough, since the tests only use the colour table of this file.
    image.width = image.height = image.stride = 1;
    image.pixels = {0};
    return EncodeBmpImage(image, &colours);
}

// Mounted archives and the packed-data switch are global, so each test starts without archives and
// leaves both reset. TearDown also runs after a failed ASSERT, and dir_ is destroyed after it,
// when the archive has already been released.
class DataLoadersTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetPackageManager(); }
    void TearDown() override {
        ResetPackageManager();
        SetPackedDataEnabled(false);
    }
    TempDir dir_;
};

TEST_F(DataLoadersTest, PackedDataComesFromTheArchiveUnderThePackedNames) {
    Palette pal16;
    pal16.depth = 16;
    pal16.colours.assign(256, 0x8001);
    std::string error;
    // The entries carry the packed extensions, while the loads below ask for the plain ones. Each
    // loader swaps the extension itself: .csv to .cv1, .txt to .cv0, .bmp to .cv2, .wav to .cv3,
    // and .bmp to .pal for a palette.
    ASSERT_TRUE(WriteArchive(dir_.File("a.dat"),
                             {{"data/csv/system/music_limit.cv1", PackedText("1,2\n")},
                              {"data/script/intro.cv0", PackedText("text")},
                              {"data/image/a.cv2", EncodePackedImage(SmallImage(), true)},
                              {"data/se/000.cv3", EncodePackedWave(SmallWave())},
                              {"data/character/a/palette000.pal", EncodePalFile(pal16)}},
                             &error))
        << error;
    ASSERT_TRUE(MountArchive(dir_.File("a.dat")));
    SetPackedDataEnabled(true);

    FileBuffer csv;
    ASSERT_TRUE(LoadCsvFile(&csv, "data/csv/system/music_limit.csv"));
    EXPECT_EQ(csv.size, 4u);
    // One byte more than the size: a terminating zero follows the text, so that Data() can be used
    // as a C string.
    ASSERT_EQ(csv.bytes.size(), 5u);
    EXPECT_STREQ(csv.Data(), "1,2\n");
    FileBuffer text;
    ASSERT_TRUE(LoadTextFile(&text, "data/script/intro.txt"));
    EXPECT_STREQ(text.Data(), "text");
    EXPECT_FALSE(LoadTextFile(&text, "data/csv/system/music_limit.csv"));  // no ".cv0" of it

    ImageData image;
    ASSERT_TRUE(LoadImageFile(&image, "data/image/a.bmp"));
    EXPECT_EQ(image.width, 2u);
    WaveData wave;
    ASSERT_TRUE(LoadWaveFile(&wave, "data/se/000.wav"));
    EXPECT_EQ(wave.samples, SmallWave().samples);

    // The stored depth wins over the one asked for.
    Palette palette;
    ASSERT_TRUE(LoadPaletteFile("data/character/a/palette000.bmp", &palette, 24));
    EXPECT_EQ(palette.depth, 16);
    EXPECT_EQ(palette.colours[7], 0x8001u);

    // Names too short for the swap are refused, not cut into.
    EXPECT_FALSE(LoadCsvFile(&csv, "csv"));
    EXPECT_FALSE(LoadImageFile(&image, ""));
}

TEST_F(DataLoadersTest, PlainFilesComeFromTheDisk) {
    dir_.Write("data/csv/a.csv", std::string_view("x,y\n"));
    dir_.Write("data/image/a.bmp", EncodeBmpImage(SmallImage(), nullptr));
    dir_.Write("data/se/a.wav", EncodeRiffWave(SmallWave()));
    dir_.Write("data/palette000.bmp", PaletteBmp());
    dir_.Write("data/empty.txt", std::string_view(""));
    // Plain names are relative, so they are found only from inside the temporary folder.
    ScopedCurrentDir here(dir_.Path());

    FileBuffer csv;
    ASSERT_TRUE(LoadCsvFile(&csv, "data/csv/a.csv"));
    EXPECT_STREQ(csv.Data(), "x,y\n");
    // An empty file is a success, not an error. The buffer still held the CSV text, so this also
    // shows that the old contents are replaced and that the terminator is present at size 0.
    ASSERT_TRUE(LoadTextFile(&csv, "data/empty.txt"));
    EXPECT_EQ(csv.size, 0u);
    EXPECT_STREQ(csv.Data(), "");
    ImageData image;
    ASSERT_TRUE(LoadImageFile(&image, "data/image/a.bmp"));
    // This is 32 bytes, not the 16 of SmallImage: 4 pixels a row times 4 bytes times 2 rows. A
    // loaded row is wider than the 2 pixels of the image.
    EXPECT_EQ(image.pixels.size(), 4u * 4 * 2);
    WaveData wave;
    ASSERT_TRUE(LoadWaveFile(&wave, "data/se/a.wav"));
    EXPECT_EQ(wave.size, 5u);

    Palette palette;
    ASSERT_TRUE(LoadPaletteFile("data/palette000.bmp", &palette, 16));
    // Colour 0 is (0, 255, 8). At 5 bits each that is 0, 31 and 1, so 31 << 5 | 1 = 0x03E1, with
    // the top bit clear.
    EXPECT_EQ(palette.colours[0], 0x03E1u);  // colour 0 is transparent
    // Colour 255 is (255, 0, 8), which gives 31, 0 and 1. The top bit marks it as opaque.
    EXPECT_EQ(palette.colours[255], 0x8000u | 31 << 10 | 0 << 5 | 1);
    ASSERT_TRUE(LoadPaletteFile("data/palette000.bmp", &palette, 32));
    // At 32 bits the channels keep all 8 bits, and transparency is an alpha of 0 instead of 0xFF.
    EXPECT_EQ(palette.colours[0], 0x0000FF08u);
    EXPECT_EQ(palette.colours[1], 0xFF01FE08u);
    EXPECT_FALSE(LoadPaletteFile("data/palette000.bmp", &palette, 8));
    EXPECT_FALSE(LoadPaletteFile("data/image/a.bmp", &palette, 16));  // not 8-bit
    // Both refused loads, one for the depth asked for and one for the file's own depth, left the
    // 32-bit palette in place.
    EXPECT_EQ(palette.depth, 32);
}

TEST_F(DataLoadersTest, BadPaletteFilesKeepTheOldPalette) {
    std::vector<uint8_t> wrong_depth = {24};
    // A .pal file is one depth byte and then 256 colours. The length here is right for 32-bit
    // colours (256 * 4 = 1024) and the depth byte ends up as 8, so only the depth is wrong.
    wrong_depth.resize(1 + 1024);
    wrong_depth[0] = 8;
    std::vector<uint8_t> short_colours = {16};
    // 256 colours of 16 bits need 512 bytes, so this file is one byte short.
    short_colours.resize(1 + 511);
    std::vector<uint8_t> bmp_cut = PaletteBmp();
    // The colour table follows 54 bytes of BMP headers and takes 1024 bytes. With 1000 of them
    // left, the last 6 colours are missing.
    bmp_cut.resize(54 + 1000);
    struct Case {
        const char* label;
        std::vector<uint8_t> file;
        bool packed;
    };
    const Case cases[] = {
        {"pal of depth 8", wrong_depth, true},
        {"pal cut short", short_colours, true},
        {"empty pal", {}, true},
        {"bmp colour table cut short", bmp_cut, false},
    };
    ScopedCurrentDir here(dir_.Path());
    for (const Case& c : cases) {
        // The load always asks for p.bmp. With packed data on, that name leads to p.pal, so the
        // file is written under the name the loader will look for.
        dir_.Write(c.packed ? "p.pal" : "p.bmp", c.file);
        SetPackedDataEnabled(c.packed);
        Palette palette;
        palette.depth = 16;
        // A recognisable old palette: a loader that cleared or partly filled its output before
        // finding the error would change the depth, the count or colour 9.
        palette.colours.assign(256, 0x1234);
        EXPECT_FALSE(LoadPaletteFile("p.bmp", &palette, 16)) << c.label;
        EXPECT_EQ(palette.depth, 16) << c.label;
        EXPECT_EQ(palette.colours.size(), 256u) << c.label;
        EXPECT_EQ(palette.colours[9], 0x1234u) << c.label;
    }
}

}  // namespace
