#pragma once

#include <atomic>
#include <thread>

#include "engine/critical_section.h"

// The holder of the drawing device: the window's GL context with the game's off-screen
// framebuffer, the render lock, and the window-mode switch.
//
// A GL context is current on one thread at a time. The device is created on the window
// thread, which then lets go of the context; the game thread takes it with
// MakeCurrentOnThisThread when its loop starts and keeps it, so it alone draws and
// presents. Present calls from any other thread fail at once (see CRenderer::Present).
class CDirect3D {
  public:
    CDirect3D() = default;
    ~CDirect3D();
    CDirect3D(const CDirect3D&) = delete;
    CDirect3D& operator=(const CDirect3D&) = delete;

    // Builds the back buffer (the window's client size when either size is below 1) and
    // clears it black. Shows a "DirectX-Error" message box and returns false on failure.
    bool CreateDevice(int back_buffer_width, int back_buffer_height, bool wait_for_vsync);
    // Releases the framebuffer and the context; safe without a device.
    void ReleaseDevice();
    bool HasDevice() const { return created_; }

    // Makes the context current on the calling thread; it becomes the drawing thread.
    bool MakeCurrentOnThisThread();
    // Lets go of the context on the calling thread (the drawing thread at its end).
    void ReleaseFromThisThread();
    bool IsDrawingThread() const { return drawing_thread_.load() == std::this_thread::get_id(); }

    bool IsWindowed() const;
    // Switches between windowed and full screen under the render lock; back in windowed
    // mode the window is centred. False when the window refused the switch.
    bool ToggleWindowed();

    int BackBufferWidth() const { return width_; }
    int BackBufferHeight() const { return height_; }
    CCriticalSection* GetRenderLock() { return &render_lock_; }

  private:
    CCriticalSection render_lock_;
    std::atomic<std::thread::id> drawing_thread_{};
    bool created_ = false;
    int width_ = 0;
    int height_ = 0;
};

CDirect3D* GetDirect3D();
