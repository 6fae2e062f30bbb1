// Decodes the input as a packed image and as a BMP at each depth, then converts what
// decoded into texture memory.
#include "engine/image/bmp_image.h"
#include "engine/image/copy_image_to_texture.h"
#include "engine/image/packed_image.h"
#include "engine/image/palette.h"
#include "fuzz/fuzz_target.h"

namespace {

// Runs the packed image decoder and the BMP decoder over the same input, and passes each success
// to Convert, which copies it into a buffer of four bytes per pixel. Gradient builds the seed
// pictures, in runs of five equal bytes; the flat ones are filled with a single value instead.
ImageData Gradient(uint8_t depth, uint32_t width, uint32_t height, uint32_t stride) {
    ImageData image;
    image.depth = depth;
    image.width = width;
    image.height = height;
    image.stride = stride;
    // The stride counts pixels, not bytes: a picture 5 wide with stride 6 has one spare pixel in
    // each row.
    image.pixels.resize(size_t{BytesPerPixel(depth)} * stride * height);
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<uint8_t>(i / 5);
    return image;
}

void Convert(const ImageData& image) {
    Palette palette;
    palette.depth = 16;
    palette.colours.assign(Palette::kColourCount, 0x8421);
    ImageData with_palette = image;
    // The palette is a local and the image only points to it, so this copy must not outlive the
    // call.
    with_palette.palette = &palette;
    std::vector<uint8_t> texture(size_t{image.width} * image.height * 4);
    CopyImageToTexture(image.width * 4, with_palette, texture.data());
}

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    std::vector<std::vector<uint8_t>> seeds;
    for (uint8_t depth : {8, 16, 24, 32}) {
        seeds.push_back(EncodePackedImage(Gradient(depth, 5, 3, 6), false));
        ImageData flat = Gradient(depth, 9, 4, 9);
        std::fill(flat.pixels.begin(), flat.pixels.end(), 1);
        seeds.push_back(EncodePackedImage(flat, true));
    }
    for (uint8_t depth : {8, 24, 32})
        seeds.push_back(EncodeBmpImage(Gradient(depth, 5, 3, 5), nullptr));
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ImageData packed;
    if (DecodePackedImage(data, size, &packed)) Convert(packed);
    for (uint8_t depth : {0, 8, 16, 24, 32}) {
        ImageData bmp;
        // The depth goes in through the image, and a fresh image each round keeps one decode from
        // affecting the next.
        bmp.depth = depth;
        if (DecodeBmpImage(data, size, &bmp)) Convert(bmp);
    }
    return 0;
}
