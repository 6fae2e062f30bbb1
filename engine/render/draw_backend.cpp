/*
 * Routes 2D drawing calls through a replaceable backend pointer. Callers fetch the current backend
 * with GetDrawBackend; the default one passes quads to the renderer, texture work to the texture
 * manager and parameters to the sprite effect. The effect is looked up on each call, so one
 * created or released later is noticed. Effect calls without an effect do nothing, and
 * BeginEffectPass reports it.
 */
#include "engine/render/draw_backend.h"

#include "engine/render/base_effect.h"
#include "engine/render/direct3d.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"

namespace {

// Forwards to the renderer, the texture table and the sprite effect. Without a device
// nothing is drawn or loaded and every texture reads 256 by 256.
class CDeviceDrawBackend : public IDrawBackend {
  public:
    void GetTextureSize(TextureHandle texture, int* width, int* height) override {
        if (!GetDirect3D()->HasDevice()) {
            *width = 256;
            *height = 256;
            return;
        }
        GetTextureManager()->GetTextureSize(texture, width, height);
    }
    void DrawQuad(TextureHandle texture, const SpriteVertex* vertices,
                  uint32_t vertex_format) override {
        // The count is in triangles: a strip of 2 takes 4 vertices, the second triangle sharing an
        // edge with the first.
        GetRenderer()->DrawTexturedPrimitive(texture, platform::PrimitiveType::kTriangleStrip, 2,
                                             vertices, sizeof(SpriteVertex), vertex_format);
    }
    TextureHandle LoadTexture(const char* path) override {
        // Starts at 0, so a load that leaves the handle unset returns 0.
        TextureHandle handle = 0;
        GetTextureManager()->LoadTexture(&handle, path, nullptr, nullptr);
        return handle;
    }
    void ReleaseTexture(TextureHandle texture) override {
        GetTextureManager()->ReleaseTexture(texture);
    }
    void UploadTextures(std::span<const TextureHandle> textures) override {
        GetTextureManager()->UploadWaitingTextures(textures);
    }
    void SetEffectVector(const char* name, float x, float y, float z, float w) override {
        const float value[4] = {x, y, z, w};
        if (platform::DeviceEffect* effect = Effect()) effect->SetVector(name, value);
    }
    void SetEffectFloat(const char* name, float value) override {
        if (platform::DeviceEffect* effect = Effect()) effect->SetFloat(name, value);
    }
    void CommitEffectChanges() override {
        if (platform::DeviceEffect* effect = Effect()) effect->CommitChanges();
    }
    bool BeginEffectPass(int pass) override {
        platform::DeviceEffect* effect = Effect();
        // A negative pass is refused before the cast below, which would turn -1 into a huge
        // unsigned number.
        if (!effect || pass < 0) return false;
        unsigned passes = 0;
        if (!effect->Begin(&passes)) return false;
        if (!effect->BeginPass(static_cast<unsigned>(pass))) {
            // Closes the Begin above, since a caller told false does not call EndEffectPass.
            effect->End();
            return false;
        }
        return true;
    }
    void EndEffectPass() override {
        if (platform::DeviceEffect* effect = Effect()) {
            effect->EndPass();
            effect->End();
        }
    }

  private:
    static platform::DeviceEffect* Effect() { return GetSpriteEffect()->GetEffect(); }
};

CDeviceDrawBackend g_default_backend;
IDrawBackend* g_backend = &g_default_backend;

}  // namespace

IDrawBackend& GetDrawBackend() {
    return *g_backend;
}

// The backend is not owned and must outlive its use here. Passing the returned pointer back later
// restores the earlier backend; g_backend itself is never null.
IDrawBackend* SetDrawBackend(IDrawBackend* backend) {
    IDrawBackend* previous = g_backend;
    g_backend = backend ? backend : &g_default_backend;
    return previous;
}
