#include "tools/pat/pat_render.h"

#include <cstdio>

#include "engine/image/image_data.h"
#include "engine/image/png_writer.h"
#include "engine/io/diagnostics_name.h"
#include "engine/sprite/icolor.h"
#include "tools/pat/frame_files.h"
#include "tools/pat/picture_cache.h"

bool RenderSequence(const PatternStore& store, const std::vector<std::string>& texturePaths,
                    std::int32_t id, const std::string& outputDirectory) {
    auto found = store.sequences.find(id);
    if (found == store.sequences.end() || !MakeOutputFolder(outputDirectory)) return false;
    PictureCache pictures(store.textures, texturePaths);
    const PatternData* part = found->second;
    int partIndex = 0;
    do {
        for (std::size_t f = 0; f < part->frames.size(); ++f) {
            const FrameData& frame = part->frames[f];
            const int scale = frame.renderMode == 0 ? 2 : 1;
            const int width = frame.rectWidth * scale;
            const int height = frame.rectHeight * scale;
            const std::string name = FramePngName(id, partIndex, f);
            if (width <= 0 || height <= 0 ||
                !IsSaneImageSize(static_cast<std::uint32_t>(width),
                                 static_cast<std::uint32_t>(height))) {
                std::fprintf(stderr,
                             "velmora-pat: %s: frame of %d by %d pixels cannot be written\n",
                             OneLine(name).c_str(), width, height);
                return false;
            }
            const Picture* picture = pictures.Find(frame.textureIndex);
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
            if (!WritePng(outputDirectory + "/" + name, pixels.data(), width, height, width,
                          &error)) {
                std::fprintf(stderr, "velmora-pat: %s\n", OneLine(error).c_str());
                return false;
            }
        }
        part = part->next;
        ++partIndex;
    } while (part && part != found->second && partIndex <= static_cast<int>(store.parts.size()));
    return !pictures.AnyUnreadable();
}
