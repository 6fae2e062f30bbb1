/*
 * Stands in for the draw backend and turns calls into lists a test can compare. Effect calls
 * become text in one shared list, which keeps their relative order, while quads carry the number
 * of the pass open at the time. Texture sizes and load results come from maps the test fills
 * beforehand.
 */
#include "support/recording_draw_backend.h"

#include <sstream>

// Keeps the backend it displaces for the destructor to put back, so nested instances must end in
// reverse order.
RecordingDrawBackend::RecordingDrawBackend() : previous_(SetDrawBackend(this)) {}

RecordingDrawBackend::~RecordingDrawBackend() {
    SetDrawBackend(previous_);
}

void RecordingDrawBackend::GetTextureSize(TextureHandle texture, int* width, int* height) {
    auto it = sizes_.find(texture);
    // Handle 0 reports 256 by 256 even if a size was set for it, as does a handle with no size.
    if (texture == 0 || it == sizes_.end()) {
        *width = 256;
        *height = 256;
        return;
    }
    *width = it->second.first;
    *height = it->second.second;
}

void RecordingDrawBackend::DrawQuad(TextureHandle texture, const SpriteVertex* vertices,
                                    uint32_t vertex_format) {
    // Copies the vertices, so the caller may reuse its array; it must hold at least four.
    Quad quad{
        texture, {vertices[0], vertices[1], vertices[2], vertices[3]}, vertex_format, open_pass_};
    quads.push_back(quad);
}

TextureHandle RecordingDrawBackend::LoadTexture(const char* path) {
    // Recorded before the lookup, so failed loads show up too.
    loaded_paths.push_back(path);
    auto it = loadable_.find(path);
    return it == loadable_.end() ? 0 : it->second;
}

void RecordingDrawBackend::ReleaseTexture(TextureHandle texture) {
    released.push_back(texture);
}

void RecordingDrawBackend::UploadTextures(std::span<const TextureHandle> textures) {
    upload_batches.emplace_back(textures.begin(), textures.end());
}

void RecordingDrawBackend::SetEffectVector(const char* name, float x, float y, float z, float w) {
    std::ostringstream out;
    // Default stream formatting writes 1.0f as "1" and 0.5f as "0.5", which expected strings must
    // match.
    out << "vector " << name << " " << x << " " << y << " " << z << " " << w;
    effect_calls.push_back(out.str());
}

void RecordingDrawBackend::SetEffectFloat(const char* name, float value) {
    std::ostringstream out;
    out << "float " << name << " " << value;
    effect_calls.push_back(out.str());
}

void RecordingDrawBackend::CommitEffectChanges() {
    effect_calls.push_back("commit");
}

bool RecordingDrawBackend::BeginEffectPass(int pass) {
    effect_calls.push_back("begin " + std::to_string(pass));
    // Stamped on each quad drawn until EndEffectPass sets it back to -1.
    open_pass_ = pass;
    return true;
}

void RecordingDrawBackend::EndEffectPass() {
    effect_calls.push_back("end");
    open_pass_ = -1;
}

void RecordingDrawBackend::SetTextureSize(TextureHandle texture, int width, int height) {
    sizes_[texture] = {width, height};
}

void RecordingDrawBackend::AddLoadableTexture(const std::string& path, TextureHandle texture,
                                              int width, int height) {
    loadable_[path] = texture;
    SetTextureSize(texture, width, height);
}
