// The character select screen on the built archives: every picture, pattern, palette and
// layout object the screen and the scenario select fetch is there.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "effects/effect_manager.h"
#include "effects/select_object.h"
#include "engine/image/image_data.h"
#include "engine/image/image_loader.h"
#include "engine/io/package_manager.h"
#include "engine/io/packed_data.h"
#include "engine/layout/design_base.h"
#include "engine/layout/design_sprite.h"
#include "frontend/character_select/select_art.h"
#include "frontend/character_select/select_lists.h"
#include "frontend/playerdata/character_folder_name.h"
#include "frontend/playerdata/score_data.h"
#include "packed_archive_test.h"

namespace {

std::string Format(const char* format, int value) {
    char buffer[128];
    std::snprintf(buffer, sizeof(buffer), format, value);
    return buffer;
}

std::string Format(const char* format, const char* text) {
    char buffer[128];
    std::snprintf(buffer, sizeof(buffer), format, text);
    return buffer;
}

// A picture is stored in its packed form.
std::string Packed(std::string bmp) {
    return bmp.replace(bmp.size() - 3, 3, "cv2");
}

using SelectScreenDataTest = PackedArchiveTest;

TEST_F(SelectScreenDataTest, EveryCharacterHasItsPicturesStandAndPalettes) {
    for (int id = 0; id <= kBossCharacterId; ++id) {
        for (const char* picture :
             {kNamePicture, kStripCellPicture, kPortraitPicture, kCirclePicture}) {
            ExpectEntry(Packed(Format(picture, id)));
        }
        if (id == 20) continue;  // the random entry has no fighter
        const char* folder = GetCharacterFolderName(id);
        ExpectEntry(Format(kStandPattern, folder));
        ExpectEntry(Packed(Format("data/stand/%s.bmp", folder)));
        // Every fighter can play a spell card, so every one has its cut-in.
        ExpectEntry(Packed(Format("data/stand/cutin/%s.bmp", folder)));
        for (int palette = 0; palette < 8; ++palette) {
            // Palettes are packed as ".pal".
            ExpectEntry(Format("data/character/%s/", folder) + Format("palette%03d.pal", palette));
        }
    }
    for (int player = 1; player <= 2; ++player) ExpectEntry(Packed(Format(kWheelPicture, player)));
    ExpectEntry(Packed(kDeckIconPicture));
    ExpectEntry("data/bgm/select.ogg");
    ExpectEntry("data/bgm/select.sfl");
}

TEST_F(SelectScreenDataTest, StandPicturesAreAsLargeAsTheScreensDrawThem) {
    // The scenario select, the profile and results menus draw the stand as a 512 x 480
    // picture; the figure must not be a small sprite cut at the screen's edge.
    for (int id : {0, 15, kBossCharacterId}) {
        const std::string path = Format("data/stand/%s.bmp", GetCharacterFolderName(id));
        ImageData image;
        ASSERT_TRUE(LoadImageFile(&image, path)) << path;
        EXPECT_EQ(image.width, 512u) << path;
        EXPECT_EQ(image.height, 480u) << path;
    }
}

TEST_F(SelectScreenDataTest, EveryStageAndTrackOfTheWheelHasItsPictures) {
    ScoreData none;
    const SelectLists lists = BuildSelectLists(false, true, none);
    for (int stage : lists.stages) {
        ExpectEntry(Packed(Format(kStagePicture, stage)));
        ExpectEntry(Packed(Format(kStageNamePicture, stage)));
    }
    // The random entry (99) of both wheels has a name too.
    for (int track : lists.music) ExpectEntry(Packed(Format(kMusicNamePicture, track)));
}

TEST_F(SelectScreenDataTest, LayoutsHoldTheObjectsTheScreenUses) {
    CDesignBase layout;
    ASSERT_TRUE(layout.Load(kCharacterLayoutPath));
    std::vector<int> ids(std::begin(kShownAtConstruction), std::end(kShownAtConstruction));
    for (const int* pair : {kNameAnchors, kPlateObjects, kWheelAnchors, kFigureAnchors,
                            kDeckIconAnchors, kCircleAnchors, kPortraitAnchors}) {
        ids.insert(ids.end(), pair, pair + 2);
    }
    for (int id : ids) EXPECT_NE(FindObject(layout, id), nullptr) << id;
    layout.Clear();

    CDesignBase panel;
    ASSERT_TRUE(panel.Load(kStagePanelLayoutPath));
    for (int id : {kStagePictureAnchor, kStageNameAnchor, kMusicNameAnchor, 500, 501, 502}) {
        EXPECT_NE(FindObject(panel, id), nullptr) << id;
    }
    panel.Clear();
}

// Where a layout sprite shows on the screen: its position less its centre.
void ScreenCorner(const CDesignObjectBase* object, float* x, float* y) {
    const auto* sprite = dynamic_cast<const CDesignSprite*>(object);
    ASSERT_NE(sprite, nullptr);
    *x = object->position_x - sprite->sprite.centre_x;
    *y = object->position_y - sprite->sprite.centre_y;
}

// The screen writes each player's profile name (a 14-pixel line) 88 pixels right of and 10
// below the position of plate 300 or 301: that point must lie on the plate as it shows.
TEST_F(SelectScreenDataTest, TheProfileNamesSitOnTheirPlates) {
    CDesignBase layout;
    ASSERT_TRUE(layout.Load(kCharacterLayoutPath));
    for (int id : kPlateObjects) {
        SCOPED_TRACE(id);
        const auto* plate = dynamic_cast<const CDesignSprite*>(FindObject(layout, id));
        ASSERT_NE(plate, nullptr);
        float left = 0.0f, top = 0.0f;
        ASSERT_NO_FATAL_FAILURE(ScreenCorner(plate, &left, &top));
        const float name_x = plate->position_x + 88.0f;
        const float name_y = plate->position_y + 10.0f;
        EXPECT_GE(name_x, left);
        EXPECT_LE(name_x + 64.0f, left + plate->sprite.width);
        EXPECT_GE(name_y, top);
        EXPECT_LE(name_y + 14.0f, top + plate->sprite.height);
    }
    layout.Clear();
}

// The stage panel's caption stays left of the wheel's pictures, which scroll past the
// picture anchor's x at every height.
TEST_F(SelectScreenDataTest, TheStageCaptionKeepsClearOfTheWheelsPictures) {
    CDesignBase panel;
    ASSERT_TRUE(panel.Load(kStagePanelLayoutPath));
    const CDesignObjectBase* caption = FindObject(panel, 502);
    const CDesignObjectBase* pictures = FindObject(panel, kStagePictureAnchor);
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(pictures, nullptr);
    float left = 0.0f, top = 0.0f;
    ASSERT_NO_FATAL_FAILURE(ScreenCorner(caption, &left, &top));
    const auto* sprite = dynamic_cast<const CDesignSprite*>(caption);
    EXPECT_LE(left + sprite->sprite.width, pictures->position_x);
    panel.Clear();
}

// Each player's standing figure, its feet on its anchor, shows whole below the plates of
// its side: player 2's, seated high, stays clear of its name and palette plates.
TEST_F(SelectScreenDataTest, TheStandingFiguresKeepClearOfTheirPlates) {
    CDesignBase layout;
    ASSERT_TRUE(layout.Load(kCharacterLayoutPath));
    CEffectManager<CSelectObject> stands;
    stands.Load(Format(kStandPattern, GetCharacterFolderName(0)), 1);
    struct Side {
        int figure;
        std::vector<int> plates;
    };
    for (const Side& side : {Side{kFigureAnchors[0], {kPlateObjects[0]}},
                             Side{kFigureAnchors[1], {kPlateObjects[1], 311}}}) {
        SCOPED_TRACE(side.figure);
        const CDesignObjectBase* anchor = FindObject(layout, side.figure);
        ASSERT_NE(anchor, nullptr);
        CSelectObject* stand =
            stands.Create(0, anchor->position_x, anchor->position_y, 1, 0, nullptr);
        ASSERT_NE(stand, nullptr);
        ASSERT_NE(stand->currentFrame, nullptr);
        const float top = stand->y - stand->currentFrame->offsetY;
        for (int id : side.plates) {
            const auto* plate = dynamic_cast<const CDesignSprite*>(FindObject(layout, id));
            ASSERT_NE(plate, nullptr) << id;
            float left = 0.0f, plateTop = 0.0f;
            ASSERT_NO_FATAL_FAILURE(ScreenCorner(plate, &left, &plateTop));
            EXPECT_GE(top, plateTop + plate->sprite.height) << "under plate " << id;
        }
    }
    stands.Unload();
    layout.Clear();
}

TEST_F(SelectScreenDataTest, TheStandFigureStandsThenGetsReadyOnceAndHoldsThePose) {
    CEffectManager<CSelectObject> stands;
    stands.Load(Format(kStandPattern, GetCharacterFolderName(0)), 1);
    CSelectObject* stand = stands.Create(0, 0.0f, 0.0f, 1, 0, nullptr);
    ASSERT_NE(stand, nullptr);
    ASSERT_NE(stand->currentFrame, nullptr);
    EXPECT_GT(stand->currentFrame->rectWidth, 0);
    stand->SetAction(1);
    for (int tick = 0; tick < 200 && stand->action == 1; ++tick) stand->UpdateAction();
    EXPECT_EQ(stand->action, 2);
    for (int tick = 0; tick < 200; ++tick) stand->UpdateAction();
    EXPECT_EQ(stand->action, 2);
    stands.Unload();
}

}  // namespace
