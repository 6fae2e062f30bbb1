/*
 * Sets up the menu surroundings step by step and records in two flags how far it came, so that
 * after a failed Open the destructor undoes only the steps that were reached, in reverse order.
 */
#include "tools/render/menu_session.h"

#include "engine/render/base_effect.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/system/system_input.h"

bool MenuSession::Open(std::string* error) {
    if (!MountBuiltArchives(error) || !device_.Open(error)) return false;
    if (!CreateEffects()) {
        *error = "cannot build the sprite effect";
        return false;
    }
    effects_ = true;
    InitSystemInput();
    InitMenuKit(&GetMenuInputCounters());
    menus_ = true;
    return true;
}

MenuSession::~MenuSession() {
    if (menus_) {
        ShutdownMenuKit();
        ReleaseSystemInput();
    }
    if (effects_) ReleaseEffects();
}
