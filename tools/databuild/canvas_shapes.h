#pragma once

#include <cstdint>
#include <string>

class PictureCanvas;

// Shapes and colours shared by the builders of the menu kit and the scenes' art.

// The colour with alpha 255.
uint32_t Opaque(uint32_t rgb);
// A gear of the given diameter with its top-left corner at (left, top): teeth round the
// rim (as many as the game's gears count for that width), a body with a groove, four
// windows and a hub with its axle hole.
void DrawGear(PictureCanvas* canvas, int left, int top, int diameter, uint32_t rgb);
// A panel with a light top-left edge and a dark bottom-right edge.
void DrawPanel(PictureCanvas* canvas, int left, int top, int width, int height, uint32_t rgb);
// A vertical blend from the top colour to the bottom one (RGB) over the rectangle, opaque.
void FillGradient(PictureCanvas* canvas, int x, int y, int width, int height, uint32_t top,
                  uint32_t bottom);
// A seat for a list to read on: a panel's frame round a dark translucent inside, so what
// lies behind shows only faintly.
void DrawSeat(PictureCanvas* canvas, int left, int top, int width, int height, uint32_t rgb);
