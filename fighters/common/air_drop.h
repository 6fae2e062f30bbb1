#pragma once

#include <cstdint>

#include "battle/character/module_action_table.h"

class CharacterEx;

// The air drop 409 that no input starts (a fighter enters it only when its action is set
// from outside): one hit, falling at gravity 0.35 from the velocity it had, landing into
// action 10, and falling on at the end of its animation.
namespace air_drop {

inline constexpr std::int16_t kAirDropAction = 409;

void EnterAirDrop(CharacterEx& t);
void UpdateAirDrop(CharacterEx& t);

// The row of a module's action table.
template <typename Fighter>
constexpr ModuleActionEntry<Fighter> AirDropEntry() {
    return {kAirDropAction, kAirDropAction, [](Fighter& t) { EnterAirDrop(t); },
            [](Fighter& t) { UpdateAirDrop(t); }};
}

}  // namespace air_drop
