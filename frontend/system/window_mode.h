#pragma once

// The window's mode as the game system switches it: the application frame implements it
// (the switch holds the scene lock) and installs it.
class IWindowMode {
  public:
    virtual ~IWindowMode() = default;
    virtual bool IsFullScreen() const = 0;
    // False when the switch was refused or the window is already in that mode.
    virtual bool SetFullScreen(bool full_screen) = 0;
};

// Null (the default) leaves the window as it is.
void SetWindowMode(IWindowMode* mode);
IWindowMode* GetWindowMode();
