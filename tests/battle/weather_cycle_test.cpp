/*
 * Drives the weather cycle one fight frame at a time and checks its timer, forecast, weather in
 * force, banners and sound. With no weather in force the timer climbs to 999 under a random
 * forecast; the forecast then takes force and the timer falls on odd frames until 0 clears it and
 * a new forecast can follow. The fixture installs a recording HUD and sound player, and a second
 * generator with the same seed predicts the random draws. The last tests cover how cards and
 * knock-downs change the timer or forecast.
 */
#include "battle/weather_cycle.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "battle/battle_globals.h"
#include "battle/character/card_test_fixture.h"
#include "battle/hud/info_manager_base.h"
#include "battle/weather/weather_manager.h"
#include "effects/common_sound.h"
#include "effects/weather_globals.h"
#include "engine/core/random.h"

namespace {

// A HUD that records the information effects made (id, x, y).
class RecordingHud : public CInfoManagerBase {
  public:
    void ShowPlayerEffect(std::int32_t, std::int32_t, std::int32_t) override {}
    InfoEffectObject* CreateEffect(std::int32_t effect, float x, float y, std::int8_t,
                                   std::int8_t) override {
        banners.push_back({effect, static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)});
        return nullptr;
    }
    std::vector<std::array<std::int32_t, 3>> banners;
};

class WeatherCycleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetInfoManager(&hud);
        SetCommonSoundPlayer([this](int id) { sounds.push_back(id); });
        SeedRandom(2024);
        replica.Seed(2024);
    }
    // The sound callback and the HUD pointer refer to members of this fixture, so both must be
    // cleared before it is destroyed.
    void TearDown() override {
        SetCommonSoundPlayer(nullptr);
        SetInfoManager(nullptr);
    }
    // Gives the value the cycle is expected to draw; it matches only while both generators have
    // advanced equally often.
    std::uint32_t Draw(std::uint32_t n) { return ScaleRandomWord(replica.Next(), n); }
    WeatherGlobals& State() { return GetWeatherGlobals(); }
    // One fight frame at the given frame counter.
    void FightFrame(std::uint32_t frame) {
        GetBattleGlobals().BattleFrameCounter = frame;
        StepWeatherCycle(true);
    }

    ScopedBattleGlobals globals;
    CWeatherManager weather;
    RecordingHud hud;
    std::vector<int> sounds;
    MersenneTwister replica;
};

// Ids are 100 + 10 * weather up to 9 and 110 + 10 * weather from 10 on, which leaves 200 unused;
// outside 0 to 21 the answer is 0.
TEST(WeatherBanners, EveryWeatherOwnsTenIdsSkippingTwoHundred) {
    EXPECT_EQ(GetWeatherBannerEffect(0), 100);
    EXPECT_EQ(GetWeatherBannerEffect(9), 190);
    EXPECT_EQ(GetWeatherBannerEffect(10), 210);
    EXPECT_EQ(GetWeatherBannerEffect(20), 310);
    EXPECT_EQ(GetWeatherBannerEffect(21), 320);
    EXPECT_EQ(GetWeatherBannerEffect(22), 0);
    EXPECT_EQ(GetWeatherBannerEffect(-1), 0);
}

TEST_F(WeatherCycleTest, TheFirstFightFrameShowsARandomForecast) {
    StepWeatherCycle(false);  // intro, round call ...: nothing moves
    EXPECT_EQ(State().WeatherTimer, 0);
    EXPECT_TRUE(hud.banners.empty());

    FightFrame(0);
    const auto forecast = static_cast<std::int32_t>(Draw(20));
    EXPECT_EQ(State().WeatherTimer, 1);
    EXPECT_EQ(State().ForecastWeather, forecast);
    EXPECT_EQ(State().ActiveWeather, kNoWeather);
    ASSERT_EQ(hud.banners.size(), 1u);
    // A forecast banner is the weather's base id plus 4: weather 3 would show 134.
    EXPECT_EQ(hud.banners[0],
              (std::array<std::int32_t, 3>{GetWeatherBannerEffect(forecast) + 4, 320, 32}));
    FightFrame(1);
    EXPECT_EQ(State().WeatherTimer, 2);
    // Equal next words show that the first fight frame took one number and the second took none.
    EXPECT_EQ(RandomU32(), replica.Next()) << "one draw only";
}

TEST_F(WeatherCycleTest, TheForecastComesIntoForceAt999ShortenedByItsFactor) {
    // Weathers 5 and 10 start at half of 999, and 8, 12 and 13 at three quarters, both rounded
    // down: 499 and 749.
    const struct {
        std::int32_t weather;
        std::int16_t timer;
    } cases[] = {{0, 999},  {3, 999},  {5, 499},  {8, 749}, {10, 499},
                 {12, 749}, {13, 749}, {14, 999}, {18, 999}};
    for (const auto& c : cases) {
        // Without a fresh state the previous case's weather would still be in force, and the frame
        // would count it down instead.
        State() = WeatherGlobals{};
        State().ForecastWeather = c.weather;
        State().WeatherTimer = 998;
        hud.banners.clear();
        sounds.clear();
        // Frame 7 is odd, yet the unshortened weathers keep 999: the frame that brings a weather
        // into force takes nothing off its timer.
        FightFrame(7);
        EXPECT_EQ(State().ActiveWeather, c.weather);
        EXPECT_EQ(State().DisplayedWeather, c.weather);
        EXPECT_EQ(State().WeatherTimer, c.timer) << c.weather;
        EXPECT_EQ(sounds, std::vector<int>{53});
        const std::int32_t base = GetWeatherBannerEffect(c.weather);
        ASSERT_EQ(hud.banners.size(), 2u);
        EXPECT_EQ(hud.banners[0], (std::array<std::int32_t, 3>{base, 320, 42}));
        EXPECT_EQ(hud.banners[1], (std::array<std::int32_t, 3>{base + 2, 320, 32}));
        EXPECT_EQ(weather.skyWeather, c.weather);
    }
}

TEST_F(WeatherCycleTest, Forecast19DrawsTheWeatherInForceAndKeeps19Shown) {
    State().ForecastWeather = 19;
    State().WeatherTimer = 998;
    FightFrame(3);
    const auto drawn = static_cast<std::int32_t>(Draw(19));
    EXPECT_EQ(State().ActiveWeather, drawn);
    EXPECT_EQ(State().ForecastWeather, 19);
    EXPECT_EQ(State().DisplayedWeather, 19);
    EXPECT_EQ(weather.skyWeather, 19);
    // The factor follows the weather drawn, not 19: a draw of 5 gives 499 although the sky and
    // banners are those of 19.
    const std::int16_t expected = drawn == 5 || drawn == 10                  ? 499
                                  : drawn == 8 || drawn == 12 || drawn == 13 ? 749
                                                                             : 999;
    EXPECT_EQ(State().WeatherTimer, expected);
    EXPECT_EQ(hud.banners[0][0], 300);
    EXPECT_EQ(hud.banners[1][0], 302);
}

TEST_F(WeatherCycleTest, AWeatherCountsDownOnOddFramesAndEndsAtZero) {
    State().ActiveWeather = 6;
    State().ForecastWeather = 6;
    State().DisplayedWeather = 6;
    State().WeatherTimer = 2;
    // Even frames 10 and 12 leave the timer alone and odd frames 11 and 13 each take 1, so a
    // weather lasts about twice its timer in fight frames.
    FightFrame(10);
    EXPECT_EQ(State().WeatherTimer, 2);
    FightFrame(11);
    EXPECT_EQ(State().WeatherTimer, 1);
    StepWeatherCycle(false);  // round over: the weather carries on unchanged
    EXPECT_EQ(State().ActiveWeather, 6);
    FightFrame(12);
    EXPECT_EQ(State().WeatherTimer, 1);
    FightFrame(13);
    EXPECT_EQ(State().WeatherTimer, 0);
    EXPECT_EQ(State().ActiveWeather, kNoWeather);
    EXPECT_EQ(State().ForecastWeather, kNoWeather);
    EXPECT_EQ(State().DisplayedWeather, kNoWeather);
    EXPECT_TRUE(sounds.empty()) << "no sound when the weather ends";
    ASSERT_EQ(hud.banners.size(), 1u);
    EXPECT_EQ(hud.banners[0][0], 320);
    // The next fight frame shows the next forecast.
    FightFrame(14);
    EXPECT_EQ(State().WeatherTimer, 1);
    EXPECT_NE(State().ForecastWeather, kNoWeather);
}

TEST_F(WeatherCycleTest, ShowingNoForecastDoesNothing) {
    State().ForecastWeather = 4;
    ShowWeatherForecast(kNoWeather);
    EXPECT_EQ(State().ForecastWeather, 4);
    EXPECT_TRUE(hud.banners.empty());
}

TEST_F(WeatherCycleTest, SkillCardsShortenWeathers349AndCardsEndOrShortenOthers) {
    CardTestFixture fixture;
    CharacterEx& fighter = *fixture.fighter;
    // A skill card leaves just under nine tenths, cut to a whole number: 999 gives 899, but 100
    // gives 89 and 10 gives 8. The other card effect leaves three quarters of weather 1, 75 from
    // 100, and sets weathers 2 and 11 to 1, so the cycle itself ends them on the next odd fight
    // frame.
    const struct {
        std::int32_t weather;
        std::int16_t before;
        std::int16_t afterSkillCard;
        std::int16_t afterCard;
    } cases[] = {
        {3, 10, 8, 10},   {4, 999, 899, 999}, {9, 100, 89, 100},  {1, 100, 100, 75},
        {2, 500, 500, 1}, {11, 40, 40, 1},    {6, 500, 500, 500}, {21, 30, 30, 30},
    };
    for (const auto& c : cases) {
        fighter.weather = c.weather;
        State().WeatherTimer = c.before;
        fighter.ApplySkillCardWeather();
        EXPECT_EQ(State().WeatherTimer, c.afterSkillCard) << c.weather;
        State().WeatherTimer = c.before;
        fighter.ApplyCardWeather();
        EXPECT_EQ(State().WeatherTimer, c.afterCard) << c.weather;
    }
}

TEST_F(WeatherCycleTest, KnockDownsStepTheForecastOnlyWhileNoWeatherHolds) {
    CardTestFixture fixture;
    CharacterEx& fighter = *fixture.fighter;
    SetInfoManager(&hud);  // the fixture installs its own HUD
    State().ForecastWeather = 18;
    fighter.AdvanceWeatherForecast();
    EXPECT_EQ(State().ForecastWeather, 19);
    fighter.AdvanceWeatherForecast();
    // Stepping runs from 0 to 19 and wraps; 20 and no weather lie outside that round and stay put.
    EXPECT_EQ(State().ForecastWeather, 0);
    EXPECT_EQ(hud.banners.back()[0], 104);
    State().ForecastWeather = 20;
    fighter.AdvanceWeatherForecast();
    EXPECT_EQ(State().ForecastWeather, 20);
    State().ForecastWeather = kNoWeather;
    fighter.AdvanceWeatherForecast();
    EXPECT_EQ(State().ForecastWeather, kNoWeather);
    State().ActiveWeather = 3;
    State().ForecastWeather = 3;
    fighter.AdvanceWeatherForecast();
    EXPECT_EQ(State().ForecastWeather, 3);
}

}  // namespace
