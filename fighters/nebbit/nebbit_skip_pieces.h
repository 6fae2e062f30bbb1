#pragma once

#include <cstdint>

#include "fighters/nebbit/nebbit_object.h"

// The pieces the skipping shots (802 of the low hop, 816 of the skill) share: the spent
// shot's fade, splashes, the glow riding on the shot throwing ring pieces, and the ring
// pieces.
namespace nebbit {

inline constexpr std::int16_t kSkipFade = 1;
inline constexpr std::int16_t kSkipSplash = 2;
inline constexpr std::int16_t kSkipGlow = 3;
inline constexpr std::int16_t kSkipRingPiece = 4;
inline constexpr std::int16_t kSkipSplashVariant = 5;

// Whether a part of the shot is the flying shot (the glow rides on it).
using IsShotPart = bool (*)(std::int16_t part);

// Six splashes of the shot's id at its x and height `y`, 60 degrees apart from 30 (with a
// random 0-29 more each) at speed 20, those past 180 degrees behind the fighters.
void SixSplashes(NebbitObject& o, float y);

// One frame of a piece in parts 1-5 (the fade, the splash, the glow, the ring piece, the
// splash variant) before the step animation; true when the piece ended.
bool RunSkipPiece(NebbitObject& o, IsShotPart isShot);

}  // namespace nebbit
