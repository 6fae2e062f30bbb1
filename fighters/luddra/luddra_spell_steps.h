#pragma once

#include <cstdint>

#include "battle/fighter_kit/spell_frame.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_ids.h"

// The steps Luddra's spell cards share.
namespace luddra {

inline constexpr fighter_kit::SpellBackdrop kLuddraBackdrop = {kSpellBackdropPicture,
                                                               kSpellBackdropFrames};

// The backdrop renewed for the frame; every spell's frame starts with it.
void ShowBackdrop(Luddra& t);
// The declaration with its effect at (dx along the facing, dy up) from the fighter.
void Declare(Luddra& t, float dx, float dy);

// Both scales of the fighter (the spells that grow and shrink it).
void SetScales(Luddra& t, float scale);

// Which side of the fighter an object of a ring shows on, by its heading.
using RingLayer = std::int8_t (*)(float angle);
// In front when heading up (0-180), else behind.
std::int8_t InFrontWhenRising(float angle);

// A ring of `count` objects `id` in part `part` from one point: headings `start` + `step` i
// plus a random 0..spread-1, speeds `speed` plus a random 0..speedSpread-1 times `speedUnit`
// (the heading drawn before the speed; a spread of 0 draws nothing).
struct SpellRing {
    std::int16_t id;
    int count;
    float step;
    float start;
    std::uint32_t spread;
    float speed;
    std::uint32_t speedSpread;
    float speedUnit;
    float part;
};
void SpawnRing(Luddra& t, const SpellRing& ring, float x, float y, RingLayer layer);

}  // namespace luddra
