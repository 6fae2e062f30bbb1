// The information effect programs on the built pattern: the round call's hand-over to the
// fight, the slide with the HUD, the weather banners and the music banner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "battle/hud/info_effect_object.h"
#include "battle/manager/versus_match_fixture.h"
#include "effects/weather_globals.h"
#include "engine/io/name_hash.h"
#include "support/recording_draw_backend.h"

namespace {

class InfoEffectTest : public VersusMatchTest {
  protected:
    void SetUp() override {
        VersusMatchTest::SetUp();
        StartMatch();
        hud_->ClearEffects();
    }

    InfoEffectObject* Find(std::int16_t id) {
        InfoEffectObject* found = nullptr;
        hud_->effects.ForEach([&](EffectObjectBase* e) {
            if (e->action == id) found = static_cast<InfoEffectObject*>(e);
        });
        return found;
    }
};

TEST_F(InfoEffectTest, ARoundCallSignalsTheFight120FramesAfterItsFirstFrame) {
    hud_->ShowBanner(10);
    int updates = 0;
    manager_->readyFlag = 0;
    while (manager_->readyFlag == 0 && updates < 500) {
        hud_->effects.UpdateAll();
        ++updates;
        if (updates == 91) {
            // The banner has handed over to the fight-start banner and its ring.
            EXPECT_EQ(Find(10), nullptr);
            EXPECT_NE(Find(15), nullptr);
            EXPECT_NE(Find(21), nullptr);
        }
    }
    EXPECT_EQ(updates, 121);  // ages 0 to 90 of the banner, then 0 to 30 of 15
}

// With the HUD fully out, weather banners sit 200 pixels higher, orb flashes 200 lower and
// round banners stay.
TEST_F(InfoEffectTest, EffectsFollowTheHudsSlideOut) {
    const std::map<std::int16_t, float> expected = {{1, 200.0f}, {104, -200.0f}, {10, 0.0f}};
    for (const auto& [id, shift] : expected) hud_->CreateEffect(id, 320.0f, 240.0f, 1, 1);
    std::map<std::int16_t, float> placed;
    for (std::int32_t slide : {0, 30}) {
        hud_->slideOut = slide;
        for (const auto& [id, shift] : expected) {
            InfoEffectObject* effect = Find(id);
            ASSERT_NE(effect, nullptr);
            effect->ApplyTransform();
            if (slide == 0) {
                placed[id] = effect->sprite.working[0].y;
            } else {
                EXPECT_NEAR(effect->sprite.working[0].y - placed[id], shift, 0.01f) << id;
            }
        }
    }
}

// Weather 0's forecast (104) gives way to weather 1's (114) at the same place.
TEST_F(InfoEffectTest, AForecastThatMovesOnFadesOutWhileTheNextFadesIn) {
    WeatherGlobals& weather = GetWeatherGlobals();
    weather.ForecastWeather = 0;
    InfoEffectObject* old = hud_->CreateEffect(104, 320.0f, 32.0f, 1, 1);
    ASSERT_NE(old, nullptr);
    EXPECT_FLOAT_EQ(old->scaleX, 4.0f);
    for (int i = 0; i < 30; ++i) hud_->effects.UpdateAll();
    EXPECT_EQ(old->Alpha(), 255u);
    EXPECT_NEAR(old->scaleX, 1.0f, 1e-4f);
    weather.ForecastWeather = 1;
    InfoEffectObject* next = hud_->CreateEffect(114, 320.0f, 32.0f, 1, 1);
    hud_->effects.UpdateAll();
    EXPECT_EQ(old->Alpha(), 235u);
    EXPECT_EQ(next->Alpha(), 10u);
    for (int i = 0; i < 11; ++i) hud_->effects.UpdateAll();
    EXPECT_EQ(old->Alpha(), 15u);
    hud_->effects.UpdateAll();
    EXPECT_EQ(Find(104), nullptr);
    EXPECT_EQ(next->Alpha(), 130u);
}

// A weather that ends while its description still zooms: 20 alpha a frame, gone at 20.
TEST_F(InfoEffectTest, ADescriptionLosesItsWeatherWhileZoomingAndFades) {
    WeatherGlobals& weather = GetWeatherGlobals();
    weather.DisplayedWeather = 3;
    weather.ActiveWeather = 3;
    InfoEffectObject* description = hud_->CreateEffect(135, 320.0f, 120.0f, 1, 1);
    for (int i = 0; i < 5; ++i) hud_->effects.UpdateAll();
    EXPECT_EQ(description->Alpha(), 50u);
    EXPECT_FLOAT_EQ(description->scaleX, 3.75f);
    weather.DisplayedWeather = 4;
    hud_->effects.UpdateAll();
    EXPECT_EQ(description->Alpha(), 30u);
    EXPECT_FLOAT_EQ(description->scaleX, 3.5f);
    hud_->effects.UpdateAll();
    EXPECT_EQ(description->Alpha(), 10u);
    hud_->effects.UpdateAll();
    EXPECT_EQ(Find(135), nullptr);
}

TEST_F(InfoEffectTest, AWeatherNameSpawnsItsTitlePulsesAndDescriptionWhenInForce) {
    WeatherGlobals& weather = GetWeatherGlobals();
    weather.DisplayedWeather = 3;
    weather.ActiveWeather = 3;
    hud_->CreateEffect(130, 320.0f, 42.0f, 1, 1);
    hud_->effects.UpdateAll();
    ASSERT_NE(Find(133), nullptr);
    EXPECT_FLOAT_EQ(Find(133)->y, 32.0f);
    ASSERT_NE(Find(135), nullptr);
    EXPECT_FLOAT_EQ(Find(135)->x, 320.0f);
    EXPECT_FLOAT_EQ(Find(135)->y, 120.0f);
    ASSERT_NE(Find(131), nullptr);
    EXPECT_EQ(Find(131)->layer, 2);
}

TEST_F(InfoEffectTest, TheMusicBannerOfTheTrackSlidesInFromTheRight) {
    const char* path = "data/bgm/st05.ogg";
    host_.musicHash = NameHash(path, std::strlen(path));
    InfoEffectObject* banner = hud_->ShowMusicBanner(390.0f);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->action, 905);
    EXPECT_FLOAT_EQ(banner->x, 2000.0f);
    EXPECT_FLOAT_EQ(banner->y, 390.0f);
    hud_->effects.UpdateAll();
    EXPECT_FLOAT_EQ(banner->x, 1120.0f);
    // The slide ends with its 30th frame (sin 87 degrees), within a pixel of 640.
    for (int i = 0; i < 35; ++i) hud_->effects.UpdateAll();
    EXPECT_NEAR(banner->x, 640.0f, 1.0f);
    // There its picture lies wholly on the screen, its right edge at the screen's.
    RecordingDrawBackend backend;
    hud_->effects.DrawLayer(banner->layer);
    ASSERT_EQ(backend.quads.size(), 1u);
    float left = 640.0f, right = 0.0f;
    for (const SpriteVertex& corner : backend.quads[0].vertices) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
    }
    EXPECT_GE(left, 0.0f);
    EXPECT_LT(left, 600.0f);
    EXPECT_NEAR(right, 640.0f, 1.0f);
    // Past its 150th frame tick it fades by 5 a frame.
    while (banner->frameTimer <= 151) hud_->effects.UpdateAll();
    EXPECT_LT(banner->Alpha(), 255u);
    EXPECT_EQ(banner->Alpha() % 5, 0u);

    host_.musicHash = 12345;  // music without a banner
    EXPECT_EQ(hud_->ShowMusicBanner(390.0f), nullptr);
}

}  // namespace
