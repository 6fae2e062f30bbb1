/*
 * Forwards device calls to the platform layer and copies its readings into the structures the
 * input managers use. Joysticks are opened before they are read by index, and a failed read
 * returns before the output is touched.
 */
#include "engine/input/platform_input_source.h"

#include <cstring>

#include "platform/joystick_device.h"
#include "platform/keyboard_device.h"
#include "platform/mouse_device.h"

namespace {

constexpr int kMaxJoysticks = 255;

}  // namespace

bool PlatformInputSource::Open() {
    return platform::StartJoysticks();
}

bool PlatformInputSource::OpenKeyboard() {
    platform::StartKeyboard();
    // Reports success unconditionally; a keyboard that cannot be read shows up later, in
    // ReadKeyboard.
    return true;
}

bool PlatformInputSource::OpenMouse() {
    platform::StartMouse();
    return true;
}

bool PlatformInputSource::OpenJoysticks(std::vector<uint32_t>* button_counts) {
    // Counts are appended in the order the platform returns them, without clearing the vector
    // first.
    for (int count : platform::OpenJoysticks(kMaxJoysticks)) {
        button_counts->push_back(static_cast<uint32_t>(count));
    }
    return true;
}

void PlatformInputSource::UpdateJoysticks() {
    platform::UpdateJoysticks();
}

bool PlatformInputSource::ReadJoystick(int index, JoystickState* state) {
    platform::JoystickReading reading;
    if (!platform::ReadJoystick(index, &reading)) return false;
    state->x = reading.axes[0];
    state->y = reading.axes[1];
    state->z = reading.axes[2];
    state->rx = reading.axes[3];
    state->ry = reading.axes[4];
    state->rz = reading.axes[5];
    // Axes 0 to 5 fill the named fields and the last two become the sliders.
    state->sliders[0] = reading.axes[6];
    state->sliders[1] = reading.axes[7];
    // The size is that of the destination, so the reading's array must be at least as large and
    // have the same element layout.
    std::memcpy(state->pov, reading.pov, sizeof(state->pov));
    std::memcpy(state->buttons, reading.buttons, sizeof(state->buttons));
    return true;
}

bool PlatformInputSource::ReadKeyboard(uint8_t keys[256]) {
    return platform::ReadKeyboard(keys);
}

bool PlatformInputSource::ReadMouse(MouseState* state) {
    platform::MouseReading reading;
    if (!platform::ReadMouse(&reading)) return false;
    state->x = reading.dx;
    state->y = reading.dy;
    state->z = reading.wheel;
    std::memcpy(state->buttons, reading.buttons, sizeof(state->buttons));
    return true;
}

void PlatformInputSource::Close() {
    platform::CloseJoysticks();
}
