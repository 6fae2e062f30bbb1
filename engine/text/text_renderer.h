#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/text_style.h"

namespace platform {
class GlyphFont;
}

// One line of a text as the renderer lays it out.
struct TextLine {
    std::string glyphs;  // the characters drawn on the line (Shift-JIS), without the markup
    // The box of the glyphs' ink (without the outline); empty (right <= left) when no glyph
    // of the line draws any.
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool wrapped = false;  // began where a glyph passed the right edge, not at a "<br>"
};

// Renders Shift-JIS text glyph by glyph into 32-bit ARGB memory (a locked text texture),
// in a flat colour or a vertical gradient, with an optional outline. Markup:
//   <br>                 new line
//   <ruby TEXT>..</ruby> small reading text spread above the enclosed text
//   <accent>..</accent>  an emphasis dot above every glyph
//   <color RRGGBB>       switch colour; </color> returns to the style's colour (no nesting)
// Every write stays inside the target, wherever the pen and the glyphs are.
class CTextRenderer {
  public:
    CTextRenderer();
    ~CTextRenderer();
    CTextRenderer(const CTextRenderer&) = delete;
    CTextRenderer& operator=(const CTextRenderer&) = delete;

    void SetStyle(const TextStyle& style);
    const TextStyle& GetStyle() const { return style_; }
    // memory holds height rows of pitch pixels; the text is drawn into width x height.
    void SetTarget(uint32_t* memory, int width, int height, int pitch);
    // Renders the text; the outputs (either may be null) receive the largest right edge and
    // the largest bottom edge of any glyph drawn.
    void DrawText(const char* text, int* out_width, int* out_height);
    // The lines DrawText would draw the text in, in a width x height target, drawing
    // nothing: the same wrapping, line breaks and glyphs dropped at the bottom.
    std::vector<TextLine> LayoutText(const char* text, int width, int height);

  private:
    struct Target {
        uint32_t* base = nullptr;     // the caller's memory
        uint32_t* current = nullptr;  // where glyphs go: base, or the outline's scratch
        int pitch = 0;
        int memory_width = 0;  // the part of each row, and the rows, that may be written
        int memory_height = 0;
        int origin_x = 0;  // where this renderer's (0, 0) lies in the memory
        int origin_y = 0;
        int width = 0;  // the extent that wrapping and skipping use
        int height = 0;
    };

    bool BeginDraw();
    void EndDraw();
    void DrawGlyphs(const char* text);
    const char* ParseTag(const char* text);
    void DrawGlyph(uint32_t code);
    void DrawEmphasisDot(int x, int y);
    void DrawRuby();
    void PushColor(uint8_t r, uint8_t g, uint8_t b);
    void ResetColor();
    void NewLine(bool wrapped);
    void LayOutGlyph(uint32_t code, int left, int top, int right, int bottom);
    uint32_t RowColor(int row) const;
    void WritePixel(int x, int y, uint32_t argb);
    void ApplyEdge(const std::vector<uint32_t>& scratch);
    std::vector<uint32_t> MakeGradient(uint8_t r0, uint8_t g0, uint8_t b0, uint8_t r1, uint8_t g1,
                                       uint8_t b1) const;

    std::unique_ptr<platform::GlyphFont> font_;
    TextStyle style_;
    int pen_x_ = 0;
    int pen_y_ = 0;
    int ascent_ = 0;
    Target target_;
    const std::vector<uint32_t>* current_table_ = nullptr;
    bool gradient_mode_ = false;
    std::vector<uint32_t> gradient_;
    std::vector<std::vector<uint32_t>> color_stack_;
    uint32_t single_color_ = 0;
    bool emphasis_ = false;
    bool ruby_pending_ = false;
    std::string ruby_text_;
    int ruby_start_x_ = 0;
    int ruby_start_y_ = 0;
    int extent_width_ = 0;
    int extent_height_ = 0;
    std::vector<TextLine>* layout_ = nullptr;  // set while LayoutText runs
};
