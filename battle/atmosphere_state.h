#pragma once

#include <cstdint>

// The weather the atmosphere program (weather/weather_atmosphere.h) last ran for (21 after
// a reset) and the frames since it began; part of the battle's state (BattleGlobals).
struct AtmosphereState {
    std::int32_t weather = 21;
    std::uint32_t frames = 0;
};
