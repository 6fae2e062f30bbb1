/*
 * Renders Shift-JIS text with inline tags into 32-bit pixels, or records where its lines would
 * fall. After SetStyle and SetTarget, DrawText and LayoutText share one path: BeginDraw creates
 * the font and resets the pen, DrawGlyphs walks the bytes, and ParseTag and DrawGlyph move the
 * pen. LayoutText runs it with layout_ set and no pixel memory. With an edge, glyphs go to a
 * scratch buffer, from which ApplyEdge writes text and outline to the target. Ruby text is drawn
 * by a second renderer on the same pixels.
 */
#include "engine/text/text_renderer.h"

#include <algorithm>
#include <cstring>

#include "platform/glyph_font.h"

namespace {

bool IsLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFE);
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Other characters count as 0, so a malformed colour still yields a value.
    return 0;
}

uint32_t Rgb(int r, int g, int b) {
    return (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) |
           static_cast<uint32_t>(b);
}

// 17 grey levels onto alpha: 16 is fully opaque.
uint32_t LevelToAlpha(uint8_t level) {
    // Level 8 gives 127; a level above 16 would not fit the 8 alpha bits.
    return static_cast<uint32_t>(level) * 255 / 16;
}

int CountCharacters(const std::string& sjis) {
    int count = 0;
    for (size_t i = 0; i < sjis.size(); ++i) {
        // A lead byte at the very end has no partner and counts as one character.
        if (IsLeadByte(static_cast<unsigned char>(sjis[i])) && i + 1 < sjis.size()) ++i;
        ++count;
    }
    return count;
}

std::vector<std::string> SplitTag(const char* begin, const char* end) {
    std::vector<std::string> tokens;
    std::string token;
    for (const char* p = begin; p < end; ++p) {
        // The equals sign separates like a space, so a tag's name and its argument become two
        // tokens.
        if (*p == ' ' || *p == '=' || *p == '\t' || *p == '\n') {
            if (!token.empty()) tokens.push_back(std::move(token));
            // A moved-from string has no guaranteed content, so it is cleared before reuse.
            token.clear();
        } else {
            token += *p;
        }
    }
    if (!token.empty()) tokens.push_back(std::move(token));
    return tokens;
}

}  // namespace

CTextRenderer::CTextRenderer() = default;

CTextRenderer::~CTextRenderer() = default;

std::vector<uint32_t> CTextRenderer::MakeGradient(uint8_t r0, uint8_t g0, uint8_t b0, uint8_t r1,
                                                  uint8_t g1, uint8_t b1) const {
    // Only a cell the font can draw needs its rows; a larger height draws nothing.
    const int height = std::max(style_.height, 0);
    const int rows = std::min(height, platform::GlyphFont::kMaxHeight);
    std::vector<uint32_t> table(static_cast<size_t>(rows));
    // The last row lands exactly on the bottom colour: height 5 from 0 to 200 gives 0, 50, 100,
    // 150, 200. The minimum of 1 avoids dividing by zero.
    int span = height > 1 ? height - 1 : 1;
    for (int i = 0; i < rows; ++i) {
        int step = height > 1 ? i : 0;  // one row: the top colour
        table[i] = Rgb(r0 + (r1 - r0) * step / span, g0 + (g1 - g0) * step / span,
                       b0 + (b1 - b0) * step / span);
    }
    return table;
}

void CTextRenderer::SetStyle(const TextStyle& style) {
    style_ = style;
    // Guarantees a terminator even if the caller filled the whole array.
    style_.face[sizeof(style_.face) - 1] = '\0';
    color_stack_.clear();
    // The pointer may refer to a table in the stack just cleared or in the gradient about to be
    // replaced.
    current_table_ = nullptr;
    single_color_ = Rgb(style_.red_top, style_.green_top, style_.blue_top);
    gradient_mode_ = style_.red_top != style_.red_bottom ||
                     style_.green_top != style_.green_bottom ||
                     style_.blue_top != style_.blue_bottom;
    if (gradient_mode_) {
        gradient_ = MakeGradient(style_.red_top, style_.green_top, style_.blue_top,
                                 style_.red_bottom, style_.green_bottom, style_.blue_bottom);
    } else {
        gradient_.clear();
    }
}

void CTextRenderer::SetTarget(uint32_t* memory, int width, int height, int pitch) {
    target_ = Target{};
    target_.base = memory;
    target_.current = memory;
    target_.pitch = pitch;
    // The pitch counts pixels, not bytes. Limiting the writable width to it keeps a write from
    // running into the next row.
    target_.memory_width = std::clamp(width, 0, std::max(pitch, 0));
    target_.memory_height = std::max(height, 0);
    // The unclamped size is what wrapping and the bottom limit use; the memory size above guards
    // the writes.
    target_.width = width;
    target_.height = height;
}

bool CTextRenderer::BeginDraw() {
    font_ =
        platform::GlyphFont::Create(style_.face, style_.height, style_.weight, style_.italic != 0);
    if (!font_) return false;
    ascent_ = font_->Ascent();
    // Starting inward by the edge value leaves room for the outline at the left and top.
    pen_x_ = style_.start_x + style_.edge;
    pen_y_ = style_.start_y + style_.edge;
    emphasis_ = false;
    ruby_pending_ = false;
    color_stack_.clear();
    // Without a gradient the table stays null and RowColor falls back to the single colour.
    current_table_ = gradient_mode_ ? &gradient_ : nullptr;
    return true;
}

void CTextRenderer::EndDraw() {
    color_stack_.clear();
    current_table_ = nullptr;
    font_.reset();
}

void CTextRenderer::DrawText(const char* text, int* out_width, int* out_height) {
    extent_width_ = 0;
    extent_height_ = 0;
    if (out_width) *out_width = 0;
    if (out_height) *out_height = 0;
    if (!text || !target_.base) return;

    std::vector<uint32_t> scratch;
    if (style_.edge) {
        // Zeroed pixels have alpha 0, which ApplyEdge reads as no ink. The pitch matches the
        // target, so one index serves both buffers.
        scratch.assign(static_cast<size_t>(target_.memory_height) * target_.pitch, 0);
        target_.current = scratch.data();
    }
    if (BeginDraw()) {
        DrawGlyphs(text);
        EndDraw();
    }
    if (style_.edge) {
        // The scratch memory dies with this call, so current must stop pointing at it.
        target_.current = target_.base;
        ApplyEdge(scratch);
    }
    if (out_width) *out_width = extent_width_;
    if (out_height) *out_height = extent_height_;
}

std::vector<TextLine> CTextRenderer::LayoutText(const char* text, int width, int height) {
    // Starts with one line, so back() is valid before the first break.
    std::vector<TextLine> lines(1);
    if (!text) return lines;
    // A target without memory: the pen moves as in DrawText, and no pixel may be written.
    const Target drawn_into = target_;
    target_ = Target{};
    target_.width = width;
    target_.height = height;
    // While this is set, NewLine and DrawGlyph record lines as well as moving the pen.
    layout_ = &lines;
    if (BeginDraw()) {
        DrawGlyphs(text);
        EndDraw();
    }
    layout_ = nullptr;
    // Puts the caller's target back, so a layout can be taken between draws.
    target_ = drawn_into;
    return lines;
}

void CTextRenderer::DrawGlyphs(const char* text) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        uint32_t code;
        if (IsLeadByte(*p)) {
            // Stepping two bytes here would jump over the terminator.
            if (p[1] == 0) break;  // a lead byte without its trail byte
            // The lead byte goes high: 0x82 then 0xA0 makes 0x82A0.
            code = (static_cast<uint32_t>(p[0]) << 8) | p[1];
            p += 2;
        } else {
            code = *p++;
        }
        if (code == '<') {
            // ParseTag returns the place to resume, just past the closing bracket.
            p = reinterpret_cast<const unsigned char*>(ParseTag(reinterpret_cast<const char*>(p)));
        } else {
            DrawGlyph(code);
        }
    }
}

const char* CTextRenderer::ParseTag(const char* text) {
    const char* close = std::strchr(text, '>');
    // An unclosed tag swallows the rest of the text.
    if (!close) return text + std::strlen(text);
    std::vector<std::string> tokens = SplitTag(text, close);
    const char* next = close + 1;
    if (tokens.empty()) return next;
    const std::string& name = tokens[0];
    if (name == "br") {
        NewLine(false);
    } else if (name == "ruby") {
        if (tokens.size() >= 2) {
            // Only the start is noted here. The ruby is spread over its base text, whose width is
            // unknown until the closing tag.
            ruby_start_x_ = pen_x_;
            ruby_start_y_ = pen_y_;
            ruby_text_ = tokens[1];
            ruby_pending_ = true;
        }
    } else if (name == "/ruby") {
        if (ruby_pending_) DrawRuby();
        ruby_pending_ = false;
    } else if (name == "accent") {
        emphasis_ = true;
    } else if (name == "/accent") {
        emphasis_ = false;
    } else if (name == "color") {
        // Exactly six digits are needed, such as ff8000 for 255, 128, 0; otherwise the colour
        // stays as it is.
        if (tokens.size() >= 2 && tokens[1].size() == 6) {
            const std::string& hex = tokens[1];
            PushColor(static_cast<uint8_t>(HexDigitValue(hex[0]) * 16 + HexDigitValue(hex[1])),
                      static_cast<uint8_t>(HexDigitValue(hex[2]) * 16 + HexDigitValue(hex[3])),
                      static_cast<uint8_t>(HexDigitValue(hex[4]) * 16 + HexDigitValue(hex[5])));
        }
    } else if (name == "/color") {
        ResetColor();
    }
    return next;
}

void CTextRenderer::NewLine(bool wrapped) {
    pen_y_ += style_.height + style_.line_spacing;
    pen_x_ = style_.start_x + style_.edge;
    if (!layout_) return;
    layout_->emplace_back();
    // The flag tells a break forced by the width from one the text asked for.
    layout_->back().wrapped = wrapped;
}

void CTextRenderer::LayOutGlyph(uint32_t code, int left, int top, int right, int bottom) {
    TextLine& line = layout_->back();
    // Two-byte codes are stored lead byte first, which restores the original Shift-JIS bytes.
    if (code > 0xFF) line.glyphs += static_cast<char>(code >> 8);
    line.glyphs += static_cast<char>(code & 0xFF);
    // The character is already in the line's text; just the ink box ignores it.
    if (right <= left || bottom <= top) return;  // a space: no ink
    // The first inked glyph sets the box outright. Merging it with the empty box would stretch the
    // line to that box's coordinates.
    if (line.right <= line.left) {
        line.left = left;
        line.top = top;
        line.right = right;
        line.bottom = bottom;
        return;
    }
    line.left = std::min(line.left, left);
    line.top = std::min(line.top, top);
    line.right = std::max(line.right, right);
    line.bottom = std::max(line.bottom, bottom);
}

uint32_t CTextRenderer::RowColor(int row) const {
    if (!current_table_ || current_table_->empty()) return single_color_;
    // Glyph rows can stick out of the font cell (accents, descenders): use the nearest row.
    int last = static_cast<int>(current_table_->size()) - 1;
    return (*current_table_)[std::clamp(row, 0, last)];
}

void CTextRenderer::WritePixel(int x, int y, uint32_t argb) {
    int mx = target_.origin_x + x;
    int my = target_.origin_y + y;
    // Checks the memory after the origin is added, so a ruby with a shifted origin is clipped to
    // the same buffer.
    if (mx < 0 || my < 0 || mx >= target_.memory_width || my >= target_.memory_height) return;
    target_.current[static_cast<size_t>(my) * target_.pitch + mx] = argb;
}

void CTextRenderer::DrawGlyph(uint32_t code) {
    platform::GlyphBitmap glyph;
    if (!font_->RenderGlyph(code, &glyph)) return;
    // The pen marks the top of the line and adding the ascent gives the baseline. With pen 10,
    // ascent 20 and glyph origin 16, the box starts at 14.
    int top = pen_y_ + ascent_ - glyph.origin_y;
    int bottom = top + glyph.black_box_height;
    int right = pen_x_ + glyph.origin_x + glyph.black_box_width;
    // A glyph that does not fit is dropped without advancing the pen, so it leaves no gap.
    if (bottom >= target_.height) return;
    if (right > target_.width) {
        if (!style_.wrap) return;
        // Wraps once at most: the width is not tested again, so a glyph wider than the line is
        // still drawn and WritePixel clips it.
        NewLine(true);
        int wrapped_top = pen_y_ + ascent_ - glyph.origin_y;
        // The new line is lower, so the bottom limit has to be tested again.
        if (wrapped_top + glyph.black_box_height >= target_.height) return;
    }
    // Computed again because a wrap may have moved the pen.
    int glyph_top = pen_y_ + ascent_ - glyph.origin_y;
    int left = pen_x_ + glyph.origin_x;
    if (layout_) {
        LayOutGlyph(code, left, glyph_top, left + glyph.black_box_width,
                    glyph_top + glyph.black_box_height);
    }
    for (int row = 0; row < glyph.black_box_height; ++row) {
        // The row counts from the top of the font cell, not of the glyph, so tall and short glyphs
        // share one gradient along the line.
        uint32_t color = RowColor(ascent_ - glyph.origin_y + row);
        const uint8_t* levels = glyph.gray.data() + static_cast<size_t>(row) * glyph.pitch;
        for (int column = 0; column < glyph.black_box_width; ++column) {
            WritePixel(left + column, glyph_top + row,
                       (LevelToAlpha(levels[column]) << 24) | color);
        }
    }
    // The dot is centred over the advance width, one text height above the line.
    if (emphasis_) DrawEmphasisDot(pen_x_ + glyph.cell_advance / 2, pen_y_ - style_.height);
    pen_x_ += glyph.cell_advance + style_.character_spacing;
    // The extent counts where the glyph would have stood before a wrap.
    extent_width_ = std::max(extent_width_, right);
    extent_height_ = std::max(extent_height_, bottom);
}

void CTextRenderer::DrawEmphasisDot(int x, int y) {
    platform::GlyphBitmap dot;
    if (!font_->RenderGlyph('.', &dot)) return;
    int left = x - dot.black_box_width / 2;
    int top = y + ascent_ - dot.origin_y;
    // Dots need space above: with pen 0, height 24, ascent 20 and dot origin 3, top is -7 and the
    // dot is left out.
    if (top < 0 || top + dot.black_box_height >= target_.height) return;
    // The dot takes the first gradient row throughout, so it has one flat colour.
    uint32_t color =
        current_table_ && !current_table_->empty() ? current_table_->front() : single_color_;
    for (int row = 0; row < dot.black_box_height; ++row) {
        const uint8_t* levels = dot.gray.data() + static_cast<size_t>(row) * dot.pitch;
        for (int column = 0; column < dot.black_box_width; ++column) {
            WritePixel(left + column, top + row, (LevelToAlpha(levels[column]) << 24) | color);
        }
    }
}

void CTextRenderer::PushColor(uint8_t r, uint8_t g, uint8_t b) {
    if (gradient_mode_) {
        // The tag's colour replaces the bottom of the gradient; the top stays the style's.
        color_stack_.push_back(
            MakeGradient(style_.red_top, style_.green_top, style_.blue_top, r, g, b));
        // Taken after the push, since growing the vector can move the tables it holds.
        current_table_ = &color_stack_.back();
    } else {
        single_color_ = Rgb(r, g, b);
    }
}

void CTextRenderer::ResetColor() {
    // One closing tag drops all nested colours and goes back to the style's own, not to the
    // enclosing tag's.
    color_stack_.clear();
    if (gradient_mode_) {
        current_table_ = &gradient_;
    } else {
        single_color_ = Rgb(style_.red_top, style_.green_top, style_.blue_top);
    }
}

void CTextRenderer::DrawRuby() {
    int ruby_height = style_.height / 3;
    // No room above the base text: the ruby is left out.
    if (ruby_start_y_ < ruby_height) return;

    TextStyle ruby_style;
    std::memcpy(ruby_style.face, style_.face, sizeof(ruby_style.face));
    ruby_style.height = ruby_height;
    ruby_style.red_top = ruby_style.red_bottom = style_.red_top;
    ruby_style.green_top = ruby_style.green_bottom = style_.green_top;
    ruby_style.blue_top = ruby_style.blue_bottom = style_.blue_top;
    // The pen already stands past the last glyph's spacing, which is not part of the base width. A
    // wrap inside the base can make this zero or negative, and then the ruby is not spread.
    int base_width = pen_x_ - style_.character_spacing - ruby_start_x_;
    if (base_width > 0) {
        // Counts the gaps between the characters plus one at either end.
        int slots = CountCharacters(ruby_text_) + 1;
        int length = static_cast<int>(ruby_text_.size());
        // Takes half the ruby height as the width of a byte. With base 48, ruby height 8 and two
        // two-byte characters, (48 - 16) / 3 gives gaps of 10. A ruby wider than its base gets a
        // negative spread, which pulls the characters together.
        int spread = (base_width - ruby_height * length / 2) / slots;
        ruby_style.start_x = spread;
        ruby_style.character_spacing = spread;
    }

    // A separate renderer leaves this one's pen, font and colours untouched in the middle of the
    // text.
    CTextRenderer ruby;
    ruby.SetStyle(ruby_style);
    // The ruby draws into this renderer's memory, its origin at the ruby start, one ruby
    // height above the base text; it may write only where this renderer may.
    ruby.target_ = target_;
    // Current is the scratch buffer when there is an edge, so the ruby is outlined together with
    // the text. In LayoutText there is no memory, and the ruby's DrawText returns at once.
    ruby.target_.base = target_.current;
    ruby.target_.origin_x = target_.origin_x + ruby_start_x_;
    ruby.target_.origin_y = target_.origin_y + ruby_start_y_ - ruby_height;
    int ruby_width = 0;
    int ruby_bottom = 0;
    ruby.DrawText(ruby_text_.c_str(), &ruby_width, &ruby_bottom);
    if (ruby_width > 0 || ruby_bottom > 0) {
        // The ruby measured from its own origin, so its extent is shifted back into this
        // renderer's coordinates.
        extent_width_ = std::max(extent_width_, ruby_start_x_ + ruby_width);
        extent_height_ = std::max(extent_height_, ruby_start_y_ - ruby_height + ruby_bottom);
    }
}

void CTextRenderer::ApplyEdge(const std::vector<uint32_t>& scratch) {
    const int pitch = target_.pitch;
    // The outermost pixels are skipped, so the four neighbours read below always exist.
    for (int y = 1; y < target_.memory_height - 1; ++y) {
        for (int x = 1; x < target_.memory_width - 1; ++x) {
            size_t i = static_cast<size_t>(y) * pitch + x;
            // Neighbours are read from the scratch copy and not from the output, so the outline
            // stays one pixel wide and does not grow from itself.
            uint32_t source = scratch[i];
            uint32_t alpha = source >> 24;
            uint32_t& out = target_.base[i];
            if (alpha != 0) {
                // Anti-aliased fringes darken towards the outline.
                uint32_t e = alpha < 223 ? alpha + 33 : 256;
                // Alpha 100 gives e 133, so a channel of 200 drops to 103; from alpha 223 upwards
                // the colour is kept in full.
                uint32_t r = ((source >> 16) & 0xFF) * e / 256;
                uint32_t g = ((source >> 8) & 0xFF) * e / 256;
                uint32_t b = (source & 0xFF) * e / 256;
                out = 0xFF000000u | (r << 16) | (g << 8) | b;
            } else {
                uint32_t around = std::max({scratch[i - 1] >> 24, scratch[i + 1] >> 24,
                                            scratch[i - pitch] >> 24, scratch[i + pitch] >> 24});
                // An empty pixel takes its strongest neighbour's alpha but keeps the colour the
                // target already held. Where no neighbour has ink, alpha becomes 0.
                out = (around << 24) | (out & 0x00FFFFFF);
            }
        }
    }
}
