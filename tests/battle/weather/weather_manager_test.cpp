/*
 * Checks which sky picture the weather manager shows for a stage and weather, and how one sky
 * fades into the next. The fixture loads 22 numbered pictures, swaps in a sky table of its own and
 * resets the manager, so a test starts from one opaque layer. SetWeather adds a front layer when
 * the picture changes, StepSkyFade fades the layers behind it, and DrawSky sends quads to a
 * recording backend that keeps their order, texture and alpha.
 */
#include "battle/weather/weather_manager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "battle/battle_globals.h"
#include "battle/stage/current_stage_id.h"
#include "support/recording_draw_backend.h"

namespace {

// Sky pictures 1 to 22 for weathers 0 to 21 (texture handle = weather + 1).
class SkyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int i = 0; i < 22; ++i) {
            char path[32];
            std::snprintf(path, sizeof(path), "data/weather/%02d.bmp", i);
            backend.AddLoadableTexture(path, static_cast<TextureHandle>(i + 1), 128, 64);
        }
        // Reset picks the sky of the current stage, so the stage id and the table must be in place
        // before it runs.
        SetCurrentStageId(3);
        weather.LoadWeather();
        // Stage 3: weathers show their own picture, except that weather 2 shares weather
        // 1's and weather 5 has none; stage 4 is listed twice; stage 6 names a picture 30.
        weather.skyTable.clear();  // whatever table the file layer found
        // A row is a stage id followed by 22 entries, one per weather from 0 to 21; the -1 in
        // stage 3's row stands at weather 5.
        weather.ParseSkyTable(
            "# stage,pictures\n"
            "3,0,1,1,3,4,-1,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21\n"
            "4,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5\n"
            "4,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9\n"
            "6,30,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n");
        weather.Reset();
    }
    void TearDown() override { SetCurrentStageId(0); }

    // Handles start at 1, so 0 can stand for a layer without a picture.
    TextureHandle LayerTexture(std::size_t i) const {
        const auto& layer = weather.skyQueue[i];
        return layer.sprite ? layer.sprite->texture : 0;
    }

    ScopedBattleGlobals globals;
    RecordingDrawBackend backend;
    CWeatherManager weather;
};

TEST_F(SkyTest, TheFirstRowOfAStageWinsAndUnknownOrBadEntriesShowNoPicture) {
    EXPECT_EQ(weather.SkyPictureFor(4, 0), 5);
    EXPECT_EQ(weather.SkyPictureFor(3, 5), -1);
    EXPECT_EQ(weather.SkyPictureFor(6, 0), -1) << "an entry above 21";
    // A bad entry costs only its own weather: the rest of stage 6's row still counts.
    EXPECT_EQ(weather.SkyPictureFor(6, 1), 0);
    EXPECT_EQ(weather.SkyPictureFor(12, 0), -1) << "a stage without a row";
}

TEST_F(SkyTest, AResetLeavesOneFullLayerOfTheStagesNoWeatherSky) {
    ASSERT_EQ(weather.skyQueue.size(), 1u);
    EXPECT_EQ(weather.skyQueue[0].alpha, 255);
    EXPECT_EQ(LayerTexture(0), 22u);
    EXPECT_EQ(weather.skyWeather, 21);

    SetCurrentStageId(12);  // no row: an empty layer
    weather.Reset();
    ASSERT_EQ(weather.skyQueue.size(), 1u);
    EXPECT_EQ(weather.skyQueue[0].sprite, nullptr);
}

TEST_F(SkyTest, OnlyANewPictureQueuesALayer) {
    weather.SetWeather(1);
    weather.SetWeather(1);
    EXPECT_EQ(weather.skyQueue.size(), 2u);
    weather.SetWeather(2);  // same picture as weather 1
    EXPECT_EQ(weather.skyQueue.size(), 2u);
    EXPECT_EQ(weather.skyWeather, 2);
    EXPECT_EQ(LayerTexture(0), 2u);
}

TEST_F(SkyTest, OlderLayersFadeBy15AndLeaveAtTheStepAfterReachingZero) {
    weather.SetWeather(1);
    for (int frame = 0; frame < 5; ++frame) weather.StepSkyFade();
    weather.SetWeather(3);
    weather.StepSkyFade();
    weather.SetWeather(4);
    // Front to back: 4 (new), 3, 1, 21.
    ASSERT_EQ(weather.skyQueue.size(), 4u);
    EXPECT_EQ(weather.skyQueue[0].alpha, 255);
    EXPECT_EQ(weather.skyQueue[1].alpha, 255);
    EXPECT_EQ(weather.skyQueue[2].alpha, 240);
    EXPECT_EQ(weather.skyQueue[3].alpha, 165);
    // Eleven steps of 15 take 165 to exactly 0 with the layer still queued; the twelfth removes it
    // while the other two go from 90 and 75 to 75 and 60.
    for (int frame = 0; frame < 11; ++frame) weather.StepSkyFade();
    EXPECT_EQ(weather.skyQueue[3].alpha, 0);
    weather.StepSkyFade();
    ASSERT_EQ(weather.skyQueue.size(), 3u);
    EXPECT_EQ(weather.skyQueue[1].alpha, 75);
    EXPECT_EQ(weather.skyQueue[2].alpha, 60);
    // Four steps bring the 60 to 0 and the fifth removes that layer, just as the 75 reaches 0; one
    // more step leaves the front layer alone.
    for (int frame = 0; frame < 5; ++frame) weather.StepSkyFade();
    ASSERT_EQ(weather.skyQueue.size(), 2u);
    weather.StepSkyFade();
    ASSERT_EQ(weather.skyQueue.size(), 1u);
    EXPECT_EQ(LayerTexture(0), 5u);
    EXPECT_EQ(weather.skyQueue[0].alpha, 255);
}

TEST_F(SkyTest, TheNewSkyIsDrawnFirstAndTheOldOneOverItWhileItFades) {
    weather.SetWeather(1);
    weather.StepSkyFade();
    weather.SetWeather(5);  // no picture: the front layer draws nothing
    weather.DrawSky();
    // Of the three queued layers the front one is empty. The stage's first sky has faded for one
    // step, 255 - 15 = 240.
    ASSERT_EQ(backend.quads.size(), 2u);
    EXPECT_EQ(backend.quads[0].texture, 2u);
    EXPECT_EQ(backend.quads[0].vertices[0].color >> 24, 255u);
    EXPECT_EQ(backend.quads[1].texture, 22u);
    EXPECT_EQ(backend.quads[1].vertices[0].color >> 24, 240u);
}

TEST_F(SkyTest, TheSkySitsThreeTimesItsSizeWithItsBottom100UnitsUp) {
    weather.DrawSky();
    ASSERT_EQ(backend.quads.size(), 1u);
    // A 128 by 64 picture, its bottom middle at the origin, scaled by 3 and lifted by 100,
    // seen by the camera at rest at the stage centre (+320, +420).
    const CEffectSprite& sprite = weather.sprites[21];
    // Half the scaled width is 128 * 3 / 2 = 192; the bottom lies at -100 and the top at -100 - 64
    // * 3 = -292, before the camera offset.
    EXPECT_FLOAT_EQ(sprite.working[0].x, -192.0f + 320.0f);
    EXPECT_FLOAT_EQ(sprite.working[0].y, -292.0f + 420.0f);
    EXPECT_FLOAT_EQ(sprite.working[3].x, 192.0f + 320.0f);
    EXPECT_FLOAT_EQ(sprite.working[3].y, -100.0f + 420.0f);
}

}  // namespace
