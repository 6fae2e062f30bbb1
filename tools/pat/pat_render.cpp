/*
 * Cuts each frame of a sequence out of its texture and writes it as a PNG. The parts are listed
 * and every output name claimed before the folder is made and anything is drawn. All parts share
 * one picture cache, which also remembers whether a file failed to load. That failure only changes
 * the exit code at the end, while a bad frame size or a failed write stops the run at once and
 * leaves the earlier PNGs in place.
 */
#include "tools/pat/pat_render.h"

#include <cstdio>

#include "devtools/io/path_argument.h"
#include "engine/image/image_data.h"
#include "engine/image/png_writer.h"
#include "engine/io/diagnostics_name.h"
#include "engine/sprite/icolor.h"
#include "tools/pat/frame_files.h"
#include "tools/pat/picture_cache.h"

int RenderSequence(const PatternStore& store, const std::vector<std::string>& texturePaths,
                   std::int32_t id, const std::string& outputDirectory) {
    auto found = store.sequences.find(id);
    if (found == store.sequences.end()) return 1;
    // The limit ends the walk when the links loop without coming back to the first part, which
    // RingParts alone would follow forever.
    const std::vector<const PatternData*> parts = RingParts(found->second, store.parts.size() + 1);
    // Has to precede the claims, which refuse an output that is also an input.
    ProtectInputFiles("the picture", texturePaths);
    if (int refused = ClaimFramePngs(outputDirectory, id, parts)) return refused;
    if (!MakeOutputFolder(outputDirectory)) return 1;
    PictureCache pictures(store.textures, texturePaths);
    for (std::size_t partIndex = 0; partIndex < parts.size(); ++partIndex) {
        const PatternData* part = parts[partIndex];
        for (std::size_t f = 0; f < part->frames.size(); ++f) {
            const FrameData& frame = part->frames[f];
            const int scale = frame.renderMode == 0 ? 2 : 1;
            const int width = frame.rectWidth * scale;
            const int height = frame.rectHeight * scale;
            const std::string name = FramePngName(id, static_cast<int>(partIndex), f);
            if (width <= 0 || height <= 0 ||
                !IsSaneImageSize(static_cast<std::uint32_t>(width),
                                 static_cast<std::uint32_t>(height))) {
                std::fprintf(stderr,
                             "velmora-pat: %s: frame of %d by %d pixels cannot be written\n",
                             OneLine(name).c_str(), width, height);
                return 1;
            }
            const Picture* picture = pictures.Find(frame.textureIndex);
            // Starts out transparent, so a frame without a picture is still written, blank.
            std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0);
            for (int y = 0; y < height && picture; ++y) {
                for (int x = 0; x < width; ++x) {
                    // At scale 2, output columns 6 and 7 both read source column rectX + 3.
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
                return 1;
            }
        }
    }
    // A frame whose index names no texture does not count as unreadable.
    return pictures.AnyUnreadable() ? 1 : 0;
}
