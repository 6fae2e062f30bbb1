#include <vector>

#include "engine/image/copy_image_to_texture.h"
#include "engine/image/image_data.h"
#include "engine/image/image_loader.h"
#include "engine/image/palette.h"
#include "engine/render/texture_manager.h"

// Images of 8 and 16 bits become 16-bit textures, deeper ones 32-bit textures. A file that
// is missing, damaged, or 8-bit while no palette is loaded gives handle 0.
void CTextureManager::LoadTexture(TextureHandle* handle, const char* path, int* width,
                                  int* height) {
    *handle = 0;
    ImageData image;
    if (!path || !LoadImageFile(&image, path)) return;
    if (BytesPerPixel(image.depth) == 0 || !IsSaneImageSize(image.width, image.height)) return;
    if (image.depth == 8) image.palette = &GetCurrentPalette();
    const int image_width = static_cast<int>(image.width);
    const int image_height = static_cast<int>(image.height);
    if (width) *width = image_width;
    if (height) *height = image_height;
    const auto format =
        image.depth <= 16 ? platform::TextureFormat::kA1R5G5B5 : platform::TextureFormat::kA8R8G8B8;
    // The image is converted straight into the texels as RGBA bytes, then each texel is
    // turned into ARGB where it lies: large sheets need no second buffer.
    CreateTexture(handle, image_width, image_height, format, [&](uint32_t* texels, int pitch) {
        const size_t row_bytes = static_cast<size_t>(pitch) * sizeof(uint32_t);
        uint8_t* bytes = reinterpret_cast<uint8_t*>(texels);
        if (!CopyImageToTexture(static_cast<uint32_t>(row_bytes), image, bytes)) return false;
        for (int y = 0; y < image_height; ++y) {
            const uint8_t* source = bytes + static_cast<size_t>(y) * row_bytes;
            uint32_t* row = texels + static_cast<size_t>(y) * pitch;
            for (int x = 0; x < image_width; ++x, source += 4) {
                row[x] = uint32_t{source[3]} << 24 | uint32_t{source[0]} << 16 |
                         uint32_t{source[1]} << 8 | source[2];
            }
        }
        return true;
    });
}
