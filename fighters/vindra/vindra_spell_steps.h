#pragma once

#include <cstdint>

#include "battle/fighter_kit/fighter_kit.h"

class Vindra;

// The steps Vindra's spell files share: the backdrop, the declaration and the overlays.
namespace vindra {

inline constexpr fighter_kit::SpellBackdrop kSpellBackdrop = {5, 2};
inline constexpr fighter_kit::DeclarePoint kDeclareAtShoulder = {26.0f, 88.0f};
inline constexpr fighter_kit::DeclarePoint kDeclareOverhead = {-23.0f, 158.0f};
// The time stop's sound (604, 611, 609's burst and the time trap of 612).
inline constexpr int kOwnSoundStop = 53;
// The thrown blades' sound.
inline constexpr int kOwnSoundThrowBlade = 15;

// The card spent and the opponent frozen; a running time stop or slow-down of an earlier
// spell ends.
void DeclareVindraSpell(Vindra& t, fighter_kit::DeclarePoint at = kDeclareAtShoulder);
// The effect point of the frame shown, as a declaration point.
fighter_kit::DeclarePoint EffectPointOffset(const Vindra& t);
// Overlay `id` (851 or 854) over the whole stage picture, behind everything.
void SpawnOverlay(Vindra& t, std::int16_t id);

}  // namespace vindra
