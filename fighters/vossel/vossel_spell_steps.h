#pragma once

#include <cstdint>

#include "fighters/vossel/vossel.h"

// The steps Vossel's spell files share.
namespace vossel {

// The spells that put up the declaration band (600, 601, 650) freeze the opponent this long.
inline constexpr std::int16_t kBandedDeclareFreeze = 60;

// The full-screen band of thirteen objects 970 those spells put up as they declare: two
// scrolling bands at the top and the bottom, four pairs of bars crossing the middle and the
// timer of the bands' hum, in stage coordinates. The bands and bars last `frames` (the story
// declaration keeps them up 90); the hum's timer 120.
void PutUpDeclarationBand(Vossel& t, float frames = 60.0f);

// The frame of an air spell that hangs or falls as it casts: until `landingPart` it falls by
// its gravity and a landing stops it on the floor in that part (where it follows the floor);
// the backdrop; the animation step (the end: standing); the landing part reached by the
// animation in the air: the common fall. True when the spell's frame is over.
bool RunAirSpellFrame(Vossel& t, std::int16_t landingPart);

}  // namespace vossel
