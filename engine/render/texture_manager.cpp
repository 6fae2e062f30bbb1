/*
 * Keeps textures in a handle table and remembers which handle each device stage holds.
 * CreateTexture reserves a slot, lets a callback write the locked texels, and gives the handle out
 * only once the slot is filled; CreateTextTexture goes through it. ReleaseTexture undoes this in
 * order: stages, slot, pixels. Outside the destructor, bind_lock_ is taken around the stage
 * bindings and the live_ list, which the full upload and ReleaseAll work from. The device is
 * fetched anew by the methods that need it and may be null: creation then gives handle 0, while
 * releasing and binding still update the records here.
 */
#include "engine/render/texture_manager.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/direct3d.h"
#include "engine/text/text_renderer.h"

namespace {

// Holds a pointer rather than the manager itself so that ResetTextureManager can swap it; a
// pointer obtained from GetTextureManager before a reset is dangling afterwards.
std::unique_ptr<CTextureManager>& Instance() {
    static std::unique_ptr<CTextureManager> instance = std::make_unique<CTextureManager>();
    return instance;
}

// Copies the top three bits into the low three so the full range is reached: 31 gives 255, 16
// gives 132 and 0 gives 0, where a plain shift would stop at 248.
uint32_t Widen5(uint32_t value) {
    return (value << 3) | (value >> 2);
}

// Keeps a 16-bit texture's texels to what the 16-bit format can hold.
void QuantizeToA1R5G5B5(uint32_t* texels, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        uint32_t argb = texels[i];
        // Alpha keeps its top bit and each colour its top five. For example 0x80FF8040 packs to
        // 0xFE08 and expands to 0xFFFF8442, so alpha ends up either 0 or 255.
        auto texel = static_cast<uint16_t>(((argb >> 31) << 15) | (((argb >> 19) & 0x1F) << 10) |
                                           (((argb >> 11) & 0x1F) << 5) | ((argb >> 3) & 0x1F));
        texels[i] = ExpandA1R5G5B5(texel);
    }
}

}  // namespace

uint32_t ExpandA1R5G5B5(uint16_t texel) {
    uint32_t alpha = (texel & 0x8000) ? 0xFF000000u : 0;
    return alpha | Widen5((texel >> 10) & 0x1F) << 16 | Widen5((texel >> 5) & 0x1F) << 8 |
           Widen5(texel & 0x1F);
}

CTextureManager* GetTextureManager() {
    return Instance().get();
}

void ResetTextureManager() {
    // Releasing first lets each texture go back through the device and leave its stages; the
    // destructor alone would only delete the pixels.
    Instance()->ReleaseAll();
    Instance() = std::make_unique<CTextureManager>();
}

CTextureManager::~CTextureManager() {
    // The device is gone by the time the game's globals are destroyed: free the pixels only.
    for (TextureHandle handle : live_) {
        platform::DeviceTexture** slot = table_.Get(handle);
        if (slot) delete *slot;
    }
}

void CTextureManager::CreateTexture(TextureHandle* handle, int width, int height,
                                    platform::TextureFormat format,
                                    const std::function<bool(uint32_t* texels, int pitch)>& fill) {
    *handle = 0;
    platform::GraphicsDevice* device = GetDirect3D()->GetDevice();
    if (!device) return;
    uint32_t allocated = 0;
    platform::DeviceTexture** slot = table_.Alloc(&allocated);
    // From here until the fill succeeds the slot holds null, which the lookups in this class treat
    // the same as no texture.
    if (!slot) return;
    *slot = nullptr;
    std::unique_ptr<platform::DeviceTexture> texture = device->CreateTexture(width, height, format);
    bool filled = false;
    if (texture) {
        int pitch = 0;
        uint32_t* texels = texture->Lock(&pitch);
        filled = fill(texels, pitch);
        if (filled && format == platform::TextureFormat::kA1R5G5B5) {
            // Covers pitch times height words, so any padding at the row ends is converted too.
            QuantizeToA1R5G5B5(texels, static_cast<size_t>(pitch) * static_cast<size_t>(height));
        }
        texture->Unlock();
    }
    // Reached both when the device made no texture and when fill returned false; either way the
    // slot is given back and the caller's handle stays 0.
    if (!filled) {
        if (texture) device->DestroyTexture(std::move(texture));
        table_.Free(allocated);
        return;
    }
    *slot = texture.release();
    {
        bind_lock_.Lock();
        CScopedLock scoped(&bind_lock_);
        live_.push_back(allocated);
    }
    *handle = allocated;
}

void CTextureManager::CreateTextTexture(TextureHandle* handle, const char* text,
                                        CTextRenderer* renderer, int width, int height,
                                        int* out_width, int* out_height) {
    *handle = 0;
    if (!renderer || !text) return;
    // The callback runs before CreateTexture returns, so capturing the arguments by reference is
    // sound. If no texture can be made it does not run, and out_width and out_height are left
    // untouched.
    CreateTexture(handle, width, height, platform::TextureFormat::kA8R8G8B8,
                  [&](uint32_t* texels, int pitch) {
                      renderer->SetTarget(texels, width, height, pitch);
                      renderer->DrawText(text, out_width, out_height);
                      return true;
                  });
}

bool CTextureManager::ReleaseTexture(TextureHandle handle) {
    if (handle == 0) return false;
    platform::GraphicsDevice* device = GetDirect3D()->GetDevice();
    // Declared outside the locked block so the pixels outlive the lock; without a device, this
    // pointer deletes them on return.
    std::unique_ptr<platform::DeviceTexture> texture;
    {
        bind_lock_.Lock();
        CScopedLock scoped(&bind_lock_);
        platform::DeviceTexture** slot = table_.Get(handle);
        if (!slot || !*slot) return false;
        // One texture may sit on several stages, so the search does not stop at the first match.
        // The device lets go of it before its pixels are freed.
        for (uint32_t stage = 0; stage < kStageCount; ++stage) {
            if (bound_[stage] != handle) continue;
            if (device) device->SetTexture(stage, nullptr);
            bound_[stage] = 0;
        }
        texture.reset(*slot);
        *slot = nullptr;
        table_.Free(handle);
        live_.erase(std::remove(live_.begin(), live_.end(), handle), live_.end());
    }
    // Out of the table by now, so the pixels are freed outside its lock: giving a large
    // texture's storage back to the system can take long on a busy machine, and the drawing
    // thread takes the lock to bind textures every frame.
    if (device) device->DestroyTexture(std::move(texture));
    return true;
}

void CTextureManager::SetTexture(TextureHandle handle, uint32_t stage) {
    if (stage >= kStageCount) return;
    platform::GraphicsDevice* device = GetDirect3D()->GetDevice();
    bind_lock_.Lock();
    CScopedLock scoped(&bind_lock_);
    // Unbinding goes to the device even when bound_ already reads 0, unlike the shortcut for a
    // repeated handle below.
    if (handle == 0) {
        if (device) device->SetTexture(stage, nullptr);
        bound_[stage] = 0;
        return;
    }
    if (bound_[stage] == handle) return;
    platform::DeviceTexture** slot = table_.Get(handle);
    if (!slot || !*slot) return;
    if (device) device->SetTexture(stage, *slot);
    bound_[stage] = handle;
}

void CTextureManager::GetTextureSize(TextureHandle handle, int* width, int* height) {
    int w = 256, h = 256;
    if (handle != 0) {
        bind_lock_.Lock();
        CScopedLock scoped(&bind_lock_);
        platform::DeviceTexture** slot = table_.Get(handle);
        // A handle that names no texture gives 0 by 0, unlike handle 0, which keeps the 256 by 256
        // default.
        w = slot && *slot ? (*slot)->Width() : 0;
        h = slot && *slot ? (*slot)->Height() : 0;
    }
    if (width) *width = w;
    if (height) *height = h;
}

void CTextureManager::UploadWaitingTextures() {
    bind_lock_.Lock();
    CScopedLock scoped(&bind_lock_);
    UploadWaitingLocked(live_);
}

void CTextureManager::UploadWaitingTextures(std::span<const TextureHandle> handles) {
    bind_lock_.Lock();
    CScopedLock scoped(&bind_lock_);
    UploadWaitingLocked(handles);
}

void CTextureManager::UploadWaitingLocked(std::span<const TextureHandle> handles) {
    platform::GraphicsDevice* device = GetDirect3D()->GetDevice();
    if (!device) return;
    // These are raw pointers, so both callers hold bind_lock_ until the device is done with them;
    // ReleaseTexture needs the same lock to take a texture out of its slot.
    std::vector<platform::DeviceTexture*> textures;
    textures.reserve(handles.size());
    for (TextureHandle handle : handles) {
        platform::DeviceTexture** slot = handle != 0 ? table_.Get(handle) : nullptr;
        if (slot && *slot) textures.push_back(*slot);
    }
    device->PrepareTextures(textures.data(), textures.size());
}

TextureHandle CTextureManager::GetBoundTexture(uint32_t stage) {
    if (stage >= kStageCount) return 0;
    bind_lock_.Lock();
    CScopedLock scoped(&bind_lock_);
    return bound_[stage];
}

void CTextureManager::ForgetBindings() {
    platform::GraphicsDevice* device = GetDirect3D()->GetDevice();
    bind_lock_.Lock();
    CScopedLock scoped(&bind_lock_);
    // The records are cleared along with the device; a stale entry would make SetTexture skip the
    // next bind of that handle.
    for (uint32_t stage = 0; stage < kStageCount; ++stage) {
        if (device) device->SetTexture(stage, nullptr);
        bound_[stage] = 0;
    }
}

void CTextureManager::ReleaseAll() {
    std::vector<TextureHandle> handles;
    {
        bind_lock_.Lock();
        CScopedLock scoped(&bind_lock_);
        // Works on a copy because ReleaseTexture takes the lock itself and erases from live_,
        // which would upset a loop over the list.
        handles = live_;
    }
    for (TextureHandle handle : handles) ReleaseTexture(handle);
}
