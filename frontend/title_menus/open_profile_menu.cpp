/*
 * Plays the confirm sound first, then hands ownership of a newly made profile menu to the menu
 * stack.
 */
#include "frontend/title_menus/open_profile_menu.h"

#include <memory>

#include "frontend/menus/menu.h"
#include "frontend/menus/menu_stack.h"
#include "frontend/scenes/scene_menus.h"
#include "frontend/system/system_sound.h"

void OpenProfileMenu() {
    PlaySoundEffect(kSoundMenuConfirm);
    if (std::unique_ptr<Menu> profiles = MakeSceneMenu(SceneMenu::kProfiles)) {
        PushMenu(std::move(profiles));
    }
}
