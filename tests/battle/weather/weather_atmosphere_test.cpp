/*
 * Drives the weather atmosphere frame by frame and checks the effects it spawns, the colour
 * targets it sets, the sounds it plays and the random numbers it draws. One call of
 * UpdateWeatherAtmosphere stands for one frame; it acts on the registered weather manager and
 * depends on the current stage id. That id, the random generator and the sound player are global,
 * so the fixture sets them before each test. A change of weather starts its sequence afresh, while
 * repeated calls with the same weather carry it on.
 */
#include "battle/weather/weather_atmosphere.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "battle/battle_globals.h"
#include "battle/stage/current_stage_id.h"
#include "battle/weather/weather_manager.h"
#include "effects/common_sound.h"
#include "engine/core/random.h"

namespace {

struct Spawned {
    std::int16_t id;
    float x;
    float y;
    std::int8_t facing;
    std::int8_t layer;
    // Positions are compared exactly, so expected floats have to be computed with the same
    // arithmetic as the spawn code.
    bool operator==(const Spawned&) const = default;
};

class AtmosphereTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SeedRandom(1234);
        // The stage id outlives a battle's state; an earlier test may have left another.
        SetCurrentStageId(0);
        SetCommonSoundPlayer([this](int id) { sounds.push_back(id); });
    }
    // The sound callback captures this fixture, so it must be removed before the fixture is
    // destroyed.
    void TearDown() override {
        SetCommonSoundPlayer(nullptr);
        SetCurrentStageId(0);
    }

    // The effects made since the last call, in the order they were made.
    std::vector<Spawned> NewEffects() {
        std::vector<Spawned> made;
        std::size_t index = 0;
        for (WeatherEffectObject* effect : weather.effects.live) {
            // Old effects are skipped by count, which holds only while new ones are appended and
            // none have been removed since the last call. If three had been seen and all died, the
            // next three spawned would be missed.
            if (index++ < seen_) continue;
            made.push_back({effect->action, effect->x, effect->y, effect->facing, effect->layer});
        }
        seen_ = weather.effects.live.size();
        return made;
    }
    // This also advances the count of seen effects, so a batch can be read through NewIds or
    // NewEffects but not both.
    std::vector<std::int16_t> NewIds() {
        std::vector<std::int16_t> ids;
        for (const Spawned& s : NewEffects()) ids.push_back(s.id);
        return ids;
    }
    std::tuple<float, float, float> Targets() const {
        return {weather.atmosphereTargets[0], weather.atmosphereTargets[1],
                weather.atmosphereTargets[2]};
    }

    // Declared before the manager, so the scope is entered before the manager registers itself and
    // left after the manager is gone.
    ScopedBattleGlobals globals;
    CWeatherManager weather;
    std::vector<int> sounds;

  private:
    std::size_t seen_ = 0;
};

TEST(AtmosphereClasses, StagesFallIntoTheirClasses) {
    // The two classifications differ: stages 33 to 35 share atmosphere class 1 with stage 4 but
    // have effect class 0, and 17 and 32 have a class of their own for the atmosphere only.
    // Unlisted and negative ids give 0.
    const struct {
        std::int8_t stage;
        int atmosphere;
        int effects;
    } cases[] = {{4, 1, 1},  {6, 1, 1},  {14, 1, 1}, {16, 1, 1}, {33, 1, 0},
                 {34, 1, 0}, {35, 1, 0}, {5, 2, 2},  {17, 3, 0}, {32, 4, 0},
                 {0, 0, 0},  {36, 0, 0}, {-3, 0, 0}, {-56, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(AtmosphereStageClass(c.stage), c.atmosphere) << int{c.stage};
        EXPECT_EQ(EffectStageClass(c.stage), c.effects) << int{c.stage};
    }
}

TEST_F(AtmosphereTest, Weather8OnAnOpenStageOpensWithItsSoundAndBackdropBeforeTheTimedSpawns) {
    UpdateWeatherAtmosphere(8);
    EXPECT_EQ(sounds, std::vector<int>{101});
    const std::vector<Spawned> first = NewEffects();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0], (Spawned{81, 0.0f, 860.0f, 1, 1}));
    EXPECT_EQ(first[1], (Spawned{86, 0.0f, 0.0f, 1, -1}));
    EXPECT_EQ(first[2].id, 82);
    std::vector<std::int16_t> timed;
    // The call above was frame 0, so this loop covers frames 1 to 239. Only the timed spawns may
    // appear in it, and the opening sound must not repeat.
    for (int frame = 1; frame < 240; ++frame) {
        UpdateWeatherAtmosphere(8);
        for (std::int16_t id : NewIds()) timed.push_back(id);
        if (frame == 60) {
            EXPECT_EQ(timed, std::vector<std::int16_t>{83});
        }
    }
    EXPECT_EQ(timed, (std::vector<std::int16_t>{83, 84, 85}));
    EXPECT_EQ(sounds.size(), 1u);
}

TEST_F(AtmosphereTest, Stage5ShowsItsOwnSetForEveryCycleWeather) {
    SetCurrentStageId(5);
    for (int w = 0; w <= 18; ++w) {
        UpdateWeatherAtmosphere(w);
        // The sign of the zero is not checked, since -0.0f compares equal to 0.0f.
        EXPECT_EQ(Targets(), std::make_tuple(-0.5f, -0.5f, -0.0f)) << w;
        const std::vector<std::int16_t> ids = NewIds();
        EXPECT_EQ(ids, (std::vector<std::int16_t>{151, 152})) << w;
    }
    EXPECT_TRUE(sounds.empty());
    for (int w : {20, 21}) {
        UpdateWeatherAtmosphere(w);
        EXPECT_EQ(Targets(), std::make_tuple(0.0f, 0.0f, 0.0f)) << w;
    }
    // Under 21 the set's effects leave; still invisible, they die at once.
    EXPECT_FALSE(weather.effects.live.empty());
    // The 19 weathers above left 38 effects alive; changing the weather does not remove them, this
    // step does.
    weather.StepSkyFade();
    EXPECT_TRUE(weather.effects.live.empty());
}

TEST_F(AtmosphereTest, SomeWeathersLeaveAClosedStagesTargetsAlone) {
    SetCurrentStageId(4);
    for (int w : {1, 8, 9, 18}) {
        // The marker value is written again for each weather, so a write by one cannot hide behind
        // another.
        weather.atmosphereTargets[0] = weather.atmosphereTargets[1] = 0.25f;
        weather.atmosphereTargets[2] = 0.25f;
        UpdateWeatherAtmosphere(w);
        EXPECT_EQ(Targets(), std::make_tuple(0.25f, 0.25f, 0.25f)) << w;
    }
    UpdateWeatherAtmosphere(17);
    EXPECT_EQ(Targets(), std::make_tuple(0.05f, 0.05f, 0.05f));
    // The targets still hold 0.05 from weather 17, so reading zero proves that weather 4 writes
    // them.
    UpdateWeatherAtmosphere(4);
    EXPECT_EQ(Targets(), std::make_tuple(0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(NewEffects().empty());
    EXPECT_TRUE(sounds.empty());
}

TEST_F(AtmosphereTest, Weather6OnStage16SpawnsEffectsThatDieOnTheirFirstUpdate) {
    SetCurrentStageId(16);
    UpdateWeatherAtmosphere(6);
    EXPECT_EQ(Targets(), std::make_tuple(0.05f, 0.05f, 0.05f));
    EXPECT_EQ(NewIds(), (std::vector<std::int16_t>{61, 62}));
    weather.StepSkyFade();
    EXPECT_TRUE(weather.effects.live.empty());
}

TEST_F(AtmosphereTest, ADarkeningMakesTheWeatherBeginAgain) {
    UpdateWeatherAtmosphere(16);
    UpdateWeatherAtmosphere(16);
    UpdateWeatherAtmosphere(21);  // a spell card darkens the stage
    EXPECT_EQ(GetAtmosphereState().weather, 21);
    // The stored weather is 21 by now, so 16 counts as new and its frame count returns to 0. The
    // second call above continued the same weather, which is why four calls give only two sounds
    // and two effects.
    UpdateWeatherAtmosphere(16);
    EXPECT_EQ(GetAtmosphereState().frames, 0u);
    EXPECT_EQ(sounds, (std::vector<int>{104, 104}));
    EXPECT_EQ(NewIds(), (std::vector<std::int16_t>{101, 101}));
}

// The draws of a spawn come in a fixed order: a facing before the position, y before x,
// and each new effect's own set-up draws right after it is made.
TEST_F(AtmosphereTest, Weather7DrawsInTheDocumentedOrder) {
    SeedRandom(77);
    MersenneTwister replica;
    replica.Seed(77);
    // Each call takes one word from the replica, so the order of the statements below is itself
    // what is being tested.
    const auto r = [&replica](std::uint32_t n) { return ScaleRandomWord(replica.Next(), n); };
    UpdateWeatherAtmosphere(7);

    const std::int8_t facing = r(100) <= 50 ? 1 : -1;
    const float petalY = 480.0f + static_cast<float>(r(640));
    const float petalX = static_cast<float>(r(1280));
    // The petal's speed and scale are drawn between its own position and the leaf's. Moving these
    // three draws would shift every later value.
    const float petalVx = 0.1f * static_cast<float>(r(40)) - 2.0f;
    const float petalVy = -2.0f - 0.01f * static_cast<float>(r(150));
    const float petalScale = 0.25f + 0.01f * static_cast<float>(r(75));
    const float leafY = 480.0f + static_cast<float>(r(640));
    const float leafX = static_cast<float>(r(1280));

    const std::vector<Spawned> made = NewEffects();
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0], (Spawned{151, 0.0f, 900.0f, 1, -2}));
    EXPECT_EQ(made[1], (Spawned{71, petalX, petalY, facing, 1}));
    EXPECT_EQ(made[2], (Spawned{72, leafX, leafY, 1, 1}));
    // The backdrop is first in the list and takes no draws, so the petal is the second entry.
    const WeatherEffectObject* petal = *std::next(weather.effects.live.begin());
    EXPECT_EQ(petal->vx, petalVx);
    EXPECT_EQ(petal->vy, petalVy);
    EXPECT_EQ(petal->scaleX, petalScale);
    EXPECT_EQ(petal->Alpha(), 0);
}

TEST_F(AtmosphereTest, WithoutAWeatherManagerTheDrawsStillHappen) {
    // A second manager registers itself and, destroyed, leaves none registered.
    { CWeatherManager other; }
    ASSERT_EQ(GetWeatherManager(), nullptr);
    SeedRandom(5);
    UpdateWeatherAtmosphere(9);
    MersenneTwister replica;
    replica.Seed(5);
    for (int i = 0; i < 3; ++i) replica.Next();  // facing, y, x
    // Equality here means exactly three words were used: one more or one fewer would leave the two
    // generators out of step.
    EXPECT_EQ(RandomU32(), replica.Next());
}

}  // namespace
