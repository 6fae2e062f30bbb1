// Decoding a 640x480 run-length image into RGBA texture memory, at each stored depth.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/image/copy_image_to_texture.h"
#include "engine/image/packed_image.h"
#include "engine/image/palette.h"

namespace {

// Generates a banded picture, packs it with the project's encoder, unpacks the container again and
// times only CopyImageToTexture, which writes the result as four bytes per pixel. The palette is
// attached after decoding and is static, so the image's pointer to it stays valid.
constexpr uint32_t kWidth = 640;
constexpr uint32_t kHeight = 480;

// Horizontal bands with short runs inside, like a stage picture with flat areas.
ImageData BandedImage(uint8_t depth) {
    ImageData raw;
    raw.depth = depth;
    raw.width = raw.stride = kWidth;
    raw.height = kHeight;
    const uint32_t bytes = BytesPerPixel(depth);
    raw.pixels.resize(size_t{kWidth} * kHeight * bytes);
    for (uint32_t y = 0; y < kHeight; ++y) {
        for (uint32_t x = 0; x < kWidth; ++x) {
            // The value holds for 12 pixels across and 8 rows down, which gives the encoder its
            // runs. At x 24, y 16 it is 0x02080C10, stored low byte first.
            const uint32_t value = (y / 8) * 0x01010101u + (x / 12) * 0x00030507u;
            for (uint32_t b = 0; b < bytes; ++b) {
                raw.pixels[(size_t{y} * kWidth + x) * bytes + b] =
                    static_cast<uint8_t>(value >> (8 * b));
            }
        }
    }
    const std::vector<uint8_t> packed = EncodePackedImage(raw, true);
    ImageData image;
    DecodePackedImage(packed.data(), packed.size(), &image);
    return image;
}

void BM_DecodeRle640x480(benchmark::State& state) {
    static Palette palette = [] {
        Palette p;
        p.depth = 16;
        // The largest product, 255 * 97 = 24735, stays below 0x8000, so the top bit is set in
        // every entry without disturbing the rest.
        for (uint32_t i = 0; i < 256; ++i) p.colours.push_back(0x8000 | i * 97);
        return p;
    }();
    ImageData image = BandedImage(static_cast<uint8_t>(state.range(0)));
    image.palette = &palette;
    std::vector<uint8_t> texture(size_t{kWidth} * kHeight * 4);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CopyImageToTexture(kWidth * 4, image, texture.data()));
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kWidth * kHeight);
    state.counters["run_bytes"] = image.data_size;
}
BENCHMARK(BM_DecodeRle640x480)->Arg(8)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
