#include "tools/render/render_device.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/io/package_manager.h"
#include "engine/io/packed_data.h"
#include "engine/render/direct3d.h"
#include "engine/render/renderer.h"
#include "engine/render/startup_render_states.h"
#include "engine/render/texture_manager.h"
#include "platform/window.h"

RenderDevice::~RenderDevice() {
    if (!window_open_) return;
    ResetTextureManager();
    ResetRenderer();
    ResetDirect3D();
    platform::Window::Destroy();
}

bool RenderDevice::Open(std::string* error) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (!platform::Window::Create("velmora-render", kWidth, kHeight, false)) {
        *error = "no window for drawing";
        return false;
    }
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
    return GetDirect3D()->GetDevice()->ReadBackBuffer(pixels, &width, &height) && width == kWidth &&
           height == kHeight;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "velmora-render: %s\n", message.c_str());
    return 1;
}

// Pictures load from the archives the build makes beside the tool, as in the game.
bool MountBuiltArchives(std::string* error) {
    std::error_code ec;
    const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    if (ec) {
        *error = "cannot find the tool's own folder";
        return false;
    }
    SetPackedDataEnabled(true);
    for (const char* archive : {"zk482a.dat", "zk482b.dat", "zk482c.dat"}) {
        const std::string path = (folder / archive).string();
        if (!MountArchive(path)) {
            *error = "cannot mount " + path;
            return false;
        }
    }
    return true;
}
