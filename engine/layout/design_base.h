#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/layout/design_object_base.h"
#include "engine/sprite/icolor.h"
#include "engine/sprite/sprite_vertex.h"

// A screen layout loaded from a binary layout file: the textures it names and its sprites,
// anchors, gauges and numbers in drawing order. Objects with an id start hidden and are
// fetched by id to be shown, moved or given a value source. A draw cursor lets the owner
// draw up to a marker object, draw something of its own, and continue; every draw that
// reaches the end puts the cursor back at the start.
class CDesignBase : public IColor {
  public:
    CDesignBase();
    // Frees the objects; the textures are released only by Clear.
    ~CDesignBase() override;
    CDesignBase(const CDesignBase&) = delete;
    CDesignBase& operator=(const CDesignBase&) = delete;

    void SetColor(uint32_t color) override;
    void SetColors(uint32_t c0, uint32_t c1, uint32_t c2, uint32_t c3) override;
    void MultiplyColor(uint32_t color) override;

    // Loads the layout, its textures taken from the layout's own folder. False, with the
    // layout left empty, when the file is missing or malformed.
    virtual bool Load(const char* path);
    // The pictures a layout file names, as Load looks for them beside `path`, read from its
    // `bytes` without loading any. False when the bytes are no layout.
    static bool ListTexturePaths(const std::string& path, const std::vector<uint8_t>& bytes,
                                 std::vector<std::string>* paths);
    // Deletes every object and releases every texture.
    virtual void Clear();
    virtual void DrawAtUntil(float dx, float dy, int32_t id);
    virtual void DrawAt(float dx, float dy);
    virtual void DrawUntil(int32_t id);
    virtual void Draw();

    // The object registered under the id, or null when there is none of that type.
    template <typename T>
    bool GetObject(T** out, int32_t id) const {
        auto it = ids_.find(id);
        *out = it == ids_.end() ? nullptr : dynamic_cast<T*>(it->second);
        return *out != nullptr;
    }

    size_t GetObjectCount() const { return objects_.size(); }
    // Objects in drawing order, for tools that go through all of them.
    CDesignObjectBase* GetObjectAt(size_t index) const { return objects_[index].get(); }
    const std::vector<TextureHandle>& GetTextures() const { return textures_; }
    // The path each texture was loaded from, in the order of GetTextures.
    const std::vector<std::string>& GetTexturePaths() const { return texture_paths_; }

  private:
    using TextureLoader = std::function<TextureHandle(const std::string& path)>;
    bool Parse(const std::vector<uint8_t>& bytes, const std::string& folder,
               const TextureLoader& loadTexture);
    void DrawRange(float dx, float dy, const CDesignObjectBase* last);

    std::vector<TextureHandle> textures_;
    std::vector<std::string> texture_paths_;
    std::vector<std::unique_ptr<CDesignObjectBase>> objects_;
    std::map<int32_t, CDesignObjectBase*> ids_;
    size_t cursor_ = 0;
};
