// velmora-render: pictures of game text and layouts for whoever makes data.
//   velmora-render text TEXT OUT.png     marked-up text (UTF-8) in the interface font; "<br>"
//                                        starts a new line (see text_render.h)
//   velmora-render layout FILE OUT.png   a layout file drawn on a 640x480 picture, every object
//                                        shown (see layout_render.h)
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
//   velmora-render --help                the usage, exit 0; a bad argument is named in one
//                                        line, exit 2 (1 for a file that is there but cannot
//                                        be used)
// All run headless: without a video driver set, the off-screen one is used. Every argument
// is checked before the work starts, and a refused run writes nothing.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/io/argument_refusal.h"
#include "devtools/io/output_stream.h"
#include "devtools/io/path_argument.h"
#include "devtools/io/write_fault_from_environment.h"
#include "engine/io/diagnostics_name.h"
#include "platform/file_system.h"
#include "tools/render/card_render.h"
#include "tools/render/deck_render.h"
#include "tools/render/decor_render.h"
#include "tools/render/layout_render.h"
#include "tools/render/menu_render.h"
#include "tools/render/render_command_line.h"
#include "tools/render/scenario_render.h"
#include "tools/render/stage_render.h"
#include "tools/render/text_render.h"
#include "tools/render/timeline_render.h"

namespace {

constexpr const char* kCommands =
    "text, layout, cards, deck, stage, menu, trail, cutin, timeline or scenario";

// Asked for with --help; a bad argument gets one line naming it instead.
int Usage() {
    std::printf(
        "usage: velmora-render text TEXT OUT.png\n"
        "       velmora-render layout FILE OUT.png\n"
        "       velmora-render cards FOLDER OUT.png\n"
        "       velmora-render deck FOLDER OUT_DIR\n"
        "       velmora-render stage STAGE OUT.png [--weather W] [--frames N] [--zoom Z]\n"
        "       velmora-render menu MENU OUT.png [--stage S] [--frames N]\n"
        "       velmora-render trail PICTURE.bmp OUT.png [--interval I] [--mask AARRGGBB]\n"
        "       velmora-render cutin PICTURE.bmp OUT.png [--updates N]\n"
        "       velmora-render timeline FILE OUT_DIR [--ms T1,T2,...]\n"
        "       velmora-render scenario FILE OUT_DIR [--frames N] [--advance-every N]\n");
    return 0;
}

struct RenderCommand {
    const char* name;
    int (*run)(const std::vector<std::string>& words);
};

constexpr RenderCommand kRenderCommands[] = {
    {"text", RenderText},         {"layout", RenderLayout}, {"cards", RenderCards},
    {"deck", RenderDeck},         {"stage", RenderStage},   {"menu", RenderMenu},
    {"trail", RenderTrail},       {"cutin", RenderCutIn},   {"timeline", RenderTimeline},
    {"scenario", RenderScenario},
};

int RunRender(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") return Usage();
    if (argc < 2) {
        return RefuseArguments(
            kRenderTool, std::string("no command: ") + kCommands + " (--help prints the usage)");
    }
    const std::string command = argv[1];
    const std::vector<std::string> words(argv + 2, argv + argc);
    for (const RenderCommand& known : kRenderCommands) {
        if (command != known.name) continue;
        // A command that mounts nothing must not draw over the game's files either.
        ProtectProgramFiles();
        return known.run(words);
    }
    return RefuseArguments(kRenderTool, ShownArgument(command) + ": not a command: " + kCommands);
}

}  // namespace

int main(int argc, char** argv) {
    platform::FailWritesPastTheFileSizeLimit();
    SetDiagnosticsName("velmora-render");
    InstallWriteFaultFromEnvironment();
    return FinishStandardOutput(kRenderTool, RunRender(argc, argv));
}
