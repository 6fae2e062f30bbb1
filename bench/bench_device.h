#pragma once

#include <cstdlib>

#include "engine/render/direct3d.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"
#include "platform/window.h"

// The graphics device of a drawing benchmark: a hidden 640x480 window on the off-screen
// video driver with software GL and no shader cache (as the headless tests run), current on
// the calling thread. Header only: every bench/*.cpp is a program of its own.
inline bool OpenBenchDevice(const char* title) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    return platform::Window::Create(title, 640, 480, false) &&
           GetDirect3D()->CreateDevice(640, 480, false) &&
           GetDirect3D()->MakeCurrentOnThisThread() && GetRenderer()->Init();
}

inline void CloseBenchDevice() {
    ResetTextureManager();
    ResetRenderer();
    GetDirect3D()->ReleaseFromThisThread();
    ResetDirect3D();
    platform::Window::Destroy();
}
