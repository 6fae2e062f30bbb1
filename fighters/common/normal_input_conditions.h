#pragma once

#include <cmath>
#include <cstdint>

#include "battle/character/character_ex.h"

// The conditions of the normal-attack rows of the fighters' input tables (fighter_kit's
// NormalRow::when) that several modules share. "Free" is the fighter's own cancel test: not
// in an attack, or in one that has made contact.
namespace normal_input {

inline constexpr std::int32_t kShotSpirit = 200;

bool Free(const CharacterEx& t);
bool NeutralY(const CharacterEx& t);
// From the forward dash 200, the stick level and forward.
bool DashForward(const CharacterEx& t);
bool DownForward(const CharacterEx& t);
bool DownOnly(const CharacterEx& t);
bool NeutralForward(const CharacterEx& t);
bool BackNotUp(const CharacterEx& t);
// Up with the stick level sideways.
bool UpStill(const CharacterEx& t);
// Free with a shot's spirit.
bool Shot(const CharacterEx& t);
bool ShotDown(const CharacterEx& t);
bool ShotForward(const CharacterEx& t);
// Forward with the live stick not down.
bool ShotForwardNotDown(const CharacterEx& t);
// The live stick down (the buffer is not consulted).
bool ShotLiveDown(const CharacterEx& t);

// In `kFrom` after contact (hit result neither 0 nor 3): the chain's next hit.
bool Chained(const CharacterEx& t, std::int16_t from);
template <std::int16_t kFrom>
bool ChainFrom(const CharacterEx& t) {
    return Chained(t, kFrom);
}
// Free, and more than `kDistance` from the opponent horizontally.
template <int kDistance>
bool FartherThan(const CharacterEx& t) {
    return Free(t) && t.target && std::abs(t.target->x - t.x) > static_cast<float>(kDistance);
}

}  // namespace normal_input
