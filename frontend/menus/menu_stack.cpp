/*
 * Keeps the open menus and drives the top one. Each frame UpdateMenuStack moves the layer's alpha,
 * then either finishes a pending close or updates the top menu; DrawMenuStack paints the shared
 * frame and that menu. A menu closes in two stages: its false result sets the closing flag, and a
 * later update pops it once the buttons are up. Hidden menus are counted from the bottom, so one
 * pushed above them is visible on its own.
 */
#include "frontend/menus/menu_stack.h"

#include <algorithm>
#include <utility>

#include "engine/render/renderer.h"
#include "frontend/menus/menu_input.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/system/game_system.h"

namespace {

constexpr int kAlphaStep = 15;

MenuStack stack;

size_t VisibleFrom() {
    return stack.hiddenCount;
}

bool HasVisibleMenus() {
    return stack.menus.size() > VisibleFrom();
}

}  // namespace

MenuStack* GetMenuStack() {
    return &stack;
}

void PushMenu(std::unique_ptr<Menu> menu) {
    if (menu) stack.menus.push_back(std::move(menu));
}

void PopMenu() {
    if (stack.menus.empty()) return;
    // Taken off first, so that a destructor that looks at the stack sees it without.
    std::unique_ptr<Menu> top = std::move(stack.menus.back());
    stack.menus.pop_back();
    top.reset();
}

void HideMenus(bool hide) {
    if (hide) {
        stack.hiddenCount = static_cast<uint8_t>(std::min<size_t>(stack.menus.size(), 255));
        stack.alpha = 0;
        return;
    }
    stack.hiddenCount = 0;
    if (stack.menus.empty()) return;
    stack.menus.back()->OnResume();
    stack.alpha = 255;
}

void CloseVisibleMenus() {
    while (HasVisibleMenus()) PopMenu();
    if (stack.menus.empty()) {
        stack.alpha = 0;
        stack.closing = 0;
    }
}

bool IsMenuOpen() {
    return HasVisibleMenus();
}

void UpdateMenuStack() {
    StepMenuGears();
    if (HasVisibleMenus()) {
        stack.alpha = static_cast<uint8_t>(std::min(255, stack.alpha + kAlphaStep));
    } else {
        stack.alpha = static_cast<uint8_t>(std::max(0, stack.alpha - kAlphaStep));
    }
    if (stack.menus.empty()) return;
    if (stack.closing) {
        // The press that closed the menu must not reach the menu below.
        if (IsMenuConfirmOrCancelHeld()) return;
        PopMenu();
        stack.closing = 0;
        return;
    }
    if (HasVisibleMenus() && GetSceneRequest()->scene == kNoSceneRequest) {
        // Update may push another menu and so grow the vector; the running menu itself stays where
        // it is on the heap.
        if (!stack.menus.back()->Update()) stack.closing = 1;
    }
}

bool DrawMenuStack() {
    if (stack.alpha == 0) return true;
    // An empty stack with nothing hidden passes this test, so the doors and gears can still fade
    // out after the last menu is gone.
    if (stack.hiddenCount != 0 && stack.hiddenCount >= stack.menus.size()) return true;
    CRenderer* renderer = GetRenderer();
    if (!renderer->BeginScene()) return false;
    renderer->SetBlendMode(kBlendAlpha);
    DrawMenuDoors(stack.alpha);
    DrawMenuGears(stack.alpha);
    DrawMenuNamePlates(stack.alpha, stack.netplayNames != 0);
    if (!stack.menus.empty()) stack.menus.back()->Draw();
    renderer->EndScene();
    return true;
}
