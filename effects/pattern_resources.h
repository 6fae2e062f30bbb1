#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "effects/pattern_store.h"

// How pattern stores reach files and textures. The defaults read from the file layer and
// make textures through the texture manager; tests and tools replace them.
struct PatternResources {
    std::function<bool(const std::string& path, std::vector<std::uint8_t>& bytes)> readFile;
    PatternStore::TextureLoader loadTexture;
    std::function<void(TextureHandle)> releaseTexture;
};

PatternResources& GetPatternResources();
// Puts the defaults back.
void ResetPatternResources();
