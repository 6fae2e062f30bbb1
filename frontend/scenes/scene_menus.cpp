/*
 * Builds menus on request from a table of makers indexed by SceneMenu. The table is filled with
 * the front end's makers on first use; after that a single entry can be replaced, or the whole
 * table set back. It has no lock, so changing it and building from it must not overlap on
 * different threads.
 */
#include "frontend/scenes/scene_menus.h"

#include <array>

#include "frontend/battle_menus/menu_config.h"
#include "frontend/battle_menus/menu_end.h"
#include "frontend/connect/connect_menu.h"
#include "frontend/menus/menu.h"
#include "frontend/menus/menu_select.h"
#include "frontend/menus/profile_menu.h"
#include "frontend/title_menus/menu_music.h"
#include "frontend/title_menus/menu_replay.h"
#include "frontend/title_menus/menu_result.h"

namespace {

using MakerTable = std::array<SceneMenuMaker, static_cast<size_t>(SceneMenu::kCount)>;

// The front end's own menus; the others come with their layers (app installs them).
MakerTable FrontEndMakers() {
    // The makers start out empty, and kNone keeps its empty one.
    MakerTable makers;
    makers[static_cast<size_t>(SceneMenu::kSettings)] = [] {
        return std::make_unique<CMenuConfig>();
    };
    makers[static_cast<size_t>(SceneMenu::kConnect)] = [] {
        return std::make_unique<CMenuConnect>();
    };
    makers[static_cast<size_t>(SceneMenu::kReplays)] = [] {
        return std::make_unique<CMenuReplay>();
    };
    makers[static_cast<size_t>(SceneMenu::kMusicRoom)] = [] {
        return std::make_unique<CMenuMusic>();
    };
    makers[static_cast<size_t>(SceneMenu::kResults)] = [] {
        return std::make_unique<CMenuResult>();
    };
    makers[static_cast<size_t>(SceneMenu::kProfiles)] = [] {
        return std::make_unique<CProfileMenu>();
    };
    makers[static_cast<size_t>(SceneMenu::kSelect)] = [] {
        return std::make_unique<CMenuSelect>();
    };
    // After the ending there is no battle to hand the answer to: the menu asks for the
    // title scene itself.
    makers[static_cast<size_t>(SceneMenu::kEnd)] = [] {
        return std::make_unique<CMenuEnd>(nullptr);
    };
    return makers;
}

// Being a local static, the table is built by the first call, whichever function makes it.
MakerTable& Makers() {
    static MakerTable makers = FrontEndMakers();
    return makers;
}

}  // namespace

void SetSceneMenuMaker(SceneMenu menu, SceneMenuMaker maker) {
    const auto index = static_cast<size_t>(menu);
    // A negative value turns into a very large size_t, so the one upper bound rejects it along
    // with kCount.
    if (menu != SceneMenu::kNone && index < Makers().size()) Makers()[index] = std::move(maker);
}

void ResetSceneMenuMakers() {
    Makers() = FrontEndMakers();
}

std::unique_ptr<Menu> MakeSceneMenu(SceneMenu menu) {
    const auto index = static_cast<size_t>(menu);
    // Calling an empty std::function throws, so a missing maker is caught here and reported as
    // null.
    if (index >= Makers().size() || !Makers()[index]) return nullptr;
    return Makers()[index]();
}
