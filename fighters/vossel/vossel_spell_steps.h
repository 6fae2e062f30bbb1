#pragma once

#include <cstdint>

#include "fighters/vossel/vossel.h"

// The steps Vossel's spell files share.
namespace vossel {

// The spells that put up the declaration band (600, 601, 650) freeze the opponent this long.
inline constexpr std::int16_t kBandedDeclareFreeze = 60;

// The full-screen band of thirteen objects 970 those spells put up as they declare: two
// scrolling bands at the top and the bottom, four pairs of bars crossing the middle and the
// timer of the bands' hum, in stage coordinates.
void PutUpDeclarationBand(Vossel& t);

}  // namespace vossel
