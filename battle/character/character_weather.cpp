#include "battle/character/character_ex.h"
#include "effects/weather_globals.h"

namespace {

// Weathers that a skill card use shortens, and by how much (held in single precision).
constexpr std::int32_t kWeatherSkillChain = 3;
constexpr std::int32_t kWeatherSpiritRush = 4;
constexpr std::int32_t kWeatherSkillMastery = 9;
constexpr float kSkillCardShortening = 0.9f;

}  // namespace

void CharacterEx::ApplySkillCardWeather() {
    if (weather == kWeatherSkillChain || weather == kWeatherSpiritRush ||
        weather == kWeatherSkillMastery) {
        // The product is taken wider than the factor: 10 leaves 8, not 9.
        std::int16_t& timer = GetWeatherGlobals().WeatherTimer;
        timer = static_cast<std::int16_t>(static_cast<double>(timer) *
                                          static_cast<double>(kSkillCardShortening));
    }
}
