#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/package_manager.h"
#include "engine/io/packed_data.h"
#include "engine/layout/design_base.h"
#include "engine/layout/design_object_base.h"
#include "engine/layout/design_sprite.h"
#include "engine/render/texture_manager.h"
#include "support/built_archives.h"

// A suite that reads the built archives beside the tests as the game does: mounted, with
// packed data on. `Base` is the fixture underneath (the renderer's, for the suites that load
// pictures).
template <typename Base = ::testing::Test>
class PackedArchiveSuite : public Base {
  protected:
    static void SetUpTestSuite() {
        ResetPackageManager();
        SetPackedDataEnabled(true);
        ASSERT_TRUE(MountBuiltArchives());
    }
    static void TearDownTestSuite() {
        SetPackedDataEnabled(false);
        ResetPackageManager();
    }
};
using PackedArchiveTest = PackedArchiveSuite<>;

// The mounted archives hold an entry of that name.
inline void ExpectEntry(const std::string& name) {
    EXPECT_NE(GetPackageManager().FindEntry(name), nullptr) << name << " is missing";
}

// The checks below load pictures: they need the renderer.

// The layout loads with every picture it names, the objects `anchors` of any kind and the
// sprites `sprites`.
inline void ExpectLayoutObjects(const char* path, const std::vector<std::int32_t>& anchors,
                                const std::vector<std::int32_t>& sprites = {}) {
    CDesignBase layout;
    ASSERT_TRUE(layout.Load(path)) << path;
    for (std::int32_t id : anchors) {
        CDesignObjectBase* object = nullptr;
        EXPECT_TRUE(layout.GetObject(&object, id)) << path << " lacks " << id;
    }
    for (std::int32_t id : sprites) {
        CDesignSprite* object = nullptr;
        EXPECT_TRUE(layout.GetObject(&object, id)) << path << " lacks sprite " << id;
    }
    for (TextureHandle texture : layout.GetTextures()) EXPECT_NE(texture, 0u) << path;
    layout.Clear();
}

// Loads the picture; its size, or 0 x 0 when it is missing.
inline std::pair<int, int> PictureSize(const std::string& path) {
    TextureHandle texture = 0;
    int width = 0, height = 0;
    GetTextureManager()->LoadTexture(&texture, path.c_str(), &width, &height);
    if (texture == 0) return {0, 0};
    GetTextureManager()->ReleaseTexture(texture);
    return {width, height};
}
