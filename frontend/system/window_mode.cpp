/*
 * Holds the one installed window mode, which it does not own.
 */
#include "frontend/system/window_mode.h"

namespace {

IWindowMode* windowMode = nullptr;

}  // namespace

void SetWindowMode(IWindowMode* mode) {
    windowMode = mode;
}

IWindowMode* GetWindowMode() {
    return windowMode;
}
