/*
 * Turns a menu name into a picture: the name picks a table row with a game mode and a factory, the
 * menu is made and updated a number of times, then drawn over a stage and written as a PNG.
 * Arguments and the output path are checked first, so a refusal comes before the session mounts or
 * opens anything. The mode and the card collector are set before the menu is made, and the menus
 * are closed while the session still stands.
 */
#include "tools/render/menu_render.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devtools/io/argument_refusal.h"
#include "devtools/io/path_argument.h"
#include "engine/image/png_writer.h"
#include "frontend/battle_menus/menu_battle.h"
#include "frontend/battle_menus/menu_config.h"
#include "frontend/battle_menus/menu_continue.h"
#include "frontend/battle_menus/menu_end.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/menus/menu_stack.h"
#include "frontend/practice/menu_practice.h"
#include "frontend/system/game_system.h"
#include "tools/render/menu_session.h"
#include "tools/render/render_command_line.h"
#include "tools/render/render_device.h"
#include "tools/render/stage_render.h"

namespace {

// Frames for the doors and gears to slide in (alpha 15 a frame).
constexpr int kSlideInFrames = 20;
constexpr int kStageFrames = 60;
// Three entries parted by <br>, matching the 3 the collector returns. Each \x escape has to be
// followed by a character that is no hex digit, as J, [ and h are, or the escape would take that
// character in as well.
constexpr char kSampleCards[] =
    "\x83J\x81[\x83h 1<br>\x83J\x81[\x83h 2<br>\x83J\x81[\x83h 3";  // "カード 1" ...

struct MenuKind {
    const char* name;
    std::int32_t gameMode;
    std::function<std::unique_ptr<Menu>()> make;
};

const std::vector<MenuKind>& MenuKinds() {
    // Built at the first call and not changed afterwards, so a pointer to a row stays valid. The
    // three pause rows make the same class and differ only in the game mode.
    static const std::vector<MenuKind> kinds = {
        {"pause", kGameModeVersusPlayer, [] { return std::make_unique<CMenuBattle>(nullptr); }},
        {"pauseStory", kGameModeStory, [] { return std::make_unique<CMenuBattle>(nullptr); }},
        {"pausePractice", kGameModeStoryStage,
         [] { return std::make_unique<CMenuBattle>(nullptr); }},
        {"practice", kGameModePractice, [] { return std::make_unique<CMenuPractice>(nullptr); }},
        {"config", kGameModeVersusPlayer, [] { return std::make_unique<CMenuConfig>(); }},
        {"continue", kGameModeStory, [] { return std::make_unique<CMenuContinue>(nullptr); }},
        {"end", kGameModeVersusComputer, [] { return std::make_unique<CMenuEnd>(nullptr); }},
    };
    return kinds;
}

}  // namespace

int RenderMenu(const std::vector<std::string>& words) {
    RenderCommandLine line;
    if (int code = ParseRenderCommandLine("menu", "MENU OUT.png",
                                          {{"--stage", "S"}, {"--frames", "N"}}, words, &line)) {
        return code;
    }
    const MenuKind* kind = nullptr;
    for (const MenuKind& candidate : MenuKinds()) {
        if (line.operands[0] == candidate.name) kind = &candidate;
    }
    if (!kind) {
        return RefuseValue(
            kRenderTool, "MENU", line.operands[0],
            "not a menu: pause, pauseStory, pausePractice, practice, config, continue or end");
    }
    int stage = 0;
    long long slideFrames = kSlideInFrames;
    if (int code = ReadStageArgument("--stage", FindRenderOption(line, "--stage"), &stage)) {
        return code;
    }
    // The slide-in length is also the upper limit: 20 is accepted, 21 is refused. Without the
    // option the default of 20 stays.
    if (int code = ReadRenderNumber("--frames", FindRenderOption(line, "--frames"), 1,
                                    kSlideInFrames, &slideFrames)) {
        return code;
    }
    const std::string& out_path = line.operands[1];
    // The archives have to be protected before the output path is checked, or that check could not
    // keep OUT.png off them.
    if (int code = ProtectBuiltArchives()) return code;
    if (int code = CheckOutputFile(kRenderTool, "OUT.png", out_path)) return code;

    std::string error;
    MenuSession session;
    if (!session.Open(&error)) return Fail(error);
    SetPendingCardCollector([](std::string* text) {
        *text = kSampleCards;
        return 3;
    });
    SetGameMode(kind->gameMode);
    PushMenu(kind->make());
    for (int frame = 0; frame < slideFrames; ++frame) UpdateMenuStack();
    std::vector<uint32_t> pixels;
    const bool drawn = DrawStagePicture(
        session.Device(), stage, 21, kStageFrames, 1.0f, [] { DrawMenuStack(); }, &pixels);
    // Runs before the result is looked at, so a failed drawing closes the menus too, ahead of the
    // session's destructor shutting the menu kit down.
    CloseVisibleMenus();
    if (!drawn) return Fail("cannot draw the frame");
    if (!WritePng(out_path, pixels.data(), RenderDevice::kWidth, RenderDevice::kHeight,
                  RenderDevice::kWidth, &error)) {
        return Fail(error);
    }
    return 0;
}
