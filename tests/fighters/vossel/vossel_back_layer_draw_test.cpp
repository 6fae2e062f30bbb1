// Vossel drawn on the real device from the built archives: his cloak is drawn in the back
// layer's key, so the layer's picture shows inside it and nowhere else on him; with the
// settings' "limit" = 1 the "b" palette colours the cloak plainly and no layer is drawn.
// VELMORA_TEST_PNG_DIR set writes the figures as vossel_back_layer_<limit>_<1 or 2>.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "battle/manager/battle_manager_base.h"
#include "battle/match_settings.h"
#include "engine/image/colour.h"
#include "engine/image/image_data.h"
#include "engine/image/image_loader.h"
#include "engine/image/palette.h"
#include "engine/image/palette_file.h"
#include "support/battle_draw_test.h"
#include "support/offscreen_renderer.h"
#include "support/temp_dir.h"

namespace {
namespace vossel_back_layer_draw_test_local {

constexpr int kCloakIndex = 255;

class VosselBackLayerDraw : public BattleDrawTest {
  protected:
    void SetUp() override {
        frontEnd_.folders[18] = "vossel";
        BattleDrawTest::SetUp();
    }

    // A Vossel mirror match in palette 0 started with the settings' "limit" at `limit`:
    // player 1 alone, standing, drawn on the cleared screen after 200 frames and again a
    // second later.
    std::vector<std::vector<uint32_t>> DrawStandingVossel(int limit) {
        TempDir settingsDir;
        settingsDir.Write("configex482.ini", "[etc]\nlimit=" + std::to_string(limit) + "\n");
        ScopedCurrentDir inside(settingsDir.Path());
        MatchSettings settings;
        settings.seed = 18;
        for (int side = 0; side < 2; ++side) {
            settings.players[side].character = 18;
            settings.players[side].side = static_cast<std::uint8_t>(side);
            settings.players[side].palette = 0;
            settings.players[side].control = kControllerDummy;
        }
        std::vector<std::vector<uint32_t>> pictures;
        CBattleManagerBase* manager = GetBattleManager();
        if (!manager) return pictures;
        manager->Start(&settings);
        for (int frames : {200, 60}) {
            if (!manager->fighter1) break;
            for (int frame = 0; frame < frames; ++frame) manager->Update();
            EXPECT_EQ(manager->fighter1->action, 0);
            const std::string name = "vossel_back_layer_" + std::to_string(limit) + "_" +
                                     std::to_string(pictures.size() + 1) + ".png";
            pictures.push_back(DrawPicture(name, [&] { manager->fighter1->Draw(); }));
        }
        return pictures;
    }
};

// The colour a palette entry takes in a texture.
uint32_t PaletteColour(const char* path, int index) {
    Palette palette;
    EXPECT_TRUE(LoadPaletteFile(path, &palette, 16)) << path;
    if (!palette.IsLoaded()) return 0;
    return A1R5G5B5ToA8R8G8B8(static_cast<uint16_t>(palette.colours[index])) | 0xFF000000u;
}

// The colours of the layer's picture (32-bit, raw or in runs of (count, colour)).
std::vector<uint32_t> PictureColours() {
    ImageData picture;
    EXPECT_TRUE(LoadImageFile(&picture, "data/character/vossel/backA000.bmp"));
    std::vector<uint32_t> colours;
    if (BytesPerPixel(picture.depth) != 4) return colours;
    const std::size_t step = picture.data_size == 0 ? 4 : 8;
    const std::size_t at = picture.data_size == 0 ? 0 : 4;
    for (std::size_t i = at; i + 4 <= picture.pixels.size(); i += step) {
        uint32_t c = 0;
        std::memcpy(&c, &picture.pixels[i], 4);
        c |= 0xFF000000u;
        if (std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
    }
    return colours;
}

// A colour the key pass would replace by the layer's picture.
bool Keyed(uint32_t c) {
    const double r = (c >> 16 & 0xFF) / 255.0, g = (c >> 8 & 0xFF) / 255.0, b = (c & 0xFF) / 255.0;
    return 0.26 * r - g + 0.26 * b > 0.5;
}

TEST_F(VosselBackLayerDraw, TheCloakShowsTheLayersPictureAndTheBPaletteHidesIt) {
    const std::vector<std::vector<uint32_t>> layered = DrawStandingVossel(0);
    const std::vector<std::vector<uint32_t>> plain = DrawStandingVossel(1);
    ASSERT_EQ(layered.size(), 2u);
    ASSERT_EQ(plain.size(), 2u);
    const std::vector<uint32_t> pictureColours = PictureColours();
    ASSERT_FALSE(pictureColours.empty());
    const uint32_t plainCloak = PaletteColour("data/character/vossel/palette000b.bmp", kCloakIndex);
    ASSERT_TRUE(Keyed(PaletteColour("data/character/vossel/palette000.bmp", kCloakIndex)));
    ASSERT_FALSE(Keyed(plainCloak));

    int figure = 0, cloak = 0, cloakInPicture = 0, keyedLeft = 0, plainElsewhere = 0;
    int drifted = 0, driftedOutside = 0, plainMoved = 0;
    std::vector<uint32_t> shown;  // the picture's colours seen in the cloak
    for (std::size_t i = 0; i < layered[0].size(); ++i) {
        const uint32_t with = layered[0][i] | 0xFF000000u, without = plain[0][i] | 0xFF000000u;
        const bool inCloak = with != without;
        if (with != 0xFF000000u || without != 0xFF000000u) ++figure;
        keyedLeft += Keyed(with) || Keyed(without) ? 1 : 0;
        if ((layered[1][i] | 0xFF000000u) != with) {
            ++drifted;
            driftedOutside += inCloak ? 0 : 1;
        }
        plainMoved += plain[1][i] != plain[0][i] ? 1 : 0;
        if (!inCloak) {
            plainElsewhere += ColorsNear(without, plainCloak, 8) ? 1 : 0;
            continue;
        }
        // Only the cloak differs: plain in the "b" palette, the picture with the layer.
        ++cloak;
        EXPECT_TRUE(ColorsNear(without, plainCloak, 8)) << std::hex << without;
        for (uint32_t c : pictureColours) {
            if (!ColorsNear(with, c, 24)) continue;
            ++cloakInPicture;
            if (std::find(shown.begin(), shown.end(), c) == shown.end()) shown.push_back(c);
            break;
        }
    }
    EXPECT_EQ(keyedLeft, 0) << "no magenta shows, with the layer or without";
    EXPECT_GT(cloak, 400) << "of " << figure << " pixels of the figure";
    EXPECT_LT(cloak, figure / 2) << "the rest of the figure keeps its palette colours";
    EXPECT_GT(cloakInPicture, cloak * 9 / 10);
    EXPECT_GE(shown.size(), 2u) << "a picture, not a flat fill";
    EXPECT_EQ(plainElsewhere, 0);
    EXPECT_GT(drifted, 0) << "the picture drifts";
    EXPECT_EQ(driftedOutside, 0) << "only inside the cloak";
    EXPECT_EQ(plainMoved, 0) << "without the layer nothing moves";
}

}  // namespace vossel_back_layer_draw_test_local
}  // namespace
