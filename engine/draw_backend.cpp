/*
 * Keeps the current drawing backend behind a pointer that is never null, so callers can draw
 * without testing for one. It starts at a backend that does nothing, and installing null goes back
 * to that one.
 */
#include "engine/draw_backend.h"

namespace {

// Until the renderer and the texture table exist, nothing is drawn or loaded.
class CNullDrawBackend : public IDrawBackend {
public:
    // Gives 256 x 256 for every handle, so a caller that divides by the size does not divide by
    // zero.
    void GetTextureSize(TextureHandle, int* width, int* height) override {
        *width = 256;
        *height = 256;
    }
    void DrawQuad(TextureHandle, const SpriteVertex*, uint32_t) override {}
    TextureHandle LoadTexture(const char*) override { return 0; }
    void ReleaseTexture(TextureHandle) override {}
    void SetEffectVector(const char*, float, float, float, float) override {}
    void SetEffectFloat(const char*, float) override {}
    void CommitEffectChanges() override {}
    bool BeginEffectPass(int) override { return false; }
    void EndEffectPass() override {}
};

CNullDrawBackend g_default_backend;
IDrawBackend* g_backend = &g_default_backend;

}  // namespace

IDrawBackend& GetDrawBackend() { return *g_backend; }

IDrawBackend* SetDrawBackend(IDrawBackend* backend) {
    IDrawBackend* previous = g_backend;
    g_backend = backend ? backend : &g_default_backend;
    return previous;
}
