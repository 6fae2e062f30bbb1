#include "battle/weather/weather_effect_object.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "battle/battle_globals.h"
#include "battle/stage/current_stage_id.h"
#include "battle/weather/weather_atmosphere.h"
#include "battle/weather/weather_manager.h"
#include "engine/core/random.h"

namespace {

// Effects of the weather manager's pool, stepped as the manager steps them, with the
// atmosphere showing a chosen weather on stage 0 (an open stage). Sequences are shaped as
// the data set's: four looping frames of 15 ticks, and the rain's long falling frame before
// four splash frames of 4 ticks.
class WeatherEffectTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SeedRandom(99);
        SetCurrentStageId(0);
        for (std::int16_t id : {1, 5, 86, 121, 151}) AddSequence(id, {15, 15, 15, 15}, true);
        for (std::int16_t id : {41, 42}) AddSequence(id, {600, 4, 4, 4, 4}, false);
    }
    void AddSequence(std::int16_t id, std::initializer_list<std::int16_t> durations, bool loop) {
        PatternData& part = weather.effects.parts.emplace_back();
        for (std::int16_t duration : durations) {
            FrameData frame;
            frame.duration = duration;
            part.frames.push_back(std::move(frame));
        }
        part.loop = loop ? 1 : 0;
        weather.effects.sequences[id] = &part;
    }
    void TearDown() override { SetCurrentStageId(0); }

    void Show(std::int32_t w) { GetAtmosphereState().weather = w; }
    WeatherEffectObject* Make(std::int16_t id, float x, float y) {
        return weather.CreateEffect(id, x, y, 1, 1);
    }
    void Step() { weather.effects.UpdateAll(); }
    bool Alive(const WeatherEffectObject* effect) const {
        for (const WeatherEffectObject* live : weather.effects.live) {
            if (live == effect) return true;
        }
        return false;
    }

    ScopedBattleGlobals globals;
    CWeatherManager weather;
};

TEST_F(WeatherEffectTest, SineFadeRisesAndFallsOver180FramesThenDies) {
    Show(0);
    WeatherEffectObject* mote = Make(1, 500.0f, 900.0f);
    EXPECT_EQ(mote->Alpha(), 0);
    EXPECT_EQ(mote->rotationZ, 10.0f);
    std::vector<int> alphas;
    for (int frame = 0; frame < 179; ++frame) {
        Step();
        ASSERT_TRUE(Alive(mote)) << frame;
        alphas.push_back(mote->Alpha());
    }
    EXPECT_EQ(alphas[0], 0);
    EXPECT_EQ(alphas[90], 255);
    EXPECT_LT(alphas[170], 50);
    EXPECT_FLOAT_EQ(mote->x, 500.0f - 179.0f);
    Step();
    EXPECT_FALSE(Alive(mote)) << "its 180th update makes it 180 frames old";
}

TEST_F(WeatherEffectTest, AnEffectWhoseWeatherEndsFadesOutByItsStepAndDies) {
    Show(8);
    WeatherEffectObject* glow = Make(86, 0.0f, 0.0f);
    for (int frame = 0; frame < 20; ++frame) Step();
    EXPECT_EQ(glow->Alpha(), 255) << "ramps 20 a frame up to 255";
    Show(21);
    Step();
    EXPECT_EQ(glow->leaving, 1);
    EXPECT_EQ(glow->Alpha(), 235);
    Show(8);  // once leaving, always leaving
    for (int frame = 0; frame < 11; ++frame) Step();
    EXPECT_EQ(glow->Alpha(), 15);
    Step();
    EXPECT_FALSE(Alive(glow));
}

TEST_F(WeatherEffectTest, AnEffectOnAClosedStageLeavesAtOnce) {
    Show(0);
    SetCurrentStageId(14);
    WeatherEffectObject* backdrop = Make(5, 1280.0f, 900.0f);  // made opaque
    Step();
    EXPECT_EQ(backdrop->leaving, 1);
    EXPECT_EQ(backdrop->Alpha(), 235);
}

TEST_F(WeatherEffectTest, ARainDropSplashesOnceItWouldPassTheGround) {
    Show(4);
    WeatherEffectObject* drop = Make(42, 100.0f, 10.0f);
    drop->vx = 8.0f;
    drop->vy = -50.0f;
    Step();
    EXPECT_EQ(drop->frame, 1);
    EXPECT_FLOAT_EQ(drop->vx, 4.0f);
    EXPECT_FLOAT_EQ(drop->vy, 7.5f);
    EXPECT_FLOAT_EQ(drop->y, 10.0f) << "the splash ends the frame's program";
    Step();
    EXPECT_FLOAT_EQ(drop->vy, 7.0f);
    EXPECT_FLOAT_EQ(drop->y, 17.0f);
    EXPECT_FLOAT_EQ(drop->x, 104.0f);
    EXPECT_EQ(drop->Alpha(), 245);
}

// Below the ground a heavy drop splashes on a roll of 30 or less with bounce 0.25; without
// one it falls on until its next step would pass -100 and splashes with bounce 0.15.
TEST_F(WeatherEffectTest, AHeavyDropRollsBelowTheGroundAndAlwaysSplashesBy100) {
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SeedRandom(seed);
        MersenneTwister replica;
        replica.Seed(seed);
        replica.Next();  // the drop's angle
        Show(4);
        WeatherEffectObject* drop = Make(41, 0.0f, -30.0f);
        drop->vx = 0.0f;
        drop->vy = -60.0f;
        Step();
        const bool rolled = ScaleRandomWord(replica.Next(), 100) <= 30;
        ASSERT_EQ(drop->frame, rolled ? 1 : 0) << seed;
        if (!rolled) {
            EXPECT_FLOAT_EQ(drop->y, -90.0f);
            Step();
            EXPECT_EQ(drop->frame, 1);
        }
        EXPECT_FLOAT_EQ(drop->vy, rolled ? 15.0f : 9.0f) << seed;
        weather.effects.ClearObjects();
    }
}

TEST_F(WeatherEffectTest, TheStageFiveVeilBelongsOnlyToTheWeatherItWasMadeIn) {
    SetCurrentStageId(5);
    Show(3);
    WeatherEffectObject* veil = Make(151, 0.0f, 900.0f);
    EXPECT_EQ(veil->spawnWeather, 3);
    EXPECT_EQ(veil->scaleY, 2.0f);
    Step();
    EXPECT_EQ(veil->Alpha(), 3);
    Show(4);  // still the stage-5 set, but another weather
    Step();
    // It leaves at once: released by this step, so it is not read again.
    EXPECT_FALSE(Alive(veil));
}

TEST_F(WeatherEffectTest, AGustNeverFadesAndDiesBeyond1880) {
    Show(11);
    WeatherEffectObject* gust = Make(121, 1700.0f, 0.0f);
    Show(21);
    int frames = 0;
    // Read while it lives: the update that ends it also releases it.
    int lastAlpha = 0;
    float lastX = 0.0f;
    while (Alive(gust) && frames < 10) {
        lastAlpha = gust->Alpha();
        lastX = gust->x;
        Step();
        ++frames;
    }
    EXPECT_EQ(lastAlpha, 255);
    EXPECT_GT(lastX, 1880.0f);
    EXPECT_EQ(frames, 3) << "two moves of about 98 pass 1880; the third update ends it";
}

TEST_F(WeatherEffectTest, UnknownIdsDoNothing) {
    Show(0);
    WeatherEffectObject* other = Make(7, 10.0f, 20.0f);
    for (int frame = 0; frame < 5; ++frame) Step();
    EXPECT_TRUE(Alive(other));
    EXPECT_EQ(other->x, 10.0f);
    EXPECT_EQ(other->Alpha(), 255);
}

}  // namespace
