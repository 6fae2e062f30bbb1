/*
 * Converts between packed image bytes and ImageData. Decoding checks the header, then copies raw
 * rows or run-length pairs as they are, without expanding them, so data_size tells later code
 * which form pixels holds. Encoding builds the runs first and keeps them only when they are
 * smaller than the raw rows. Both directions share the little-endian value helpers, with widths
 * set by the depth.
 */
#include "engine/image/packed_image.h"

#include <cstring>

#include "engine/io/byte_reader.h"
#include "engine/io/byte_writer.h"

namespace {

// The lowest byte comes first: bytes 0x34, 0x12 with width 2 give 0x1234. The width must not
// exceed 4.
uint32_t LoadValue(const uint8_t* p, uint32_t width) {
    uint32_t value = 0;
    for (uint32_t i = 0; i < width; ++i) value |= static_cast<uint32_t>(p[i]) << (8 * i);
    return value;
}

void StoreValue(ByteWriter* out, uint32_t value, uint32_t width) {
    for (uint32_t i = 0; i < width; ++i) out->U8(static_cast<uint8_t>(value >> (8 * i)));
}

// Sums the counts without expanding anything. For depth 8 and 8 pixels, the bytes 5, 7, 3, 9 are
// two pairs whose counts 5 + 3 cover the image. Empty data passes only for zero pixels.
bool RunsCoverExactly(const uint8_t* data, uint32_t data_size, uint8_t depth, uint64_t pixels) {
    const uint32_t pair = RunLengthPairSize(depth);
    const uint32_t half = pair / 2;
    if (data_size % pair != 0) return false;
    uint64_t covered = 0;
    for (uint32_t at = 0; at < data_size; at += pair) {
        const uint32_t count = LoadValue(data + at, half);
        if (count == 0) return false;
        covered += count;
        if (covered > pixels) return false;
    }
    return covered == pixels;
}

}  // namespace

bool IsValidRunLengthImage(const ImageData& image) {
    // The size check must come first, because walking the runs reads data_size bytes from the
    // vector.
    if (BytesPerPixel(image.depth) == 0 || image.data_size > image.pixels.size()) return false;
    return RunsCoverExactly(image.pixels.data(), image.data_size, image.depth,
                            static_cast<uint64_t>(image.width) * image.height);
}

bool DecodePackedImage(const uint8_t* bytes, size_t size, ImageData* image) {
    ByteReader in(bytes, size);
    uint8_t depth = 0;
    uint32_t width = 0, height = 0, stride = 0, data_size = 0;
    in.U8(&depth);
    in.U32(&width);
    in.U32(&height);
    in.U32(&stride);
    // Testing the last read is enough: a header cut short in an earlier field has no room for this
    // one either.
    if (!in.U32(&data_size)) return false;
    const uint32_t pixel_bytes = BytesPerPixel(depth);
    if (pixel_bytes == 0 || !IsSaneImageSize(width, height)) return false;

    std::vector<uint8_t> pixels;
    if (data_size == 0) {
        // The size check above does not look at the stride. Bounding it here keeps raw_size at or
        // below 4 * 8192 * 8192 = 268435456 bytes.
        if (stride < width || stride > kMaxImageSide) return false;
        const uint64_t raw_size = static_cast<uint64_t>(pixel_bytes) * stride * height;
        const uint8_t* raw = in.Take(raw_size);
        if (!raw) return false;
        pixels.assign(raw, raw + raw_size);
    } else {
        const uint8_t* runs = in.Take(data_size);
        if (!runs || !RunsCoverExactly(runs, data_size, depth, uint64_t{width} * height)) {
            return false;
        }
        pixels.assign(runs, runs + data_size);
    }
    // The palette pointer stays as it was, since the format carries no colours.
    image->depth = depth;
    image->width = width;
    image->height = height;
    image->stride = stride;
    image->data_size = data_size;
    image->pixels = std::move(pixels);
    return true;
}

std::vector<uint8_t> EncodePackedImage(const ImageData& image, bool allow_run_length) {
    const uint32_t pixel_bytes = BytesPerPixel(image.depth);
    const uint64_t raw_size = uint64_t{pixel_bytes} * image.stride * image.height;
    if (pixel_bytes == 0 || image.stride < image.width || image.pixels.size() < raw_size) return {};
    ByteWriter runs;
    if (allow_run_length) {
        const uint32_t half = RunLengthPairSize(image.depth) / 2;
        const uint32_t max_count = half == 1 ? 0xFF : half == 2 ? 0xFFFF : 0xFFFFFFFF;
        uint32_t run_value = 0;
        uint32_t run_count = 0;
        for (uint32_t y = 0; y < image.height; ++y) {
            const uint8_t* row = image.pixels.data() + size_t{y} * image.stride * pixel_bytes;
            for (uint32_t x = 0; x < image.width; ++x) {
                const uint32_t value = LoadValue(row + size_t{x} * pixel_bytes, half);
                // A run ends when the value changes or its count is full: 300 equal pixels of
                // depth 8 become (255, v) and (45, v). Runs continue across row ends and leave out
                // the padding between width and stride.
                if (run_count > 0 && (value != run_value || run_count == max_count)) {
                    StoreValue(&runs, run_count, half);
                    StoreValue(&runs, run_value, half);
                    run_count = 0;
                }
                run_value = value;
                ++run_count;
            }
        }
        // The last run has no later pixel to flush it.
        if (run_count > 0) {
            StoreValue(&runs, run_count, half);
            StoreValue(&runs, run_value, half);
        }
    }
    const bool use_runs = allow_run_length && runs.Size() > 0 && runs.Size() < raw_size;

    ByteWriter out;
    out.U8(image.depth);
    out.U32(image.width);
    out.U32(image.height);
    out.U32(image.stride);
    out.U32(use_runs ? static_cast<uint32_t>(runs.Size()) : 0);
    if (use_runs) {
        std::vector<uint8_t> run_bytes = runs.Take();
        out.Bytes(run_bytes.data(), run_bytes.size());
    } else {
        out.Bytes(image.pixels.data(), raw_size);
    }
    return out.Take();
}
