#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/render/draw_backend.h"

// A draw backend that records every quad and effect call instead of drawing, with texture
// sizes and loadable texture paths set by the test. Installs itself for its lifetime.
class RecordingDrawBackend : public IDrawBackend {
  public:
    struct Quad {
        TextureHandle texture;
        std::array<SpriteVertex, 4> vertices;
        uint32_t vertex_format;
        int effect_pass;  // the pass open while it was drawn, -1 for none
    };

    RecordingDrawBackend();
    ~RecordingDrawBackend() override;

    void GetTextureSize(TextureHandle texture, int* width, int* height) override;
    void DrawQuad(TextureHandle texture, const SpriteVertex* vertices,
                  uint32_t vertex_format) override;
    TextureHandle LoadTexture(const char* path) override;
    void ReleaseTexture(TextureHandle texture) override;
    void UploadTextures(std::span<const TextureHandle> textures) override;
    void SetEffectVector(const char* name, float x, float y, float z, float w) override;
    void SetEffectFloat(const char* name, float value) override;
    void CommitEffectChanges() override;
    bool BeginEffectPass(int pass) override;
    void EndEffectPass() override;

    void SetTextureSize(TextureHandle texture, int width, int height);
    // A path that LoadTexture answers with a handle (sized width by height); others give 0.
    void AddLoadableTexture(const std::string& path, TextureHandle texture, int width, int height);

    std::vector<Quad> quads;
    std::vector<std::string> effect_calls;  // e.g. "vector v4Arg0 1 0 0 0", "begin 0", "end"
    std::vector<std::string> loaded_paths;
    std::vector<TextureHandle> released;
    std::vector<std::vector<TextureHandle>> upload_batches;  // one per UploadTextures call

  private:
    IDrawBackend* previous_;
    int open_pass_ = -1;
    std::map<TextureHandle, std::pair<int, int>> sizes_;
    std::map<std::string, TextureHandle> loadable_;
};
