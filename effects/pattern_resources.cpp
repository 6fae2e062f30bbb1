/*
 * Supplies the functions through which pattern files and textures are reached. One shared set is
 * built on first use with the defaults, and a caller can replace its members or have the defaults
 * put back.
 */
#include "effects/pattern_resources.h"

#include "engine/io/data_file.h"
#include "engine/render/draw_backend.h"

namespace {

// No pattern file of the game comes near this; a larger one is a damaged file.
constexpr std::size_t kMaxPatternFileSize = 64u << 20;

bool ReadDataFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    CDataFile file;
    if (!file.Open(path)) return false;
    return ReadRemainingBytes(*file.GetReader(), kMaxPatternFileSize, &bytes);
}

PatternResources Defaults() {
    PatternResources resources;
    resources.readFile = ReadDataFile;
    resources.loadTexture = [](const std::string& path) {
        return GetDrawBackend().LoadTexture(path.c_str());
    };
    resources.releaseTexture = [](TextureHandle texture) {
        if (texture != 0) GetDrawBackend().ReleaseTexture(texture);
    };
    return resources;
}

}  // namespace

PatternResources& GetPatternResources() {
    static PatternResources resources = Defaults();
    return resources;
}

void ResetPatternResources() {
    // Assigns into the same object, so references handed out earlier stay valid and see the
    // defaults.
    GetPatternResources() = Defaults();
}
