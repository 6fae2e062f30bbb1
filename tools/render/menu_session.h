#pragma once

#include <string>

#include "tools/render/render_device.h"

// What drawing the game's menus needs, as the game sets it up: the built archives mounted,
// the drawing device, the sprite effect, the system input and the menu kit; taken down
// again when the session goes.
class MenuSession {
  public:
    MenuSession() = default;
    ~MenuSession();
    MenuSession(const MenuSession&) = delete;
    MenuSession& operator=(const MenuSession&) = delete;

    // False with the reason when a part cannot be set up.
    bool Open(std::string* error);
    RenderDevice* Device() { return &device_; }

  private:
    RenderDevice device_;
    bool effects_ = false;
    bool menus_ = false;
};
