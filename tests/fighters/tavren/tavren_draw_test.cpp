// A Tavren mirror match drawn on the real device: both figures stand on the stage in their
// own palettes (player 2 in palette 1), with a volley in flight. VELMORA_TEST_PNG_DIR set
// writes the picture as tavren_mirror.png.
#include <gtest/gtest.h>

#include <string>

#include "battle/character/icharacter_object_manager.h"
#include "battle/manager/battle_manager_base.h"
#include "battle/match_settings.h"
#include "battle/object/character_object.h"
#include "effects/battle_camera.h"
#include "fighters/tavren/tavren.h"
#include "support/battle_draw_test.h"
#include "support/offscreen_renderer.h"

namespace {
namespace tavren_draw_test_local {

class TavrenDrawTest : public BattleDrawTest {
  protected:
    void SetUp() override {
        frontEnd_.folders[0] = "tavren";
        BattleDrawTest::SetUp();
    }

    // Draws the battle and reads it back; VELMORA_TEST_PNG_DIR set also writes it as NAME.
    std::vector<uint32_t> DrawBattle(CBattleManagerBase& manager, const char* name) {
        return DrawPicture(name, [&] { manager.Draw(); });
    }
};

// Counts the pixels of a column range whose colour is neither the clear colour nor grey.
int ColouredPixels(const std::vector<uint32_t>& pixels, int left, int right, int top, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = std::max(0, left); x < std::min(640, right); ++x) {
            const uint32_t c = pixels[static_cast<size_t>(y) * 640 + x];
            const int r = c >> 16 & 0xFF, g = c >> 8 & 0xFF, b = c & 0xFF;
            if (std::max({r, g, b}) - std::min({r, g, b}) > 60) ++count;
        }
    }
    return count;
}

// Counts the pixels of rows top to bottom within `tolerance` of an RGB colour.
int PixelsLike(const std::vector<uint32_t>& pixels, uint32_t rgb, int tolerance, int top,
               int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < 640; ++x) {
            if (ColorsNear(pixels[static_cast<size_t>(y) * 640 + x] | 0xFF000000u,
                           rgb | 0xFF000000u, tolerance)) {
                ++count;
            }
        }
    }
    return count;
}

// A mirror match past its intro: player 1 in palette 0, player 2 in palette 1.
CBattleManagerBase* StartMirrorMatch() {
    MatchSettings settings;
    settings.seed = 34;
    for (int side = 0; side < 2; ++side) {
        settings.players[side].character = 0;
        settings.players[side].side = static_cast<std::uint8_t>(side);
        settings.players[side].palette = static_cast<std::uint8_t>(side);
        settings.players[side].control = kControllerDummy;
    }
    CBattleManagerBase* manager = GetBattleManager();
    if (!manager) return nullptr;
    manager->Start(&settings);
    if (!manager->fighter1 || !manager->fighter2) return nullptr;
    for (int frame = 0; frame < 200; ++frame) manager->Update();
    return manager;
}

TEST_F(TavrenDrawTest, MirrorMatchShowsBothFightersInTheirPalettes) {
    CBattleManagerBase* manager = StartMirrorMatch();
    ASSERT_NE(manager, nullptr);
    // Player 1 fires a volley; the picture shows its third shot leaving.
    auto& volley = static_cast<Tavren&>(*manager->fighter1);
    volley.SetAction(400);
    for (int frame = 0; frame < 60 && volley.actionTimer() < 3; ++frame) manager->Update();
    ASSERT_EQ(volley.action, 400);
    const std::vector<uint32_t> pixels = DrawBattle(*manager, "tavren_mirror.png");
    // Each figure shows its colours somewhere on its half of the screen.
    EXPECT_GT(ColouredPixels(pixels, 0, 320, 200, 470), 500);
    EXPECT_GT(ColouredPixels(pixels, 320, 640, 200, 470), 500);
}

TEST_F(TavrenDrawTest, CounterStarAndRushBarrierAreDrawn) {
    CBattleManagerBase* manager = StartMirrorMatch();
    ASSERT_NE(manager, nullptr);
    auto& counter = static_cast<Tavren&>(*manager->fighter1);
    auto& rush = static_cast<Tavren&>(*manager->fighter2);
    const std::vector<uint32_t> before = DrawBattle(*manager, "tavren_skills23_before.png");
    // Player 1's stance is struck and answers; player 2 rushes with the larger barrier.
    counter.SetAction(550);
    rush.skillLevels[11] = 3;
    rush.SetAction(570);
    for (int frame = 0; frame < 3; ++frame) manager->Update();
    counter.hitResult = 3;
    for (int frame = 0; frame < 17; ++frame) manager->Update();
    ASSERT_EQ(rush.action, 570);
    ASSERT_EQ(rush.part, 2);
    const std::vector<uint32_t> after = DrawBattle(*manager, "tavren_skills23.png");
    // The star's orbs and the ring's sparkles fill the field in cyan, which was nowhere above
    // the HUD's gauges before; the barrier is the blue ring.
    EXPECT_LT(PixelsLike(before, 0x00FFFF, 40, 0, 420), 50);
    EXPECT_GT(PixelsLike(after, 0x00FFFF, 40, 0, 420), 3000);
    EXPECT_GT(PixelsLike(after, 0x0042FF, 40, 0, 420),
              PixelsLike(before, 0x0042FF, 40, 0, 420) + 1000);
}

}  // namespace tavren_draw_test_local
}  // namespace
