#pragma once

#include <string>

#include "engine/render/draw_backend.h"

// A draw backend with no device for the fuzz targets: every texture loads, sized by its
// name (so sizes of 0 and odd ones come up), and nothing is drawn.
class NullDrawBackend : public IDrawBackend {
  public:
    void GetTextureSize(TextureHandle texture, int* width, int* height) override {
        *width = static_cast<int>(texture % 7) * 64;
        *height = static_cast<int>(texture % 5) * 32;
    }
    void DrawQuad(TextureHandle, const SpriteVertex*, uint32_t) override {}
    TextureHandle LoadTexture(const char* path) override {
        return static_cast<TextureHandle>(std::string(path).size() + 1);
    }
    void ReleaseTexture(TextureHandle) override {}
    void UploadTextures(std::span<const TextureHandle>) override {}
    void SetEffectVector(const char*, float, float, float, float) override {}
    void SetEffectFloat(const char*, float) override {}
    void CommitEffectChanges() override {}
    bool BeginEffectPass(int) override { return true; }
    void EndEffectPass() override {}
};
