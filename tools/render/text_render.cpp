#include "tools/render/text_render.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "devtools/io/argument_refusal.h"
#include "devtools/io/path_argument.h"
#include "engine/image/png_writer.h"
#include "engine/text/text_renderer.h"
#include "platform/shift_jis.h"
#include "tools/render/render_command_line.h"
#include "tools/render/render_device.h"

namespace {

constexpr int kTextHeight = 24;
constexpr int kCanvasWidth = 2048;
// Far past any text of the game's; the canvas of a text of a hundred thousand "<br>" would
// not fit in memory.
constexpr int kMaxLines = 100;

// The number of lines a text makes: one, and one more after each "<br>".
int CountLines(std::string_view text) {
    int lines = 1;
    for (size_t at = text.find("<br>"); at != std::string_view::npos;
         at = text.find("<br>", at + 4)) {
        ++lines;
    }
    return lines;
}

}  // namespace

int RenderText(const std::vector<std::string>& words) {
    RenderCommandLine line;
    if (int code = ParseRenderCommandLine("text", "TEXT OUT.png", {}, words, &line)) return code;
    const std::string& utf8 = line.operands[0];
    const std::string& out_path = line.operands[1];
    std::string text;
    if (!platform::Utf8ToShiftJis(utf8.c_str(), &text)) {
        return RefuseValue(kRenderTool, "TEXT", utf8, "cannot be written in Shift-JIS");
    }
    const int lines = CountLines(text);
    if (lines > kMaxLines) {
        return RefuseArguments(kRenderTool, "TEXT: " + std::to_string(lines) +
                                                " lines, more than the " +
                                                std::to_string(kMaxLines) + " it draws");
    }
    if (int code = CheckOutputFile(kRenderTool, "OUT.png", out_path)) return code;
    std::string face;
    platform::Utf8ToShiftJis("ＭＳ ゴシック", &face);
    TextStyle style;
    std::strncpy(style.face, face.c_str(), sizeof(style.face) - 1);
    style.height = kTextHeight;
    style.red_top = style.green_top = style.blue_top = 255;
    style.red_bottom = style.green_bottom = style.blue_bottom = 255;
    style.edge = 1;
    // Room for a ruby line above the text.
    style.start_y = kTextHeight / 3;
    // Glyphs that reach the bottom are dropped: room for every line and one more cell for
    // the descenders of the last; the picture is then cut to what was drawn.
    const int canvas_height = style.start_y + (lines + 1) * kTextHeight;

    std::vector<uint32_t> canvas(static_cast<size_t>(kCanvasWidth) * canvas_height, 0);
    CTextRenderer renderer;
    renderer.SetStyle(style);
    renderer.SetTarget(canvas.data(), kCanvasWidth, canvas_height, kCanvasWidth);
    int width = 0;
    int height = 0;
    renderer.DrawText(text.c_str(), &width, &height);
    if (width <= 0 || height <= 0) return RefuseValue(kRenderTool, "TEXT", utf8, "draws nothing");
    // The outline reaches one pixel past the glyphs.
    width = std::min(width + 1, kCanvasWidth);
    height = std::min(height + 1, canvas_height);
    std::string error;
    if (!WritePng(out_path, canvas.data(), width, height, kCanvasWidth, &error)) return Fail(error);
    return 0;
}
