/*
 * Owns the one device and drives its life: creation, thread binding, mode switches and release.
 * The holder is built on first use. ResetDevice walks the restore list twice, around the device's
 * own reset, with the render lock held, and ToggleWindowed calls it after flipping windowed_. The
 * list holds plain pointers it does not own, so an object must leave it before it dies.
 */
#include "engine/render/direct3d.h"

#include <algorithm>
#include <cstdio>

#include "platform/gl_device.h"
#include "platform/message_box.h"
#include "platform/window.h"

namespace {

std::unique_ptr<CDirect3D>& Instance() {
    static std::unique_ptr<CDirect3D> instance = std::make_unique<CDirect3D>();
    return instance;
}

}  // namespace

CDirect3D* GetDirect3D() {
    return Instance().get();
}

// The new holder starts with an empty restore list, and pointers taken from GetDirect3D before
// this call no longer hold.
void ResetDirect3D() {
    Instance() = std::make_unique<CDirect3D>();
}

CDirect3D::~CDirect3D() {
    ReleaseDevice();
}

bool CDirect3D::CreateDevice(int back_buffer_width, int back_buffer_height,
                             bool wait_for_vertical_retrace) {
    if (device_) return true;
    if (back_buffer_width < 1 || back_buffer_height < 1) {
        // One side below 1 replaces both: 800 by 0 yields the window's client size, and the 800 is
        // dropped.
        platform::Window::GetClientSize(&back_buffer_width, &back_buffer_height);
    }
    std::string reason;
    auto device = platform::CreateGlDevice(back_buffer_width, back_buffer_height,
                                           wait_for_vertical_retrace, &reason);
    if (!device) {
        std::fprintf(stderr, "direct3d: %s\n", reason.c_str());
        platform::ShowMessageBox("D3Dデバイスの作成に失敗", "DirectX-Error");
        return false;
    }
    AttachDevice(std::move(device), back_buffer_width, back_buffer_height);
    device_->Clear(platform::clear_flag::kTarget | platform::clear_flag::kZBuffer, 0, 1.0f, 0);
    return true;
}

void CDirect3D::AttachDevice(std::unique_ptr<platform::GraphicsDevice> device,
                             int back_buffer_width, int back_buffer_height) {
    device_ = std::move(device);
    back_buffer_width_ = back_buffer_width;
    back_buffer_height_ = back_buffer_height;
    windowed_ = true;
}

bool CDirect3D::ResetDevice() {
    if (!device_) return false;
    render_lock_.Lock();
    CScopedLock scoped(&render_lock_);
    // Callbacks run in order of registration and must not add or remove entries, which would
    // invalidate this iteration.
    for (IRestore* object : restore_list_) object->OnLostDevice();
    // A refused switch leaves the GL device as it was, so the objects are rebuilt either way
    // and drawing goes on in the old mode.
    bool switched = device_->Reset(windowed_);
    for (IRestore* object : restore_list_) object->OnResetDevice();
    return switched;
}

bool CDirect3D::ToggleWindowed() {
    if (!device_) return false;
    // ResetDevice reads windowed_, so it is flipped beforehand and flipped back on refusal to
    // match the mode still in use.
    windowed_ = !windowed_;
    if (!ResetDevice()) {
        windowed_ = !windowed_;
        return false;
    }
    // Leaving full screen gives the window back its client size of the back buffer.
    if (windowed_) platform::Window::Center();
    return true;
}

void CDirect3D::ReleaseDevice() {
    render_lock_.Lock();
    CScopedLock scoped(&render_lock_);
    device_.reset();
    // A default thread id matches no running thread, so IsDrawingThread turns false everywhere.
    drawing_thread_ = std::thread::id();
}

bool CDirect3D::MakeCurrentOnThisThread() {
    if (!device_ || !device_->BindThread()) return false;
    drawing_thread_ = std::this_thread::get_id();
    return true;
}

void CDirect3D::ReleaseFromThisThread() {
    if (!device_ || !IsDrawingThread()) return;
    device_->UnbindThread();
    drawing_thread_ = std::thread::id();
}

void CDirect3D::AddRestore(IRestore* object) {
    render_lock_.Lock();
    CScopedLock scoped(&render_lock_);
    // A second entry for the same object would run its callbacks twice per reset.
    if (std::find(restore_list_.begin(), restore_list_.end(), object) == restore_list_.end()) {
        restore_list_.push_back(object);
    }
}

void CDirect3D::RemoveRestore(IRestore* object) {
    render_lock_.Lock();
    CScopedLock scoped(&render_lock_);
    restore_list_.erase(std::remove(restore_list_.begin(), restore_list_.end(), object),
                        restore_list_.end());
}
