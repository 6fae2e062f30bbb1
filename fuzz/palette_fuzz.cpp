// Decodes the input as a packed palette and as a BMP colour table at each depth.
#include "engine/image/bmp_image.h"
#include "engine/image/palette_file.h"
#include "fuzz/fuzz_target.h"

// Decodes the input first as a palette file and then as a BMP colour table at four depths,
// ignoring the results. The seeds are palettes of 256 colours at three depths and one small 8-bit
// BMP.
std::vector<std::vector<uint8_t>> FuzzSeeds() {
    std::vector<std::vector<uint8_t>> seeds;
    for (uint8_t depth : {16, 24, 32}) {
        Palette palette;
        palette.depth = depth;
        for (uint32_t i = 0; i < 256; ++i) palette.colours.push_back(i * 0x010203u);
        seeds.push_back(EncodePalFile(palette));
    }
    ImageData picture;
    picture.depth = 8;
    picture.width = picture.height = picture.stride = 4;
    picture.pixels.assign(16, 3);
    seeds.push_back(EncodeBmpImage(picture, nullptr));
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Palette palette;
    DecodePalFile(data, size, &palette);
    // The same palette is passed each time, so each decode starts from what the last one left.
    for (uint8_t depth : {8, 16, 24, 32}) DecodeBmpPalette(data, size, depth, &palette);
    return 0;
}
