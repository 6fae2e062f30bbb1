// The scenes' art on the built archives: every layout object, picture and timeline the
// logo, loading, title, story selection, opening and staff-roll scenes fetch is there,
// in the shape the scenes rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "engine/layout/design_base.h"
#include "engine/layout/design_sprite.h"
#include "frontend/playerdata/character_folder_name.h"
#include "packed_archive_test.h"
#include "script/timeline_animation.h"
#include "support/offscreen_renderer.h"

namespace {

using SceneArtDataTest = PackedArchiveSuite<OffscreenRendererTest>;

TEST_F(SceneArtDataTest, TheLayoutsHoldEveryObjectTheScenesFetch) {
    ExpectLayoutObjects("data/scene/title/title.dat", {110, 120, 130, 140, 150, 200, 210, 300},
                        {400, 410, 420});
    ExpectLayoutObjects("data/scene/select/scenario/sc.dat", {200, 300}, {400, 401, 500, 501, 502});
}

// The story and arcade selection turns a wheel of names from anchor 200, rows 80 apart
// (120 with fewer than four names) fading by their distance: the mode's title and the
// marks beside the frame must not sit on a row that still shows.
TEST_F(SceneArtDataTest, TheScenarioTitleAndMarksKeepClearOfTheNameWheel) {
    CDesignBase layout;
    ASSERT_TRUE(layout.Load("data/scene/select/scenario/sc.dat"));
    CDesignObjectBase* wheel = nullptr;
    ASSERT_TRUE(layout.GetObject(&wheel, 200));
    const int row_height = PictureSize("data/scene/select/character/01b_name/name_00.bmp").second;
    ASSERT_GT(row_height, 0);
    for (int id : {400, 401, 501, 502}) {
        CDesignSprite* object = nullptr;
        ASSERT_TRUE(layout.GetObject(&object, id)) << id;
        const float top = object->position_y - object->sprite.centre_y;
        const float bottom = top + object->sprite.height;
        for (float spacing : {80.0f, 120.0f}) {
            for (int row = -3; row <= 3; ++row) {
                const float offset = static_cast<float>(row) * spacing;
                if (255.0f - std::fabs(offset) < 64.0f) continue;  // all but gone
                const float row_top = wheel->position_y + offset;
                EXPECT_TRUE(bottom <= row_top || top >= row_top + static_cast<float>(row_height))
                    << "object " << id << " covers the row at " << row_top;
            }
        }
    }
    layout.Clear();
}

TEST_F(SceneArtDataTest, EveryPictureIsThereInTheSizeItIsDrawnAt) {
    using Size = std::pair<int, int>;
    EXPECT_EQ(PictureSize("data/scene/logo/0000.bmp"), Size(640, 480));
    EXPECT_EQ(PictureSize("data/scene/logo/kitou.bmp"), Size(640, 480));
    EXPECT_NE(PictureSize("data/scene/logo/gear.bmp").first, 0);
    EXPECT_EQ(PictureSize("data/scene/title/15_back.bmp"), Size(640, 480));
    // The scrolling layers are as wide as they repeat.
    EXPECT_EQ(PictureSize("data/scene/title/14_back.bmp").first, 512);
    EXPECT_NE(PictureSize("data/scene/title/13_back.bmp").first, 0);
    EXPECT_EQ(PictureSize("data/scene/title/12_back.bmp").first, 640);
    EXPECT_EQ(PictureSize("data/scene/title/11_back.bmp").first, 768);
    EXPECT_NE(PictureSize("data/scene/title/2_menu_gear.bmp").first, 0);
    // Both menu tiles: the same size, twelve whole rows.
    const Size rows = PictureSize("data/scene/title/2_menu_moji1.bmp");
    EXPECT_NE(rows.first, 0);
    EXPECT_EQ(rows.second % 12, 0);
    EXPECT_EQ(PictureSize("data/scene/title/2_menu_moji2.bmp"), rows);
    for (const char* name : {"star", "2_list_seat", "2_moji"}) {
        EXPECT_NE(PictureSize(std::string("data/scene/select/scenario/") + name + ".bmp").first, 0)
            << name;
    }
    // The difficulty labels are centred on their pivots.
    const std::pair<const char*, int> labels[] = {
        {"easy", 19}, {"normal", 24}, {"hard", 19}, {"lunatic", 27}};
    for (const auto& [name, pivot] : labels) {
        EXPECT_EQ(PictureSize(std::string("data/scene/select/scenario/") + name + ".bmp").first,
                  2 * pivot)
            << name;
    }
}

TEST_F(SceneArtDataTest, TheOpeningAndEveryStaffRollPlayWithMusicAndAnEnd) {
    for (const char* tune : {"op", "op2", "sr"}) {
        for (const char* extension : {".ogg", ".sfl"}) {
            ExpectEntry(std::string("data/bgm/") + tune + extension);
        }
    }
    TimelineAnimation opening;
    opening.RegisterTimelineCommands();
    ASSERT_TRUE(opening.LoadTimeline("data/scene/opening/opening.txt"));
    EXPECT_GT(opening.endTime, 0u);
    EXPECT_EQ(opening.musicPath, "data/bgm/op.ogg");
    // Layer 1 is the sky, a plain rectangle; the others are pictures.
    for (const auto& [id, layer] : opening.layerMap) {
        ASSERT_NE(layer->frames.Count(), 0u) << id;
        if (id != 1) {
            EXPECT_NE(layer->frames.textures.front(), 0u) << "layer " << id;
        }
    }
    opening.Unload();
    for (int character = 0; character < kPlayableCharacterCount; ++character) {
        const std::string path = std::string("data/scene/staffroll/staffroll_") +
                                 GetCharacterFolderName(character) + ".txt";
        TimelineAnimation staffRoll;
        staffRoll.RegisterTimelineCommands();
        ASSERT_TRUE(staffRoll.LoadTimeline(path)) << path;
        EXPECT_GT(staffRoll.endTime, 0u) << path;
        ASSERT_FALSE(staffRoll.layers.empty()) << path;
        EXPECT_NE(staffRoll.layers.front().frames.textures.front(), 0u) << path;
        // The scenario waits at the staff roll's cues.
        size_t cues = 0;
        for (const auto& [start, event] : staffRoll.events)
            cues += event.commandId == kTimelineNotify;
        EXPECT_GT(cues, 0u) << path;
        staffRoll.Unload();
    }
}

}  // namespace
