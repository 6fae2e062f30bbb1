/*
 * Guards drawing and presenting with the render lock, which is tried rather than waited for. A
 * true BeginScene leaves the lock held, so it must be paired with EndScene, and a false one must
 * not be.
 */
#include "engine/renderer.h"

#include "engine/direct3d.h"
#include "platform/gl_device.h"

CRenderer* GetRenderer() {
    static CRenderer renderer;
    return &renderer;
}

bool CRenderer::Init() {
    present_pending_ = false;
    clear_color_ = 0;
    platform::GlDevice::Clear(0xFF000000u, 1.0f, 0);
    return true;
}

bool CRenderer::BeginScene() {
    CDirect3D* device = GetDirect3D();
    if (!device->HasDevice() || !device->IsDrawingThread()) return false;
    // Tried last, so no false return leaves the lock held.
    if (!device->GetRenderLock()->TryLock()) return false;
    platform::GlDevice::BindFramebuffer();
    return true;
}

void CRenderer::EndScene() {
    GetDirect3D()->GetRenderLock()->Unlock();
}

bool CRenderer::Present() {
    CDirect3D* device = GetDirect3D();
    if (!present_pending_ || !device->IsDrawingThread()) return false;
    if (!device->GetRenderLock()->TryLock()) return false;
    bool presented = platform::GlDevice::Present();
    // A failed present keeps the flag set, so a later call tries again.
    if (presented) present_pending_ = false;
    device->GetRenderLock()->Unlock();
    return presented;
}

void CRenderer::Clear() {
    platform::GlDevice::Clear(clear_color_, 1.0f, 0);
}
