/*
 * Any menu's creation or end drops the pending scene request.
 */
#include "frontend/menus/menu.h"

#include "frontend/system/game_system.h"

Menu::Menu() {
    ClearSceneRequest();
}

Menu::~Menu() {
    ClearSceneRequest();
}
