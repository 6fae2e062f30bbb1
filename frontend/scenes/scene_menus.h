#pragma once

#include <functional>
#include <memory>

class Menu;

// The menus the title and the selection screens open. Each is built by whoever owns it: its
// maker is installed here, and an entry whose menu has no maker does nothing.
enum class SceneMenu : int {
    kNone = 0,
    kConnect,
    kReplays,
    kMusicRoom,
    kResults,
    kProfiles,
    kSettings,
    kEnd,     // the end-of-game menu after the ending
    kSelect,  // the selection screens' menu (third button)
    kCount,
};

using SceneMenuMaker = std::function<std::unique_ptr<Menu>()>;
// Null removes the maker.
void SetSceneMenuMaker(SceneMenu menu, SceneMenuMaker maker);
// Back to the front end's own menus (settings, end) and nothing else.
void ResetSceneMenuMakers();
// A new menu, or null when the menu has no maker.
std::unique_ptr<Menu> MakeSceneMenu(SceneMenu menu);
