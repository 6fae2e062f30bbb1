#pragma once

#include "fighters/cradda/cradda_object.h"

// The pieces of Cradda's water 989 that her A attacks and skills raise beside the splashes
// (cradda_water_pieces.cpp): the jet 7, the waves 8, the small splash 9, the lunge's water 13,
// the mist 14, the spout 16 with its pebbles 17, the lunge's columns 18 and 19 and the blast 20.
namespace cradda {

void EnterWaterPiece(CraddaObject& o);
// False when the piece ended this frame.
bool RunWaterPiece(CraddaObject& o);

}  // namespace cradda
