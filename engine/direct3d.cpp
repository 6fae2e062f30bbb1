#include "engine/direct3d.h"

#include "platform/gl_device.h"
#include "platform/message_box.h"
#include "platform/window.h"

CDirect3D* GetDirect3D() {
    static CDirect3D direct3d;
    return &direct3d;
}

CDirect3D::~CDirect3D() {
    ReleaseDevice();
}

bool CDirect3D::CreateDevice(int back_buffer_width, int back_buffer_height, bool wait_for_vsync) {
    if (created_) return true;
    if (back_buffer_width < 1 || back_buffer_height < 1) {
        platform::Window::GetClientSize(&back_buffer_width, &back_buffer_height);
    }
    if (!platform::Window::MakeContextCurrent()) {
        platform::ShowMessageBox("D3Dデバイスの作成に失敗", "DirectX-Error");
        return false;
    }
    platform::GlDevice::SetSwapInterval(wait_for_vsync ? 1 : 0);
    if (!platform::GlDevice::Create(back_buffer_width, back_buffer_height)) {
        platform::Window::ReleaseContext();
        platform::ShowMessageBox("D3Dデバイスの作成に失敗", "DirectX-Error");
        return false;
    }
    platform::GlDevice::Clear(0xFF000000u, 1.0f, 0);
    width_ = back_buffer_width;
    height_ = back_buffer_height;
    created_ = true;
    // The creating thread is not the drawing thread: let the game thread take it.
    platform::Window::ReleaseContext();
    return true;
}

void CDirect3D::ReleaseDevice() {
    if (!created_) return;
    CCriticalSection* lock = &render_lock_;
    lock->Lock();
    CScopedLock scoped(lock);
    // Called after the drawing thread has ended, so the context is free to take here.
    if (platform::Window::MakeContextCurrent()) {
        platform::GlDevice::Release();
        platform::Window::ReleaseContext();
    }
    drawing_thread_ = std::thread::id();
    created_ = false;
}

bool CDirect3D::MakeCurrentOnThisThread() {
    if (!created_ || !platform::Window::MakeContextCurrent()) return false;
    drawing_thread_ = std::this_thread::get_id();
    platform::GlDevice::BindFramebuffer();
    return true;
}

void CDirect3D::ReleaseFromThisThread() {
    if (!IsDrawingThread()) return;
    platform::Window::ReleaseContext();
    drawing_thread_ = std::thread::id();
}

bool CDirect3D::IsWindowed() const {
    return !platform::Window::IsFullscreen();
}

bool CDirect3D::ToggleWindowed() {
    render_lock_.Lock();
    CScopedLock scoped(&render_lock_);
    bool to_windowed = !IsWindowed();
    // The framebuffer keeps its size in both modes; present scales it to the window,
    // so nothing on the GL side has to be rebuilt.
    if (!platform::Window::SetFullscreen(!to_windowed)) return false;
    if (to_windowed) platform::Window::Center();
    return true;
}
