#include "platform/glyph_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <mutex>

#include "platform/shift_jis.h"

namespace platform {
namespace {

constexpr const char* kInterfaceFontFile = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

// Face names the game asks for (in UTF-8) and the font files that stand in for them.
const std::map<std::string, std::string>& FaceTable() {
    static const std::map<std::string, std::string> table = {
        {"ＭＳ ゴシック", kInterfaceFontFile},
    };
    return table;
}

// A font file mapped read-only: only the pages FreeType reads become resident (a few
// hundred kB of a 6 MB face), where a copy of the file kept all of it.
struct MappedFontFile {
    const FT_Byte* bytes = nullptr;
    size_t size = 0;
};

MappedFontFile MapFontFile(const std::string& path) {
    MappedFontFile mapped;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return mapped;
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        void* bytes =
            mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (bytes != MAP_FAILED) {
            mapped.bytes = static_cast<const FT_Byte*>(bytes);
            mapped.size = static_cast<size_t>(info.st_size);
        }
    }
    close(fd);
    return mapped;
}

// The FreeType library and the bytes of each font file, shared by every font. Creating
// and destroying faces goes through the lock; a face itself belongs to one GlyphFont.
struct FontLibrary {
    std::mutex lock;
    FT_Library library = nullptr;
    bool initialised = false;
    // Mapped for the rest of the process: faces made at any time read them.
    std::map<std::string, MappedFontFile> files;

    FT_Library Get() {
        if (!initialised) {
            initialised = true;
            if (FT_Init_FreeType(&library) != 0) library = nullptr;
        }
        return library;
    }

    const MappedFontFile* File(const std::string& path) {
        auto it = files.find(path);
        if (it != files.end()) return it->second.bytes ? &it->second : nullptr;
        const MappedFontFile& stored = files[path] = MapFontFile(path);
        if (!stored.bytes) std::fprintf(stderr, "font: cannot read %s\n", path.c_str());
        return stored.bytes ? &stored : nullptr;
    }
};

FontLibrary& Library() {
    static FontLibrary* library = new FontLibrary;  // lives until exit, used by any thread
    return *library;
}

}  // namespace

struct GlyphFont::Face {
    FT_Face face = nullptr;
    ~Face() {
        if (!face) return;
        std::lock_guard<std::mutex> guard(Library().lock);
        FT_Done_Face(face);
    }
};

std::string GlyphFont::FontFileForFace(std::string_view face_sjis) {
    std::string utf8;
    if (ShiftJisToUtf8(face_sjis, &utf8)) {
        auto it = FaceTable().find(utf8);
        if (it != FaceTable().end()) return it->second;
    }
    return kInterfaceFontFile;
}

GlyphFont::GlyphFont(std::unique_ptr<Face> face) : face_(std::move(face)) {}

GlyphFont::~GlyphFont() = default;

std::unique_ptr<GlyphFont> GlyphFont::Create(std::string_view face_sjis, int height, int weight,
                                             bool italic) {
    if (height < 1 || height > kMaxHeight) return nullptr;
    auto face = std::make_unique<Face>();
    {
        FontLibrary& library = Library();
        std::lock_guard<std::mutex> guard(library.lock);
        FT_Library ft = library.Get();
        const MappedFontFile* file = library.File(FontFileForFace(face_sjis));
        if (!ft || !file ||
            FT_New_Memory_Face(ft, file->bytes, static_cast<FT_Long>(file->size), 0, &face->face) !=
                0) {
            face->face = nullptr;
            return nullptr;
        }
    }
    // The height is the whole cell, ascent plus descent, as the game's font API counts it.
    FT_Size_RequestRec request{};
    request.type = FT_SIZE_REQUEST_TYPE_REAL_DIM;
    request.height = static_cast<FT_Long>(height) * 64;
    if (FT_Request_Size(face->face, &request) != 0) return nullptr;

    std::unique_ptr<GlyphFont> font(new GlyphFont(std::move(face)));
    FT_Face f = font->face_->face;
    font->ascent_ = static_cast<int>((f->size->metrics.ascender + 32) >> 6);
    font->bold_ = weight >= 600;
    font->italic_ = italic;
    return font;
}

bool GlyphFont::RenderGlyph(uint32_t sjis_code, GlyphBitmap* glyph) {
    uint32_t unicode = ShiftJisCodeToUnicode(sjis_code);
    if (unicode == 0) return false;
    FT_Face f = face_->face;
    FT_UInt index = FT_Get_Char_Index(f, unicode);
    if (index == 0) return false;
    if (FT_Load_Glyph(f, index, FT_LOAD_DEFAULT) != 0) return false;
    FT_GlyphSlot slot = f->glyph;
    if (bold_) FT_GlyphSlot_Embolden(slot);
    if (italic_) FT_GlyphSlot_Oblique(slot);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;

    const FT_Bitmap& bitmap = slot->bitmap;
    glyph->black_box_width = static_cast<int>(bitmap.width);
    glyph->black_box_height = static_cast<int>(bitmap.rows);
    glyph->origin_x = slot->bitmap_left;
    glyph->origin_y = slot->bitmap_top;
    glyph->cell_advance = static_cast<int>((slot->advance.x + 32) >> 6);
    glyph->pitch = (glyph->black_box_width + 3) & ~3;
    glyph->gray.assign(static_cast<size_t>(glyph->pitch) * glyph->black_box_height, 0);
    for (int row = 0; row < glyph->black_box_height; ++row) {
        const unsigned char* src = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        uint8_t* dst = glyph->gray.data() + static_cast<size_t>(row) * glyph->pitch;
        for (int column = 0; column < glyph->black_box_width; ++column) {
            // 256 coverage values onto the 17 levels, rounded.
            dst[column] = static_cast<uint8_t>((src[column] * 16 + 127) / 255);
        }
    }
    return true;
}

}  // namespace platform
