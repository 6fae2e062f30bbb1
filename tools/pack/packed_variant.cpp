/*
 * Converts one file between its plain form on disk and the form kept in an archive, in memory
 * only. Both directions choose the codec from the last four characters of the name, ignoring case,
 * and change name and bytes together. They treat bad data differently: packing stops with a
 * reason, while unpacking hands the entry back unchanged. Other kinds of file pass through as they
 * are.
 */
#include "tools/pack/packed_variant.h"

#include <algorithm>
#include <cctype>

#include "engine/image/bmp_image.h"
#include "engine/image/packed_image.h"
#include "engine/image/palette_file.h"
#include "engine/io/scrambler.h"
#include "engine/sound/wave_file.h"

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The lower-case extension with its dot ("" when the name has none of four characters).
std::string Extension(const std::string& name) {
    return name.size() >= 4 ? Lower(name.substr(name.size() - 4)) : "";
}

// Cuts exactly four characters, so the name must have at least that many. Callers get here only
// after Extension has matched, which ensures it: "ui/title.BMP" with ".cv2" becomes
// "ui/title.cv2".
std::string Swap(const std::string& name, const char* extension) {
    return name.substr(0, name.size() - 4) + extension;
}

// Only the part after the last slash counts, in either case: "ui/Palette_1.bmp" matches,
// "palette/a.bmp" does not.
bool IsPalettePicture(const std::string& name) {
    const size_t slash = name.rfind('/');
    const std::string file = Lower(name.substr(slash == std::string::npos ? 0 : slash + 1));
    return file.rfind("palette", 0) == 0;
}

// Expands run-length pairs into raw rows of width pixels.
bool ToRawPixels(ImageData* image) {
    // A data_size of zero marks pixels that are raw already; the end of this function sets it for
    // the same reason.
    if (image->data_size == 0) return true;
    // The loop below indexes pixels without checking bounds, so the run-length data must be proven
    // valid first.
    if (!IsValidRunLengthImage(*image)) return false;
    const uint32_t bytes = BytesPerPixel(image->depth);
    std::vector<uint8_t> raw;
    raw.reserve(size_t{image->width} * image->height * bytes);
    // Each pair is a count followed by one pixel value, both as wide as a pixel. With one byte per
    // pixel, 03 07 becomes 07 07 07.
    for (uint32_t at = 0; at < image->data_size; at += 2 * bytes) {
        uint32_t count = 0;
        // The count is stored low byte first: with two bytes per pixel, 2C 01 is 0x012C, a run of
        // 300.
        for (uint32_t b = 0; b < bytes; ++b) count |= uint32_t{image->pixels[at + b]} << (8 * b);
        for (uint32_t i = 0; i < count; ++i) {
            raw.insert(raw.end(), image->pixels.begin() + at + bytes,
                       image->pixels.begin() + at + 2 * bytes);
        }
    }
    image->pixels = std::move(raw);
    // The expanded rows follow one another without padding, so the stride must shrink to the
    // width.
    image->stride = image->width;
    image->data_size = 0;
    return true;
}

}  // namespace

bool ToPackedVariant(const NamedBytes& plain, NamedBytes* packed, std::string* error) {
    const std::string extension = Extension(plain.name);
    const uint8_t* bytes = plain.bytes.data();
    const size_t size = plain.bytes.size();
    // The unchanged copy is the result for extensions that no branch below handles.
    packed->name = plain.name;
    packed->bytes = plain.bytes;
    if (extension == ".txt" || extension == ".csv") {
        packed->name = Swap(plain.name, extension == ".txt" ? ".cv0" : ".cv1");
        ScramblePackedText(packed->bytes.data(), packed->bytes.size());
    } else if (extension == ".bmp" && IsPalettePicture(plain.name)) {
        // Palette pictures are also ".bmp", so this branch has to come before the general one,
        // which would store them as ".cv2".
        Palette palette;
        if (!DecodeBmpPalette(bytes, size, 16, &palette)) {
            *error = plain.name + ": not an 8-bit BMP with a full colour table";
            return false;
        }
        packed->name = Swap(plain.name, ".pal");
        packed->bytes = EncodePalFile(palette);
    } else if (extension == ".bmp") {
        ImageData image;
        if (!DecodeBmpImage(bytes, size, &image)) {
            *error = plain.name + ": not a BMP of 8, 24 or 32 bits per pixel";
            return false;
        }
        packed->name = Swap(plain.name, ".cv2");
        packed->bytes = EncodePackedImage(image, true);
    } else if (extension == ".wav") {
        WaveData wave;
        if (!DecodeRiffWave(bytes, size, &wave)) {
            *error = plain.name + ": not a RIFF wave with \"fmt \" and \"data\" only";
            return false;
        }
        packed->name = Swap(plain.name, ".cv3");
        packed->bytes = EncodePackedWave(wave);
    }
    return true;
}

NamedBytes ToPlainFile(const NamedBytes& entry) {
    const std::string extension = Extension(entry.name);
    const uint8_t* bytes = entry.bytes.data();
    const size_t size = entry.bytes.size();
    // Starts as the entry itself, and a branch replaces it only once its decoding has worked, so a
    // damaged entry keeps its archive name and bytes.
    NamedBytes plain = entry;
    if (extension == ".cv0" || extension == ".cv1") {
        plain.name = Swap(entry.name, extension == ".cv0" ? ".txt" : ".csv");
        ScramblePackedText(plain.bytes.data(), plain.bytes.size());
    } else if (extension == ".cv2") {
        ImageData image;
        if (DecodePackedImage(bytes, size, &image) && ToRawPixels(&image)) {
            std::vector<uint8_t> bmp = EncodeBmpImage(image, nullptr);
            // An empty result means no BMP could be made; the entry then stays a ".cv2".
            if (!bmp.empty()) plain = {Swap(entry.name, ".bmp"), std::move(bmp)};
        }
    } else if (extension == ".cv3") {
        WaveData wave;
        if (DecodePackedWave(bytes, size, &wave)) {
            plain = {Swap(entry.name, ".wav"), EncodeRiffWave(wave)};
        }
    } else if (extension == ".pal") {
        Palette palette;
        if (DecodePalFile(bytes, size, &palette)) {
            ImageData swatch;
            swatch.depth = 8;
            swatch.width = swatch.height = swatch.stride = 16;
            // Each pixel holds its own index, so colour n sits at column n % 16 of pixel row n /
            // 16: colour 35 is at column 3, row 2.
            for (int i = 0; i < 256; ++i) swatch.pixels.push_back(static_cast<uint8_t>(i));
            plain = {Swap(entry.name, ".bmp"), EncodeBmpImage(swatch, &palette)};
        }
    }
    return plain;
}
