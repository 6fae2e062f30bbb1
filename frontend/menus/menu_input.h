#pragma once

#include <cstdint>

// What the menus read of the merged menu input (every device at once): the hold counters
// of the two axes and the confirm (button 1), cancel (button 2) and third buttons. A
// button counts as pressed on the frame its counter is 1.
int32_t MenuHorizontal();
int32_t MenuVertical();
bool IsMenuConfirmPressed();
// The cancel button just pressed, or Esc just pressed.
bool IsMenuCancelPressed();
bool IsMenuButton3Pressed();
// The confirm or the cancel button is held, or Esc was just pressed: a menu closed with
// one of them stays on top until they are let go.
bool IsMenuConfirmOrCancelHeld();
