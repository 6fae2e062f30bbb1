/*
 * Checks the stage backgrounds by what they draw and how their counters move, without a real
 * renderer. The fixture pins the global camera and saves the weather, and its recording backend
 * collects the quads that Drawn turns into sorted pairs of texture and top edge. Tests register
 * pictures under the paths a stage asks for, build the stage, set its offsets or counter, and
 * compare the pairs with expected ones. Registration comes before construction, because no test
 * makes a separate load call. The remaining tests check static helpers and plain state directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/stage/bg02.h"
#include "battle/stage/bg04.h"
#include "battle/stage/bg12.h"
#include "battle/stage/bg16.h"
#include "battle/stage/bg33.h"
#include "battle/stage/bg34.h"
#include "battle/stage/bg_common.h"
#include "battle/stage/cloud_stages.h"
#include "battle/stage/stage_background_table.h"
#include "effects/battle_camera.h"
#include "effects/weather_globals.h"
#include "support/recording_draw_backend.h"

namespace {

// Turns a zero-based tile index into the one-based row and column of the file name, six tiles to a
// row: index 7 gives [02][02] and index 29 gives [05][06].
std::string TileName(int stage, const char* set, int index) {
    char path[64];
    std::snprintf(path, sizeof(path), "data/background/BG%02d/%s[%02d][%02d].bmp", stage, set,
                  index / 6 + 1, index % 6 + 1);
    return path;
}

// The camera at the stage centre, unzoomed and still; put back as it was afterwards.
class StageClassTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The copy has to be taken before SetCamera overwrites the global camera, or TearDown
        // would put back the test's own values.
        saved_ = GetBattleCamera();
        SetCamera(640.0f, 0.0f, 1.0f);
        savedWeather_ = GetWeatherGlobals();
    }
    void TearDown() override {
        GetBattleCamera() = saved_;
        GetWeatherGlobals() = savedWeather_;
    }
    static void SetCamera(float x, float y, float zoom) {
        BattleCamera& camera = GetBattleCamera();
        camera.currentX = x;
        camera.currentY = y;
        camera.zoom = zoom;
        camera.shakeX = camera.shakeY = 0.0f;
    }
    // Every quad drawn by draw, as (texture, top edge on screen).
    std::vector<std::pair<TextureHandle, int>> Drawn(const std::function<void()>& draw) {
        // Quads pile up in the backend, so the list is emptied first and the result holds this one
        // draw only.
        backend_.quads.clear();
        draw();
        std::vector<std::pair<TextureHandle, int>> drawn;
        for (const auto& quad : backend_.quads) {
            // Taking the smaller of a top and a bottom corner works for vertically flipped quads
            // too. The added 0.5 undoes the half-pixel shift of the recorded vertices, so a tile
            // placed at 0 and recorded at -0.5 reports 0.
            const float top = std::min(quad.vertices[0].y, quad.vertices[2].y) + 0.5f;
            drawn.emplace_back(quad.texture, static_cast<int>(std::lround(top)));
        }
        // The order is by texture, then by top edge. Callers depend on it for binary_search, for
        // comparing whole lists and for indexing by handle.
        std::sort(drawn.begin(), drawn.end());
        return drawn;
    }

    RecordingDrawBackend backend_;
    BattleCamera saved_;
    WeatherGlobals savedWeather_;
};

TEST_F(StageClassTest, EveryStageIdBuildsItsOwnClass) {
    struct Case {
        int stage;
        std::function<bool(BackgroundBase*)> is;
    };
    // The cast also accepts classes derived from BGCommon, so this shows only that the stage is of
    // that family. The typeid test for stage 36 is stricter and rejects a subclass of BG36.
    const auto plain = [](BackgroundBase* b) { return dynamic_cast<BGCommon*>(b) != nullptr; };
    const Case cases[] = {
        {2, [](BackgroundBase* b) { return dynamic_cast<BG02*>(b) != nullptr; }},
        {4, [](BackgroundBase* b) { return dynamic_cast<BG04*>(b) != nullptr; }},
        {12, [](BackgroundBase* b) { return dynamic_cast<BG12*>(b) != nullptr; }},
        {16, [](BackgroundBase* b) { return dynamic_cast<BG16*>(b) != nullptr; }},
        {33, [](BackgroundBase* b) { return dynamic_cast<BG33*>(b) != nullptr; }},
        {34, [](BackgroundBase* b) { return dynamic_cast<BG34*>(b) != nullptr; }},
        {36, [](BackgroundBase* b) { return typeid(*b) == typeid(BG36); }},
        {37, [](BackgroundBase* b) { return dynamic_cast<BG37*>(b) != nullptr; }},
        {38, [](BackgroundBase* b) { return dynamic_cast<BG38*>(b) != nullptr; }},
        {0, plain},
        {35, plain},
        {39, plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        std::unique_ptr<BackgroundBase> background = MakeStageBackground(c.stage);
        EXPECT_TRUE(c.is(background.get()));
    }
}

// The loop is 1024 units tall and moves up one unit a frame: from any frame to the next,
// including the counter's wrap from 1023 to 0, every tile still on screen is one row higher,
// and the tiles always cover the whole screen. Pictures that do not load draw nothing.
TEST_F(StageClassTest, Stage33LoopsUpwardWithoutASeamAcrossTheCounterWrap) {
    // Handles start at 100, so the loop below can tell a tile from any other quad by its handle
    // alone.
    for (int i = 0; i < BG33::kLoopTiles; ++i) {
        backend_.AddLoadableTexture(TileName(33, "0000", i), static_cast<TextureHandle>(100 + i),
                                    256, 256);
    }
    BG33 background;
    // 24 tiles at six a row make four rows, and four rows of 256 units give the 1024-unit loop.
    ASSERT_EQ(background.tileTextures.size(), 24u);
    background.SetFade(kBackgroundShown, 0.0f);
    // Starting at 1000 puts the wrap inside the 60 frames: the 24th update takes the counter from
    // 1023 to 0.
    background.frameCounter = 1000;
    // The frame before the first update is the baseline; from then on each frame is compared with
    // the one before it.
    auto previous = Drawn([&] { background.DrawBack(); });
    for (int frame = 0; frame < 60; ++frame) {
        background.Update();
        const auto drawn = Drawn([&] { background.DrawBack(); });
        SCOPED_TRACE(background.frameCounter);
        std::vector<int> tops;
        for (const auto& [texture, top] : drawn) {
            ASSERT_GE(texture, 100u) << "only tiles have pictures here";
            tops.push_back(top);
            // Seen last frame one unit lower, unless it has just come up from below.
            if (top + 1 <= 480) {
                // The binary search needs previous in sorted order, which Drawn guarantees. Height
                // alone is not enough here: the same texture must have been one unit lower.
                EXPECT_TRUE(std::binary_search(previous.begin(), previous.end(),
                                               std::make_pair(texture, top + 1)))
                    << "tile " << texture << " at " << top;
            }
        }
        // Six tiles a row; the rows run on without a gap from above the screen to below it.
        std::sort(tops.begin(), tops.end());
        // Tiles of one row share a top edge, so after sorting, unique leaves one entry per row and
        // the 256 spacing can be checked between neighbours.
        tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
        // Stops the test before front() and back(), which are undefined on an empty vector.
        ASSERT_FALSE(tops.empty());
        EXPECT_LE(tops.front(), 0);
        EXPECT_GE(tops.back() + 256, 480);
        for (std::size_t i = 1; i < tops.size(); ++i) EXPECT_EQ(tops[i] - tops[i - 1], 256);
        previous = drawn;
    }
    EXPECT_EQ(background.frameCounter, 36) << "1000 plus 60 frames, modulo 1024";
}

TEST_F(StageClassTest, Stage34FoldsTheOffsetHeightAndFadesItsGround) {
    // Heights below 1200 stay as they are, negative ones included. Above that, whole repeats of
    // 1200 are taken off without going below 1200: 2500 - 1200 = 1300, and 3600 - 2 * 1200 = 1200.
    const std::pair<float, float> heights[] = {
        {0.0f, 0.0f},       {500.0f, 500.0f},   {1200.0f, 1200.0f}, {1300.0f, 1300.0f},
        {2500.0f, 1300.0f}, {3600.0f, 1200.0f}, {-80.0f, -80.0f}};
    for (const auto& [offset, wrapped] : heights) {
        EXPECT_FLOAT_EQ(BG34::WrappedHeight(offset), wrapped) << offset;
    }
    // The ground is opaque up to 50, then loses two alpha steps per unit: at 100 it is 255 - 2 *
    // 50 = 155, at 176 it is 3. At 177 it is already 0, although the same slope would still give
    // 1.
    const std::pair<float, std::uint32_t> alphas[] = {{-10.0f, 255}, {49.5f, 255}, {50.0f, 255},
                                                      {100.0f, 155}, {176.0f, 3},  {177.0f, 0},
                                                      {1300.0f, 0}};
    for (const auto& [height, alpha] : alphas) {
        EXPECT_EQ(BG34::GroundAlpha(height), alpha) << height;
    }
}

// Tiles of stage 34 with their own handles: 0..29 the upper set, 30..59 the lower; a few are
// missing, which must not change what the others draw.
class Stage34Test : public StageClassTest {
  protected:
    void SetUp() override {
        StageClassTest::SetUp();
        for (int i = 0; i < 60; ++i) {
            // Leaves one gap in each set: index 7 in the upper and 38, the ninth tile, in the
            // lower.
            if (i == 7 || i == 38) continue;
            backend_.AddLoadableTexture(TileName(34, i < 30 ? "0000" : "0001", i % 30),
                                        static_cast<TextureHandle>(200 + i), 256, 256);
        }
        background_ = std::make_unique<BG34>();
        background_->SetFade(kBackgroundShown, 0.0f);
    }

    // Every tile of both passes that touches the screen, found the slow way.
    std::vector<std::pair<TextureHandle, int>> EveryVisibleTile() {
        // Serves as the reference for the stage's own shorter walk: it tries all tiles of a pass
        // and lets PlaceBackgroundSprite decide which ones touch the screen.
        const float height = BG34::WrappedHeight(background_->offsetY);
        std::vector<std::pair<TextureHandle, int>> visible;
        // The first pass covers only the upper set, 1200 units away from the second, which covers
        // both sets. An upper tile can therefore appear twice, with different top edges.
        const std::pair<int, float> passes[] = {{30, height - 1200.0f}, {60, height}};
        for (const auto& [count, shift] : passes) {
            for (int i = 0; i < count; ++i) {
                if (background_->tileTextures[static_cast<std::size_t>(i)] == 0) continue;
                // Works on a copy, so placing the tile here leaves the background's own sprite
                // untouched for the real draw that follows.
                CSpriteEx tile = background_->tileSprites[static_cast<std::size_t>(i)];
                if (!PlaceBackgroundSprite(tile, background_->offsetX, shift)) continue;
                // No 0.5 is added here, unlike in Drawn, because the working corners do not carry
                // the half-pixel shift.
                const float top = std::min(tile.working[0].y, tile.working[2].y);
                visible.emplace_back(background_->tileTextures[static_cast<std::size_t>(i)],
                                     static_cast<int>(std::lround(top)));
            }
        }
        std::sort(visible.begin(), visible.end());
        return visible;
    }
    std::vector<std::pair<TextureHandle, int>> DrawnTiles() {
        auto drawn = Drawn([&] { background_->DrawBack(); });
        // Drops quads that are not tiles; the tile handles begin at 200.
        std::erase_if(drawn, [](const auto& quad) { return quad.first < 200; });
        return drawn;
    }

    // As a member of the derived fixture it is destroyed before the backend in the base.
    std::unique_ptr<BG34> background_;
};

TEST_F(Stage34Test, TheShortTileWalkDrawsExactlyTheTilesOnScreen) {
    const float zooms[] = {1.0f, 0.5f, 0.73f};
    const float cameraXs[] = {640.0f, 330.0f, 950.0f};
    int compared = 0;
    for (const float zoom : zooms) {
        for (const float cameraX : cameraXs) {
            SetCamera(cameraX, 0.0f, zoom);
            // The range starts below zero and runs past 3600, so it covers negative heights, the
            // unfolded part and more than one repeat.
            for (float offset = -300.0f; offset <= 3700.0f; offset += 97.0f) {
                // Varies the sideways offset along with the height: an offset of -300 gives -40 -
                // 65 = -105.
                background_->offsetX = std::fmod(offset, 130.0f) - 65.0f;
                background_->offsetY = offset;
                SCOPED_TRACE(testing::Message()
                             << "zoom " << zoom << " x " << cameraX << " offset " << offset);
                const auto expected = EveryVisibleTile();
                ASSERT_EQ(DrawnTiles(), expected);
                compared += expected.empty() ? 0 : 1;
            }
        }
    }
    // 42 offsets at nine camera settings make 378 comparisons. The count keeps the test from
    // passing on pairs of empty lists.
    EXPECT_GT(compared, 300) << "the walk was compared on screens that show tiles";
}

TEST_F(Stage34Test, AnOffsetBeyondTheRepeatDrawsAsItsFoldedHeight) {
    background_->offsetY = 1300.0f;
    const auto at1300 = Drawn([&] { background_->DrawBack(); });
    background_->offsetY = 2500.0f;
    EXPECT_EQ(Drawn([&] { background_->DrawBack(); }), at1300);
    // Without this, two empty draws would also count as equal.
    EXPECT_FALSE(at1300.empty());
}

TEST_F(StageClassTest, Stage12PropsTurnWithTheWeather) {
    // Pairs of weather value and counter steps per update; values without a rate of their own,
    // like 0, 12 and kNoWeather, advance by 1.
    const std::pair<std::int32_t, std::int32_t> steps[] = {
        {14, 0}, {10, 4}, {11, 4}, {13, 11}, {0, 1}, {kNoWeather, 1}, {12, 1}};
    for (const auto& [weather, step] : steps) {
        BG12 background;
        GetWeatherGlobals().ActiveWeather = weather;
        // Two updates tell adding the step from merely assigning it: weather 13 must reach 22, not
        // 11.
        background.Update();
        background.Update();
        EXPECT_EQ(background.frameCounter, 2 * step) << "weather " << weather;
    }
}

TEST_F(StageClassTest, CloudsComeBackAtTheRightAfterLeavingOnTheLeft) {
    const std::function<std::unique_ptr<CloudStage>()> makers[] = {
        [] { return std::make_unique<BG36>(); }, [] { return std::make_unique<BG37>(); },
        [] { return std::make_unique<BG38>(); }};
    for (const auto& make : makers) {
        std::unique_ptr<CloudStage> stage = make();
        EXPECT_EQ(stage->largeCloudX, -400.0f);
        EXPECT_EQ(stage->smallCloudX, -300.0f);
        // The small cloud moves one unit a frame, so 500 frames take it from -300 to exactly -800;
        // it jumps only on the next update.
        for (int frame = 0; frame < 500; ++frame) stage->Update();
        EXPECT_EQ(stage->smallCloudX, -800.0f) << "still on the screen's edge";
        stage->Update();
        EXPECT_EQ(stage->smallCloudX, 800.0f);
        // These 32 updates bring the total to 533. At 1.5 units a frame the large cloud is then at
        // -400 - 799.5 = -1199.5, and one more step carries it past -1200 and back to 800. Steps
        // of 0.5 and 1 are exact in a float, so EXPECT_EQ is sound.
        for (int frame = 501; frame < 533; ++frame) stage->Update();
        EXPECT_EQ(stage->largeCloudX, -1199.5f);
        stage->Update();
        EXPECT_EQ(stage->largeCloudX, 800.0f);
    }
}

TEST(StageFill, SkyColourStaysWithinRangeWhateverTheMask) {
    struct Case {
        float mask[3];
        std::uint32_t color;
    };
    // Each mask value is scaled by 255, cut to a whole number, added to its channel and clamped to
    // 0..255. In the last case 126 + 127 = 253 (FD), 206 - 229 stops at 0 and 244 + 12 = 256 stops
    // at 255.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, 0xFF7ECEF4u},
        {{0.1f, -0.2f, 0.0f}, 0xFF979BF4u},  // 126 + 25, 206 - 51
        {{1.0f, 1.0f, 1.0f}, 0xFFFFFFFFu},
        {{-1.0f, -1.0f, -1.0f}, 0xFF000000u},
        {{0.5f, -0.9f, 0.05f}, 0xFFFD00FFu},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MaskedFillColor(126, 206, 244, c.mask), c.color) << c.mask[0];
    }
}

TEST_F(StageClassTest, Stage2ShowsANewTriptychFrameEverySixTicksAndLoopsAfter96) {
    // Sixteen frames of three panels: i / 3 is the frame and i % 3 the panel, so a panel's handle
    // is 500 + 3 * frame + panel.
    for (int i = 0; i < 48; ++i) {
        const char* folders[3] = {"left/a", "center/b", "right/c"};
        char path[64];
        std::snprintf(path, sizeof(path), "data/background/BG02/%s%02d.bmp", folders[i % 3], i / 3);
        backend_.AddLoadableTexture(path, static_cast<TextureHandle>(500 + i), 64, 118);
    }
    BG02 background;
    background.SetFade(kBackgroundShown, 0.0f);
    background.offsetY = 30.0f;
    // The frame is counter / 6 modulo 16; counter 200 gives 33, which is frame 1.
    const std::pair<int, int> frames[] = {{0, 0}, {5, 0}, {6, 1}, {95, 15}, {96, 0}, {200, 1}};
    for (const auto& [counter, frame] : frames) {
        background.frameCounter = counter;
        const auto drawn = Drawn([&] { background.DrawBack(); });
        ASSERT_EQ(drawn.size(), 3u) << counter;
        for (int i = 0; i < 3; ++i) {
            // Sorting by handle puts the panels in the order left, centre, right, which the
            // indices here and below rely on.
            EXPECT_EQ(drawn[static_cast<std::size_t>(i)].first,
                      static_cast<TextureHandle>(500 + 3 * frame + i));
        }
        // The side panels take the offset, the centre one does not: 472 units up from the
        // ground, which the camera puts at 420.
        EXPECT_EQ(drawn[0].second, -22);
        EXPECT_EQ(drawn[1].second, -52);
        EXPECT_EQ(drawn[2].second, -22);
    }
}

TEST_F(StageClassTest, ShadowStylesOfTheLitStages) {
    CSpriteEx shadow;
    // The sprite is 100 high with its centre on the bottom edge, so the top corner lies 100 above
    // it and a scale of 0.05 brings it to -5.
    shadow.Setup(0, 0, 0, 10, 100, 5, 100);
    shadow.ResetCorners();
    BG16 lit;
    lit.SetupShadow(shadow);
    EXPECT_EQ(shadow.vertices[0].color, 0x40FFFFFFu);
    // Clears what the first stage did to the corners, so the next checks see only the second
    // stage's style.
    shadow.ResetCorners();
    BG34 climb;
    climb.SetupShadow(shadow);
    EXPECT_EQ(shadow.vertices[3].color, 0u) << "the shadow is invisible";
    EXPECT_FLOAT_EQ(shadow.working[0].y, -5.0f) << "flattened to 0.05";
}

}  // namespace
