#pragma once

#include <memory>
#include <string>

#include "platform/graphics_device.h"

namespace platform {

// Creates the GL device on the game window (which must exist): a back buffer of the given
// size with depth and stencil, drawn top row first and copied to the window at each
// present. The context is current only while the device works and is released after, so
// whichever thread holds the render lock may draw or present. Null (and the reason in
// error) when the context or the back buffer cannot be made.
std::unique_ptr<GraphicsDevice> CreateGlDevice(int back_buffer_width, int back_buffer_height,
                                               bool wait_for_vertical_retrace, std::string* error);

}  // namespace platform
