#pragma once

#include <cstdint>

// The sky that shows a weather, as the weather rules switch it. The weather manager of the
// match layer implements it and installs itself in the battle world while it exists
// (BattleGlobals::weatherSky); without one the rules change only the weather state.
class IWeatherSky {
  public:
    virtual ~IWeatherSky() = default;
    virtual void SetWeather(std::int32_t weather) = 0;
};
