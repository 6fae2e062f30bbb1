// The menu kit on the built archives: every object and picture it fetches is there, and
// the menu layer draws doors, gears, plates and the top menu in place.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/image/png_writer.h"
#include "engine/input/input_manager.h"
#include "engine/layout/design_base.h"
#include "engine/layout/design_sprite.h"
#include "engine/render/renderer.h"
#include "frontend/menus/menu_gears.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/menus/menu_stack.h"
#include "frontend/menus/message_window.h"
#include "frontend/playerdata/profile.h"
#include "frontend/playerdata/profile_list.h"
#include "frontend/system/player_records.h"
#include "packed_archive_test.h"
#include "support/offscreen_renderer.h"
#include "support/recording_device_test.h"
#include "support/temp_dir.h"

namespace {

// A menu that shows a question in the message window with the cursor on a row.
class QuestionMenu : public Menu {
  public:
    bool Update() override { return true; }
    void Draw() override {
        DrawMenuCursor(200, 150, 240);
        DrawProfileList(true);
        GetMessageWindow()->Draw();
    }
};

// The archives are mounted by absolute path: the drawing test works in a folder of its own.
class MenuKitDataTest : public PackedArchiveSuite<OffscreenRendererTest> {
  protected:
    void TearDown() override {
        ShutdownMenuKit();
        OffscreenRendererTest::TearDown();
    }
    static void SavePng(const std::vector<uint32_t>& pixels, const char* name) {
        if (const char* out = std::getenv("VELMORA_TEST_PNG_DIR")) {
            WritePng(std::string(out) + "/" + name, pixels.data(), 640, 480, 640);
        }
    }

    CInputManager input_;
};

TEST_F(MenuKitDataTest, EveryObjectAndPictureTheKitFetchesIsThere) {
    {
        CDesignBase upper;
        CDesignBase lower;
        ASSERT_TRUE(upper.Load("data/menu/gear/gearUpper.dat"));
        ASSERT_TRUE(lower.Load("data/menu/gear/gearLower.dat"));
        for (int id = 100; id <= 120; ++id) {
            CDesignSprite* gear = nullptr;
            EXPECT_TRUE(upper.GetObject(&gear, id)) << id;
        }
        for (int id : {200, 201, 202, 203, 204, 205, 206, 207, 208, 209,
                       210, 211, 212, 213, 214, 215, 216, 217, 300, 301}) {
            CDesignSprite* gear = nullptr;
            EXPECT_TRUE(lower.GetObject(&gear, id)) << id;
        }
        upper.Clear();
        lower.Clear();
    }
    ExpectLayoutObjects("data/menu/menuProfile.dat", {100, 101});
    ExpectLayoutObjects("data/menu/menuWindow.dat", {}, {21, 122, 123, 222, 223});
    ExpectLayoutObjects("data/menu/menuProfileEdit.dat", {100});
    for (const char* picture :
         {"data/menu/door_l.bmp", "data/menu/door_r.bmp", "data/menu/cursor.bmp",
          "data/menu/cursor3.bmp", "data/menu/cursor4.bmp", "data/menu/profile_list_seat.bmp"}) {
        EXPECT_NE(PictureSize(picture).first, 0) << picture;
    }
    for (int number :
         {2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 20, 21, 22, 23, 90, 91, 92, 93}) {
        char path[32];
        std::snprintf(path, sizeof(path), "data/guide/%02d.bmp", number);
        EXPECT_EQ(PictureSize(path), std::make_pair(640, 16)) << path;
    }

    // Every gear has teeth, so every ratio of the drive table is defined.
    InitMenuKit(&input_);
    MenuGears* gears = GetMenuGears();
    for (int id = 100; id <= 120; ++id) EXPECT_GT(gears->GetTeeth(id), 0.0f) << id;
    for (int id = 200; id <= 217; ++id) EXPECT_GT(gears->GetTeeth(id), 0.0f) << id;
}

TEST_F(MenuKitDataTest, TheMenuLayerDrawsBehindTheTopMenuAndSlidesOut) {
    TempDir folder;
    folder.Write("profile/.keep", "");
    ScopedCurrentDir here(folder.Path());  // the profile list makes its two defaults here
    InitMenuKit(&input_);
    for (int player = 0; player < 2; ++player) {
        Profile* profile = GetProfile(player);
        profile->displayName = player == 0 ? "\x83\x76\x83\x8c\x83\x43\x83\x84\x81\x5b" : "player2";
        profile->RenderName(player == 0 ? 255 : 160, 160, player == 0 ? 160 : 255);
    }
    OpenProfileList();
    PushMenu(std::make_unique<QuestionMenu>());
    GetMessageWindow()->Ask("\x95\xdb\x91\xb6\x82\xb5\x82\xdc\x82\xb7\x82\xa9\x81\x48", false);
    for (int frame = 0; frame < 17; ++frame) UpdateMenuStack();
    ASSERT_EQ(GetMenuStack()->alpha, 255);
    auto draw = [&] {
        GetRenderer()->Clear();
        EXPECT_TRUE(DrawMenuStack());
        return ReadBack();
    };
    const std::vector<uint32_t> open = draw();
    SavePng(open, "menu_layer.png");
    // Both doors closed across the middle, at half brightness.
    EXPECT_NE(At(open, 300, 240) & 0xFFFFFF, 0u);
    EXPECT_NE(At(open, 340, 240) & 0xFFFFFF, 0u);
    // The message's text inside the window.
    int lit = 0;
    for (int x = 164; x < 240; ++x) {
        for (int y = 206; y < 222; ++y) lit += (At(open, x, y) & 0xFF) > 0xC0;
    }
    EXPECT_GT(lit, 30);

    // Half way out the doors have left the middle of the screen.
    CloseVisibleMenus();
    GetMenuStack()->alpha = 128;
    const std::vector<uint32_t> sliding = draw();
    SavePng(sliding, "menu_layer_sliding.png");
    EXPECT_EQ(At(sliding, 300, 240) & 0xFFFFFF, 0u);
    EXPECT_EQ(At(sliding, 340, 240) & 0xFFFFFF, 0u);
    EXPECT_NE(At(sliding, 100, 240) & 0xFFFFFF, 0u);

    GetProfileList()->Release();
}

// The built archives under a device that records what reaches it.
class MenuKitRecordingTest : public RecordingDeviceTest {
  protected:
    void TearDown() override {
        ShutdownMenuKit();
        RecordingDeviceTest::TearDown();
    }
};
using MenuKitUploadTest = PackedArchiveSuite<MenuKitRecordingTest>;

// Start-up uploads what every menu draws of the kit (doors, gears, name plates, cursor,
// message window): the first menu the title opens uploads none of it in its frame.
TEST_F(MenuKitUploadTest, TheKitsDrawsUseOnlyPicturesUploadedAtStartUp) {
    CInputManager input;
    InitMenuKit(&input);
    for (int player = 0; player < 2; ++player) {
        Profile* profile = GetProfile(player);
        profile->displayName = player == 0 ? "player1" : "player2";
        profile->RenderName(160, 160, 255);
    }
    UploadMenuKitPictures();
    const std::set<platform::DeviceTexture*> uploaded(device_->prepared.begin(),
                                                      device_->prepared.end());
    device_->Forget();

    ASSERT_TRUE(GetRenderer()->BeginScene());
    DrawMenuDoors(255);
    DrawMenuGears(255);
    DrawMenuNamePlates(255, false);
    DrawMenuCursor(200, 150, 240);
    GetMessageWindow()->Draw();
    GetRenderer()->EndScene();

    int drawn = 0;
    for (const RecordingGraphicsDevice::TextureBind& bind : device_->binds) {
        if (!bind.texture) continue;
        ++drawn;
        EXPECT_EQ(uploaded.count(bind.texture), 1u)
            << bind.texture->Width() << "x" << bind.texture->Height() << " not uploaded";
    }
    EXPECT_GT(drawn, 5);
    for (int player = 0; player < 2; ++player) {
        Profile::ReleaseNameTexture(&GetProfile(player)->nameTexture);
    }
}

}  // namespace
