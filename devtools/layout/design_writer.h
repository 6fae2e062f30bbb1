#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes binary layout files: the textures with the rectangle their sprites show, then
// the objects in drawing order. Used by the data-set builder and by tests.
class CDesignWriter {
  public:
    struct Rect {
        int32_t x, y, width, height;
    };
    static constexpr uint32_t kMirror = 1;

    // Returns the texture's index.
    uint32_t AddTexture(const std::string& name, Rect rect);
    void AddSprite(int32_t id, uint32_t texture, int32_t x, int32_t y, uint32_t flags = 0);
    void AddAnchor(int32_t id, int32_t x, int32_t y);
    // Kind 0 fixed right edge, 1 fixed bottom edge, 2 fixed left edge.
    void AddGage(int32_t id, int32_t kind, uint32_t texture, int32_t x, int32_t y,
                 uint32_t flags = 0);
    void AddNumber(int32_t id, uint32_t texture, int32_t x, int32_t y, int32_t cell_width,
                   int32_t cell_height, int32_t cells_per_row, int32_t spacing, int32_t digit_count,
                   int32_t decimals);
    // An object record of the given type followed by raw bytes, for records of other types.
    void AddRecord(int32_t id, uint8_t type, const std::vector<uint8_t>& fields);

    std::vector<uint8_t> Bytes() const;
    bool WriteFile(const std::string& path, std::string* error = nullptr) const;

  private:
    // Sprites and gauges: texture index, position and flags.
    void AddPlaced(int32_t id, uint8_t type, uint32_t texture, int32_t x, int32_t y,
                   uint32_t flags);

    std::vector<uint8_t> textures_;
    std::vector<uint8_t> objects_;
    uint32_t texture_count_ = 0;
    uint32_t object_count_ = 0;
};
