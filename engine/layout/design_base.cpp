/*
 * Loads a binary layout of texture records followed by object records, and draws the objects in
 * file order. Parse fills the textures and objects, and Load discards everything if the data turns
 * out malformed. Objects refer to textures by record index, so the texture list keeps one element
 * per record even when records share a sheet. Drawing goes through a shared cursor: a draw that
 * stops at an id leaves the cursor behind that object, and the next draw call carries on from
 * there, so callers can put other drawing in between.
 */
#include "engine/layout/design_base.h"

#include <algorithm>

#include "engine/core/saturating.h"
#include "engine/io/byte_reader.h"
#include "engine/io/data_file.h"
#include "engine/layout/design_gage.h"
#include "engine/layout/design_number.h"
#include "engine/layout/design_sprite.h"
#include "engine/render/draw_backend.h"

namespace {

// A name must be shorter than this, which leaves room for its closing zero.
constexpr uint32_t kNameBufferSize = 260;
constexpr size_t kMaxLayoutFileSize = 16 * 1024 * 1024;
// Smallest records, for checking counts against the bytes left before allocating.
constexpr size_t kMinTextureRecord = 4 + 16;
// The id and the type byte: an unknown record has no more than these.
constexpr size_t kMinObjectRecord = 4 + 1;
// Digits a number may draw: beyond this a record can only be damage, and drawing it
// would loop for ever.
constexpr int32_t kMaxDigits = 64;

// The type byte as stored in the file. Types 2 to 5 are one kind of object, and their distance
// from kFirstGage (0 to 3) is passed to the gage's Setup.
enum RecordType : uint8_t {
    kSprite = 0,
    kAnchor = 1,
    kFirstGage = 2,
    kLastGage = 5,
    kNumber = 6,
};

// The part of a sheet that one texture record names; all zero stands in for a texture index out of
// range.
struct TextureRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// Reinterprets the 32 bits as signed, so 0xFFFFFFF6 becomes -10.
bool ReadS32(ByteReader& reader, int32_t* value) {
    uint32_t bits = 0;
    bool ok = reader.U32(&bits);
    *value = static_cast<int32_t>(bits);
    return ok;
}

// A missing file is quiet, as every missing data file is; one that cannot be read is
// reported.
bool ReadLayoutBytes(const char* path, std::vector<uint8_t>* bytes) {
    CDataFile file;
    if (!file.Open(path)) return false;
    if (!ReadRemainingBytes(*file.GetReader(), kMaxLayoutFileSize, bytes)) {
        ReportRejectedFile(path, "unreadable or oversized layout");
        return false;
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    // The slash is kept because Parse appends the texture name directly: "a/b.dat" gives "a/", and
    // a path without a slash gives an empty folder.
    size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

CDesignBase::CDesignBase() = default;

CDesignBase::~CDesignBase() = default;

void CDesignBase::SetColor(uint32_t color) {
    // Reaches the objects loaded now, hidden ones included; a later Load creates new objects that
    // this color hasn't touched.
    for (auto& object : objects_) object->SetColor(color);
}

void CDesignBase::SetColors(uint32_t c0, uint32_t c1, uint32_t c2, uint32_t c3) {
    for (auto& object : objects_) object->SetColors(c0, c1, c2, c3);
}

void CDesignBase::MultiplyColor(uint32_t color) {
    for (auto& object : objects_) object->MultiplyColor(color);
}

bool CDesignBase::Load(const char* path) {
    // Parse overwrites textures_ without releasing the old handles, so they must go first. This
    // also means a failed load leaves the layout empty instead of keeping the previous one.
    if (!textures_.empty() || !objects_.empty()) Clear();
    std::vector<uint8_t> bytes;
    if (!path || !ReadLayoutBytes(path, &bytes)) return false;
    const auto load = [](const std::string& texture) {
        return GetDrawBackend().LoadTexture(texture.c_str());
    };
    // Parse can fail halfway with textures already loaded; the Clear below releases those and
    // drops the partial objects.
    if (!Parse(bytes, FolderOf(path), load)) {
        ReportRejectedFile(path, "malformed layout");
        Clear();
        return false;
    }
    cursor_ = 0;
    return true;
}

bool CDesignBase::ListTexturePaths(const std::string& path, const std::vector<uint8_t>& bytes,
                                   std::vector<std::string>* paths) {
    CDesignBase layout;
    // The loader returns handle 0, meaning no texture, so listing loads nothing and leaves nothing
    // to release. The list has one path per texture record, repeats included, and paths is
    // untouched on failure.
    if (!layout.Parse(bytes, FolderOf(path), [](const std::string&) { return TextureHandle{0}; })) {
        return false;
    }
    *paths = layout.texture_paths_;
    return true;
}

bool CDesignBase::Parse(const std::vector<uint8_t>& bytes, const std::string& folder,
                        const TextureLoader& loadTexture) {
    ByteReader reader(bytes.data(), bytes.size());
    uint32_t reserved = 0;
    uint32_t texture_count = 0;
    if (!reader.U32(&reserved) || !reader.U32(&texture_count)) return false;
    // Dividing the remaining bytes avoids an overflow that multiplying the count could cause. With
    // 200 bytes left, at most 10 records of 20 bytes are accepted, so a damaged count can't
    // trigger a huge allocation.
    if (texture_count > reader.Remaining() / kMinTextureRecord) return false;

    textures_.assign(texture_count, 0);
    texture_paths_.assign(texture_count, std::string());
    std::vector<TextureRect> rects(texture_count);
    // A layout may name one sheet once per piece cut from it (each record has its own
    // rectangle); the sheet is loaded once and the records share its texture.
    std::map<std::string, TextureHandle> loaded;
    for (uint32_t i = 0; i < texture_count; ++i) {
        uint32_t name_length = 0;
        if (!reader.U32(&name_length) || name_length >= kNameBufferSize) return false;
        // Zero-filled, and name_length is at most 259, so the name always ends in a zero.
        char name[kNameBufferSize] = {};
        if (!reader.Bytes(name, name_length)) return false;
        std::string texture_path = folder + name;
        const auto [found, is_new] = loaded.try_emplace(texture_path, 0);
        // A handle of 0 from the loader is remembered too, so a sheet that gave none isn't tried
        // again for later records.
        if (is_new) found->second = loadTexture(texture_path);
        // Stored before the rectangle is read: if the file ends there, Clear still finds the
        // handle and releases it.
        textures_[i] = found->second;
        texture_paths_[i] = texture_path;
        TextureRect& rect = rects[i];
        if (!ReadS32(reader, &rect.x) || !ReadS32(reader, &rect.y) ||
            !ReadS32(reader, &rect.width) || !ReadS32(reader, &rect.height)) {
            return false;
        }
    }

    uint32_t object_count = 0;
    if (!reader.U32(&object_count)) return false;
    if (object_count > reader.Remaining() / kMinObjectRecord) return false;

    // A texture index past the texture records means no texture.
    auto texture_of = [&](uint32_t index) -> TextureHandle {
        return index < textures_.size() ? textures_[index] : 0;
    };
    auto rect_of = [&](uint32_t index) -> TextureRect {
        return index < rects.size() ? rects[index] : TextureRect{};
    };

    for (uint32_t i = 0; i < object_count; ++i) {
        int32_t id = 0;
        uint8_t type = 0;
        if (!ReadS32(reader, &id) || !reader.U8(&type)) return false;
        std::unique_ptr<CDesignObjectBase> object;
        int32_t x = 0;
        int32_t y = 0;
        // Sprites and gages share one record layout: texture index, x, y, flags.
        if (type == kSprite || (type >= kFirstGage && type <= kLastGage)) {
            uint32_t texture_index = 0;
            uint32_t flags = 0;
            if (!reader.U32(&texture_index) || !ReadS32(reader, &x) || !ReadS32(reader, &y) ||
                !reader.U32(&flags)) {
                return false;
            }
            TextureRect rect = rect_of(texture_index);
            // Points into the heap object that the unique_ptr owns; moving that pointer into
            // object doesn't move the object, so unit stays valid for the flag below.
            CSprite* unit;
            if (type == kSprite) {
                auto sprite = std::make_unique<CDesignSprite>();
                // Centre at minus the rectangle's corner: drawn at (x, y), the rectangle
                // lands where it lies on the texture, moved by (x, y).
                sprite->sprite.Setup(texture_of(texture_index), rect.x, rect.y, rect.width,
                                     rect.height, SaturatingNegate(rect.x),
                                     SaturatingNegate(rect.y));
                unit = &sprite->sprite;
                object = std::move(sprite);
            } else {
                auto gage = std::make_unique<CDesignGage>();
                gage->gage.Setup(texture_of(texture_index), rect.width, rect.height,
                                 type - kFirstGage);
                unit = &gage->gage;
                object = std::move(gage);
            }
            // Bit 0 flips the unit horizontally through a negative x scale; the other bits are
            // ignored.
            if (flags & 1) {
                unit->scale_x = -1.0f;
                unit->scale_y = 1.0f;
            }
        } else if (type == kAnchor) {
            if (!ReadS32(reader, &x) || !ReadS32(reader, &y)) return false;
            // An anchor carries a position and no texture.
            object = std::make_unique<CDesignObjectBase>();
        } else if (type == kNumber) {
            uint32_t texture_index = 0;
            int32_t cell_width, cell_height, cells_per_row, spacing, digit_count, decimals;
            if (!reader.U32(&texture_index) || !ReadS32(reader, &x) || !ReadS32(reader, &y) ||
                !ReadS32(reader, &cell_width) || !ReadS32(reader, &cell_height) ||
                !ReadS32(reader, &cells_per_row) || !ReadS32(reader, &spacing) ||
                !ReadS32(reader, &digit_count) || !ReadS32(reader, &decimals)) {
                return false;
            }
            if (digit_count > kMaxDigits || decimals > kMaxDigits) return false;
            auto number = std::make_unique<CDesignNumber>();
            CNumber& n = number->number;
            n.digit_width = static_cast<float>(cell_width);
            n.spacing = static_cast<float>(spacing);
            n.scale_x = 1.0f;
            n.scale_y = 1.0f;
            n.cells_per_row = cells_per_row;
            n.digit_count = digit_count;
            n.decimals = decimals;
            n.show_plus = false;
            n.sheet.Setup(texture_of(texture_index), 0, 0, cell_width, cell_height, 0, 0);
            object = std::move(number);
        } else {
            // A type that has fields needs its own branch above; otherwise its fields would be
            // read as the next record's id and type.
            continue;  // unknown record: nothing follows its type byte
        }

        object->position_x = static_cast<float>(x);
        object->position_y = static_cast<float>(y);
        // Id 0 means the object can't be looked up, and its visibility stays at the default. An
        // object with an id starts hidden, even when the id was taken: of two objects with id 7,
        // both are hidden and ids_ finds the first.
        if (id != 0) {
            ids_.emplace(id, object.get());  // a taken id stays with the first object
            object->visible = 0;
        }
        objects_.push_back(std::move(object));
    }
    return true;
}

void CDesignBase::Clear() {
    // Objects go before the textures they were set up with are released. The pointers in ids_
    // dangle from here until that map is cleared below.
    objects_.clear();
    // Records that share a sheet share its handle: each texture is released once.
    std::sort(textures_.begin(), textures_.end());
    // Sorting breaks the match between record index and handle, which is harmless here because the
    // list is emptied right after. Handles 5, 0, 5 become 0, 5, and 5 is released once.
    textures_.erase(std::unique(textures_.begin(), textures_.end()), textures_.end());
    for (TextureHandle texture : textures_) {
        if (texture != 0) GetDrawBackend().ReleaseTexture(texture);
    }
    textures_.clear();
    texture_paths_.clear();
    ids_.clear();
    cursor_ = 0;
}

void CDesignBase::DrawRange(float dx, float dy, const CDesignObjectBase* last) {
    while (cursor_ < objects_.size()) {
        // The cursor moves on before the stop test, so the next call begins after last. With four
        // objects and last being the second, this call draws the first two and the next DrawAt
        // draws the other two.
        CDesignObjectBase* object = objects_[cursor_++].get();
        object->DrawAt(dx, dy);
        if (object == last) {
            // If last is the final object the pass is complete; without this reset the next call
            // would draw nothing.
            if (cursor_ == objects_.size()) cursor_ = 0;
            return;
        }
    }
    // Also reached when last lies before the cursor: the rest of the objects are drawn and the
    // next call starts a new pass.
    cursor_ = 0;
}

void CDesignBase::DrawAtUntil(float dx, float dy, int32_t id) {
    auto it = ids_.find(id);
    // An id that isn't in the layout gives null, which matches no object, so everything from the
    // cursor to the end is drawn.
    DrawRange(dx, dy, it == ids_.end() ? nullptr : it->second);
}

void CDesignBase::DrawAt(float dx, float dy) {
    DrawRange(dx, dy, nullptr);
}

void CDesignBase::DrawUntil(int32_t id) {
    DrawAtUntil(0.0f, 0.0f, id);
}

void CDesignBase::Draw() {
    DrawAt(0.0f, 0.0f);
}
