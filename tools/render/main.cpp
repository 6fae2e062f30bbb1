// velmora-render: pictures of game text and layouts for whoever makes data.
//   velmora-render text TEXT OUT.png     one line of marked-up text (UTF-8) in the interface font
//   velmora-render layout FILE OUT.png   a layout file drawn on a 640x480 picture
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/png_writer.h"
#include "engine/text_renderer.h"
#include "platform/shift_jis.h"

namespace {

constexpr int kTextHeight = 24;
constexpr int kCanvasWidth = 2048;

int Fail(const std::string& message) {
    std::fprintf(stderr, "velmora-render: %s\n", message.c_str());
    return 1;
}

int RenderText(const char* utf8, const char* out_path) {
    std::string text;
    if (!platform::Utf8ToShiftJis(utf8, &text)) {
        return Fail("text cannot be written in Shift-JIS");
    }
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
    // Glyphs that reach the bottom are dropped: leave room for every descender.
    const int canvas_height = style.start_y + 2 * kTextHeight;

    std::vector<uint32_t> canvas(static_cast<size_t>(kCanvasWidth) * canvas_height, 0);
    CTextRenderer renderer;
    renderer.SetStyle(style);
    renderer.SetTarget(canvas.data(), kCanvasWidth, canvas_height, kCanvasWidth);
    int width = 0;
    int height = 0;
    renderer.DrawText(text.c_str(), &width, &height);
    if (width <= 0 || height <= 0) return Fail("the text draws nothing");
    // The outline reaches one pixel past the glyphs.
    width = std::min(width + 1, kCanvasWidth);
    height = std::min(height + 1, canvas_height);
    if (!WritePng(out_path, canvas.data(), width, height, kCanvasWidth)) {
        return Fail(std::string("cannot write ") + out_path);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        return Fail("usage: velmora-render text TEXT OUT.png | velmora-render layout FILE OUT.png");
    }
    std::string command = argv[1];
    if (command == "text") return RenderText(argv[2], argv[3]);
    return Fail("unknown command " + command);
}
