#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "engine/core/critical_section.h"
#include "engine/core/handle_manager.h"
#include "engine/render/texture_handle.h"
#include "platform/graphics_device.h"

class CTextRenderer;

// Every texture the game draws, named by handles, and the handle bound on each of the
// device's texture stages so that binding the bound texture again costs nothing.
// Textures may be made and released on any thread; binding happens on the drawing thread.
class CTextureManager {
  public:
    static constexpr uint32_t kStageCount = 8;

    CTextureManager() = default;
    ~CTextureManager();
    CTextureManager(const CTextureManager&) = delete;
    CTextureManager& operator=(const CTextureManager&) = delete;

    // Loads an image file into a new texture. Gives handle 0 (and frees the slot) when the
    // file is missing or unreadable; width and height receive the image's own size.
    void LoadTexture(TextureHandle* handle, const char* path, int* width, int* height);
    // Makes a texture of the given size whose texels fill writes (ARGB words, rows pitch
    // words apart, all transparent black at first). Handle 0 when fill returns false or the
    // texture cannot be made.
    void CreateTexture(TextureHandle* handle, int width, int height, platform::TextureFormat format,
                       const std::function<bool(uint32_t* texels, int pitch)>& fill);
    // Renders the text with the renderer's style into a new width by height texture,
    // cleared to transparent black first; out_width and out_height receive the extent drawn.
    void CreateTextTexture(TextureHandle* handle, const char* text, CTextRenderer* renderer,
                           int width, int height, int* out_width, int* out_height);
    // Unbinds the texture from every stage holding it and frees it; false for handle 0 and
    // for a handle that no longer names a texture.
    bool ReleaseTexture(TextureHandle handle);
    // Binds the texture on the stage; handle 0 always unbinds. A handle that no longer names
    // a texture changes nothing.
    void SetTexture(TextureHandle handle, uint32_t stage);
    // 256 by 256 for handle 0; otherwise the texture's own size.
    void GetTextureSize(TextureHandle handle, int* width, int* height);

    // Has the device upload every texture not drawn since its pixels were made, from the
    // drawing thread while nothing else makes textures (a loading screen once its job has
    // ended): a first draw then uploads nothing in the frames that follow.
    void UploadWaitingTextures();
    // The same for the given textures alone (handle 0 and stale handles are skipped): what
    // a first draw would upload, made ready before it while other threads make textures.
    void UploadWaitingTextures(std::span<const TextureHandle> handles);

    TextureHandle GetBoundTexture(uint32_t stage);
    // Unbinds every stage on the device and forgets what was bound (after a device reset).
    void ForgetBindings();
    // Frees every texture (tests and shutdown while the device still exists).
    void ReleaseAll();

  private:
    void UploadWaitingLocked(std::span<const TextureHandle> handles);

    CHandleManager<platform::DeviceTexture*> table_;
    CCriticalSection bind_lock_;
    std::array<TextureHandle, kStageCount> bound_{};
    std::vector<TextureHandle> live_;  // handles in use, for ReleaseAll
};

CTextureManager* GetTextureManager();
// Replaces the global manager with a fresh one after releasing its textures (tests).
void ResetTextureManager();

// Widens a 16-bit A1R5G5B5 texel to ARGB, as the device samples it.
uint32_t ExpandA1R5G5B5(uint16_t texel);
