/*
 * Keeps one shared set of common sequences and textures, filled through the ordinary pattern
 * reader and torn down as a whole.
 */
#include "battle/pattern/common_pattern_set.h"

#include "battle/pattern/character_pattern_reader.h"
#include "effects/pattern_resources.h"

namespace {

constexpr const char* kCommonFolder = "common";
constexpr int kCommonPalette = 0;

}  // namespace

CommonPatternSet& GetCommonPatternSet() {
    static CommonPatternSet set;
    return set;
}

bool LoadCommonPatternSet() {
    CommonPatternSet& set = GetCommonPatternSet();
    return LoadCharacterPattern(kCommonFolder, kCommonPalette, set.sequenceMap, set.sequenceStore,
                                set.textureList);
}

void FreeCommonPatternSet() {
    CommonPatternSet& set = GetCommonPatternSet();
    PatternResources& resources = GetPatternResources();
    // Handles are released before the list that holds them is cleared; zero ones are skipped.
    for (TextureHandle texture : set.textureList) {
        if (resources.releaseTexture && texture != 0) resources.releaseTexture(texture);
    }
    set.textureList.clear();
    set.sequenceMap.clear();
    // Destroys the parts, so copies of the map made earlier must no longer be followed.
    set.sequenceStore.clear();
}
