/*
 * Turns a fighter's description table into its pattern file and pictures. Build reads the rows
 * once from top to bottom, and each kind of row fills what later kinds look up by name: pictures
 * hold shapes, frames use shapes, hit and seq rows use frames. A bad row stops the build with a
 * complaint. Only when all rows have passed does WriteSequence turn the sequences into pattern
 * frames and DrawShape paint the sheets, so both work on names already known to exist.
 */
#include "tools/databuild/character_pattern_source.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

#include "devtools/battle/character_pattern_writer.h"
#include "engine/image/bmp_image.h"
#include "engine/image/image_data.h"
#include "engine/image/palette.h"
#include "tools/databuild/attack_hit_rules.h"
#include "tools/databuild/picture_canvas.h"

namespace {

using Frame = CharacterPatternWriter::Frame;

// The highest value an int16_t holds, the type HitRow::WriteInto narrows the reaction ids to.
constexpr int kMaxActionId = 32767;
constexpr int kMaxShapeSide = 512;
constexpr int kDigitCount = 10;
// Blank pixels kept between neighbouring cells and between shelves, so that one drawing does not
// touch the next.
constexpr int kCellGap = 1;

// A new form needs a word in FormOf, a case in DrawShape and a look at the anchor choice in Build;
// one with a reaching limb also belongs in IsPosedFigure.
enum class Form {
    kBody,
    kLying,
    kOrb,
    kRing,
    kBlock,
    kBar,
    kDigits,
    kStrike,
    kKick,
    kCast,
    kGuard
};

// Figures with a limb reaching forward: the figure stands in the left part of the cell.
bool IsPosedFigure(Form form) {
    return form == Form::kStrike || form == Form::kKick || form == Form::kCast ||
           form == Form::kGuard;
}

// An unknown word leaves `form` as it was; Build then reports the word and drops the row.
bool FormOf(const std::string& word, Form* form) {
    static const std::map<std::string, Form> forms = {
        {"body", Form::kBody},     {"lying", Form::kLying},   {"orb", Form::kOrb},
        {"ring", Form::kRing},     {"block", Form::kBlock},   {"bar", Form::kBar},
        {"digits", Form::kDigits}, {"strike", Form::kStrike}, {"kick", Form::kKick},
        {"cast", Form::kCast},     {"guard", Form::kGuard}};
    auto it = forms.find(word);
    if (it == forms.end()) return false;
    *form = it->second;
    return true;
}

// A placed shape: its cells in the picture (ten for digits) and where its anchor lies.
struct Shape {
    // Index into Build's list of sheets, which matches the order of the writer's AddImage calls.
    int picture = 0;
    Form form = Form::kBlock;
    int width = 0, height = 0;
    std::vector<std::pair<int, int>> cells;  // top-left corners
    // Measured from the cell's top-left corner; WriteSequence makes the frame offsets from it.
    int anchorX = 0, anchorY = 0;
};

// One picture being filled shelf by shelf.
struct PictureSheet {
    std::string name;
    // The next free place, and the height of the tallest cell on the current shelf.
    int x = 0, y = 0, shelf = 0;
    struct Drawing {
        Form form;
        // `digit` is the number painted by kDigits; the other forms ignore it.
        int left, top, width, height, hue, digit;
        int cloak = 0;          // a figure's cloak over its back in this palette index (0: none)
        bool paletted = false;  // `hue` is a palette index, the shade 8 below it the dark one
    };
    std::vector<Drawing> drawings;

    // Cells go left to right, and one that does not fit opens a new shelf under the tallest cell
    // so far. After a 30x40 cell at (0, 0) a 20x60 one goes to (31, 0) if the sheet has room; the
    // next shelf then starts at y 61.
    std::pair<int, int> Place(int width, int height) {
        if (x + width > CharacterPatternSource::kPictureWidth) {
            x = 0;
            y += shelf + kCellGap;
            shelf = 0;
        }
        std::pair<int, int> at{x, y};
        x += width + kCellGap;
        shelf = std::max(shelf, height);
        return at;
    }
    // No gap is counted below the last shelf. A sheet without shapes has height 0.
    int Height() const { return y + shelf; }
};

// A cloak from the shoulders of a standing figure (torso from `torsoLeft`, `torsoWidth` wide,
// shoulders at `shoulders`) down over its back to `hem`, flaring behind it, with a collar
// across the chest.
void DrawCloak(PictureCanvas& canvas, int torsoLeft, int torsoWidth, int shoulders, int hem,
               uint32_t index) {
    // For a torso 20 wide the flare is 5: the back piece starts 5 left of the torso and is 15
    // wide, reaching its middle, and the collar is 4 high across the full width.
    const int flare = std::max(2, torsoWidth / 4);
    canvas.FillRect(torsoLeft - flare, shoulders, torsoWidth / 2 + flare, hem - shoulders, index);
    canvas.FillRect(torsoLeft, shoulders, torsoWidth, std::max(2, torsoWidth / 5), index);
}

// Paints one cell. In a paletted picture the colours carry a palette index in their low byte,
// which IndexedBmp takes out again; otherwise they are real colours made from the hue.
void DrawShape(PictureCanvas& canvas, const PictureSheet::Drawing& d) {
    const uint32_t colour =
        d.paletted ? 0xFF000000u | static_cast<uint32_t>(d.hue) : HueColour(d.hue);
    // The dark index stops at 1, because 0 stands for empty pixels in IndexedBmp: index 20 gives
    // 12, index 5 gives 1. For real colours the mask clears each channel's lowest bit, so that
    // halving does not push it into the channel below.
    const uint32_t dark = d.paletted ? 0xFF000000u | static_cast<uint32_t>(std::max(1, d.hue - 8))
                                     : 0xFF000000u | (colour & 0x00FEFEFE) >> 1;
    const uint32_t cloak = 0xFF000000u | static_cast<uint32_t>(d.cloak);
    const int cx = d.left + d.width / 2, cy = d.top + d.height / 2;
    switch (d.form) {
        case Form::kBody: {
            // A 40x80 cell gets a head of radius 10, a torso from x 10 to 30 and y 20 down to the
            // bottom, and a dark line at y 60, where a cloak would end. The minimum of 2 keeps a
            // head on narrow cells.
            const int head = std::max(2, d.width / 4);
            canvas.FillRect(d.left + d.width / 4, d.top + 2 * head, d.width / 2,
                            d.height - 2 * head, colour);
            // After the torso, which it covers in part, and before the head, which stays on top.
            if (d.cloak) {
                DrawCloak(canvas, d.left + d.width / 4, d.width / 2, d.top + 2 * head,
                          d.top + d.height * 3 / 4, cloak);
            }
            canvas.FillCircle(cx, d.top + head, head, dark);
            canvas.FillRect(d.left + d.width / 4, d.top + d.height - d.height / 4, d.width / 2, 2,
                            dark);
            break;
        }
        case Form::kStrike:
        case Form::kKick:
        case Form::kCast:
        case Form::kGuard: {
            // The standing figure in a cell as wide as half its height, then the limb.
            const int figure = d.height / 2;
            // In a 70x80 cell the figure is 40 wide, so the head's radius is 10 and the torso
            // spans x 10 to 30, just as in a 40x80 body. The rest of the cell's width is room for
            // the limb.
            const int head = std::max(2, figure / 4);
            canvas.FillRect(d.left + figure / 4, d.top + 2 * head, figure / 2, d.height - 2 * head,
                            colour);
            if (d.cloak) {
                DrawCloak(canvas, d.left + figure / 4, figure / 2, d.top + 2 * head,
                          d.top + d.height * 3 / 4, cloak);
            }
            canvas.FillCircle(d.left + figure / 2, d.top + head, head, dark);
            // An arm or leg starts at the figure's middle and runs to the cell's right edge. For a
            // figure 40 wide the limb measure is 6: an arm is 6 thick, a kicking leg 8.
            const int limb = std::max(3, figure / 6);
            if (d.form == Form::kStrike || d.form == Form::kCast) {
                canvas.FillRect(d.left + figure / 2, d.top + d.height / 3, d.width - figure / 2,
                                limb, dark);
            }
            if (d.form == Form::kCast) {
                // The ball's centre lies one radius in from the right edge, level with the middle
                // of the arm, so it closes the arm without being cut off there.
                canvas.FillCircle(d.left + d.width - limb * 2, d.top + d.height / 3 + limb / 2,
                                  limb * 2, colour);
            }
            if (d.form == Form::kKick) {
                canvas.FillRect(d.left + figure / 2, d.top + d.height * 2 / 3, d.width - figure / 2,
                                limb + 2, dark);
            }
            if (d.form == Form::kGuard) {
                // A guarding arm is upright: it stands at the front edge of the torso and is half
                // the cell high.
                canvas.FillRect(d.left + figure * 3 / 4, d.top + 2 * head, limb, d.height / 2,
                                dark);
            }
            break;
        }
        case Form::kLying: {
            // The head lies at the left and the body starts where it ends. In a cell 20 high the
            // radius is 9 and the body begins at x 18.
            const int head = std::max(2, d.height / 2 - 1);
            canvas.FillRect(d.left + 2 * head, d.top + d.height / 4, d.width - 2 * head,
                            d.height / 2, colour);
            // Lying, the cloak covers the upper side of the body from the shoulders.
            if (d.cloak) {
                canvas.FillRect(d.left + 2 * head, d.top + d.height / 4,
                                (d.width - 2 * head) * 2 / 3, d.height / 4, cloak);
            }
            canvas.FillCircle(d.left + head, cy, head, dark);
            break;
        }
        case Form::kOrb:
            // One pixel less than half the shorter side: 32x32 gives radius 15 around (16, 16),
            // which stays inside the cell.
            canvas.FillCircle(cx, cy, std::min(d.width, d.height) / 2 - 1, colour);
            break;
        case Form::kRing:
            // The same outer radius as an orb, with a hole of a third of the shorter side: 15 and
            // 10 for a 32x32 cell.
            canvas.FillRing(cx, cy, std::min(d.width, d.height) / 2 - 1,
                            std::min(d.width, d.height) / 3, colour);
            break;
        case Form::kBlock:
        case Form::kBar:
            canvas.FillRect(d.left, d.top, d.width, d.height, colour);
            canvas.FillRect(d.left, d.top + d.height - d.height / 4, d.width, d.height / 4, dark);
            break;
        case Form::kDigits:
            canvas.FillRect(d.left, d.top, d.width, d.height, dark);
            // The digit grows with the cell, one step for every 8 pixels of height: 24 gives scale
            // 3. Cells lower than 8 still use scale 1.
            canvas.DrawNumber(d.digit, cx, cy, std::max(1, d.height / 8), colour);
            break;
    }
}

// Decimal or 0x hexadecimal, unsigned 32 bits.
bool ParseFlags(const std::string& text, uint32_t* value) {
    // The prefix is skipped by hand because from_chars does not accept it. The whole text must be
    // used up, so "0x1F" gives 31, while "0x", "12 " and "-1" are refused, as is a value beyond 32
    // bits.
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const char* first = text.data() + (hex ? 2 : 0);
    const char* last = text.data() + text.size();
    const auto [end, code] = std::from_chars(first, last, *value, hex ? 16 : 10);
    return first != last && code == std::errc() && end == last;
}

// "l t r b" boxes separated by ";"; "-" is none.
bool ParseBoxes(const std::string& text, std::vector<FrameBox>* boxes) {
    // "-" succeeds and leaves the list empty, which is how a frame says it has no boxes of a kind.
    // "-10 -80 10 0;5 -60 40 -40" gives two.
    if (text == "-") return true;
    std::istringstream list(text);
    std::string one;
    while (std::getline(list, one, ';')) {
        std::istringstream in(one);
        FrameBox box;
        // Exactly four whole numbers: blanks may follow them, a fifth word may not. Equal sides
        // are allowed, so a box can have no width or height.
        if (!(in >> box.left >> box.top >> box.right >> box.bottom) || !(in >> std::ws).eof() ||
            box.left > box.right || box.top > box.bottom) {
            return false;
        }
        boxes->push_back(box);
    }
    return !boxes->empty() && boxes->size() <= 5;
}

// One run of frames of a part: COUNT frames of template FRAME, TICKS ticks each.
struct Segment {
    std::string frame;
    int count = 0;
    int ticks = 0;
};

// One word of a seq row's parts cell, as ParsePart reads it.
struct PartWord {
    std::vector<Segment> segments;
    bool loop = false;
    int cancelLevel = -1;  // -1: the action's level
};

bool ParseSegment(const std::string& text, Segment* segment) {
    // "walk:4x6" is 4 frames of template "walk" with 6 ticks each. The frame name must not be
    // empty, and nothing may follow the second number. Ticks end at 32767 because the frame's
    // duration is an int16_t.
    const auto colon = text.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    segment->frame = text.substr(0, colon);
    char separator = 0;
    std::istringstream numbers(text.substr(colon + 1));
    return (numbers >> segment->count >> separator >> segment->ticks) && separator == 'x' &&
           numbers.eof() && segment->count >= 1 && segment->count <= 100 && segment->ticks >= 1 &&
           segment->ticks <= 32767;
}

// A part: SEGMENT[+SEGMENT...][L][@CANCEL].
bool ParsePart(std::string word, PartWord* part) {
    // The word is taken apart from its end: first the cancel level, then the L, which stands
    // before the @. "walk:4x6+turn:1x3L@2" gives level 2, a repeating part and two segments.
    // Without an @ the level stays -1.
    const auto at = word.find('@');
    if (at != std::string::npos) {
        std::istringstream level(word.substr(at + 1));
        if (!(level >> part->cancelLevel) || !level.eof() || part->cancelLevel < 0 ||
            part->cancelLevel > 65535) {
            return false;
        }
        word.resize(at);
    }
    if (!word.empty() && word.back() == 'L') {
        part->loop = true;
        word.pop_back();
    }
    std::istringstream list(word);
    std::string one;
    while (std::getline(list, one, '+')) {
        Segment segment;
        if (!ParseSegment(one, &segment)) return false;
        part->segments.push_back(segment);
    }
    return !part->segments.empty() && part->segments.size() <= 100;
}

bool ParseParts(const std::string& text, std::vector<PartWord>* parts) {
    // Blanks separate the parts; a single bad word, or no word at all, fails the whole cell.
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        PartWord part;
        if (!ParsePart(word, &part)) return false;
        parts->push_back(part);
    }
    return !parts->empty();
}

// A frame row, kept by name. Segments refer to it, and each frame written is a copy of it with its
// picture cell and duration filled in.
struct FrameTemplate {
    // Looked up again by name in WriteSequence; Build has checked that it exists.
    std::string shape;
    Frame frame;
    FramePoint shift;  // where the picture is drawn from its shape's place (x right, y down)
    bool hit = false;  // a hit row gave its hit data
};

// The hit data of one attack frame as a hit row gives it.
struct HitRow {
    // Plain ints because the table cells are read into ints. The ranges Build allows in a hit row
    // all fit the narrower types WriteInto casts to; widening one there means checking the cast
    // here.
    int stun = 0, stop = 0, knockX = 0, knockY = 0, proration = 0, level = 0, card = 0;
    int stagger = 0, limit = 0, guardSpirit = 0, groundAction = 0, airAction = 0;
    int effect = 0, sound = 0;

    // Guards stop both sides as long as hits do, and gain half the card gauge.
    void WriteInto(Frame* frame) const {
        frame->hitStunFrames = static_cast<int16_t>(stun);
        frame->hitStopAttacker = frame->hitStopDefender = static_cast<int16_t>(stop);
        frame->guardStopAttacker = frame->guardStopDefender = static_cast<int16_t>(stop);
        frame->knockbackXPercent = static_cast<int16_t>(knockX);
        frame->knockbackYPercent = static_cast<int16_t>(knockY);
        frame->proration = static_cast<int16_t>(proration);
        frame->hitLevel = static_cast<int8_t>(level);
        frame->cardGainHit = static_cast<int16_t>(card);
        // Rounded down: a card gain of 5 on a hit gives 2 on a guard.
        frame->cardGainGuard = static_cast<int16_t>(card / 2);
        frame->staggerValue = static_cast<int16_t>(stagger);
        frame->limitValue = static_cast<int16_t>(limit);
        frame->guardSpiritDamage = static_cast<int16_t>(guardSpirit);
        frame->hitActionGround = static_cast<int16_t>(groundAction);
        frame->hitActionAir = static_cast<int16_t>(airAction);
        frame->hitEffect = static_cast<uint16_t>(effect);
        frame->hitSound = static_cast<uint16_t>(sound);
    }
};

// "x y", or "-" for none.
bool ParsePoint(const std::string& text, FramePoint* point) {
    // "-" succeeds and leaves `point` as it was, so callers pass a fresh one.
    if (text == "-") return true;
    std::istringstream words(text);
    return (words >> point->x >> point->y) && (words >> std::ws).eof();
}

// The palette indices of a picture drawn in index colours (0xFF0000ii), as an 8-bit BMP.
std::vector<uint8_t> IndexedBmp(const PictureCanvas& canvas) {
    // Copies the low byte of each painted pixel and writes 0 where the canvas is transparent.
    // Index 0 is therefore the empty ground, and no drawing may use it as a colour.
    ImageData image;
    image.depth = 8;
    image.width = image.stride = static_cast<uint32_t>(canvas.Width());
    image.height = static_cast<uint32_t>(canvas.Height());
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const uint32_t pixel = canvas.At(x, y);
            image.pixels[static_cast<size_t>(y) * image.width + x] =
                (pixel >> 24) ? static_cast<uint8_t>(pixel & 0xFF) : 0;
        }
    }
    return EncodeBmpImage(image, nullptr);
}

// A seq row: its ids share the parts. Written once every row is read, so that a hit row
// reaches the frames of a sequence above it.
struct SequenceRow {
    int first = 0, last = 0, level = 0;
    std::vector<PartWord> parts;
};

void WriteSequence(const SequenceRow& row, const std::map<std::string, FrameTemplate>& frames,
                   const std::map<std::string, Shape>& shapes, CharacterPatternWriter* writer) {
    // Writes the whole sequence again for each id from first to last, both included. The lookups
    // with at() do not throw, because Build has refused rows that name an unknown frame or shape.
    for (int id = row.first; id <= row.last; ++id) {
        for (std::size_t p = 0; p < row.parts.size(); ++p) {
            const PartWord& part = row.parts[p];
            const auto level16 = static_cast<uint16_t>(row.level);
            // A part's own @ level wins, and 0 counts as one; only -1 falls back to the level of
            // the row.
            const auto cancel16 =
                static_cast<uint16_t>(part.cancelLevel >= 0 ? part.cancelLevel : row.level);
            // The first part opens the action and the others are added to it, so BeginAction has
            // to come before any AddPart of that id.
            if (p == 0) {
                writer->BeginAction(id, part.loop, level16, cancel16);
            } else {
                writer->AddPart(part.loop, level16, cancel16);
            }
            // Frame k of a part counts through all its segments (digits shapes show k mod 10).
            int k = 0;
            for (const Segment& segment : part.segments) {
                const FrameTemplate& made = frames.at(segment.frame);
                const Shape& shape = shapes.at(made.shape);
                // k goes on from one segment to the next and starts over with each part. In
                // "a:4x3+b:8x3" the first frame of b has k 4, and its seventh, k 10, shows digit 0
                // again if b uses a digits shape. Shapes with one cell always get cell 0.
                for (int n = 0; n < segment.count; ++n, ++k) {
                    // A copy, since the same template serves many frames with other cells and
                    // durations.
                    Frame frame = made.frame;
                    const auto& cell =
                        shape.cells[static_cast<std::size_t>(k) % shape.cells.size()];
                    frame.image = shape.picture;
                    frame.rectX = static_cast<int16_t>(cell.first);
                    frame.rectY = static_cast<int16_t>(cell.second);
                    frame.rectWidth = static_cast<int16_t>(shape.width);
                    frame.rectHeight = static_cast<int16_t>(shape.height);
                    // The shift is subtracted because the offset is the anchor's place inside the
                    // picture: anchor 20 and shift 5 give 15, which draws the picture 5 pixels
                    // further right.
                    frame.offsetX = static_cast<int16_t>(shape.anchorX - made.shift.x);
                    frame.offsetY = static_cast<int16_t>(shape.anchorY - made.shift.y);
                    frame.duration = static_cast<int16_t>(segment.ticks);
                    frame.renderMode = 1;
                    writer->AddFrame(frame);
                }
            }
        }
    }
}

}  // namespace

// A picture beside the pattern: a portrait (head and shoulders on a plain ground), a spell
// backdrop (rings on a darkened ground) or a starfield (small stars on a darkened ground),
// in the hue given.
bool DrawArt(const std::string& form, int width, int height, int hue, PictureCanvas* canvas) {
    // Dark is a quarter of the colour and pale is half of it plus 127, so a channel of 200 becomes
    // 50 and 227. The masks clear the bits that would shift into the next channel, and pale cannot
    // overflow, as 127 + 127 is 254.
    const uint32_t colour = HueColour(hue);
    const uint32_t dark = 0xFF000000u | (colour & 0x00FCFCFC) >> 2;
    const uint32_t pale = 0xFF000000u | (((colour & 0x00FEFEFE) >> 1) + 0x007F7F7F);
    *canvas = PictureCanvas(width, height, dark);
    if (form == "portrait") {
        const int cx = width / 2;
        // At 120x180 the shoulders fill x 20 to 100 from y 120 down, the head is a circle of
        // radius 30 at (60, 72), and a pale band 18 high starts at y 22 over it.
        canvas->FillRect(cx - width / 3, height * 2 / 3, width * 2 / 3, height / 3, colour);
        canvas->FillCircle(cx, height * 2 / 5, std::min(width, height) / 4, 0xFFF0C8A0u);
        canvas->FillRect(cx - width / 4, height / 8, width / 2, height / 10, pale);
        return true;
    }
    if (form == "backdrop") {
        // Rings 12 thick every 48 pixels, from the longer side inwards. The first ones lie partly
        // or wholly outside the picture, but starting there lets the rings reach into the corners.
        for (int r = std::max(width, height); r > 0; r -= 48) {
            canvas->FillRing(width / 2, height / 2, r, std::max(0, r - 12), colour);
        }
        canvas->FillDiamond(width / 2, height / 2, std::min(width, height) / 6, pale);
        return true;
    }
    if (form == "starfield") {
        // A star in every 8-pixel cell, scattered and of two sizes: a few of them show
        // even through a small window onto the picture.
        constexpr int kCell = 8;
        for (int top = 0; top < height; top += kCell) {
            for (int left = 0; left < width; left += kCell) {
                // Worked out from the cell's position instead of a random source, so each build
                // gives the same picture. The cell at (8, 0) has 584 % 37 = 29: offsets 5 and 4
                // put a small pale star at (14, 5).
                const unsigned scatter = static_cast<unsigned>(left * 73 + top * 151) % 37u;
                canvas->FillDiamond(left + 1 + static_cast<int>(scatter % 6),
                                    top + 1 + static_cast<int>(scatter / 6 % 6),
                                    scatter % 3 == 0 ? 2 : 1, scatter % 2 ? pale : colour);
            }
        }
        return true;
    }
    return false;
}

// Reads each row into locals, collects complaints through SourceRow and keeps the row only after
// Done has passed. The first bad row ends the build. Art and cut-in pictures go into `out` as soon
// as their row is read, so after a failure `out` may already hold some files.
bool CharacterPatternSource::Build(const SourceTable& description, const std::string& folder,
                                   const std::string& pattern_name, std::vector<BuiltFile>* out,
                                   std::string* error) {
    CharacterPatternWriter writer(5);
    // Grows together with the writer's image list; a shape's picture index counts on both having
    // the same order.
    std::vector<PictureSheet> sheets;
    std::map<std::string, Shape> shapes;
    std::map<std::string, FrameTemplate> frames;
    // Action ids taken so far by all seq rows, so that overlapping ranges are caught.
    std::set<int> ids;
    std::vector<SequenceRow> sequences;
    bool paletted = false;
    for (const SourceTable::Row& row : description.Rows()) {
        SourceRow cells(description, row);
        std::string kind;
        cells.Text("the row kind", &kind);
        if (kind == "picture") {
            std::string name;
            cells.Expect(2).Text("the picture name", &name);
            for (const PictureSheet& sheet : sheets) {
                cells.Check(sheet.name != name, "picture " + name + " twice");
            }
            if (!cells.Done(error)) return false;
            // Only after Done, so that a refused row adds neither an image nor a sheet and the two
            // lists stay in step.
            writer.AddImage(name);
            PictureSheet sheet;
            sheet.name = name;
            sheets.push_back(sheet);
        } else if (kind == "shape") {
            std::string name, form_word;
            int width = 0, height = 0, hue = 0, cloak = 0;
            Form form = Form::kBlock;
            // The seventh cell is optional. A longer row is still held to 7 cells and a shorter
            // one to 6, so Expect can complain about both.
            const bool cloaked = cells.CellCount() >= 7;
            cells.Expect(cloaked ? 7 : 6)
                .Text("the shape name", &name)
                .Text("the form", &form_word);
            cells.Int("the width", 2, kMaxShapeSide, &width);
            cells.Int("the height", 2, kMaxShapeSide, &height);
            // The same cell is a hue from 0 to 359 or a palette index. The index starts at 2
            // because the dark shade goes down to 1 and would otherwise be the same as the main
            // colour.
            cells.Int(paletted ? "the palette index" : "the hue", paletted ? 2 : 0,
                      paletted ? 255 : 359, &hue);
            if (cloaked) cells.Int("the cloak's palette index", 1, 255, &cloak);
            cells.Check(FormOf(form_word, &form), "unknown form \"" + form_word + "\"");
            cells.Check(!cloaked || (paletted && (form == Form::kBody || form == Form::kLying ||
                                                  IsPosedFigure(form))),
                        "only a figure (body, lying, strike, kick, cast, guard) of a paletted "
                        "picture wears a cloak");
            cells.Check(!sheets.empty(), "a picture row must come first");
            cells.Check(!shapes.count(name), "shape " + name + " twice");
            if (!cells.Done(error)) return false;
            // A shape belongs to the last picture row above it. The check for an empty list has to
            // come before this, since back() needs an element.
            PictureSheet& sheet = sheets.back();
            Shape shape;
            shape.picture = static_cast<int>(sheets.size()) - 1;
            shape.form = form;
            shape.width = width;
            shape.height = height;
            // A digits shape takes ten cells of the given size, holding 0 to 9 in order;
            // WriteSequence picks among them by frame number.
            const int count = form == Form::kDigits ? kDigitCount : 1;
            for (int k = 0; k < count; ++k) {
                shape.cells.push_back(sheet.Place(width, height));
                sheet.drawings.push_back({form, shape.cells.back().first, shape.cells.back().second,
                                          width, height, hue, k, cloak});
            }
            // Standing and lying figures are anchored at their feet. A posed one uses a quarter of
            // its height, the middle of the figure and not of the cell: a 70x80 strike and a 40x80
            // body both get (20, 80), so the fighter does not jump when switching between them.
            // Orbs, rings, blocks and digits use their centre, and a bar keeps (0, 0), its
            // top-left corner.
            if (IsPosedFigure(form)) {
                shape.anchorX = height / 4;
                shape.anchorY = height;
            } else if (form == Form::kBody || form == Form::kLying) {
                shape.anchorX = width / 2;
                shape.anchorY = height;
            } else if (form != Form::kBar) {
                shape.anchorX = width / 2;
                shape.anchorY = height / 2;
            }
            shapes[name] = shape;
        } else if (kind == "frame") {
            std::string name, shape, flags_text, attack_text, push_text, hurt_text, attacks_text,
                point_text, shift_text = "-";
            int damage = 0, phase_word = 0, cue_value = 0, second_value = 0;
            FrameTemplate made;
            std::vector<FrameBox> push, hurt, attacks;
            // The last five cells are optional but can only be left out from the end: a row of 13
            // has the shift, the phase word and the cue value. Rows shorter than 10 or longer than
            // 15 are held to the nearest of these counts and refused.
            const bool shifted = cells.CellCount() >= 11;
            const bool phased = cells.CellCount() >= 12;
            const bool cued = cells.CellCount() >= 13;
            const bool valued = cells.CellCount() >= 14;
            const bool footed = cells.CellCount() >= 15;
            cells.Expect(footed    ? 15
                         : valued  ? 14
                         : cued    ? 13
                         : phased  ? 12
                         : shifted ? 11
                                   : 10)
                .Text("the frame name", &name);
            cells.Text("the shape", &shape);
            cells.Text("the frame flags", &flags_text).Text("the attack flags", &attack_text);
            cells.Int("the damage", 0, 10000, &damage).Text("the push box", &push_text);
            cells.Text("the hurt boxes", &hurt_text).Text("the attack boxes", &attacks_text);
            cells.Text("the frame point", &point_text);
            if (shifted) cells.Text("the picture shift", &shift_text);
            if (phased) cells.Int("the phase word", -32768, 32767, &phase_word);
            if (cued) cells.Int("the cue value", -32768, 32767, &cue_value);
            if (valued) cells.Int("the second value", -32768, 32767, &second_value);
            // Shorter rows leave this at "-", which ParsePoint accepts, so the check below needs
            // no case of its own.
            std::string first_text = "-";
            if (footed) cells.Text("the first point", &first_text);
            cells.Check(shapes.count(shape) != 0, "unknown shape \"" + shape + "\"");
            cells.Check(!frames.count(name), "frame " + name + " twice");
            cells.Check(ParseFlags(flags_text, &made.frame.frameFlags) &&
                            ParseFlags(attack_text, &made.frame.attackFlags),
                        "flags must be whole numbers, decimal or 0x hexadecimal");
            // ParseBoxes allows up to 5 boxes, so the limit of one push box is tested separately.
            cells.Check(ParseBoxes(push_text, &push) && push.size() <= 1 &&
                            ParseBoxes(hurt_text, &hurt) && ParseBoxes(attacks_text, &attacks),
                        "boxes must be \"left top right bottom\" with left <= right and top <= "
                        "bottom, at most 5 of a kind (one push box), or \"-\"");
            FramePoint third;
            cells.Check(ParsePoint(point_text, &third), "the frame point must be \"x y\" or \"-\"");
            cells.Check(ParsePoint(shift_text, &made.shift),
                        "the picture shift must be \"x y\" or \"-\"");
            FramePoint first;
            cells.Check(ParsePoint(first_text, &first), "the first point must be \"x y\" or \"-\"");
            if (!cells.Done(error)) return false;
            made.shape = shape;
            made.frame.damage = static_cast<int16_t>(damage);
            // A tenth, rounded down: 95 gives 9, and damage below 10 gives none.
            made.frame.chipDamage = static_cast<int16_t>(damage / 10);
            if (!push.empty()) made.frame.pushBox = push.front();
            made.frame.hurtBoxes = hurt;
            for (const FrameBox& box : attacks) made.frame.attackBoxes.push_back({box, {}});
            // The optional first point goes to slot 0 and the frame point to slot 2; slot 1 is
            // left alone.
            made.frame.framePoints[0] = first;
            made.frame.framePoints[2] = third;
            // The slots do not follow the order of the cells: the phase word is read first but
            // stored last.
            made.frame.frameParams[0] = static_cast<int16_t>(cue_value);
            made.frame.frameParams[1] = static_cast<int16_t>(second_value);
            made.frame.frameParams[2] = static_cast<int16_t>(phase_word);
            frames[name] = made;
        } else if (kind == "art") {
            std::string path, form;
            int width = 0, height = 0, hue = 0;
            cells.Expect(6).Text("the picture path", &path).Text("the art form", &form);
            cells.Int("the width", 8, 1024, &width).Int("the height", 8, 1024, &height);
            cells.Int("the hue", 0, 359, &hue);
            // Any ".." is refused, even inside a file name, and so is an absolute path, because
            // the path is simply appended to the folder.
            cells.Check(path.find("..") == std::string::npos && !path.empty() && path[0] != '/',
                        "the picture path must stay inside the fighter's folder");
            PictureCanvas canvas(1, 1);
            cells.Check(DrawArt(form, width, height, hue, &canvas),
                        "unknown art form \"" + form + "\" (portrait, backdrop or starfield)");
            if (!cells.Done(error)) return false;
            out->push_back({folder + path, canvas.ToBmp(false)});
        } else if (kind == "cutin") {
            int width = 0, height = 0, hue = 0;
            cells.Expect(4).Int("the width", 8, 1024, &width).Int("the height", 8, 1024, &height);
            cells.Int("the hue", 0, 359, &hue);
            if (!cells.Done(error)) return false;
            PictureCanvas canvas(1, 1);
            DrawArt("portrait", width, height, hue, &canvas);
            // The file takes its name from the pattern without its last extension, "fighter.pat"
            // giving "fighter.bmp", and goes to the cut-in folder instead of the fighter's own. A
            // name without a dot is used whole.
            const std::string stem = pattern_name.substr(0, pattern_name.rfind('.'));
            out->push_back({"data/stand/cutin/" + stem + ".bmp", canvas.ToBmp(false)});
        } else if (kind == "paletted") {
            // The flag decides how the shape rows read their colour cell and how all sheets are
            // encoded, so it cannot change once a picture has been started.
            cells.Expect(1).Check(sheets.empty(), "paletted must come before the pictures");
            if (!cells.Done(error)) return false;
            paletted = true;
        } else if (kind == "hit") {
            std::string name;
            HitRow hit;
            cells.Expect(16).Text("the frame name", &name);
            // Every value a hit can take; 0 where a hit would silently do less (no hit-stun,
            // no stagger, no limit, no spirit from a guard, a combo rate cut to nothing) is
            // refused.
            cells.Int("the hit-stun", 1, 600, &hit.stun).Int("the hit-stop", 0, 60, &hit.stop);
            cells.Int("the knockback x", -10000, 10000, &hit.knockX);
            cells.Int("the knockback y", -10000, 10000, &hit.knockY);
            cells.Int("the proration", 1, 1000, &hit.proration);
            cells.Int("the hit level", 0, 3, &hit.level).Int("the card gain", 0, 1000, &hit.card);
            cells.Int("the stagger", 1, 1000, &hit.stagger).Int("the limit", 1, 100, &hit.limit);
            cells.Int("the guard spirit damage", 1, 1000, &hit.guardSpirit);
            cells.Int("the ground reaction", 0, kMaxActionId, &hit.groundAction);
            cells.Int("the air reaction", 0, kMaxActionId, &hit.airAction);
            cells.Int("the hit effect", 0, 65535, &hit.effect);
            cells.Int("the hit sound", 0, 127, &hit.sound);
            // The hit row must stand below its frame row, though it may stand below the sequences
            // that use the frame.
            cells.Check(frames.count(name) != 0, "unknown frame \"" + name + "\"");
            cells.Check(IsGroundHitReaction(hit.groundAction),
                        "the ground reaction must be 0 or a common hit reaction (50-67, 70-78, "
                        "88, 89, 140, 143-145, 149)");
            cells.Check(IsAirHitReaction(hit.airAction),
                        "the air reaction must be 0 or a common air reaction (70-78, 88, 89, 145, "
                        "149)");
            cells.Check(IsHitBurst(hit.effect), "the hit effect must be a hit burst 1-8");
            // Ok is asked first because at() would throw for an unknown frame name.
            cells.Check(cells.Ok() && !frames.at(name).hit, "frame " + name + " has two hit rows");
            if (!cells.Done(error)) return false;
            // Changes the stored template itself, so each sequence using this frame gets the hit
            // data.
            FrameTemplate& made = frames.at(name);
            hit.WriteInto(&made.frame);
            made.hit = true;
        } else if (kind == "seq") {
            int first = 0, last = 0, level = 0;
            std::string parts_text;
            std::vector<PartWord> parts;
            cells.Expect(5).Int("the first id", 0, kMaxActionId, &first);
            // Starting at `first` refuses a range that runs backwards; equal ids give a single
            // action.
            cells.Int("the last id", first, kMaxActionId, &last);
            cells.Int("the level", 0, 65535, &level).Text("the parts", &parts_text);
            cells.Check(ParseParts(parts_text, &parts),
                        "the parts must be words FRAME:COUNTxTICKS joined by +, with L for a "
                        "repeating part and @N for its cancel level");
            for (const PartWord& part : parts) {
                for (const Segment& segment : part.segments) {
                    cells.Check(frames.count(segment.frame) != 0,
                                "unknown frame \"" + segment.frame + "\"");
                }
            }
            // Stops at the first id already taken. Ids 10 to 20 followed by a row for 15 to 30
            // complain about 15.
            for (int id = first; cells.Ok() && id <= last; ++id) {
                cells.Check(ids.insert(id).second, "action " + std::to_string(id) + " twice");
            }
            if (!cells.Done(error)) return false;
            // Only kept here; writing now would copy frames before later hit rows have filled
            // them.
            sequences.push_back({first, last, level, parts});
        } else {
            cells.Check(false, "unknown row kind \"" + kind + "\"").Done(error);
            return false;
        }
    }
    if (ids.empty()) {
        *error = description.File() + ": no seq row";
        return false;
    }
    // An attack frame without its hit row would hit with no stagger, limit or hit-stun.
    for (const SourceTable::Row& row : description.Rows()) {
        // Done over the table's rows instead of the map, so that the complaint can point at the
        // row. Each frame row has been stored by now, so at() finds it.
        if (row.cells.size() < 2 || row.cells[0] != "frame") continue;
        const FrameTemplate& made = frames.at(row.cells[1]);
        if (IsAttackFrame(made.frame) && !made.hit) {
            *error = description.Complaint(row, "frame " + row.cells[1] +
                                                    " attacks (attack boxes, attack flags or "
                                                    "damage) but has no hit row");
            return false;
        }
    }
    // In the order of the rows, after the last change to any template.
    for (const SequenceRow& sequence : sequences) WriteSequence(sequence, frames, shapes, &writer);
    for (PictureSheet& sheet : sheets) {
        // The height is known only now that all shapes are placed. A picture without shapes still
        // gets one row, as its height would be 0.
        PictureCanvas canvas(kPictureWidth, std::max(1, sheet.Height()));
        for (PictureSheet::Drawing& drawing : sheet.drawings) {
            // Shape rows leave this flag at its default, so it has to be set before DrawShape
            // chooses the colours.
            drawing.paletted = paletted;
            DrawShape(canvas, drawing);
        }
        // Named like the picture row, the same name the writer was given. Paletted sheets are
        // stored as 8-bit indices, the others from the canvas's own colours.
        out->push_back({folder + sheet.name, paletted ? IndexedBmp(canvas) : canvas.ToBmp(true)});
    }
    out->push_back({folder + pattern_name, writer.Bytes()});
    return true;
}
