#include "tools/pat/pat_render.h"

#include <cstdio>
#include <filesystem>
#include <map>

#include "engine/image/image_data.h"
#include "engine/image/png_writer.h"
#include "engine/sprite/icolor.h"
#include "tools/pat/picture_file.h"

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
                        slot->second = LoadPictureFile(texturePaths[handle - 1]);
                        textures_missing |= slot->second.argb.empty();
                    }
                    picture = &slot->second;
                }
            }
            std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0);
            for (int y = 0; y < height && picture; ++y) {
                for (int x = 0; x < width; ++x) {
                    std::uint32_t c = picture->At(frame.rectX + x / scale, frame.rectY + y / scale);
                    if (frame.renderMode == 2 && frame.blend)
                        c = MultiplyArgb(c, frame.blend->color);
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
