#pragma once

#include <cstdint>

class CharacterEx;

// The rule a weather lays on a fighter each frame while no override holds it off; nothing
// for the weathers without one.
void ApplyWeatherRule(CharacterEx& fighter, std::int32_t weather);
// The per-weather state a fighter keeps is cleared while its weather is another.
void ClearOtherWeatherState(CharacterEx& fighter, std::int32_t weather);
