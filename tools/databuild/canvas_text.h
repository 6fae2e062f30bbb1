#pragma once

#include <cstdint>
#include <string>

class PictureCanvas;

// Writes UTF-8 text on a placeholder picture in the game's interface font: white at the
// top shading to the bottom colour, with the dark outline, its top-left corner at (left,
// top). False, with a reason, when the text has no Shift-JIS form.
bool DrawCanvasText(PictureCanvas* canvas, const std::string& utf8, int left, int top, int height,
                    uint32_t bottom_rgb, std::string* error);
// The width in pixels the text takes at that height.
int MeasureCanvasText(const std::string& utf8, int height);
