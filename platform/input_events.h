#pragma once

// Internal to platform/: the one window-thread listener that feeds the keyboard, the
// mouse and text entry from SDL events. A single listener keeps their order fixed: the
// key state always sees an event before text entry may consume it.
#include <SDL.h>

namespace platform {

// Adds the listener to the event hub once; later calls do nothing.
void StartInputEvents();

void HandleKeyboardEvent(const SDL_Event& event);
void HandleMouseEvent(const SDL_Event& event);
// Returns true when text entry consumed the event.
bool HandleTextInputEvent(const SDL_Event& event);

}  // namespace platform
