#include "effects/pattern_resources.h"

#include <fstream>
#include <iterator>

namespace {

bool ReadDiskFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

PatternResources Defaults() {
    PatternResources resources;
    resources.readFile = ReadDiskFile;
    resources.loadTexture = [](const std::string&) -> TextureHandle { return 0; };
    resources.releaseTexture = [](TextureHandle) {};
    return resources;
}

}  // namespace

PatternResources& GetPatternResources() {
    static PatternResources resources = Defaults();
    return resources;
}

void ResetPatternResources() { GetPatternResources() = Defaults(); }
