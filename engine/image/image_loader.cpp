/*
 * Reads a whole picture file into memory and hands the bytes to a decoder that fills the image.
 * LoadImageFile picks the packed or the BMP route from the packed data setting. Both routes end in
 * one helper that opens, reads, decodes and reports.
 */
#include "engine/image/image_loader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/image/bmp_image.h"
#include "engine/image/packed_image.h"
#include "engine/io/data_file.h"
#include "engine/io/packed_data.h"

namespace {

// The largest picture file we read: a 16384 x 16384 image is already past any texture.
constexpr size_t kMaxImageFileSize = 256u << 20;

// A file that does not open gives false without a report from here; one that opens but cannot be
// read or decoded is reported.
bool ReadImageWith(ImageData* image, std::string_view path,
                   bool (*decode)(const uint8_t*, size_t, ImageData*)) {
    CDataFile file;
    if (!file.Open(path)) return false;
    std::vector<uint8_t> bytes;
    if (!ReadRemainingBytes(*file.GetReader(), kMaxImageFileSize, &bytes) ||
        !decode(bytes.data(), bytes.size(), image)) {
        ReportRejectedFile(path, "not a readable image");
        return false;
    }
    return true;
}

}  // namespace

bool ReadPackedImage(ImageData* image, std::string_view path) {
    return ReadImageWith(image, path, DecodePackedImage);
}

bool ReadBmpImage(ImageData* image, std::string_view path) {
    return ReadImageWith(image, path, DecodeBmpImage);
}

// With packed data on, a packed file that fails to load is not replaced by the ".bmp".
bool LoadImageFile(ImageData* image, std::string_view path) {
    if (!IsPackedDataEnabled()) return ReadBmpImage(image, path);
    std::optional<std::string> packed = PackedName(path, ".cv2");
    if (!packed) {
        ReportRejectedFile(path, "name too short for its packed variant");
        return false;
    }
    return ReadPackedImage(image, *packed);
}
