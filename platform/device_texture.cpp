/*
 * Gives callers direct access to a texture's pixels: Lock holds the mutex until Unlock, so the two
 * calls must pair up on one thread.
 */
#include "platform/graphics_device.h"

namespace platform {

DeviceTexture::DeviceTexture(int width, int height, TextureFormat format)
    : width_(width),
      height_(height),
      format_(format),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height), 0u) {}

uint32_t* DeviceTexture::Lock(int* pitch) {
    mutex_.lock();
    // Counted in pixels, not bytes.
    if (pitch) *pitch = width_;
    if (pixels_.empty())
        pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0u);
    return pixels_.data();
}

void DeviceTexture::Unlock() {
    changed_ = true;
    mutex_.unlock();
}

}  // namespace platform
