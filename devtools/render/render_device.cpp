/*
 * Brings up a window, device and renderer, draws one scene at a time and reads its pixels back.
 * The object holds just a flag; the rest is reached through global accessors, and the destructor
 * resets it.
 */
#include "devtools/render/render_device.h"

#include <cstdlib>

#include "engine/render/direct3d.h"
#include "engine/render/renderer.h"
#include "engine/render/startup_render_states.h"
#include "engine/render/texture_manager.h"
#include "platform/window.h"

RenderDevice::~RenderDevice() {
    if (!window_open_) return;
    // The window goes last, since the device created on it must be gone first.
    ResetTextureManager();
    ResetRenderer();
    ResetDirect3D();
    platform::Window::Destroy();
}

bool RenderDevice::Open(std::string* error) {
    // The final 0 keeps a driver the environment already names.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (!platform::Window::Create("velmora-tool", kWidth, kHeight, false)) {
        *error = "no window for drawing";
        return false;
    }
    // Set before the device is tried, so the destructor still cleans up after a failure below.
    window_open_ = true;
    if (!GetDirect3D()->CreateDevice(kWidth, kHeight, false) || !GetRenderer()->Init()) {
        *error = "no graphics device";
        return false;
    }
    ApplyStartupRenderStates();
    return true;
}

bool RenderDevice::DrawFrame(const std::function<void()>& draw, std::vector<uint32_t>* pixels) {
    if (!GetRenderer()->BeginScene()) return false;
    GetRenderer()->Clear();
    draw();
    GetRenderer()->EndScene();
    return ReadFrame(pixels);
}

bool RenderDevice::ReadFrame(std::vector<uint32_t>* pixels) {
    int width = 0;
    int height = 0;
    // The size is checked after the read, so rely on pixels only when this is true.
    return GetDirect3D()->GetDevice()->ReadBackBuffer(pixels, &width, &height) && width == kWidth &&
           height == kHeight;
}
