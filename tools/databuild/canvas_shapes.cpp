/*
 * Draws gears, panels, gradients and seats on a PictureCanvas from plain rectangles, circles and
 * rings. Each shape is painted from back to front, later fills covering parts of earlier ones, so
 * the order of the calls decides how it looks.
 */
#include "tools/databuild/canvas_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "frontend/menus/menu_gears.h"
#include "tools/databuild/picture_canvas.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

uint32_t Opaque(uint32_t rgb) {
    return 0xFF000000 | (rgb & 0xFFFFFF);
}

// A gear of the given diameter with its top-left corner at (left, top): teeth round the
// rim, a body with a groove, four windows and a hub with its axle hole.
void DrawGear(PictureCanvas* canvas, int left, int top, int diameter, uint32_t rgb) {
    const int teeth = static_cast<int>(MenuGears::TeethForWidth(diameter));
    const double radius = diameter / 2.0;
    const double cx = left + radius - 0.5;
    const double cy = top + radius - 0.5;
    const double spacing = 2.0 * kPi * radius / teeth;
    // A tooth is limited by the gear's size and by the room between teeth. For diameter 60 and 12
    // teeth the limits are 5 and about 6.3, so tooth is 5, body is 25 and the teeth are centred
    // 27.5 from the middle.
    const int tooth = std::max(1, static_cast<int>(std::min(radius / 6.0, spacing / 2.5)));
    const int body = static_cast<int>(radius) - tooth;
    const int x = static_cast<int>(std::lround(cx));
    const int y = static_cast<int>(std::lround(cy));
    for (int i = 0; i < teeth; ++i) {
        const double angle = 2.0 * kPi * i / teeth;
        const int tx = static_cast<int>(std::lround(cx + (body + tooth / 2.0) * std::cos(angle)));
        const int ty = static_cast<int>(std::lround(cy + (body + tooth / 2.0) * std::sin(angle)));
        canvas->FillCircle(tx, ty, tooth, Shade(rgb, 85));
    }
    // Painted after the teeth, so that only their outer parts show.
    canvas->FillCircle(x, y, body, Opaque(rgb));
    canvas->FillRing(x, y, body, body - std::max(1, body / 10), Shade(rgb, 60));
    canvas->FillRing(x, y, body * 3 / 4, body * 3 / 4 - std::max(1, body / 14), Shade(rgb, 70));
    // Smaller bodies get no windows. With body 25 they lie 12 from the middle with radius 4.
    if (body >= 16) {
        for (int i = 0; i < 4; ++i) {
            const double angle = kPi / 4.0 + kPi / 2.0 * i;
            canvas->FillCircle(static_cast<int>(std::lround(cx + body * 0.48 * std::cos(angle))),
                               static_cast<int>(std::lround(cy + body * 0.48 * std::sin(angle))),
                               body / 6, 0);
        }
    }
    canvas->FillCircle(x, y, std::max(2, body / 4), Shade(rgb, 60));
    canvas->FillCircle(x, y, std::max(1, body / 10), 0);
}

// A panel with a light top-left edge and a dark bottom-right edge.
void DrawPanel(PictureCanvas* canvas, int left, int top, int width, int height, uint32_t rgb) {
    // Each rectangle leaves a one-pixel edge of the one before. At 40 by 30 the light one spans
    // columns 1-38, the dark one 2-38 and the face 2-37, so light stays at the left and dark at
    // the right.
    canvas->FillRect(left, top, width, height, Shade(rgb, 45));
    canvas->FillRect(left + 1, top + 1, width - 2, height - 2, Shade(rgb, 150));
    canvas->FillRect(left + 2, top + 2, width - 3, height - 3, Shade(rgb, 70));
    canvas->FillRect(left + 2, top + 2, width - 4, height - 4, Opaque(rgb));
}

void FillGradient(PictureCanvas* canvas, int x, int y, int width, int height, uint32_t top,
                  uint32_t bottom) {
    for (int row = 0; row < height; ++row) {
        uint32_t colour = 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8) {
            const int from = static_cast<int>((top >> shift) & 0xFF);
            const int to = static_cast<int>((bottom >> shift) & 0xFF);
            // The first row is exactly the top colour and the last the bottom one; a single row
            // takes the top. From 200 to 100 over 5 rows, row 1 gives 200 - 25 = 175, which needs
            // signed arithmetic.
            const int channel = from + (to - from) * row / std::max(1, height - 1);
            colour |= static_cast<uint32_t>(channel) << shift;
        }
        canvas->FillRect(x, y + row, width, 1, colour);
    }
}

void DrawSeat(PictureCanvas* canvas, int left, int top, int width, int height, uint32_t rgb) {
    DrawPanel(canvas, left, top, width, height, rgb);
    canvas->FillRect(left + 8, top + 8, width - 16, height - 16, 0xE0101020);
}
