#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "effects/pattern_store.h"

// Writes every frame of sequence `id`, part by part, as DIR/ID_PART_FRAME.png: the frame's
// source rectangle cut from its texture (a BMP, or a packed ".cv2" image of 16 bits or more),
// doubled for render mode 0 and tinted by the blend colour for render mode 2. The store's
// texture handles are 1-based indices into `texturePaths`; a texture that cannot be read
// leaves the frame transparent, is named on stderr and makes the run fail (1). Every frame's
// file is claimed, against the pattern file and its textures too, before DIR is made (a
// refusal's exit code). `id` is one of the store's (1 for another, with nothing printed); on
// another failure prints one line and returns 1. Returns the exit code.
int RenderSequence(const PatternStore& store, const std::vector<std::string>& texturePaths,
                   std::int32_t id, const std::string& outputDirectory);
