/*
 * Draws short Shift-JIS strings into a guarded pixel buffer and checks the ink, the reported
 * extent and the frame round the buffer. Most tests build a style with Style, convert UTF-8 text
 * with Sjis and pass both to Render, which uses a new renderer for the one drawing. Few glyph
 * shapes are assumed: many checks compare two drawings with each other, or look only at where ink
 * lies and what colour it has. A pixel holds alpha in its top byte and red, green and blue below,
 * and alpha above zero counts as ink.
 */
#include "engine/text/text_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/glyph_font.h"
#include "platform/shift_jis.h"

namespace {

constexpr uint32_t kGuard = 0xDEADBEEF;
// The right margin of one row and the left margin of the next are neighbours in memory, so a run
// past the right edge crosses 16 guard pixels before it reaches real ones.
constexpr int kMargin = 8;

// A failed conversion is reported with EXPECT_TRUE, since the ASSERT macros cannot be used in a
// function that returns a value.
std::string Sjis(const char* utf8) {
    std::string out;
    EXPECT_TRUE(platform::Utf8ToShiftJis(utf8, &out)) << utf8;
    return out;
}

// A width x height text target inside a frame of guard pixels: kMargin rows above and
// below, and kMargin columns on both sides of every row (they are part of the pitch).
class GuardedTarget {
  public:
    GuardedTarget(int width, int height)
        : width_(width),
          height_(height),
          pitch_(width + 2 * kMargin),
          memory_(static_cast<size_t>(pitch_) * (height + 2 * kMargin), kGuard) {
        // Zero alpha means no ink, so the inside has to be cleared of the guard value, whose alpha
        // is 0xDE.
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) At(x, y) = 0;
        }
    }

    // Address of pixel (0, 0). For a 64-pixel width the pitch is 80 and the offset is 8 * 80 + 8 =
    // 648. The pointer is good only while this target exists.
    uint32_t* Memory() { return &memory_[static_cast<size_t>(kMargin) * pitch_ + kMargin]; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Counted in pixels, not bytes.
    int Pitch() const { return pitch_; }
    // Coordinates may run kMargin pixels outside the target on each side, and no further, as the
    // index is not checked. A negative x wraps in the unsigned sum and adding kMargin brings it
    // back: (-8, -8) is element 0.
    uint32_t& At(int x, int y) {
        return memory_[static_cast<size_t>(y + kMargin) * pitch_ + x + kMargin];
    }
    uint32_t Alpha(int x, int y) { return At(x, y) >> 24; }

    bool GuardsIntact() {
        for (int y = -kMargin; y < height_ + kMargin; ++y) {
            for (int x = -kMargin; x < width_ + kMargin; ++x) {
                bool inside = x >= 0 && y >= 0 && x < width_ && y < height_;
                if (!inside && At(x, y) != kGuard) {
                    ADD_FAILURE() << "guard pixel changed at " << x << ", " << y;
                    // Stops at the first changed pixel, so a long overrun gives one message
                    // instead of thousands.
                    return false;
                }
            }
        }
        return true;
    }

    // Counts over a half-open rectangle that must stay inside the target: a guard pixel would
    // count as ink.
    int CountInked(int x0, int y0, int x1, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) count += Alpha(x, y) != 0;
        }
        return count;
    }
    int CountInked() { return CountInked(0, 0, width_, height_); }

  private:
    int width_;
    int height_;
    int pitch_;
    // Declared after pitch_, because members are initialised in the order of declaration and the
    // size is computed from the pitch.
    std::vector<uint32_t> memory_;
};

// Takes both colours as 0xRRGGBB. The same colour twice gives flat text, two different ones a
// gradient from the top row of the cell to the bottom.
TextStyle Style(int height, uint32_t top, uint32_t bottom) {
    TextStyle style;
    std::string face = Sjis("ＭＳ ゴシック");
    // strncpy fills the space after a shorter name with zeros, up to but not including the last
    // byte, which it leaves alone.
    std::strncpy(style.face, face.c_str(), sizeof(style.face) - 1);
    style.height = height;
    // The cast keeps the low byte: 0x0A141E shifted by 16 gives 0x0A, and by 8 gives 0x0A14, cut
    // to 0x14.
    style.red_top = static_cast<uint8_t>(top >> 16);
    style.green_top = static_cast<uint8_t>(top >> 8);
    style.blue_top = static_cast<uint8_t>(top);
    style.red_bottom = static_cast<uint8_t>(bottom >> 16);
    style.green_bottom = static_cast<uint8_t>(bottom >> 8);
    style.blue_bottom = static_cast<uint8_t>(bottom);
    return style;
}

// Starts at -1, which is no valid size, so a DrawText that left the results unwritten would fail
// the checks on them.
struct Extent {
    int width = -1;
    int height = -1;
};

// The target is not cleared here, so a second call on the same one would draw over the first.
// Style and target are both set before the text is drawn.
Extent Render(GuardedTarget& target, const TextStyle& style, const std::string& sjis) {
    CTextRenderer renderer;
    renderer.SetStyle(style);
    renderer.SetTarget(target.Memory(), target.Width(), target.Height(), target.Pitch());
    Extent extent;
    renderer.DrawText(sjis.c_str(), &extent.width, &extent.height);
    return extent;
}

// Compares the inside only, over the size of the first target; the second must be at least as
// large.
bool SamePixels(GuardedTarget& a, GuardedTarget& b) {
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if (a.At(x, y) != b.At(x, y)) return false;
        }
    }
    return true;
}

TEST(TextRenderer, FlatColourAndExtent) {
    GuardedTarget target(64, 24);
    Extent extent = Render(target, Style(16, 0x0A141E, 0x0A141E), "AB");
    // Without ink the loop below would check nothing and still pass.
    ASSERT_GT(target.CountInked(), 0);
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 64; ++x) {
            if (target.Alpha(x, y) == 0) continue;
            EXPECT_EQ(target.At(x, y) & 0xFFFFFF, 0x0A141Eu);
            // One past the inked column, so that it compares directly with a width.
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    // The extent covers every inked pixel and ends within a few pixels of the ink.
    EXPECT_GE(extent.width, right);
    EXPECT_LE(extent.width, right + 2);
    EXPECT_GE(extent.height, bottom);
    EXPECT_LE(extent.height, 17);
    EXPECT_TRUE(target.GuardsIntact());
}

TEST(TextRenderer, AlphaTakesSeventeenLevels) {
    GuardedTarget target(64, 24);
    Render(target, Style(16, 0xFFFFFF, 0xFFFFFF), Sjis("あA"));
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 64; ++x) {
            uint32_t alpha = target.Alpha(x, y);
            bool level = false;
            // The levels are sixteenths of 255 rounded down: 1 gives 15, 8 gives 127 and 16 gives
            // 255.
            for (uint32_t l = 0; l <= 16; ++l) level |= alpha == l * 255 / 16;
            EXPECT_TRUE(level) << alpha;
        }
    }
}

TEST(TextRenderer, GradientRowsRunFromTopToBottomColour) {
    // A vertical bar covers every row of a 20-pixel cell.
    GuardedTarget target(40, 24);
    Render(target, Style(20, 0xFF0000, 0x0000FF), Sjis("┃"));
    for (int y = 0; y < 20; ++y) {
        // The divisor is the height less one, so row 0 is pure red and row 19 pure blue. Row 10
        // has 2550 / 19 = 134 of blue and 121 of red.
        uint32_t expected = ((255 - 255 * y / 19) << 16) | (255 * y / 19);
        bool seen = false;
        for (int x = 0; x < 40; ++x) {
            if (target.Alpha(x, y) == 0) continue;
            EXPECT_EQ(target.At(x, y) & 0xFFFFFF, expected) << "row " << y;
            seen = true;
        }
        EXPECT_TRUE(seen) << "row " << y;
    }
    EXPECT_TRUE(target.GuardsIntact());
}

// Cell heights come from scripts: one far beyond any font (a gradient table of a billion
// rows once took the memory of the machine) draws nothing, and the largest font still draws.
TEST(TextRenderer, AHeightBeyondTheLargestFontDrawsNothingAndTakesNoMemory) {
    constexpr int kLargest = platform::GlyphFont::kMaxHeight;
    struct Case {
        int height;
        int side;  // of the square target
        bool inked;
    };
    // The last two cases hold the limit from both sides. Their target is 40 pixels larger than the
    // largest cell, so a missing bar comes from the limit and not from clipping.
    for (const Case& c : {Case{1 << 30, 40, false}, Case{kLargest + 1, kLargest + 40, false},
                          Case{kLargest, kLargest + 40, true}}) {
        SCOPED_TRACE(c.height);
        GuardedTarget target(c.side, c.side);
        Render(target, Style(c.height, 0xFF0000, 0x0000FF), Sjis("┃"));
        bool inked = false;
        for (int y = 0; y < target.Height(); ++y) {
            for (int x = 0; x < target.Width(); ++x) inked = inked || target.Alpha(x, y) != 0;
        }
        EXPECT_EQ(inked, c.inked);
        EXPECT_TRUE(target.GuardsIntact());
    }
}

// Looks for the first pixel of full alpha, passing over the soft edges of a glyph. The result for
// none found has its top byte set, so it cannot be mistaken for white, which is 0xFFFFFF here.
uint32_t ColourOfInkIn(GuardedTarget& target, int x0, int x1) {
    for (int y = 0; y < target.Height(); ++y) {
        for (int x = x0; x < x1; ++x) {
            if (target.Alpha(x, y) == 255) return target.At(x, y) & 0xFFFFFF;
        }
    }
    return 0xFFFFFFFF;  // nothing inked
}

TEST(TextRenderer, ColourTagsSwitchAndAlwaysReturnToTheStyleColour) {
    struct Case {
        const char* text;  // three full-width letters, each 16 pixels wide
        uint32_t colours[3];
    };
    // A space or an equals sign may stand before the six digits, in either case. Colours do not
    // nest: in the second text one closing tag leaves both and returns to the style colour. Five
    // digits, no digits, a misspelt or upper-case name and an empty tag change no colour, and they
    // take no width, or the letters would leave their 16-pixel columns.
    const Case cases[] = {
        {"Ａ<color 00ff00>Ｂ</color>Ｃ", {0xFFFFFF, 0x00FF00, 0xFFFFFF}},
        {"<color ff0000>Ａ<color=0000FF>Ｂ</color>Ｃ", {0xFF0000, 0x0000FF, 0xFFFFFF}},
        {"<color 12345>Ａ<color>Ｂ<colour 00ff00>Ｃ", {0xFFFFFF, 0xFFFFFF, 0xFFFFFF}},
        {"<COLOR 00ff00>Ａ<xyz>Ｂ<>Ｃ", {0xFFFFFF, 0xFFFFFF, 0xFFFFFF}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        GuardedTarget target(64, 20);
        Render(target, Style(16, 0xFFFFFF, 0xFFFFFF), Sjis(c.text));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(ColourOfInkIn(target, i * 16, i * 16 + 16), c.colours[i]) << "glyph " << i;
        }
    }
}

TEST(TextRenderer, ColourTagInGradientModeRunsFromTheTopColour) {
    GuardedTarget target(40, 24);
    Render(target, Style(20, 0xFF0000, 0x0000FF), Sjis("<color 00ff00>┃"));
    for (int y = 0; y < 20; ++y) {
        // The tag replaces the bottom colour of the gradient while the top stays the style's red:
        // row 0 is 0xFF0000, row 10 is 0x798600 and row 19 is 0x00FF00.
        uint32_t expected = ((255 - 255 * y / 19) << 16) | ((255 * y / 19) << 8);
        for (int x = 0; x < 40; ++x) {
            if (target.Alpha(x, y) != 0) {
                EXPECT_EQ(target.At(x, y) & 0xFFFFFF, expected);
            }
        }
    }
}

TEST(TextRenderer, BreakMovesDownByHeightAndLineSpacing) {
    TextStyle style = Style(16, 0xFFFFFF, 0xFFFFFF);
    style.start_x = 3;
    style.line_spacing = 4;
    GuardedTarget one(48, 64);
    Render(one, style, Sjis("Ａ"));
    GuardedTarget two(48, 64);
    Render(two, style, Sjis("Ａ<br>Ａ"));
    // The second line stands 16 + 4 = 20 rows below the first and starts at start_x again, so it
    // must match the single letter shifted by 20. The last 20 rows have no partner and are left
    // out.
    for (int y = 0; y < 64 - 20; ++y) {
        for (int x = 0; x < 48; ++x) {
            ASSERT_EQ(two.At(x, y + 20), one.At(x, y)) << x << ", " << y;
        }
    }
    EXPECT_GT(two.CountInked(0, 20, 48, 40), 0);
}

TEST(TextRenderer, WrapMovesOnOrDropsGlyphsPastTheRightEdge) {
    // Room for two 16-pixel glyphs per line.
    TextStyle style = Style(16, 0xFFFFFF, 0xFFFFFF);
    const std::string text = Sjis("ＡＡＡＡ");
    GuardedTarget dropped(40, 60);
    // Two glyphs end at 32 and a third would end at 48, past the edge at 40. With wrap unset the
    // third and fourth vanish, and the extent must not count them.
    Extent off = Render(dropped, style, text);
    EXPECT_GT(dropped.CountInked(0, 0, 40, 16), 0);
    EXPECT_EQ(dropped.CountInked(0, 16, 40, 60), 0);
    EXPECT_LE(off.width, 40);

    style.wrap = 1;
    GuardedTarget wrapped(40, 60);
    Render(wrapped, style, text);
    int first_line = wrapped.CountInked(0, 0, 40, 16);
    // Both lines hold the same two letters, so equal ink shows that the four glyphs were split two
    // and two.
    EXPECT_EQ(wrapped.CountInked(0, 16, 40, 32), first_line);
    EXPECT_EQ(wrapped.CountInked(0, 32, 40, 60), 0);
    EXPECT_TRUE(dropped.GuardsIntact());
    EXPECT_TRUE(wrapped.GuardsIntact());
}

TEST(TextRenderer, OutlineDarkensTheRimAndKeepsFullPixels) {
    TextStyle plain = Style(16, 0xFFFFFF, 0xFFFFFF);
    plain.start_x = 1;  // where the outline moves the text
    plain.start_y = 1;
    GuardedTarget glyphs(48, 24);
    Render(glyphs, plain, Sjis("Ａ字"));

    TextStyle edged = Style(16, 0xFFFFFF, 0xFFFFFF);
    edged.edge = 1;
    GuardedTarget outlined(48, 24);
    Render(outlined, edged, Sjis("Ａ字"));

    int rim = 0;
    // Starts one pixel in and stops one short, because the four neighbours are read below and a
    // guard pixel there would count as ink.
    for (int y = 1; y < 23; ++y) {
        for (int x = 1; x < 47; ++x) {
            uint32_t a = glyphs.Alpha(x, y);
            uint32_t out = outlined.At(x, y);
            if (a == 255) {
                EXPECT_EQ(out, 0xFFFFFFFFu);
            } else if (a != 0) {
                EXPECT_EQ(out >> 24, 255u);
                // A partly covered pixel becomes opaque and its white is mixed with the black of
                // the outline. Alpha 127 gives e = 160 and a grey of 159; from 223 up the weight
                // is full and the colour stays white.
                uint32_t e = a < 223 ? a + 33 : 256;
                uint32_t c = 255 * e / 256;
                EXPECT_EQ(out & 0xFFFFFF, (c << 16) | (c << 8) | c);
            } else {
                // A pixel without ink turns black with the strongest alpha of its four direct
                // neighbours; diagonal ones do not count.
                uint32_t around = std::max({glyphs.Alpha(x - 1, y), glyphs.Alpha(x + 1, y),
                                            glyphs.Alpha(x, y - 1), glyphs.Alpha(x, y + 1)});
                EXPECT_EQ(out, around << 24);
                rim += around != 0;
            }
        }
    }
    EXPECT_GT(rim, 0);
    EXPECT_TRUE(outlined.GuardsIntact());
}

TEST(TextRenderer, RubyNeedsRoomAboveItsBaseText) {
    TextStyle style = Style(24, 0xFFFFFF, 0xFFFFFF);
    const std::string base = Sjis("漢字");
    const std::string with_ruby = Sjis("<ruby かんじ>漢字</ruby>");

    // Closer to the top than a third of the height: the ruby is left out.
    style.start_y = 7;
    GuardedTarget plain(96, 40);
    Render(plain, style, base);
    GuardedTarget near_top(96, 40);
    Render(near_top, style, with_ruby);
    EXPECT_TRUE(SamePixels(plain, near_top));
    EXPECT_TRUE(near_top.GuardsIntact());

    // With room, the reading appears in the band above the base text.
    style.start_y = 8;
    GuardedTarget base_only(96, 40);
    Extent base_extent = Render(base_only, style, base);
    GuardedTarget roomy(96, 40);
    Extent extent = Render(roomy, style, with_ruby);
    EXPECT_GT(roomy.CountInked(0, 0, 96, 8), 0);
    // The reading adds to the extent of the base text rather than replacing it.
    EXPECT_GE(extent.width, base_extent.width);
    EXPECT_EQ(extent.height, base_extent.height);
    EXPECT_TRUE(roomy.GuardsIntact());
}

TEST(TextRenderer, NoWritesOutsideTheTarget) {
    struct Case {
        const char* name;
        int start_x, start_y;
        bool edge, wrap;
        const char* text;
    };
    // Only the guards are checked, not what is drawn. The cases place text across or next to an
    // edge of a 50 x 40 target with 24-pixel cells: a start at 30 ends at 54. The ruby cases start
    // at 10 or 12, beyond the 8 rows a reading needs, so the reading is not simply left out.
    const Case cases[] = {
        {"above and left", -9, -11, false, false, "字gＡ"},
        {"below", 0, 30, false, true, "Ａgjpq<br>Ａg"},
        {"right with wrap", 30, 0, false, true, "ＡＡＡＡＡＡＡＡＡＡ"},
        {"outline at the corner", -3, -3, true, false, "■■"},
        {"ruby wider than its base at the left edge", 0, 10, false, false,
         "<ruby ながいよみがなながいよみがな>字</ruby>"},
        {"ruby past the right edge", 34, 10, false, false,
         "<ruby ながいよみがなながいよみがな>字字</ruby>"},
        {"emphasis at the left edge", -7, 20, false, false, "<accent>ｉｉ"},
        {"ruby inside an outline", 0, 12, true, false, "<ruby よみ>字</ruby>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextStyle style = Style(24, 0xFFFFFF, 0x808080);
        style.start_x = c.start_x;
        style.start_y = c.start_y;
        style.edge = c.edge;
        style.wrap = c.wrap;
        GuardedTarget target(50, 40);
        Render(target, style, Sjis(c.text));
        EXPECT_TRUE(target.GuardsIntact());
    }
}

TEST(TextRenderer, EmphasisDotsStandAboveTheLine) {
    TextStyle style = Style(16, 0xFFFFFF, 0xFFFFFF);
    GuardedTarget plain(48, 40);
    // The leading break leaves the first 16 rows free, and the plain drawing proves them empty, so
    // ink found there later can only be the dots.
    Render(plain, style, Sjis("<br>ＡＡ"));
    EXPECT_EQ(plain.CountInked(0, 0, 48, 16), 0);
    GuardedTarget accented(48, 40);
    Render(accented, style, Sjis("<br><accent>ＡＡ</accent>"));
    // One dot above each glyph.
    EXPECT_GT(accented.CountInked(0, 0, 16, 16), 0);
    EXPECT_GT(accented.CountInked(16, 0, 32, 16), 0);
    EXPECT_EQ(accented.CountInked(32, 0, 48, 16), 0);
}

TEST(TextRenderer, KanaAndKanjiAllHaveInk) {
    // In Shift-JIS the half-width kana, z and the backslash take one byte and the others two, so
    // both lengths are covered.
    const char* characters[] = {"あ", "ゑ", "ア", "ヴ", "ｱ",  "ﾟ",  "漢", "鬱", "熙",
                                "①",  "ⅰ",  "～", "＼", "￥", "Ａ", "z",  "\\"};
    TextStyle style = Style(16, 0xFFFFFF, 0xFFFFFF);
    for (const char* c : characters) {
        GuardedTarget target(24, 20);
        Extent extent = Render(target, style, Sjis(c));
        EXPECT_GT(target.CountInked(), 0) << c;
        EXPECT_GT(extent.width, 0) << c;
    }
}

TEST(TextRenderer, MalformedTextEndsQuietly) {
    TextStyle style = Style(16, 0xFFFFFF, 0xFFFFFF);
    GuardedTarget a(48, 20);
    Render(a, style, "A<br");  // a tag without its end consumes the rest
    GuardedTarget b(48, 20);
    Render(b, style, "A");
    EXPECT_TRUE(SamePixels(a, b));
    GuardedTarget c(48, 20);
    // The terminator must not be taken as the trail byte, or reading would run on past the end of
    // the string.
    Render(c, style, "A\x82");  // a lead byte without its trail byte
    EXPECT_TRUE(SamePixels(c, b));
    EXPECT_TRUE(c.GuardsIntact());
}

// LayoutText lays a text out as DrawText draws it: the same lines, glyphs, wraps and drops,
// and a box on each line round the ink drawn there; it writes nothing, and the renderer
// draws the same afterwards.
TEST(TextRenderer, LayoutGivesTheLinesDrawTextDraws) {
    // A line counts as wrapped when the right edge started it; the first line and one after a
    // break do not.
    struct Line {
        const char* glyphs;
        bool wrapped;
    };
    struct Case {
        const char* name;
        const char* text;
        int width;
        int height;
        std::vector<Line> lines;
    };
    // Full-width glyphs take 16 pixels and half-width ones 8, so a width of 40 holds two or five.
    // In the last case the second line would end at row 32 of 30: its glyph is dropped, but the
    // line stays in the result, empty.
    const Case kCases[] = {
        {"wrapped at any glyph",
         "ＡＢＣＤＥ",
         40,
         60,
         {{"ＡＢ", false}, {"ＣＤ", true}, {"Ｅ", true}}},
        {"broken, markup left out",
         "Ａ<br><color FF0000>Ｂ</color>Ｃ",
         64,
         60,
         {{"Ａ", false}, {"ＢＣ", false}}},
        {"an empty line", "Ａ<br><br>Ｂ", 64, 60, {{"Ａ", false}, {"", false}, {"Ｂ", false}}},
        {"half-width, wrapped inside a word", "ab cdef", 40, 60, {{"ab cd", false}, {"ef", true}}},
        {"a line dropped at the bottom", "Ａ<br>Ｂ", 64, 30, {{"Ａ", false}, {"", false}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TextStyle style = Style(16, 0xFFFFFF, 0xFFFFFF);
        style.wrap = 1;
        const std::string text = Sjis(c.text);
        CTextRenderer renderer;
        renderer.SetStyle(style);
        GuardedTarget target(c.width, c.height);
        renderer.SetTarget(target.Memory(), target.Width(), target.Height(), target.Pitch());
        const std::vector<TextLine> lines = renderer.LayoutText(text.c_str(), c.width, c.height);
        // The target was set before the layout, so ink written by LayoutText would show here.
        EXPECT_EQ(target.CountInked(), 0);
        ASSERT_EQ(lines.size(), c.lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].glyphs, Sjis(c.lines[i].glyphs)) << "line " << i;
            EXPECT_EQ(lines[i].wrapped, c.lines[i].wrapped) << "line " << i;
        }
        // Both extent pointers may be null. The result is compared with that of a renderer that
        // has laid nothing out, which shows that the layout left no state behind.
        renderer.DrawText(text.c_str(), nullptr, nullptr);
        GuardedTarget fresh(c.width, c.height);
        Render(fresh, style, text);
        EXPECT_TRUE(SamePixels(target, fresh));
        // Every inked pixel lies in the box of a line, and every line with a box has ink.
        for (int y = 0; y < target.Height(); ++y) {
            for (int x = 0; x < target.Width(); ++x) {
                if (target.Alpha(x, y) == 0) continue;
                const bool boxed = std::any_of(lines.begin(), lines.end(), [&](const TextLine& l) {
                    return x >= l.left && x < l.right && y >= l.top && y < l.bottom;
                });
                ASSERT_TRUE(boxed) << x << ", " << y;
            }
        }
        for (const TextLine& line : lines) {
            // A line without ink, such as the one between two breaks, has an empty box and nothing
            // to count.
            if (line.right <= line.left) continue;
            EXPECT_GT(target.CountInked(line.left, line.top, line.right, line.bottom), 0);
        }
        EXPECT_TRUE(target.GuardsIntact());
    }
}

}  // namespace
