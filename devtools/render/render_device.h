#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A tool's screen: a hidden 640x480 window with the game's graphics device and start-up
// render states, closed again when the object goes. Runs headless: without a video driver
// set, the off-screen one is used.
class RenderDevice {
  public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;

    RenderDevice() = default;
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // False with the reason when there is no window or no device.
    bool Open(std::string* error);
    // Clears the screen, runs draw inside a scene and reads the 640x480 picture back.
    bool DrawFrame(const std::function<void()>& draw, std::vector<uint32_t>* pixels);
    // Reads the 640x480 picture back as it stands (after scenes drawn by the caller).
    bool ReadFrame(std::vector<uint32_t>* pixels);

  private:
    bool window_open_ = false;
};
