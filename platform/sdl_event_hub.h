#pragma once

// Internal to platform/: hands the window thread's SDL events to the parts of the
// layer that want them (input devices, text input, the window itself).
#include <SDL.h>

#include <functional>

namespace platform {

// A listener returns true when it consumed the event.
using SdlEventListener = std::function<bool(const SDL_Event&)>;

// Returns an id for RemoveSdlEventListener. Listeners are called in the order added.
int AddSdlEventListener(SdlEventListener listener);
void RemoveSdlEventListener(int id);

// Offers the event to every listener until one consumes it; returns whether one did.
bool DispatchSdlEvent(const SDL_Event& event);

}  // namespace platform
