/*
 * Writes an image of any stored depth into texture memory as 4-byte red, green, blue, alpha
 * pixels. Each stored value is loaded, converted to A8R8G8B8 and then stored in that byte order.
 * Raw images are read row by row by their stride, run-length images as one stream of pairs. The
 * arguments and the image's layout are checked before the first pixel is written.
 */
#include "engine/image/copy_image_to_texture.h"

#include <array>
#include <cstring>

#include "engine/image/colour.h"
#include "engine/image/packed_image.h"
#include "engine/image/palette.h"

namespace {

// Stored pixel value (index, A1R5G5B5 or A8R8G8B8) to A8R8G8B8.
class PixelConverter {
  public:
    // For depth 8 the palette is read without a null test, so the caller must have checked it. Its
    // colours are converted once here, leaving one table lookup per pixel.
    PixelConverter(uint8_t depth, const Palette* palette) : depth_(depth) {
        if (depth == 8) {
            for (int i = 0; i < Palette::kColourCount; ++i) {
                const uint32_t c = palette->colours[i];
                lookup_[i] =
                    palette->depth == 16 ? A1R5G5B5ToA8R8G8B8(static_cast<uint16_t>(c)) : c;
            }
        }
    }

    uint32_t operator()(uint32_t value) const {
        switch (depth_) {
            case 8:
                return lookup_[value & 0xFF];
            case 16:
                return A1R5G5B5ToA8R8G8B8(static_cast<uint16_t>(value));
            default:
                return value;
        }
    }

  private:
    uint8_t depth_;
    std::array<uint32_t, 256> lookup_{};
};

inline void StoreRgba(uint8_t* out, uint32_t argb) {
    out[0] = static_cast<uint8_t>(argb >> 16);
    out[1] = static_cast<uint8_t>(argb >> 8);
    out[2] = static_cast<uint8_t>(argb);
    out[3] = static_cast<uint8_t>(argb >> 24);
}

// The width is in bytes. Any width other than 1 or 2 reads four.
inline uint32_t LoadValue(const uint8_t* p, uint32_t width) {
    switch (width) {
        case 1:
            return p[0];
        case 2:
            return static_cast<uint32_t>(p[0] | p[1] << 8);
        default: {
            uint32_t value;
            std::memcpy(&value, p, 4);
            return value;  // little-endian host
        }
    }
}

}  // namespace

bool CopyImageToTexture(uint32_t pitch, const ImageData& image, uint8_t* destination) {
    const uint32_t pixel_bytes = BytesPerPixel(image.depth);
    // The pitch is in bytes and may exceed width * 4; the bytes past the pixels of a row are left
    // as they were. Comparing in 64 bits keeps a large width from wrapping.
    if (pixel_bytes == 0 || !destination || uint64_t{pitch} < uint64_t{image.width} * 4) {
        return false;
    }
    if (image.depth == 8 && (!image.palette || !image.palette->IsLoaded())) return false;
    const PixelConverter convert(image.depth, image.palette);

    if (image.data_size == 0) {
        if (image.stride < image.width ||
            image.pixels.size() < uint64_t{pixel_bytes} * image.stride * image.height) {
            return false;
        }
        for (uint32_t y = 0; y < image.height; ++y) {
            const uint8_t* in = image.pixels.data() + size_t{y} * image.stride * pixel_bytes;
            uint8_t* out = destination + size_t{y} * pitch;
            for (uint32_t x = 0; x < image.width; ++x) {
                StoreRgba(out + size_t{x} * 4,
                          convert(LoadValue(in + size_t{x} * pixel_bytes, pixel_bytes)));
            }
        }
        return true;
    }

    if (!IsValidRunLengthImage(image)) return false;
    // Each pair is a count followed by a pixel value, and each takes half of the pair.
    const uint32_t half = RunLengthPairSize(image.depth) / 2;
    const uint8_t* pair = image.pixels.data();
    uint32_t left = LoadValue(pair, half);
    uint32_t colour = convert(LoadValue(pair + half, half));
    // The count left in a run carries over row ends: at a width of 4, a run of 6 fills row 0 and
    // the first two pixels of row 1.
    for (uint32_t y = 0; y < image.height; ++y) {
        uint8_t* out = destination + size_t{y} * pitch;
        for (uint32_t x = 0; x < image.width; ++x) {
            if (left == 0) {  // the runs cover the image exactly, so another pair follows
                pair += 2 * half;
                left = LoadValue(pair, half);
                colour = convert(LoadValue(pair + half, half));
            }
            StoreRgba(out + size_t{x} * 4, colour);
            --left;
        }
    }
    return true;
}
