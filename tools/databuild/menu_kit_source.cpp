/*
 * Turns table rows into pictures and layout files, appended in memory to the caller's list. Build
 * walks the rows in order and its main state is one open layout: a layout or pieces row starts it,
 * and object rows add to it until the next such row or the end of the table. Objects of a layout
 * row share one canvas, where SheetPacker finds their room, while objects of a pieces row each
 * become a picture file at once. List, grid, picture and guide rows stand alone and leave the open
 * layout untouched. A row's values are drawn only after its SourceRow has passed Done, and the
 * first failing row ends the build.
 */
#include "tools/databuild/menu_kit_source.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "devtools/layout/design_writer.h"
#include "frontend/menus/menu_gears.h"
#include "tools/databuild/canvas_shapes.h"
#include "tools/databuild/canvas_text.h"
#include "tools/databuild/picture_canvas.h"

namespace {

// The gap left between neighbours on a sheet, both across and down.
constexpr int kPadding = 2;
constexpr int kCaptionHeight = 12;
constexpr int kGuideWidth = 640;
// The guide text starts at row 2 and is 12 high, so it fits under the one-pixel line at the top of
// the strip.
constexpr int kGuideHeight = 16;

void DrawKnob(PictureCanvas* canvas, int left, int top, int size, uint32_t rgb) {
    const int r = size / 2;
    canvas->FillCircle(left + r, top + r, r, Shade(rgb, 60));
    // Crank sizes start at 4, so r is at least 2 and this radius never drops below 0. A size of 48
    // gives a dark rim of radius 24, a face of 22 and a highlight of radius 6 centred 8 pixels up
    // and left of the middle.
    canvas->FillCircle(left + r, top + r, r - 2, Opaque(rgb));
    canvas->FillCircle(left + r - r / 3, top + r - r / 3, std::max(1, r / 4), Shade(rgb, 140));
}

// A door: a metal leaf with rivets round its edge and a band across; the hinge side at
// the screen's edge, the meeting edge darker.
PictureCanvas DrawDoor(int width, int height, uint32_t rgb, bool left_leaf) {
    PictureCanvas canvas(width, height);
    DrawPanel(&canvas, 0, 0, width, height, rgb);
    canvas.FillRect(0, height / 2 - 24, width, 48, Shade(rgb, 80));
    canvas.FillRect(0, height / 2 - 22, width, 2, Shade(rgb, 130));
    // The two leaves are mirror images: column x of one is column width - 1 - x of the other. The
    // left leaf's strip covers the last 12 columns and the right leaf's the first 12, and the
    // rivet columns 10 and width - 24 become width - 11 and 23. Change both sides of each choice
    // together or the closed doors will not match.
    const int meeting = left_leaf ? width - 12 : 0;
    canvas.FillRect(meeting, 0, 12, height, Shade(rgb, 55));
    for (int y = 16; y < height; y += 32) {
        canvas.FillCircle(left_leaf ? 10 : width - 11, y, 3, Shade(rgb, 140));
        canvas.FillCircle(left_leaf ? width - 24 : 23, y, 3, Shade(rgb, 140));
    }
    return canvas;
}

// The cursor bar: a translucent band with bright edges, fading out to the right.
PictureCanvas DrawBar(int width, int height, uint32_t rgb) {
    PictureCanvas canvas(width, height);
    for (int x = 0; x < width; ++x) {
        // Multiplying before dividing keeps the fade smooth in whole numbers. A bar 256 wide runs
        // from 0xC0 (192) at the left to 192 - 127 = 65 in the last column, so the bar never fades
        // out entirely.
        const uint32_t alpha = static_cast<uint32_t>(0xC0 - 0x80 * x / width);
        canvas.FillRect(x, 0, 1, height, alpha << 24 | (rgb & 0xFFFFFF));
        canvas.FillRect(x, 0, 1, 1, alpha << 24 | 0xFFFFFF);
        canvas.FillRect(x, height - 1, 1, 1, alpha << 24 | 0xFFFFFF);
    }
    return canvas;
}

// A volume meter: a bar brightening from left to right with a light top edge.
PictureCanvas DrawMeter(int width, int height, uint32_t rgb) {
    PictureCanvas canvas(width, height);
    for (int x = 0; x < width; ++x) {
        // Runs from 60 percent in the first column to 140 in the last, with the top edge 40 points
        // brighter. The max keeps a meter one pixel wide from dividing by zero.
        const int percent = 60 + 80 * x / std::max(1, width - 1);
        canvas.FillRect(x, 0, 1, height, Shade(rgb, percent));
        canvas.FillRect(x, 0, 1, 1, Shade(rgb, percent + 40));
    }
    return canvas;
}

// A piece of a layout: a framed panel, with its text centred (button) or at the left
// (plate), the text alone (label, in the given colour), or a seat.
bool DrawPiece(PictureCanvas* canvas, const std::string& kind, int left, int top, int width,
               int height, uint32_t rgb, const std::string& text, std::string* error) {
    // Gears and cranks are square, so only the width is used; Build sets the height equal to it.
    if (kind == "gear") {
        DrawGear(canvas, left, top, width, rgb);
        return true;
    }
    if (kind == "crank") {
        DrawKnob(canvas, left, top, width, rgb);
        return true;
    }
    if (kind == "seat") {
        DrawSeat(canvas, left, top, width, height, rgb);
        return true;
    }
    if (kind != "label") DrawPanel(canvas, left, top, width, height, rgb);
    // Panels take this way out, since their rows carry no text. A label with an empty text leaves
    // its area untouched and still counts as drawn.
    if (text.empty()) return true;
    const int text_width = MeasureCanvasText(text, kCaptionHeight);
    const int text_left = kind == "plate" ? left + 8 : left + (width - text_width) / 2;
    // Centres the caption and lifts it by one pixel: in a piece 32 high it starts (32 - 12) / 2 -
    // 1 = 9 rows below the top.
    const int text_top = top + (height - kCaptionHeight) / 2 - 1;
    return DrawCanvasText(canvas, text, text_left, text_top, kCaptionHeight,
                          kind == "label" ? rgb : 0xA0A0FF, error);
}

// Places the layout's art on its sheet, left to right in shelves.
class SheetPacker {
  public:
    SheetPacker(int width, int height) : width_(width), height_(height) {}
    // Fills the current shelf and opens a new one below its tallest piece when the width runs out;
    // it never goes back to an earlier shelf, so the row order decides how much fits. On a sheet
    // 256 wide, pieces of 100 x 40, 100 x 60 and 100 x 20 land at (0, 0), (102, 0) and (0, 62). On
    // false, left and top are not set.
    bool Place(int width, int height, int* left, int* top) {
        if (x_ + width > width_) {
            x_ = 0;
            y_ += shelf_ + kPadding;
            shelf_ = 0;
        }
        // The width is tested again because a piece wider than the whole sheet does not fit on a
        // fresh shelf either.
        if (width > width_ || y_ + height > height_) return false;
        *left = x_;
        *top = y_;
        x_ += width + kPadding;
        shelf_ = std::max(shelf_, height);
        return true;
    }

  private:
    int width_;
    int height_;
    int x_ = 0;
    int y_ = 0;
    int shelf_ = 0;
};

// The layout being described, finished when the next one starts or the table ends. A
// layout of pieces gives each object a picture of its own, so that its position is its
// screen corner (menus place cursors and texts at them).
struct LayoutInProgress {
    std::string path;
    // Ends in a slash, or is empty, so that a file name can be appended directly.
    std::string folder;
    std::string sheet;
    bool pieces = false;
    // The number the next piece's picture gets, counted from 0 within this layout.
    int piece_count = 0;
    // The canvas and the packer stay null in a layout of pieces, so code that uses them must test
    // pieces first.
    std::unique_ptr<PictureCanvas> canvas;
    std::unique_ptr<SheetPacker> packer;
    CDesignWriter writer;

    void Finish(std::vector<BuiltFile>* out) {
        // The pictures of a layout of pieces are already in the list by now; only a shared sheet
        // has to wait until its last object is drawn.
        if (!pieces) out->push_back({folder + sheet, canvas->ToBmp(true)});
        out->push_back({path, writer.Bytes()});
    }
};

// "folder/name.dat" and piece 3 give "name_03.bmp".
std::string PieceName(const std::string& path, int piece) {
    const size_t slash = path.rfind('/');
    std::string stem = path.substr(slash == std::string::npos ? 0 : slash + 1);
    const size_t dot = stem.rfind('.');
    if (dot != std::string::npos) stem.resize(dot);
    // Holds the largest int exactly: an underscore, ten digits, ".bmp" and the closing zero make
    // 16. Numbers above 99 simply grow past two digits.
    char number[16];
    std::snprintf(number, sizeof(number), "_%02d.bmp", piece);
    return stem + number;
}

// Empty items are kept, because an item's place in the list decides its cell: "A||B" gives three
// texts, the middle one empty. An empty string gives one empty text, so the result always has at
// least one entry.
std::vector<std::string> SplitItems(const std::string& items) {
    std::vector<std::string> texts;
    for (size_t start = 0;;) {
        const size_t bar = items.find('|', start);
        // For the last item bar is npos, and the huge count that results is cut by substr to the
        // end of the string.
        texts.push_back(items.substr(start, bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return texts;
}

// Cells of one text each, columns to a row, left to right and then down.
bool DrawCells(const SourceTable& description, const SourceTable::Row& row, const std::string& path,
               int columns, int cell_width, int cell_height, uint32_t rgb, const std::string& items,
               std::vector<BuiltFile>* out, std::string* error) {
    const std::vector<std::string> texts = SplitItems(items);
    // Rounds up so that a part-filled last row gets its space: 10 texts in 4 columns make (10 + 3)
    // / 4 = 3 rows, and text 6 falls in column 2 of row 1. The columns must be at least 1.
    const int rows = (static_cast<int>(texts.size()) + columns - 1) / columns;
    PictureCanvas canvas(cell_width * columns, cell_height * rows);
    for (size_t i = 0; i < texts.size(); ++i) {
        const int column = static_cast<int>(i) % columns;
        const int line = static_cast<int>(i) / columns;
        const int top = cell_height * line + (cell_height - kCaptionHeight) / 2;
        // An empty text leaves its cell blank but still uses up its index, so the cells after it
        // keep their places.
        if (!texts[i].empty() && !DrawCanvasText(&canvas, texts[i], cell_width * column + 4, top,
                                                 kCaptionHeight, rgb, error)) {
            *error = description.Complaint(row, *error);
            return false;
        }
    }
    out->push_back({"data/" + path, canvas.ToBmp(true)});
    return true;
}

// Cells of one text each, one below the other (a list the game cuts into rows).
bool BuildList(const SourceTable& description, const SourceTable::Row& row,
               std::vector<BuiltFile>* out, std::string* error) {
    // This reader starts at the beginning of the row again, whatever Build has taken from its own,
    // so the row kind must be read once more to reach the path. The number given to Expect counts
    // the kind as well.
    SourceRow cells(description, row);
    std::string kind, path, colour, items;
    int width = 0, cell_height = 0;
    uint32_t rgb = 0;
    cells.Expect(6).Text("the row kind", &kind).Text("the path", &path);
    cells.Int("the width", 1, 2048, &width).Int("the cell height", 4, 256, &cell_height);
    // ParseRgb needs the colour that Text stores earlier in the same expression. This relies on
    // C++17, which evaluates the call chain on the left before the arguments of Check.
    cells.Text("the colour", &colour).Check(ParseRgb(colour, &rgb), "bad colour");
    cells.Text("the items", &items);
    if (!cells.Done(error)) return false;
    return DrawCells(description, row, path, 1, width, cell_height, rgb, items, out, error);
}

// A sheet of labelled cells that the game cuts into a grid (key names by key code).
bool BuildGrid(const SourceTable& description, const SourceTable::Row& row,
               std::vector<BuiltFile>* out, std::string* error) {
    SourceRow cells(description, row);
    std::string kind, path, colour, items;
    int columns = 0, cell_width = 0, cell_height = 0;
    uint32_t rgb = 0;
    cells.Expect(7).Text("the row kind", &kind).Text("the path", &path);
    cells.Int("the columns", 1, 64, &columns).Int("the cell width", 4, 512, &cell_width);
    cells.Int("the cell height", 4, 256, &cell_height);
    cells.Text("the colour", &colour).Check(ParseRgb(colour, &rgb), "bad colour");
    cells.Text("the items", &items);
    if (!cells.Done(error)) return false;
    return DrawCells(description, row, path, columns, cell_width, cell_height, rgb, items, out,
                     error);
}

std::string Folder(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

}  // namespace

// When this returns false, out may already hold files from earlier rows, so the caller must not
// use it as a finished set.
bool MenuKitSource::Build(const SourceTable& description, std::vector<BuiltFile>* out,
                          std::string* error) {
    std::unique_ptr<LayoutInProgress> layout;
    for (const SourceTable::Row& row : description.Rows()) {
        SourceRow cells(description, row);
        std::string kind;
        cells.Text("the row kind", &kind);
        if (kind == "layout" || kind == "pieces") {
            int width = 0, height = 0;
            auto next = std::make_unique<LayoutInProgress>();
            if (kind == "layout") {
                cells.Expect(5).Text("the path", &next->path).Text("the sheet", &next->sheet);
                cells.Int("the width", 16, 2048, &width).Int("the height", 16, 2048, &height);
            } else {
                cells.Expect(2).Text("the path", &next->path);
                next->pieces = true;
            }
            if (!cells.Done(error)) return false;
            // The previous layout is closed only after the new row has proved valid, and before
            // its pointer is replaced below; otherwise its sheet and layout file would be lost.
            if (layout) layout->Finish(out);
            next->path = "data/" + next->path;
            // Must follow the line that adds "data/", so that pictures land in the same folder as
            // the layout: "data/menus/a.dat" gives "data/menus/".
            next->folder = Folder(next->path);
            if (!next->pieces) {
                next->canvas = std::make_unique<PictureCanvas>(width, height);
                next->packer = std::make_unique<SheetPacker>(width, height);
            }
            layout = std::move(next);
            continue;
        }
        if (kind == "list") {
            if (!BuildList(description, row, out, error)) return false;
            continue;
        }
        if (kind == "grid") {
            if (!BuildGrid(description, row, out, error)) return false;
            continue;
        }
        if (kind == "picture") {
            std::string path, what, colour;
            int width = 0, height = 0;
            uint32_t rgb = 0;
            cells.Expect(6).Text("the path", &path).Text("the kind", &what);
            cells.Int("the width", 1, 2048, &width).Int("the height", 1, 2048, &height);
            cells.Text("the colour", &colour).Check(ParseRgb(colour, &rgb), "bad colour");
            if (!cells.Done(error)) return false;
            // Doors, bars and meters replace this canvas with one they make themselves; gears and
            // seats draw into it.
            PictureCanvas canvas(width, height);
            if (what == "door_left" || what == "door_right") {
                canvas = DrawDoor(width, height, rgb, what == "door_left");
            } else if (what == "bar") {
                canvas = DrawBar(width, height, rgb);
            } else if (what == "gear") {
                // The gear takes the shorter side and sits in the top left corner: a 64 x 48
                // picture gets a gear 48 across.
                DrawGear(&canvas, 0, 0, std::min(width, height), rgb);
            } else if (what == "seat") {
                DrawSeat(&canvas, 0, 0, width, height, rgb);
            } else if (what == "meter") {
                canvas = DrawMeter(width, height, rgb);
            } else {
                cells.Check(false, "unknown picture kind \"" + what + "\"").Done(error);
                return false;
            }
            out->push_back({"data/" + path, canvas.ToBmp(true)});
            continue;
        }
        if (kind == "guide") {
            int number = 0;
            std::string text;
            // The limit of 99 keeps the number to the two digits of the file name: 7 becomes
            // "data/guide/07.bmp".
            cells.Expect(3).Int("the number", 0, 99, &number).Text("the text", &text);
            if (!cells.Done(error)) return false;
            PictureCanvas canvas(kGuideWidth, kGuideHeight, 0xC0101828);
            canvas.FillRect(0, 0, kGuideWidth, 1, 0xFF6070A0);
            if (!DrawCanvasText(&canvas, text, 8, 2, kCaptionHeight, 0xC0C0FF, error)) {
                *error = description.Complaint(row, *error);
                return false;
            }
            char name[32];
            std::snprintf(name, sizeof(name), "data/guide/%02d.bmp", number);
            out->push_back({name, canvas.ToBmp(true)});
            continue;
        }
        // The rest are objects of the current layout.
        cells.Check(layout != nullptr, "a layout row must come first");
        int id = 0, x = 0, y = 0;
        cells.Int("the id", 0, 99999, &id).Int("x", -4096, 4096, &x).Int("y", -4096, 4096, &y);
        if (kind == "anchor") {
            cells.Expect(4);
            // A missing layout row is reported here too, so layout is known to be set once this
            // passes.
            if (!cells.Done(error)) return false;
            layout->writer.AddAnchor(id, x, y);
            continue;
        }
        int width = 0, height = 0;
        std::string colour, text;
        uint32_t rgb = 0;
        if (kind == "gear" || kind == "crank") {
            cells.Expect(6).Int("the size", 4, 1024, &width);
            height = width;
        } else if (kind == "panel" || kind == "seat") {
            cells.Expect(7).Int("the width", 4, 1024, &width).Int("the height", 4, 1024, &height);
        } else if (kind == "button" || kind == "plate" || kind == "label") {
            cells.Expect(8).Int("the width", 4, 1024, &width).Int("the height", 4, 1024, &height);
        } else {
            // Reading goes on with a size of 0 x 0, but the failed check stops the row at Done
            // before anything is drawn.
            cells.Check(false, "unknown row kind \"" + kind + "\"");
        }
        cells.Text("the colour", &colour).Check(ParseRgb(colour, &rgb), "bad colour");
        if (kind == "button" || kind == "plate" || kind == "label") cells.Text("the text", &text);
        // The row has not passed Done yet, so layout can still be null here. In that case the row
        // drops through to the Done below, which refuses it.
        if (layout && layout->pieces) {
            if (!cells.Done(error)) return false;
            PictureCanvas piece(width, height);
            if (!DrawPiece(&piece, kind, 0, 0, width, height, rgb, text, error)) {
                *error = description.Complaint(row, *error);
                return false;
            }
            // Anchors take no number, but any other object does, so inserting one renames the
            // pictures of all that follow in this layout.
            const std::string name = PieceName(layout->path, layout->piece_count++);
            out->push_back({layout->folder + name, piece.ToBmp(true)});
            // The layout names the picture without its folder, while the built file carries it.
            // The piece starts at (0, 0) of its own picture, so the position needs no shift.
            layout->writer.AddSprite(id, layout->writer.AddTexture(name, {0, 0, width, height}), x,
                                     y);
            continue;
        }
        int left = 0, top = 0;
        // Place needs a layout and a valid size, so it runs only while the row is sound. A full
        // sheet is passed to Check as well, which lets Done report it like any other bad row.
        if (cells.Ok()) {
            cells.Check(layout->packer->Place(width, height, &left, &top),
                        "no room left on the sheet " + layout->sheet);
        }
        if (!cells.Done(error)) return false;
        if (!DrawPiece(layout->canvas.get(), kind, left, top, width, height, rgb, text, error)) {
            *error = description.Complaint(row, *error);
            return false;
        }
        // A layout places the sheet's corner: a piece cut from (left, top) shows at
        // position + (left, top). The game turns each gear about its own centre and puts its
        // corner at the position itself.
        const uint32_t texture =
            layout->writer.AddTexture(layout->sheet, {left, top, width, height});
        if (kind == "gear") {
            layout->writer.AddSprite(id, texture, x, y);
        } else {
            // A piece packed at (102, 62) that should show at (300, 200) is stored at (198, 138);
            // the layout adds the corner back. A gear packed there keeps (300, 200).
            layout->writer.AddSprite(id, texture, x - left, y - top);
        }
    }
    // No later row closes the last layout, so without this its files would be missing. A table
    // with no layout rows has nothing to finish.
    if (layout) layout->Finish(out);
    return true;
}
