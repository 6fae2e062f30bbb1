/*
 * Draws text with the game's own text renderer and copies it onto a PictureCanvas. Both public
 * functions go through Render, which converts the text to Shift-JIS and draws it into a scratch
 * picture; DrawCanvasText then blends the drawn pixels in place, while MeasureCanvasText keeps
 * only the width.
 */
#include "tools/databuild/canvas_text.h"

#include <vector>

#include "engine/text/text_renderer.h"
#include "frontend/playerdata/menu_text_style.h"
#include "platform/shift_jis.h"
#include "tools/databuild/picture_canvas.h"

namespace {

constexpr int kScratchWidth = 1024;

// Renders into a scratch picture; gives the drawn width, or -1 without a Shift-JIS form.
int Render(const std::string& utf8, int height, uint32_t bottom_rgb, std::vector<uint32_t>* out) {
    std::string text;
    if (!platform::Utf8ToShiftJis(utf8, &text)) return -1;
    TextStyle style =
        MakeMenuTextStyle(height, static_cast<uint8_t>(bottom_rgb >> 16),
                          static_cast<uint8_t>(bottom_rgb >> 8), static_cast<uint8_t>(bottom_rgb));
    style.start_y = 0;
    // Four rows more than the text height; DrawCanvasText must use the same count when it walks
    // the scratch picture.
    const int rows = height + 4;
    out->assign(static_cast<size_t>(kScratchWidth) * rows, 0);
    CTextRenderer renderer;
    renderer.SetStyle(style);
    renderer.SetTarget(out->data(), kScratchWidth, rows, kScratchWidth);
    int width = 0;
    renderer.DrawText(text.c_str(), &width, nullptr);
    return width + 1;  // the outline reaches one pixel further
}

// The glyph's edge pixels are partly transparent: laid over what is there.
void Blend(PictureCanvas* canvas, int x, int y, uint32_t argb) {
    // Pixels outside the canvas are dropped, so text may run over its edges.
    if (x < 0 || y < 0 || x >= canvas->Width() || y >= canvas->Height()) return;
    const uint32_t under = canvas->At(x, y);
    const uint32_t a = argb >> 24;
    const uint32_t under_a = under >> 24;
    uint32_t out = (a + under_a * (255 - a) / 255) << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t top = (argb >> shift) & 0xFF;
        const uint32_t bottom = (under >> shift) & 0xFF;
        // A white pixel of alpha 128 over opaque black gives 255 * 128 / 255 = 128 in each
        // channel, and the result stays opaque.
        out |= ((top * a + bottom * (255 - a)) / 255) << shift;
    }
    canvas->Put(x, y, out);
}

}  // namespace

bool DrawCanvasText(PictureCanvas* canvas, const std::string& utf8, int left, int top, int height,
                    uint32_t bottom_rgb, std::string* error) {
    std::vector<uint32_t> scratch;
    const int width = Render(utf8, height, bottom_rgb, &scratch);
    if (width < 0) {
        *error = "\"" + utf8 + "\" has no Shift-JIS form";
        return false;
    }
    const int rows = height + 4;
    for (int y = 0; y < rows; ++y) {
        // Text wider than the scratch picture is cut at its right edge; without the second test x
        // would run into the next row.
        for (int x = 0; x < width && x < kScratchWidth; ++x) {
            const uint32_t argb = scratch[static_cast<size_t>(y) * kScratchWidth + x];
            if (argb >> 24) Blend(canvas, left + x, top + y, argb);
        }
    }
    return true;
}

int MeasureCanvasText(const std::string& utf8, int height) {
    std::vector<uint32_t> scratch;
    // The colour does not affect the width, so any will do. Text without a Shift-JIS form measures
    // 0.
    const int width = Render(utf8, height, 0xFFFFFF, &scratch);
    return width < 0 ? 0 : width;
}
