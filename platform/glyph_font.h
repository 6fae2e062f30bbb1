#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One glyph as an anti-aliased bitmap with 17 grey levels (0 to 16), rows padded to four
// bytes, and the metrics the text renderer places it by. The origin is the black box's
// top-left corner relative to the pen on the baseline, y counted upward.
struct GlyphBitmap {
    int black_box_width = 0;
    int black_box_height = 0;
    int origin_x = 0;
    int origin_y = 0;
    int cell_advance = 0;
    int pitch = 0;  // bytes per row
    std::vector<uint8_t> gray;
};

// A font of a face at a cell height in pixels, rendering Shift-JIS character codes. The
// face names are those the game asks for (Shift-JIS); each maps to a font file in our own
// table, and unknown names fall back to the interface font.
class GlyphFont {
  public:
    static constexpr int kNormalWeight = 400;
    static constexpr int kBoldWeight = 700;
    // Cells taller than this are refused: heights come from scripts, and a glyph of a
    // billion pixels would take the memory of the machine; no text the game draws is near it.
    static constexpr int kMaxHeight = 1024;

    // Null when the font file cannot be read or the height is not 1 to kMaxHeight.
    static std::unique_ptr<GlyphFont> Create(std::string_view face_sjis, int height, int weight,
                                             bool italic);
    ~GlyphFont();
    GlyphFont(const GlyphFont&) = delete;
    GlyphFont& operator=(const GlyphFont&) = delete;

    // Pixels from the top of the cell to the baseline.
    int Ascent() const { return ascent_; }
    // False when the code names no character or the font cannot render it.
    bool RenderGlyph(uint32_t sjis_code, GlyphBitmap* glyph);

    // The font file a face name maps to.
    static std::string FontFileForFace(std::string_view face_sjis);

  private:
    struct Face;
    explicit GlyphFont(std::unique_ptr<Face> face);

    std::unique_ptr<Face> face_;
    int ascent_ = 0;
    bool bold_ = false;
    bool italic_ = false;
};

}  // namespace platform
