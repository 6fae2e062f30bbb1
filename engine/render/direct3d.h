#pragma once

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/critical_section.h"
#include "engine/render/restore.h"
#include "platform/graphics_device.h"

// The holder of the one 3D device on the game window: creation, reset, the switch between
// a window and full screen, the reset list and the render lock that keeps drawing passes,
// presents and resets apart.
//
// The device's GL context is current on one thread at a time. The game thread takes it
// with MakeCurrentOnThisThread when its loop starts and keeps it, so it alone draws and
// presents; a present from another thread then fails at once and the frame stays pending.
// Textures may be made on any thread: their pixels reach GL on the drawing thread.
class CDirect3D {
  public:
    CDirect3D() = default;
    ~CDirect3D();
    CDirect3D(const CDirect3D&) = delete;
    CDirect3D& operator=(const CDirect3D&) = delete;

    // Creates the device on the game window. A width or height below 1 takes the window's
    // client size. Shows "DirectX-Error" and returns false when the device cannot be made.
    bool CreateDevice(int back_buffer_width, int back_buffer_height,
                      bool wait_for_vertical_retrace);
    bool HasDevice() const { return device_ != nullptr; }
    // Makes the device's context current on the calling thread; it becomes the drawing
    // thread.
    bool MakeCurrentOnThisThread();
    // Lets go of the context on the drawing thread (at its end).
    void ReleaseFromThisThread();
    bool IsDrawingThread() const { return drawing_thread_.load() == std::this_thread::get_id(); }

    // Takes a device made elsewhere (tests hand in a recording device).
    void AttachDevice(std::unique_ptr<platform::GraphicsDevice> device, int back_buffer_width,
                      int back_buffer_height);
    // Releases the reset list's resources, resets the device in the current window mode and
    // rebuilds them, all under the render lock. False when the device refused the mode; it
    // then keeps drawing in the old one.
    bool ResetDevice();
    // Switches between a window and full screen; a refused switch changes nothing.
    bool ToggleWindowed();
    void ReleaseDevice();

    void AddRestore(IRestore* object);
    void RemoveRestore(IRestore* object);

    CCriticalSection* GetRenderLock() { return &render_lock_; }
    platform::GraphicsDevice* GetDevice() { return device_.get(); }
    bool IsWindowed() const { return windowed_; }
    int BackBufferWidth() const { return back_buffer_width_; }
    int BackBufferHeight() const { return back_buffer_height_; }

  private:
    CCriticalSection render_lock_;
    std::unique_ptr<platform::GraphicsDevice> device_;
    int back_buffer_width_ = 0;
    int back_buffer_height_ = 0;
    bool windowed_ = true;
    std::atomic<std::thread::id> drawing_thread_{};
    std::vector<IRestore*> restore_list_;
};

CDirect3D* GetDirect3D();
// Replaces the global holder with a fresh one (tests); the old device is released.
void ResetDirect3D();
