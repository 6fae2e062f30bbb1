#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/image/palette.h"

// Palettes come from the colour table of an 8-bit BMP or from a packed ".pal" file:
// a depth byte (16, 24 or 32) and 256 colours, 2 bytes each (A1R5G5B5) for depth 16,
// 4 bytes (A8R8G8B8) otherwise.

// The colour table of an 8-bit BMP at the depth asked for (16, 24 or 32); colour 0
// becomes transparent. False, the palette untouched, for anything else.
bool DecodeBmpPalette(const uint8_t* bytes, size_t size, uint8_t depth, Palette* palette);
// A ".pal" file; its own depth replaces the palette's. False, the palette untouched,
// for a depth other than 16, 24 or 32 or colours missing.
bool DecodePalFile(const uint8_t* bytes, size_t size, Palette* palette);
// A ".pal" file of a loaded palette; empty when it has no colours or an unknown depth.
std::vector<uint8_t> EncodePalFile(const Palette& palette);

bool ReadBmpPalette(Palette* palette, std::string_view path, uint8_t depth);
bool ReadPalFile(Palette* palette, std::string_view path);
// A palette picture: the plain ".bmp" at the given depth, or its packed ".pal" (whose
// own depth holds) when packed data is on. A failed load keeps the old palette.
bool LoadPaletteFile(std::string_view path, Palette* palette, uint8_t depth);
