/*
 * Loads and unloads the common pattern set around a group of fighter tests, with the package
 * manager reset at both ends so that no mounts carry over.
 */
#include "support/built_common_pattern.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/pattern/character_pattern_reader.h"
#include "battle/pattern/common_pattern_set.h"
#include "effects/pattern_resources.h"
#include "engine/io/package_manager.h"
#include "support/built_archives.h"
#include "support/shared_fighter_patterns.h"

bool LoadBuiltCommonPattern() {
    ResetPackageManager();
    // ADD_FAILURE does not leave the function, so the return of false is what lets the caller
    // stop.
    if (const ::testing::AssertionResult mounted = MountBuiltArchives(); !mounted) {
        ADD_FAILURE() << mounted.message();
        return false;
    }
    // Replaced before the set is loaded, since loading may already ask for textures.
    GetPatternResources().loadTexture = [](const std::string&) -> TextureHandle { return 1; };
    GetPatternResources().releaseTexture = [](TextureHandle) {};
    InstallFighterPatternLoader(&LoadSharedFighterPattern);
    if (!LoadCommonPatternSet()) {
        ADD_FAILURE() << "the common pattern did not load";
        return false;
    }
    return true;
}

void UnloadBuiltCommonPattern() {
    InstallFighterPatternLoader(nullptr);
    FreeCommonPatternSet();
    ResetPatternResources();
    ResetPackageManager();
}
