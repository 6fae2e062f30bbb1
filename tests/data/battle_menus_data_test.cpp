// The battle menus on the built archives: every layout object and picture the pause,
// options, continue, end and practice menus fetch is there, in the shape they use.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <vector>

#include "engine/io/package_manager.h"
#include "engine/io/packed_data.h"
#include "engine/layout/design_base.h"
#include "engine/layout/design_object_base.h"
#include "engine/render/texture_manager.h"
#include "frontend/battle_menus/menu_battle.h"
#include "frontend/system/game_system.h"
#include "support/offscreen_renderer.h"

namespace {

class BattleMenusDataTest : public OffscreenRendererTest {
  protected:
    static void SetUpTestSuite() {
        ResetPackageManager();
        SetPackedDataEnabled(true);
        for (const char* archive : {"zk482a.dat", "zk482b.dat", "zk482c.dat"}) {
            ASSERT_TRUE(MountArchive(std::filesystem::absolute(archive).string().c_str()))
                << archive << " was not built beside the tests";
        }
    }
    static void TearDownTestSuite() {
        SetPackedDataEnabled(false);
        ResetPackageManager();
    }
    static void ExpectObjects(const char* path, const std::vector<int32_t>& ids) {
        CDesignBase layout;
        ASSERT_TRUE(layout.Load(path)) << path;
        for (int32_t id : ids) {
            CDesignObjectBase* object = nullptr;
            EXPECT_TRUE(layout.GetObject(&object, id)) << path << " lacks " << id;
        }
        for (TextureHandle texture : layout.GetTextures()) EXPECT_NE(texture, 0u) << path;
        layout.Clear();
    }
    static void PictureSize(const char* path, int* width, int* height) {
        TextureHandle texture = 0;
        GetTextureManager()->LoadTexture(&texture, path, width, height);
        EXPECT_NE(texture, 0u) << path;
        GetTextureManager()->ReleaseTexture(texture);
    }
};

TEST_F(BattleMenusDataTest, EveryPauseLayoutHasARowObjectPerRow) {
    for (std::int32_t mode : {kGameModeStory, kGameModeStoryStage, kGameModeVersusPlayer}) {
        std::vector<int32_t> ids;
        for (size_t row = 0; row < PauseRows(mode).size(); ++row) {
            ids.push_back(100 + 10 * static_cast<int32_t>(row));
        }
        ExpectObjects(PauseLayoutPath(mode), ids);
    }
}

TEST_F(BattleMenusDataTest, OptionsLayoutMeterAndGuide) {
    ExpectObjects("data/menu/config/config.dat",
                  {100, 101, 102, 103, 104, 105, 106, 107, 200, 201, 202, 203, 300,
                   400, 500, 501, 600, 601, 700, 701, 800, 801, 802, 803, 804});
    int width = 0, height = 0;
    PictureSize("data/menu/config/mater.bmp", &width, &height);
    EXPECT_GT(width, 100) << "the meter is cut in 5 per cent steps";
    PictureSize("data/guide/20.bmp", &width, &height);
}

TEST_F(BattleMenusDataTest, ContinueAndResultLayouts) {
    ExpectObjects("data/menu/continue/continue.dat", {});
    ExpectObjects("data/menu/result/result.dat", {});
}

TEST_F(BattleMenusDataTest, PracticeLayoutWeatherNamesAndGuide) {
    const int optionCounts[] = {0, 1, 7, 4, 2, 5, 2, 4, 0, 0};
    std::vector<int32_t> ids;
    for (int row = 0; row < 10; ++row) {
        ids.push_back(1000 + 100 * row);
        for (int n = 0; n < optionCounts[row]; ++n) ids.push_back(1001 + 100 * row + n);
    }
    ExpectObjects("data/menu/practice/practice.dat", ids);
    int width = 0, height = 0;
    PictureSize("data/menu/practice/Weather_list.bmp", &width, &height);
    EXPECT_EQ(height, 20 * 24) << "one 24-pixel cell per weather option";
    PictureSize("data/guide/07.bmp", &width, &height);
}

}  // namespace
