#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "frontend/menus/menu.h"

// The one stack of open menus, bottom first. Only the top menu is updated and drawn; the
// lowest hiddenCount menus are hidden (kept for a later visit, neither updated nor
// drawn). The whole menu layer fades in and out by alpha, 15 a frame (17 frames from 0
// to 255). Game thread only.
struct MenuStack {
    std::vector<std::unique_ptr<Menu>> menus;
    uint8_t hiddenCount = 0;
    uint8_t alpha = 0;
    // The top menu's Update returned false: it goes once confirm and cancel are let go.
    uint8_t closing = 0;
    // Set by the end menu of a networked match: the name plates show the netplay names.
    uint8_t netplayNames = 0;
};

MenuStack* GetMenuStack();

// Appends an owned menu on top; it is updated from the next stack update on.
void PushMenu(std::unique_ptr<Menu> menu);
// Deletes the top menu.
void PopMenu();
// True: every menu now on the stack is hidden and the layer transparent at once. False:
// nothing hidden, the top menu resumed (OnResume) and the layer opaque at once.
void HideMenus(bool hide);
// Deletes, top down, the menus above the hidden ones; an emptied stack also clears the
// alpha and the closing flag. Scenes call it when they are left.
void CloseVisibleMenus();
// True while more menus are on the stack than are hidden.
bool IsMenuOpen();

// Per frame, before the scene: the gears turn, the layer fades, and the top menu is
// updated unless a scene request is pending or it is closing (then it is removed once
// the buttons are let go).
void UpdateMenuStack();
// Per frame, after the scene and the overlay: doors, gears, name plates and the top
// menu. False when the drawing pass could not begin.
bool DrawMenuStack();
