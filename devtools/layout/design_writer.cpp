/*
 * Builds a layout in memory as two byte runs, textures and objects, each with a count raised as an
 * entry is appended. Bytes joins the runs behind their counts, so calls for textures and objects
 * may be mixed freely while the order within each run is kept. Objects name a texture by the index
 * AddTexture returned, which is not checked here.
 */
#include "devtools/layout/design_writer.h"

#include "engine/io/file_writer.h"

namespace {

void AppendU32(std::vector<uint8_t>* out, uint32_t value) {
    // Lowest byte first whatever the host's byte order: 0x01020304 is stored as 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8) {
        out->push_back(static_cast<uint8_t>(value >> shift));
    }
}

void AppendS32(std::vector<uint8_t>* out, int32_t value) {
    AppendU32(out, static_cast<uint32_t>(value));
}

}  // namespace

uint32_t CDesignWriter::AddTexture(const std::string& name, Rect rect) {
    // The length goes before the name, which is stored without a terminator.
    AppendU32(&textures_, static_cast<uint32_t>(name.size()));
    textures_.insert(textures_.end(), name.begin(), name.end());
    AppendS32(&textures_, rect.x);
    AppendS32(&textures_, rect.y);
    AppendS32(&textures_, rect.width);
    AppendS32(&textures_, rect.height);
    return texture_count_++;
}

// No field length is stored, so `fields` must already be encoded exactly as `type` requires.
void CDesignWriter::AddRecord(int32_t id, uint8_t type, const std::vector<uint8_t>& fields) {
    AppendS32(&objects_, id);
    objects_.push_back(type);
    objects_.insert(objects_.end(), fields.begin(), fields.end());
    ++object_count_;
}

void CDesignWriter::AddPlaced(int32_t id, uint8_t type, uint32_t texture, int32_t x, int32_t y,
                              uint32_t flags) {
    std::vector<uint8_t> fields;
    AppendU32(&fields, texture);
    AppendS32(&fields, x);
    AppendS32(&fields, y);
    AppendU32(&fields, flags);
    AddRecord(id, type, fields);
}

void CDesignWriter::AddSprite(int32_t id, uint32_t texture, int32_t x, int32_t y, uint32_t flags) {
    AddPlaced(id, 0, texture, x, y, flags);
}

void CDesignWriter::AddAnchor(int32_t id, int32_t x, int32_t y) {
    std::vector<uint8_t> fields;
    AppendS32(&fields, x);
    AppendS32(&fields, y);
    AddRecord(id, 1, fields);
}

void CDesignWriter::AddGage(int32_t id, int32_t kind, uint32_t texture, int32_t x, int32_t y,
                            uint32_t flags) {
    // Kinds 0 to 2 become types 2 to 4, after sprite (0) and anchor (1); a kind of 4 would collide
    // with the number's type 6.
    AddPlaced(id, static_cast<uint8_t>(kind + 2), texture, x, y, flags);
}

void CDesignWriter::AddNumber(int32_t id, uint32_t texture, int32_t x, int32_t y,
                              int32_t cell_width, int32_t cell_height, int32_t cells_per_row,
                              int32_t spacing, int32_t digit_count, int32_t decimals) {
    std::vector<uint8_t> fields;
    AppendU32(&fields, texture);
    // The list order is the order in the record.
    for (int32_t v :
         {x, y, cell_width, cell_height, cells_per_row, spacing, digit_count, decimals}) {
        AppendS32(&fields, v);
    }
    AddRecord(id, 6, fields);
}

// Leaves the writer unchanged, so more can be added afterwards; with nothing added the result is
// 12 zero bytes.
std::vector<uint8_t> CDesignWriter::Bytes() const {
    std::vector<uint8_t> out;
    AppendU32(&out, 0);  // reserved
    AppendU32(&out, texture_count_);
    out.insert(out.end(), textures_.begin(), textures_.end());
    AppendU32(&out, object_count_);
    out.insert(out.end(), objects_.begin(), objects_.end());
    return out;
}

bool CDesignWriter::WriteFile(const std::string& path, std::string* error) const {
    std::vector<uint8_t> bytes = Bytes();
    return WriteWholeFile(path, bytes.data(), bytes.size(), error);
}
