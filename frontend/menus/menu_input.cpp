/*
 * Answers the menus' questions from the merged hold counters, where exactly 1 means a fresh press,
 * and adds the Esc key wherever cancelling counts.
 */
#include "frontend/menus/menu_input.h"

#include "engine/input/input_manager.h"
#include "frontend/system/system_input.h"
#include "platform/key_codes.h"

namespace {

constexpr int kConfirmButton = 0;
constexpr int kCancelButton = 1;
constexpr int kThirdButton = 2;

bool EscJustPressed() {
    return IsKeyJustPressed(platform::kKeyEscape, false, false, false);
}

}  // namespace

int32_t MenuHorizontal() {
    return GetMenuInputCounters().GetHorizontal();
}

int32_t MenuVertical() {
    return GetMenuInputCounters().GetVertical();
}

bool IsMenuConfirmPressed() {
    return GetMenuInputCounters().GetButton(kConfirmButton) == 1;
}

bool IsMenuCancelPressed() {
    return GetMenuInputCounters().GetButton(kCancelButton) == 1 || EscJustPressed();
}

bool IsMenuButton3Pressed() {
    return GetMenuInputCounters().GetButton(kThirdButton) == 1;
}

// A button counts for as long as its counter is not 0. Esc is tested for a fresh press only, so
// keeping it down does not hold a menu open.
bool IsMenuConfirmOrCancelHeld() {
    const CInputManager& input = GetMenuInputCounters();
    return input.GetButton(kConfirmButton) != 0 || input.GetButton(kCancelButton) != 0 ||
           EscJustPressed();
}
