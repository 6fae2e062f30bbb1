/*
 * Shows an error dialog, or writes the message to standard error when the run is headless or SDL
 * reports failure.
 */
#include "platform/message_box.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace platform {

void ShowMessageBox(const std::string& text, const std::string& caption) {
    // Headless runs must never block on a dialog.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    bool headless =
        driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy");
    // The order matters: when headless is true, the dialog call is skipped altogether.
    if (headless || SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(),
                                             nullptr) != 0) {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    }
}

}  // namespace platform
