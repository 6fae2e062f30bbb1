#include "tools/pat/pat_render.h"

#include <cstdio>
#include <filesystem>
#include <map>

#include "engine/image/bmp_image.h"
#include "engine/image/copy_image_to_texture.h"
#include "engine/image/image_data.h"
#include "engine/image/packed_image.h"
#include "engine/image/png_writer.h"
#include "engine/io/file_reader.h"

namespace {

// A decoded texture as ARGB words, row after row.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;

    std::uint32_t At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(x)];
    }
};

bool EndsWith(const std::string& text, const std::string& tail) {
    if (text.size() < tail.size()) return false;
    for (std::size_t i = 0; i < tail.size(); ++i) {
        char c = text[text.size() - tail.size() + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != tail[i]) return false;
    }
    return true;
}

// An empty picture, with the reason on stderr, when the texture cannot be shown.
Picture LoadPicture(const std::string& path) {
    Picture picture;
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!ReadWholeFile(path, &bytes, &error)) {
        std::fprintf(stderr, "texture %s\n", error.c_str());
        return picture;
    }
    ImageData image;
    image.depth = 32;  // BMPs of every depth come out as ARGB with their own colours
    bool decoded = EndsWith(path, ".cv2") ? DecodePackedImage(bytes.data(), bytes.size(), &image)
                                          : DecodeBmpImage(bytes.data(), bytes.size(), &image);
    if (!decoded || image.depth == 8 || !IsSaneImageSize(image.width, image.height)) {
        // Packed 8-bit pictures need the game's palette.
        std::fprintf(stderr, "texture %s: not a picture this tool can show\n", path.c_str());
        return picture;
    }
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(image.width) * image.height * 4);
    if (!CopyImageToTexture(image.width * 4, image, rgba.data())) return picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.argb.resize(rgba.size() / 4);
    for (std::size_t i = 0; i < picture.argb.size(); ++i) {
        const std::uint8_t* p = &rgba[i * 4];
        picture.argb[i] = static_cast<std::uint32_t>(p[3]) << 24 |
                          static_cast<std::uint32_t>(p[0]) << 16 |
                          static_cast<std::uint32_t>(p[1]) << 8 | p[2];
    }
    return picture;
}

// Per channel a x b / 255, as sprites multiply colours.
std::uint32_t Multiply(std::uint32_t a, std::uint32_t b) {
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        std::uint32_t channel = ((a >> shift) & 0xFF) * ((b >> shift) & 0xFF) / 255;
        result |= channel << shift;
    }
    return result;
}

}  // namespace

bool RenderSequence(const PatternStore& store, const std::vector<std::string>& texturePaths,
                    std::int32_t id, const std::string& outputDirectory) {
    auto found = store.sequences.find(id);
    if (found == store.sequences.end()) {
        std::fprintf(stderr, "no sequence %d\n", static_cast<int>(id));
        return false;
    }
    std::error_code made;
    std::filesystem::create_directories(outputDirectory, made);
    if (made) {
        std::fprintf(stderr, "%s: cannot make the folder: %s\n", outputDirectory.c_str(),
                     made.message().c_str());
        return false;
    }
    std::map<std::size_t, Picture> pictures;
    bool textures_missing = false;
    const PatternData* part = found->second;
    int partIndex = 0;
    do {
        for (std::size_t f = 0; f < part->frames.size(); ++f) {
            const FrameData& frame = part->frames[f];
            const int scale = frame.renderMode == 0 ? 2 : 1;
            const int width = frame.rectWidth * scale;
            const int height = frame.rectHeight * scale;
            char name[64];
            std::snprintf(name, sizeof name, "/%d_%02d_%03zu.png", static_cast<int>(id), partIndex,
                          f);
            if (width <= 0 || height <= 0 ||
                !IsSaneImageSize(static_cast<std::uint32_t>(width),
                                 static_cast<std::uint32_t>(height))) {
                std::fprintf(stderr, "%s: frame of %d by %d pixels cannot be written\n", name + 1,
                             width, height);
                return false;
            }
            const Picture* picture = nullptr;
            if (frame.textureIndex >= 0 &&
                static_cast<std::size_t>(frame.textureIndex) < store.textures.size()) {
                std::size_t handle = store.textures[static_cast<std::size_t>(frame.textureIndex)];
                if (handle >= 1 && handle <= texturePaths.size()) {
                    auto [slot, added] = pictures.try_emplace(handle);
                    if (added) {
                        slot->second = LoadPicture(texturePaths[handle - 1]);
                        textures_missing |= slot->second.argb.empty();
                    }
                    picture = &slot->second;
                }
            }
            std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0);
            for (int y = 0; y < height && picture; ++y) {
                for (int x = 0; x < width; ++x) {
                    std::uint32_t c = picture->At(frame.rectX + x / scale, frame.rectY + y / scale);
                    if (frame.renderMode == 2 && frame.blend) c = Multiply(c, frame.blend->color);
                    pixels[static_cast<std::size_t>(y) * width + x] = c;
                }
            }
            std::string error;
            if (!WritePng(outputDirectory + name, pixels.data(), width, height, width, &error)) {
                std::fprintf(stderr, "%s\n", error.c_str());
                return false;
            }
        }
        part = part->next;
        ++partIndex;
    } while (part && part != found->second && partIndex <= static_cast<int>(store.parts.size()));
    return !textures_missing;
}
