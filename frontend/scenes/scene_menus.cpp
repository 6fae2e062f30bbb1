#include "frontend/scenes/scene_menus.h"

#include <array>

#include "frontend/menus/menu.h"

namespace {

std::array<SceneMenuMaker, static_cast<size_t>(SceneMenu::kCount)>& Makers() {
    static std::array<SceneMenuMaker, static_cast<size_t>(SceneMenu::kCount)> makers;
    return makers;
}

}  // namespace

void SetSceneMenuMaker(SceneMenu menu, SceneMenuMaker maker) {
    const auto index = static_cast<size_t>(menu);
    if (menu != SceneMenu::kNone && index < Makers().size()) Makers()[index] = std::move(maker);
}

std::unique_ptr<Menu> MakeSceneMenu(SceneMenu menu) {
    const auto index = static_cast<size_t>(menu);
    if (index >= Makers().size() || !Makers()[index]) return nullptr;
    return Makers()[index]();
}
