#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/pattern/character_sequence.h"

// Writes every frame of fighter action `id`, part by part, as DIR/ID_PART_FRAME.png: the
// frame's picture placed at its anchor (doubled for render mode 0) on a canvas that also
// holds its boxes, outlined hurt green, attack red (and their oriented shapes) and push
// blue. DIR is made when missing. Texture handles are 1-based indices into `texturePaths`.
// `id` is one of the map's (false for another, with nothing printed); on another failure
// prints one line and returns false. A picture that cannot be shown is named, leaves its
// frames transparent and fails the run once every frame is written.
bool RenderFighterSequence(const CharacterSequenceMap& map, const CharacterTextureList& textures,
                           const std::vector<std::string>& texturePaths, std::int32_t id,
                           const std::string& outputDirectory);
