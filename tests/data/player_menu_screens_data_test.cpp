// The title's results menu and the deck editor on the built archives: their lists read on a
// seat over the portrait, the results menu carries a heading of its own rather than the end
// menu's, and the deck editor's character name keeps clear of the profile plate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/image/png_writer.h"
#include "engine/input/input_manager.h"
#include "engine/layout/design_base.h"
#include "engine/layout/design_sprite.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"
#include "engine/sprite/sprite.h"
#include "frontend/battle_menus/menu_end.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/menus/profile_deck_edit.h"
#include "frontend/playerdata/score_data.h"
#include "frontend/title_menus/menu_result.h"
#include "packed_archive_test.h"
#include "support/offscreen_renderer.h"
#include "support/temp_dir.h"

namespace {

struct ScreenRect {
    int left, top, right, bottom;  // right and bottom outside
};

int Brightest(uint32_t argb) {
    return std::max({argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF});
}

// The rectangle a layout's sprite covers on the screen.
ScreenRect SpriteRect(const CDesignBase& layout, int32_t id) {
    CDesignSprite* object = nullptr;
    if (!layout.GetObject(&object, id)) return {0, 0, 0, 0};
    const int left = static_cast<int>(object->position_x - object->sprite.centre_x);
    const int top = static_cast<int>(object->position_y - object->sprite.centre_y);
    return {left, top, left + static_cast<int>(object->sprite.width),
            top + static_cast<int>(object->sprite.height)};
}

class PlayerMenuScreensDataTest : public PackedArchiveSuite<OffscreenRendererTest> {
  protected:
    void SetUp() override {
        OffscreenRendererTest::SetUp();
        folder_.Write("profile/.keep", "");
        here_ = std::make_unique<ScopedCurrentDir>(folder_.Path());
        InitMenuKit(&input_);
    }
    void TearDown() override {
        ShutdownMenuKit();
        here_.reset();
        *GetScoreData() = savedScore_;
        OffscreenRendererTest::TearDown();
    }
    std::vector<uint32_t> DrawAlone(Menu* menu, const char* png) {
        GetRenderer()->Clear();
        menu->Draw();
        std::vector<uint32_t> pixels = ReadBack();
        if (const char* out = std::getenv("VELMORA_TEST_PNG_DIR")) {
            WritePng(std::string(out) + "/" + png, pixels.data(), 640, 480, 640);
        }
        return pixels;
    }

    TempDir folder_;
    std::unique_ptr<ScopedCurrentDir> here_;
    CInputManager input_;
    ScoreData savedScore_ = *GetScoreData();
};

TEST_F(PlayerMenuScreensDataTest, TheResultsRowsReadOnASeatUnderTheirOwnHeading) {
    // One card of Tavren's (0) faced by the first story character, whose portrait stands
    // behind the list.
    GetScoreData()->storyCards[15] = {{0, 2, 4, 7, 1, 125}};
    CMenuResult results;
    ASSERT_EQ(results.GetList(15).GetRowCount(), 1);
    const std::vector<uint32_t> shown = DrawAlone(&results, "results_menu.png");

    CDesignBase layout;
    ASSERT_TRUE(layout.Load("data/menu/result/result.dat"));
    CDesignObjectBase* anchor = nullptr;
    ASSERT_TRUE(layout.GetObject(&anchor, 100));
    const int rowsLeft = static_cast<int>(anchor->position_x) + 64;
    const int rowsTop = static_cast<int>(anchor->position_y);
    layout.Clear();
    // The row's text is bright, so the seat lies under it ...
    int lit = 0;
    for (int y = rowsTop; y < rowsTop + 16; ++y) {
        for (int x = rowsLeft; x < rowsLeft + 300; ++x) lit += Brightest(At(shown, x, y)) > 0xC0;
    }
    EXPECT_GT(lit, 50);
    // ... and where the fifteen empty rows are, the portrait shows only faintly.
    int brightest = 0;
    for (int y = rowsTop + 32; y < rowsTop + 16 * 16; ++y) {
        for (int x = rowsLeft; x < rowsLeft + 504; ++x) {
            brightest = std::max(brightest, Brightest(At(shown, x, y)));
        }
    }
    EXPECT_LT(brightest, 0x30);

    // The end menu lists the cards won under its heading; the results menu does not carry it.
    CMenuEnd end(nullptr);
    const std::vector<uint32_t> ending = DrawAlone(&end, "end_menu.png");
    int headingPixels = 0, sharedPixels = 0;
    for (int y = 96; y < 126; ++y) {
        for (int x = 40; x < 240; ++x) {
            if (Brightest(At(ending, x, y)) < 0x80) continue;
            ++headingPixels;
            sharedPixels += ColorsNear(At(ending, x, y), At(shown, x, y), 8);
        }
    }
    ASSERT_GT(headingPixels, 50);
    EXPECT_LT(sharedPixels, headingPixels / 2);
}

TEST_F(PlayerMenuScreensDataTest, TheDeckEditorsListReadsOnASeat) {
    // The seat is the layout's first object (the editor draws it before the cursor and the
    // rows) and lies under the list's fifteen rows with their counts.
    CDesignBase deck;
    ASSERT_TRUE(deck.Load("data/profile/deck2/deck2.dat"));
    CDesignObjectBase* seat = nullptr;
    ASSERT_TRUE(deck.GetObject(&seat, CProfileDeckEdit::kListSeatObject));
    EXPECT_EQ(deck.GetObjectAt(0), seat);
    const ScreenRect under = SpriteRect(deck, CProfileDeckEdit::kListSeatObject);
    CDesignObjectBase* bar = nullptr;
    CDesignObjectBase* counts = nullptr;
    ASSERT_TRUE(deck.GetObject(&bar, 100));
    ASSERT_TRUE(deck.GetObject(&counts, 106));
    EXPECT_LE(under.left, bar->position_x);
    EXPECT_LE(under.top, bar->position_y);
    EXPECT_GE(under.right, counts->position_x + 68);
    EXPECT_GE(under.bottom, bar->position_y + CProfileDeckEdit::kListRows * 16);
    deck.Clear();
}

TEST_F(PlayerMenuScreensDataTest, TheDeckEditorsCharacterNameKeepsClearOfTheProfilePlate) {
    // The character's name picture is drawn at the screen's corner, as the profile plate is.
    CDesignBase plateLayout;
    ASSERT_TRUE(plateLayout.Load("data/menu/menuProfileEdit.dat"));
    const ScreenRect plate = SpriteRect(plateLayout, 1);
    plateLayout.Clear();
    ASSERT_GT(plate.right, 0);
    TextureHandle texture = 0;
    int width = 0, height = 0;
    GetTextureManager()->LoadTexture(&texture, "data/profile/deck2/name/heltor.bmp", &width,
                                     &height);
    ASSERT_NE(texture, 0u);
    CSprite name;
    name.SetupTopLeft(texture, 0, 0, width, height);
    GetRenderer()->Clear();
    name.Draw(0.0f, 0.0f);
    const std::vector<uint32_t> pixels = ReadBack();
    GetTextureManager()->ReleaseTexture(texture);
    int onPlate = 0, lit = 0;
    for (int y = 0; y < height && y < 480; ++y) {
        for (int x = 0; x < width && x < 640; ++x) {
            if (Brightest(At(pixels, x, y)) < 0x40) continue;
            ++lit;
            onPlate += x >= plate.left && x < plate.right && y >= plate.top && y < plate.bottom;
        }
    }
    EXPECT_GT(lit, 20);
    EXPECT_EQ(onPlate, 0);
}

}  // namespace
