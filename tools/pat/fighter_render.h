#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/pattern/character_sequence.h"

// Writes every frame of fighter action `id`, part by part, as DIR/ID_PART_FRAME.png: the
// frame's picture placed at its anchor (doubled for render mode 0) on a canvas that also
// holds its boxes, outlined hurt green, attack red (and their oriented shapes) and push
// blue. Every frame's file is claimed, against the pattern file and its pictures too, before
// DIR is made when missing (a refusal's exit code). Texture handles are 1-based indices into
// `texturePaths`. `id` is one of the map's (1 for another, with nothing printed); on another
// failure prints one line and returns 1. A picture that cannot be shown is named, leaves its
// frames transparent and fails the run (1) once every frame is written. Returns the exit code.
int RenderFighterSequence(const CharacterSequenceMap& map, const CharacterTextureList& textures,
                          const std::vector<std::string>& texturePaths, std::int32_t id,
                          const std::string& outputDirectory);
