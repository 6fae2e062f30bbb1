#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "battle/character/character_ex.h"
#include "battle/character/module_action_table.h"
#include "battle/fighter_kit/movement_numbers.h"

// The movement actions every fighter runs itself (0-10, 197-204, 208-226): the framework's
// programs, driven by the fighter's MovementNumbers. A module lists them in its action table
// with MovementActions<Fighter, kItsNumbers>().
namespace fighter_kit {

using MovementProgramFunction = void (*)(CharacterEx&, const MovementNumbers&);

// One movement action: its set-up (may be null) and its per-frame program.
struct MovementProgramEntry {
    std::int16_t first;
    std::int16_t last;
    MovementProgramFunction enter;
    MovementProgramFunction update;
};

inline constexpr std::size_t kMovementProgramCount = 34;
// The back dash stop 205, after the others: only a fighter whose back dashes run has it.
inline constexpr std::size_t kBackRunStopProgram = kMovementProgramCount;
const MovementProgramEntry& MovementProgram(std::size_t index);

// The movement programs bound to a fighter class and its numbers.
template <typename T, const MovementNumbers& kNumbers>
struct BoundMovement {
    template <std::size_t I>
    static void Enter(T& fighter) {
        MovementProgram(I).enter(fighter, kNumbers);
    }
    template <std::size_t I>
    static void Update(T& fighter) {
        MovementProgram(I).update(fighter, kNumbers);
    }
    template <std::size_t I>
    static ModuleActionEntry<T> Entry() {
        const MovementProgramEntry& program = MovementProgram(I);
        return {program.first, program.last, program.enter ? &Enter<I> : nullptr,
                program.update ? &Update<I> : nullptr};
    }
    template <std::size_t... I>
    static std::array<ModuleActionEntry<T>, sizeof...(I)> All(std::index_sequence<I...>) {
        return {Entry<I>()...};
    }
};

// The movement actions as entries of a module's action table, bound to `kNumbers`.
template <typename T, const MovementNumbers& kNumbers>
std::span<const ModuleActionEntry<T>> MovementActions() {
    static const auto entries =
        BoundMovement<T, kNumbers>::All(std::make_index_sequence<kMovementProgramCount>());
    return entries;
}

// The back dash stop 205 of a fighter whose back dashes run (MovementNumbers::backRun).
template <typename T, const MovementNumbers& kNumbers>
std::span<const ModuleActionEntry<T>> BackRunStopActions() {
    static const auto entries =
        BoundMovement<T, kNumbers>::All(std::index_sequence<kBackRunStopProgram>());
    return entries;
}

}  // namespace fighter_kit
