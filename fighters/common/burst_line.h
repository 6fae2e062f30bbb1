#pragma once

#include <cstdint>

#include "battle/character/module_action_table.h"

class CharacterEx;
class CharacterObjectExBase;

// The line of bursts 599 that no input starts (a fighter enters it only when its action is
// set from outside): from frame 5, while the action is before frame 7, one burst 807 and one
// charged object 801 a frame, 20 further ahead each time, eleven pairs at most; the spirit
// is paid once, with the first pair and the fighter's own sound 0.
namespace burst_line {

inline constexpr std::int16_t kBurstLineAction = 599;
inline constexpr std::int16_t kBurstObject = 807;
inline constexpr std::int16_t kChargedObject = 801;

// Stopped, cancellable from its first frame (contact made), its counters cleared.
void EnterBurstLine(CharacterEx& t);
void UpdateBurstLine(CharacterEx& t);

// The burst keeps its place and look and has no end of its own, so it ends with the line:
// it dies once its fighter has left 599 (else it would stay until the pool is released).
void UpdateBurst(CharacterObjectExBase& o);

// The rows of a module's action and object tables.
template <typename Fighter>
constexpr ModuleActionEntry<Fighter> BurstLineEntry() {
    return {kBurstLineAction, kBurstLineAction, [](Fighter& t) { EnterBurstLine(t); },
            [](Fighter& t) { UpdateBurstLine(t); }};
}
template <typename Object>
constexpr ModuleActionEntry<Object> BurstEntry() {
    return {kBurstObject, kBurstObject, nullptr, [](Object& o) { UpdateBurst(o); }};
}

}  // namespace burst_line
