// velmora-render: pictures of game text and layouts for whoever makes data.
//   velmora-render text TEXT OUT.png     marked-up text (UTF-8) in the interface font; "<br>"
//                                        starts a new line
//   velmora-render layout FILE OUT.png   a layout file drawn on a 640x480 picture, every object
//                                        shown, gauges full and numbers showing 1234567
//   velmora-render cards FOLDER OUT.png  a character's card list (or "common") with the card
//                                        banners of both sides (see card_render.h)
//   velmora-render deck FOLDER OUT_DIR   the deck editor with each card of a fighter's (or the
//                                        common) list selected (see deck_render.h)
//   velmora-render stage STAGE OUT.png [--weather W] [--frames N] [--zoom Z]
//                                        a stage's background, sky and weather (see
//                                        stage_render.h)
//   velmora-render menu MENU OUT.png [--stage S] [--frames N]
//                                        a battle menu open over a stage (see menu_render.h)
//   velmora-render trail PICTURE.bmp OUT.png [--interval I] [--mask AARRGGBB]
//   velmora-render cutin PICTURE.bmp OUT.png [--updates N]
//                                        a fighter's afterimage trail and both sides' cut-ins
//                                        (see decor_render.h)
//   velmora-render timeline FILE OUT_DIR [--ms T1,T2,...]
//                                        a timeline script drawn at the given times (see
//                                        timeline_render.h)
//   velmora-render scenario FILE OUT_DIR [--frames N] [--advance-every N]
//                                        a scenario script played over a battle, a picture
//                                        at every advance (see scenario_render.h)
// All run headless: without a video driver set, the off-screen one is used.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/io/write_fault_from_environment.h"
#include "engine/image/png_writer.h"
#include "engine/io/data_file.h"
#include "engine/layout/design_base.h"
#include "engine/layout/design_gage.h"
#include "engine/layout/design_number.h"
#include "engine/text/text_renderer.h"
#include "platform/file_system.h"
#include "platform/shift_jis.h"
#include "tools/render/card_render.h"
#include "tools/render/deck_render.h"
#include "tools/render/decor_render.h"
#include "tools/render/menu_render.h"
#include "tools/render/render_device.h"
#include "tools/render/scenario_render.h"
#include "tools/render/stage_render.h"
#include "tools/render/timeline_render.h"

namespace {

constexpr int kTextHeight = 24;
constexpr int kCanvasWidth = 2048;
constexpr int kSampleNumber = 1234567;

// The number of lines a text makes: one, and one more after each "<br>".
int CountLines(std::string_view text) {
    int lines = 1;
    for (size_t at = text.find("<br>"); at != std::string_view::npos;
         at = text.find("<br>", at + 4)) {
        ++lines;
    }
    return lines;
}

int RenderText(const char* utf8, const std::string& out_path) {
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
    // Glyphs that reach the bottom are dropped: room for every line and one more cell for
    // the descenders of the last; the picture is then cut to what was drawn.
    const int canvas_height = style.start_y + (CountLines(text) + 1) * kTextHeight;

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
        return Fail("cannot write " + out_path);
    }
    return 0;
}

// Shows every object; gauges read full and numbers read a sample value.
void ShowEverything(CDesignBase* layout, int* number_value, int* gauge_value) {
    for (size_t i = 0; i < layout->GetObjectCount(); ++i) {
        CDesignObjectBase* object = layout->GetObjectAt(i);
        object->visible = 1;
        if (auto* gage = dynamic_cast<CDesignGage*>(object)) {
            gage->gage.value_source = std::make_unique<TGageValue<int>>(gauge_value, 0.0f, 1.0f);
        } else if (auto* number = dynamic_cast<CDesignNumber*>(object)) {
            number->number.value_source = std::make_unique<TNumberValue<int>>(number_value);
        }
    }
}

bool DrawLayout(RenderDevice* device, const std::string& name, std::vector<uint32_t>* pixels,
                std::string* error) {
    CDesignBase layout;
    if (!layout.Load(name.c_str())) {
        error->clear();  // the loader has said what was wrong with the file
        return false;
    }
    // The game draws a layout whose picture is missing without it; for whoever makes the
    // data that is an error, named picture by picture.
    bool pictures_missing = false;
    for (size_t i = 0; i < layout.GetTextures().size(); ++i) {
        if (layout.GetTextures()[i] == 0) {
            std::fprintf(stderr, "velmora-render: %s: picture %s is missing or unreadable\n",
                         name.c_str(), layout.GetTexturePaths()[i].c_str());
            pictures_missing = true;
        }
    }
    int number_value = kSampleNumber;
    int gauge_value = 1;
    ShowEverything(&layout, &number_value, &gauge_value);
    const bool drawn = device->DrawFrame([&] { layout.Draw(); }, pixels);
    layout.Clear();
    if (!drawn) *error = "drawing failed";
    if (drawn && pictures_missing) error->clear();  // each missing picture has been named
    return drawn && !pictures_missing;
}

int RenderLayout(const char* file, const std::string& out_path) {
    // Data files open by name relative to the current folder: work from the layout's own.
    std::filesystem::path path(file);
    std::error_code ec;
    std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::filesystem::current_path(folder, ec);
    if (ec) return Fail(std::string("cannot open the folder of ") + file);
    std::string name = path.filename().string();
    // A layout that cannot be read fails before the drawing device is made.
    CDataFile source;
    if (!source.Open(name)) return Fail("cannot read the layout " + name);
    source.Close();

    RenderDevice device;
    std::string error;
    if (!device.Open(&error)) return Fail(error);
    std::vector<uint32_t> pixels;
    if (!DrawLayout(&device, name, &pixels, &error)) return error.empty() ? 1 : Fail(error);
    if (!WritePng(out_path, pixels.data(), RenderDevice::kWidth, RenderDevice::kHeight,
                  RenderDevice::kWidth, &error)) {
        return Fail(error);
    }
    return 0;
}

// The usage line on standard error, as the other tools print theirs for bad arguments and
// for --help; returns their exit code, 2.
int Usage() {
    std::fprintf(stderr,
                 "usage: velmora-render text TEXT OUT.png | velmora-render layout FILE OUT.png | "
                 "velmora-render cards FOLDER OUT.png | velmora-render deck FOLDER OUT_DIR | "
                 "velmora-render timeline FILE OUT_DIR [--ms T1,T2,...] | "
                 "velmora-render scenario FILE OUT_DIR [--frames N] [--advance-every N] | "
                 "velmora-render stage STAGE OUT.png [--weather W] [--frames N] [--zoom Z] | "
                 "velmora-render menu MENU OUT.png [--stage S] [--frames N] | "
                 "velmora-render trail PICTURE.bmp OUT.png [--interval I] [--mask AARRGGBB] | "
                 "velmora-render cutin PICTURE.bmp OUT.png [--updates N]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    platform::FailWritesPastTheFileSizeLimit();
    InstallWriteFaultFromEnvironment();
    if (argc >= 2 && std::string_view(argv[1]) == "timeline") return RenderTimeline(argc, argv);
    if (argc >= 2 && std::string_view(argv[1]) == "scenario") return RenderScenario(argc, argv);
    if (argc >= 2 && std::string_view(argv[1]) == "stage") return RenderStage(argc, argv);
    if (argc >= 2 && std::string_view(argv[1]) == "menu") return RenderMenu(argc, argv);
    if (argc >= 2 && std::string_view(argv[1]) == "trail") return RenderTrail(argc, argv);
    if (argc >= 2 && std::string_view(argv[1]) == "cutin") return RenderCutIn(argc, argv);
    if (argc != 4) return Usage();
    const std::string command = argv[1];
    // The output is named from where the tool was started.
    const std::string out_path = std::filesystem::absolute(argv[3]).string();
    if (command == "text") return RenderText(argv[2], out_path);
    if (command == "layout") return RenderLayout(argv[2], out_path);
    if (command == "cards") return RenderCards(argv[2], out_path);
    if (command == "deck") return RenderDeck(argv[2], out_path);
    return Fail("unknown command " + command);
}
