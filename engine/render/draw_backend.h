#pragma once

#include <cstdint>
#include <span>

#include "engine/sprite/sprite_vertex.h"

// Everything the 2D drawing units need from the renderer, the texture table and the sprite
// effect, behind one interface. The default forwards to those services; tests install a
// recording backend to capture vertices and effect parameters without a device.
class IDrawBackend {
  public:
    virtual ~IDrawBackend() = default;

    // Size of the texture's level-0 surface; 256 by 256 for handle 0.
    virtual void GetTextureSize(TextureHandle texture, int* width, int* height) = 0;
    // Binds the texture on stage 0 and draws the four vertices as a two-triangle strip.
    virtual void DrawQuad(TextureHandle texture, const SpriteVertex* vertices,
                          uint32_t vertex_format) = 0;

    virtual TextureHandle LoadTexture(const char* path) = 0;
    virtual void ReleaseTexture(TextureHandle texture) = 0;
    // Has the device upload the textures now, so that their first draw uploads nothing
    // (CTextureManager::UploadWaitingTextures); on the drawing thread.
    virtual void UploadTextures(std::span<const TextureHandle> textures) = 0;

    // The sprite effect: parameters by name, then one pass around a draw.
    virtual void SetEffectVector(const char* name, float x, float y, float z, float w) = 0;
    virtual void SetEffectFloat(const char* name, float value) = 0;
    virtual void CommitEffectChanges() = 0;
    // False when there is no effect; the caller then draws nothing.
    virtual bool BeginEffectPass(int pass) = 0;
    virtual void EndEffectPass() = 0;
};

IDrawBackend& GetDrawBackend();
// Installs a backend (null restores the default) and returns the one it replaced.
IDrawBackend* SetDrawBackend(IDrawBackend* backend);
