#include "tools/databuild/character_pattern_source.h"

#include <charconv>
#include <map>
#include <set>
#include <sstream>

#include "devtools/battle/character_pattern_writer.h"
#include "tools/databuild/picture_canvas.h"

namespace {

using Frame = CharacterPatternWriter::Frame;

constexpr int kMaxActionId = 32767;
constexpr int kMaxShapeSide = 512;
constexpr int kDigitCount = 10;
constexpr int kCellGap = 1;

enum class Form { kBody, kLying, kOrb, kRing, kBlock, kBar, kDigits };

bool FormOf(const std::string& word, Form* form) {
    static const std::map<std::string, Form> forms = {
        {"body", Form::kBody},    {"lying", Form::kLying}, {"orb", Form::kOrb},
        {"ring", Form::kRing},    {"block", Form::kBlock}, {"bar", Form::kBar},
        {"digits", Form::kDigits}};
    auto it = forms.find(word);
    if (it == forms.end()) return false;
    *form = it->second;
    return true;
}

// A placed shape: its cells in the picture (ten for digits) and where its anchor lies.
struct Shape {
    int picture = 0;
    Form form = Form::kBlock;
    int width = 0, height = 0;
    std::vector<std::pair<int, int>> cells;  // top-left corners
    int anchorX = 0, anchorY = 0;
};

// One picture being filled shelf by shelf.
struct PictureSheet {
    std::string name;
    int x = 0, y = 0, shelf = 0;
    struct Drawing {
        Form form;
        int left, top, width, height, hue, digit;
    };
    std::vector<Drawing> drawings;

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
    int Height() const { return y + shelf; }
};

void DrawShape(PictureCanvas& canvas, const PictureSheet::Drawing& d) {
    const uint32_t colour = HueColour(d.hue);
    const uint32_t dark = 0xFF000000u | (colour & 0x00FEFEFE) >> 1;
    const int cx = d.left + d.width / 2, cy = d.top + d.height / 2;
    switch (d.form) {
        case Form::kBody: {
            const int head = std::max(2, d.width / 4);
            canvas.FillRect(d.left + d.width / 4, d.top + 2 * head, d.width / 2,
                            d.height - 2 * head, colour);
            canvas.FillCircle(cx, d.top + head, head, dark);
            canvas.FillRect(d.left + d.width / 4, d.top + d.height - d.height / 4, d.width / 2, 2,
                            dark);
            break;
        }
        case Form::kLying: {
            const int head = std::max(2, d.height / 2 - 1);
            canvas.FillRect(d.left + 2 * head, d.top + d.height / 4, d.width - 2 * head,
                            d.height / 2, colour);
            canvas.FillCircle(d.left + head, cy, head, dark);
            break;
        }
        case Form::kOrb:
            canvas.FillCircle(cx, cy, std::min(d.width, d.height) / 2 - 1, colour);
            break;
        case Form::kRing:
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
            canvas.DrawNumber(d.digit, cx, cy, std::max(1, d.height / 8), colour);
            break;
    }
}

// Decimal or 0x hexadecimal, unsigned 32 bits.
bool ParseFlags(const std::string& text, uint32_t* value) {
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const char* first = text.data() + (hex ? 2 : 0);
    const char* last = text.data() + text.size();
    const auto [end, code] = std::from_chars(first, last, *value, hex ? 16 : 10);
    return first != last && code == std::errc() && end == last;
}

// "l t r b" boxes separated by ";"; "-" is none.
bool ParseBoxes(const std::string& text, std::vector<FrameBox>* boxes) {
    if (text == "-") return true;
    std::istringstream list(text);
    std::string one;
    while (std::getline(list, one, ';')) {
        std::istringstream in(one);
        FrameBox box;
        if (!(in >> box.left >> box.top >> box.right >> box.bottom) || !(in >> std::ws).eof() ||
            box.left > box.right || box.top > box.bottom) {
            return false;
        }
        boxes->push_back(box);
    }
    return !boxes->empty() && boxes->size() <= 5;
}

struct PartWord {
    std::string frame;
    int count = 0;
    int ticks = 0;
    bool loop = false;
};

bool ParseParts(const std::string& text, std::vector<PartWord>* parts) {
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        PartWord part;
        const auto colon = word.find(':');
        if (colon == std::string::npos || colon == 0) return false;
        part.frame = word.substr(0, colon);
        std::string rest = word.substr(colon + 1);
        if (!rest.empty() && rest.back() == 'L') {
            part.loop = true;
            rest.pop_back();
        }
        char separator = 0;
        std::istringstream numbers(rest);
        if (!(numbers >> part.count >> separator >> part.ticks) || separator != 'x' ||
            !numbers.eof() || part.count < 1 || part.count > 100 || part.ticks < 1 ||
            part.ticks > 32767) {
            return false;
        }
        parts->push_back(part);
    }
    return !parts->empty();
}

struct FrameTemplate {
    std::string shape;
    Frame frame;
    FramePoint shift;  // where the picture is drawn from its shape's place (x right, y down)
};

// "x y", or "-" for none.
bool ParsePoint(const std::string& text, FramePoint* point) {
    if (text == "-") return true;
    std::istringstream words(text);
    return (words >> point->x >> point->y) && (words >> std::ws).eof();
}

}  // namespace

bool CharacterPatternSource::Build(const SourceTable& description, const std::string& folder,
                                   const std::string& pattern_name, std::vector<BuiltFile>* out,
                                   std::string* error) {
    CharacterPatternWriter writer(5);
    std::vector<PictureSheet> sheets;
    std::map<std::string, Shape> shapes;
    std::map<std::string, FrameTemplate> frames;
    std::set<int> ids;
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
            writer.AddImage(name);
            PictureSheet sheet;
            sheet.name = name;
            sheets.push_back(sheet);
        } else if (kind == "shape") {
            std::string name, form_word;
            int width = 0, height = 0, hue = 0;
            Form form = Form::kBlock;
            cells.Expect(6).Text("the shape name", &name).Text("the form", &form_word);
            cells.Int("the width", 2, kMaxShapeSide, &width);
            cells.Int("the height", 2, kMaxShapeSide, &height).Int("the hue", 0, 359, &hue);
            cells.Check(FormOf(form_word, &form), "unknown form \"" + form_word + "\"");
            cells.Check(!sheets.empty(), "a picture row must come first");
            cells.Check(!shapes.count(name), "shape " + name + " twice");
            if (!cells.Done(error)) return false;
            PictureSheet& sheet = sheets.back();
            Shape shape;
            shape.picture = static_cast<int>(sheets.size()) - 1;
            shape.form = form;
            shape.width = width;
            shape.height = height;
            const int count = form == Form::kDigits ? kDigitCount : 1;
            for (int k = 0; k < count; ++k) {
                shape.cells.push_back(sheet.Place(width, height));
                sheet.drawings.push_back({form, shape.cells.back().first, shape.cells.back().second,
                                          width, height, hue, k});
            }
            if (form == Form::kBody || form == Form::kLying) {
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
            int damage = 0;
            FrameTemplate made;
            std::vector<FrameBox> push, hurt, attacks;
            const bool shifted = cells.CellCount() == 11;
            cells.Expect(shifted ? 11 : 10).Text("the frame name", &name).Text("the shape", &shape);
            cells.Text("the frame flags", &flags_text).Text("the attack flags", &attack_text);
            cells.Int("the damage", 0, 10000, &damage).Text("the push box", &push_text);
            cells.Text("the hurt boxes", &hurt_text).Text("the attack boxes", &attacks_text);
            cells.Text("the frame point", &point_text);
            if (shifted) cells.Text("the picture shift", &shift_text);
            cells.Check(shapes.count(shape) != 0, "unknown shape \"" + shape + "\"");
            cells.Check(!frames.count(name), "frame " + name + " twice");
            cells.Check(ParseFlags(flags_text, &made.frame.frameFlags) &&
                            ParseFlags(attack_text, &made.frame.attackFlags),
                        "flags must be whole numbers, decimal or 0x hexadecimal");
            cells.Check(ParseBoxes(push_text, &push) && push.size() <= 1 &&
                            ParseBoxes(hurt_text, &hurt) && ParseBoxes(attacks_text, &attacks),
                        "boxes must be \"left top right bottom\" with left <= right and top <= "
                        "bottom, at most 5 of a kind (one push box), or \"-\"");
            FramePoint third;
            cells.Check(ParsePoint(point_text, &third), "the frame point must be \"x y\" or \"-\"");
            cells.Check(ParsePoint(shift_text, &made.shift),
                        "the picture shift must be \"x y\" or \"-\"");
            if (!cells.Done(error)) return false;
            made.shape = shape;
            made.frame.damage = static_cast<int16_t>(damage);
            made.frame.chipDamage = static_cast<int16_t>(damage / 10);
            if (!push.empty()) made.frame.pushBox = push.front();
            made.frame.hurtBoxes = hurt;
            for (const FrameBox& box : attacks) made.frame.attackBoxes.push_back({box, {}});
            made.frame.framePoints[2] = third;
            frames[name] = made;
        } else if (kind == "seq") {
            int first = 0, last = 0, level = 0;
            std::string parts_text;
            std::vector<PartWord> parts;
            cells.Expect(5).Int("the first id", 0, kMaxActionId, &first);
            cells.Int("the last id", first, kMaxActionId, &last);
            cells.Int("the level", 0, 65535, &level).Text("the parts", &parts_text);
            cells.Check(ParseParts(parts_text, &parts),
                        "the parts must be words FRAME:COUNTxTICKS, with L for a repeating part");
            for (const PartWord& part : parts) {
                cells.Check(frames.count(part.frame) != 0, "unknown frame \"" + part.frame + "\"");
            }
            for (int id = first; cells.Ok() && id <= last; ++id) {
                cells.Check(ids.insert(id).second, "action " + std::to_string(id) + " twice");
            }
            if (!cells.Done(error)) return false;
            for (int id = first; id <= last; ++id) {
                for (std::size_t p = 0; p < parts.size(); ++p) {
                    const PartWord& part = parts[p];
                    const auto level16 = static_cast<uint16_t>(level);
                    if (p == 0) {
                        writer.BeginAction(id, part.loop, level16, level16);
                    } else {
                        writer.AddPart(part.loop, level16, level16);
                    }
                    const FrameTemplate& made = frames.at(part.frame);
                    const Shape& shape = shapes.at(made.shape);
                    for (int k = 0; k < part.count; ++k) {
                        Frame frame = made.frame;
                        const auto& cell =
                            shape.cells[static_cast<std::size_t>(k) % shape.cells.size()];
                        frame.image = shape.picture;
                        frame.rectX = static_cast<int16_t>(cell.first);
                        frame.rectY = static_cast<int16_t>(cell.second);
                        frame.rectWidth = static_cast<int16_t>(shape.width);
                        frame.rectHeight = static_cast<int16_t>(shape.height);
                        frame.offsetX = static_cast<int16_t>(shape.anchorX - made.shift.x);
                        frame.offsetY = static_cast<int16_t>(shape.anchorY - made.shift.y);
                        frame.duration = static_cast<int16_t>(part.ticks);
                        frame.renderMode = 1;
                        writer.AddFrame(frame);
                    }
                }
            }
        } else {
            cells.Check(false, "unknown row kind \"" + kind + "\"").Done(error);
            return false;
        }
    }
    if (ids.empty()) {
        *error = description.File() + ": no seq row";
        return false;
    }
    for (PictureSheet& sheet : sheets) {
        PictureCanvas canvas(kPictureWidth, std::max(1, sheet.Height()));
        for (const PictureSheet::Drawing& drawing : sheet.drawings) DrawShape(canvas, drawing);
        out->push_back({folder + sheet.name, canvas.ToBmp(true)});
    }
    out->push_back({folder + pattern_name, writer.Bytes()});
    return true;
}
