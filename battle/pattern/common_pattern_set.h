#pragma once

#include "battle/pattern/character_sequence.h"

// The sequences every fighter shares, from "data/character/common/common.pat": loaded once
// when the battle system starts; each fighter starts from a copy of the map and the texture
// list, and the parts stay here.
struct CommonPatternSet {
    CharacterSequenceMap sequenceMap;
    CharacterSequenceStore sequenceStore;
    CharacterTextureList textureList;
};

CommonPatternSet& GetCommonPatternSet();

// Reads the common file (palette 0) into the common set. True when it was read.
bool LoadCommonPatternSet();
// Releases the common textures and empties the set.
void FreeCommonPatternSet();
