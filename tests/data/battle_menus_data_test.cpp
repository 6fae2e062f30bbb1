// The battle menus on the built archives: every layout object and picture the pause,
// options, continue, end and practice menus fetch is there, in the shape they use.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/image/image_data.h"
#include "engine/image/image_loader.h"
#include "engine/layout/design_base.h"
#include "engine/layout/design_sprite.h"
#include "frontend/battle_menus/menu_battle.h"
#include "frontend/system/game_system.h"
#include "packed_archive_test.h"
#include "support/offscreen_renderer.h"

namespace {

using BattleMenusDataTest = PackedArchiveSuite<OffscreenRendererTest>;

// Row objects are numbered 100, 110, 120 and so on. The list grows with PauseRows, so a mode that
// gains a row needs one more object in its layout.
TEST_F(BattleMenusDataTest, EveryPauseLayoutHasARowObjectPerRow) {
    for (std::int32_t mode : {kGameModeStory, kGameModeStoryStage, kGameModeVersusPlayer}) {
        std::vector<int32_t> ids;
        for (size_t row = 0; row < PauseRows(mode).size(); ++row) {
            ids.push_back(100 + 10 * static_cast<int32_t>(row));
        }
        ExpectLayoutObjects(PauseLayoutPath(mode), ids);
    }
}

TEST_F(BattleMenusDataTest, OptionsLayoutMeterAndGuide) {
    ExpectLayoutObjects("data/menu/config/config.dat",
                        {100, 101, 102, 103, 104, 105, 106, 107, 200, 201, 202, 203, 300,
                         400, 500, 501, 600, 601, 700, 701, 800, 801, 802, 803, 804});
    // More than 100 pixels over 20 steps leaves over 5 pixels for each.
    EXPECT_GT(PictureSize("data/menu/config/mater.bmp").first, 100)
        << "the meter is cut in 5 per cent steps";
    EXPECT_NE(PictureSize("data/guide/20.bmp").first, 0);
}

// The five replay-saving rules (every battle, local battles only, network battles only,
// never, ask) each have a label of their own: two that look alike would hide a choice.
TEST_F(BattleMenusDataTest, ReplaySavingLabelsTellTheFiveRulesApart) {
    // Different ids do not prove different images, so each label is traced from its sprite's
    // texture handle to the picture file and compared by pixels.
    CDesignBase layout;
    ASSERT_TRUE(layout.Load("data/menu/config/config.dat"));
    std::vector<std::vector<uint8_t>> pictures;
    for (int32_t id = 800; id <= 804; ++id) {
        CDesignSprite* label = nullptr;
        ASSERT_TRUE(layout.GetObject(&label, id)) << id;
        const std::vector<TextureHandle>& textures = layout.GetTextures();
        // Texture handles and paths share one order, so the handle's position picks the path; a
        // handle that is not found must stop the test before it serves as an index.
        const auto found = std::find(textures.begin(), textures.end(), label->sprite.texture);
        ASSERT_NE(found, textures.end()) << id;
        ImageData picture;
        ASSERT_TRUE(
            LoadImageFile(&picture, layout.GetTexturePaths()[found - textures.begin()].c_str()));
        // Checking against every earlier label covers all ten pairs of the five.
        for (const std::vector<uint8_t>& earlier : pictures) {
            EXPECT_NE(earlier, picture.pixels) << "label " << id << " repeats an earlier one";
        }
        pictures.push_back(picture.pixels);
    }
    layout.Clear();
}

// No ids are listed, so unlike the pause and options layouts these two are not asked for
// particular objects.
TEST_F(BattleMenusDataTest, ContinueAndResultLayouts) {
    ExpectLayoutObjects("data/menu/continue/continue.dat", {});
    ExpectLayoutObjects("data/menu/result/result.dat", {});
}

TEST_F(BattleMenusDataTest, PracticeLayoutWeatherNamesAndGuide) {
    // Holds one option count per practice row. A row has an object at 1000 + 100 * row and its
    // options take the ids after it: row 2 with 7 options needs 1200 and 1201 to 1207.
    const int optionCounts[] = {0, 1, 7, 4, 2, 5, 2, 4, 0, 0};
    std::vector<int32_t> ids;
    for (int row = 0; row < 10; ++row) {
        ids.push_back(1000 + 100 * row);
        for (int n = 0; n < optionCounts[row]; ++n) ids.push_back(1001 + 100 * row + n);
    }
    ExpectLayoutObjects("data/menu/practice/practice.dat", ids);
    EXPECT_EQ(PictureSize("data/menu/practice/Weather_list.bmp").second, 20 * 24)
        << "one 24-pixel cell per weather option";
    EXPECT_NE(PictureSize("data/guide/07.bmp").first, 0);
}

}  // namespace
