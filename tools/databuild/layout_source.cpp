/*
 * Turns the rows of a layout description into one binary layout file and the pictures its entries
 * draw from. Build walks the rows in order, checks the cells of each, and passes the entries to a
 * design writer whose bytes become the layout. Sprite and number rows cut rectangles out of a
 * sheet made by an earlier picture row, while block, gauge and label rows get pictures of their
 * own. The helpers reach the writer, the block cache and the label counter through members that
 * Build sets before the first row.
 */
#include "tools/databuild/layout_source.h"

#include <algorithm>

#include "devtools/layout/design_writer.h"
#include "engine/io/csv_table.h"
#include "tools/databuild/canvas_shapes.h"
#include "tools/databuild/canvas_text.h"
#include "tools/databuild/picture_canvas.h"

namespace {

// The sheet has the digits 0 to 9 in a strip along the top and numbered boxes in rows below it.
// Build works out the same grid again to find a sprite's rectangle, so a change to the arrangement
// here must be made there too.
PictureCanvas DrawLayoutPicture(int width, int height, int hue) {
    PictureCanvas canvas(width, height);
    for (int digit = 0; digit < 10; ++digit) {
        canvas.DrawNumber(digit, digit * LayoutSource::kDigitWidth + LayoutSource::kDigitWidth / 2,
                          LayoutSource::kDigitHeight / 2, 3, 0xFFFFFFFF);
    }
    const int per_row = width / LayoutSource::kBoxWidth;
    int box = 0;
    // A row of boxes is drawn when it fits whole; height left over at the bottom stays without
    // boxes.
    for (int top = LayoutSource::kDigitHeight; top + LayoutSource::kBoxHeight <= height;
         top += LayoutSource::kBoxHeight) {
        for (int column = 0; column < per_row; ++column, ++box) {
            const int left = column * LayoutSource::kBoxWidth;
            // The fill is inset by one pixel on each side, which keeps two pixels between
            // neighbouring boxes.
            canvas.FillRect(left + 1, top + 1, LayoutSource::kBoxWidth - 2,
                            LayoutSource::kBoxHeight - 2, HueColour(hue + box * 53));
            canvas.DrawNumber(box, left + LayoutSource::kBoxWidth / 2,
                              top + LayoutSource::kBoxHeight / 2, 3, 0xFFFFFFFF);
        }
    }
    return canvas;
}

PictureCanvas DrawBlock(int width, int height, uint32_t rgb, const std::string& shape) {
    PictureCanvas canvas(width, height);
    const uint32_t edge = Shade(rgb, 55);
    const uint32_t body = Shade(rgb, 100);
    // A round block is a circle as wide as the shorter side: a dark rim of two pixels, the body,
    // then a small highlight up and to the left of the centre.
    if (shape == "round") {
        const int radius = std::min(width, height) / 2;
        canvas.FillCircle(width / 2, height / 2, radius, edge);
        canvas.FillCircle(width / 2, height / 2, radius - 2, body);
        canvas.FillCircle(width / 2 - radius / 3, height / 2 - radius / 3, radius / 4,
                          Shade(rgb, 160));
    } else if (shape == "seat") {
        DrawSeat(&canvas, 0, 0, width, height, rgb);
    } else if (shape == "frame") {
        canvas.FillRect(0, 0, width, height, edge);
        canvas.FillRect(2, 2, width - 4, height - 4, 0);
    } else {
        // Plain rectangles, label plates included: a one-pixel edge, the body, and a lighter band
        // over the top third. At height 20 the band is (20 - 2) / 3 = 6 rows; at height 4 the
        // division gives 0, so max keeps one row.
        canvas.FillRect(0, 0, width, height, edge);
        canvas.FillRect(1, 1, width - 2, height - 2, body);
        canvas.FillRect(1, 1, width - 2, std::max(1, (height - 2) / 3), Shade(rgb, 140));
    }
    return canvas;
}

// Must list each shape DrawBlock has a branch for, plus "rect", which is its fallback. A name
// missing here is rejected by Build, and one added here alone would be drawn as a rectangle.
bool KnownShape(const std::string& shape) {
    return shape == "rect" || shape == "round" || shape == "frame" || shape == "seat";
}

}  // namespace

// Rows with the same size, colour and shape share one picture and one texture. The folder and
// layout name are not in the key because the cache is emptied at the start of each Build.
uint32_t LayoutSource::BlockTexture(const std::string& folder, const std::string& layout_name,
                                    int width, int height, uint32_t rgb, const std::string& shape,
                                    std::vector<BuiltFile>* out) {
    const std::string key = std::to_string(width) + "x" + std::to_string(height) + "_" +
                            std::to_string(rgb) + "_" + shape;
    const auto found = block_textures_.find(key);
    if (found != block_textures_.end()) return found->second;
    const std::string stem = layout_name.substr(0, layout_name.find('.'));
    // The cache size serves as the picture's number, so it must be read before the emplace below.
    // For "combo.dat" the first block is "combo_0.bmp" and the next different one "combo_1.bmp".
    const std::string picture = stem + "_" + std::to_string(block_textures_.size()) + ".bmp";
    out->push_back({folder + picture, DrawBlock(width, height, rgb, shape).ToBmp(true)});
    const uint32_t texture = writer_->AddTexture(picture, {0, 0, width, height});
    block_textures_.emplace(key, texture);
    return texture;
}

// Each label gets its own picture, even when the text repeats. On failure neither a file nor a
// texture is added, and the reason carries no row; the caller ties it to one.
bool LayoutSource::LabelTexture(const std::string& folder, const std::string& layout_name,
                                int width, int height, const std::string& plate,
                                const std::string& text, std::vector<BuiltFile>* out,
                                uint32_t* texture, std::string* error) {
    PictureCanvas canvas(width, height);
    if (plate != "none") {
        uint32_t rgb = 0;
        if (!ParseRgb(plate, &rgb)) {
            *error = "the plate must be RRGGBB or none";
            return false;
        }
        canvas = DrawBlock(width, height, rgb, "rect");
    }
    const int text_height = height - 2;
    const int text_width = MeasureCanvasText(text, text_height);
    // Centres the text: 60 pixels in a width of 100 start at 20. Text too wide for the label
    // starts at 1 rather than at a negative position.
    const int left = std::max(1, (width - text_width) / 2);
    if (!DrawCanvasText(&canvas, text, left, 0, text_height, 0xFFFFFF, error)) return false;
    const std::string stem = layout_name.substr(0, layout_name.find('.'));
    // The "_label" part keeps these names apart from the block pictures, which share the stem.
    const std::string picture = stem + "_label" + std::to_string(labels_++) + ".bmp";
    out->push_back({folder + picture, canvas.ToBmp(true)});
    *texture = writer_->AddTexture(picture, {0, 0, width, height});
    return true;
}

// Returns false at the first bad row; files pushed for earlier rows stay in out.
bool LayoutSource::Build(const SourceTable& description, const std::string& folder,
                         const std::string& layout_name, std::vector<BuiltFile>* out,
                         std::string* error) {
    CDesignWriter writer;
    writer_ = &writer;
    block_textures_.clear();
    labels_ = 0;
    std::string picture;
    int picture_width = 0;
    int picture_height = 0;
    // The current picture and its size carry over from row to row, so a later picture row replaces
    // the sheet for the sprites and numbers after it.
    for (const SourceTable::Row& row : description.Rows()) {
        SourceRow cells(description, row);
        std::string kind;
        cells.Text("the row kind", &kind);
        if (kind == "picture") {
            int hue = 0;
            cells.Expect(5).Text("the picture name", &picture);
            // The least size holds all ten digits across, and the digit strip with one row of
            // boxes below it.
            cells.Int("the width", 10 * kDigitWidth, 1024, &picture_width);
            cells.Int("the height", kDigitHeight + kBoxHeight, 1024, &picture_height);
            cells.Int("the hue", 0, 359, &hue);
            if (!cells.Done(error)) return false;
            out->push_back({folder + picture,
                            DrawLayoutPicture(picture_width, picture_height, hue).ToBmp(true)});
            continue;
        }
        if (kind == "block" || kind == "gauge") {
            const bool gauge = kind == "gauge";
            int id = 0, x = 0, y = 0, width = 0, height = 0, gauge_kind = 0, flip = 0;
            std::string colour, shape;
            uint32_t rgb = 0;
            // A gauge has one cell more than a block, its kind, which sits between the shape and
            // the flip.
            cells.Expect(gauge ? 10 : 9).Int("the id", 0, 99999, &id);
            cells.Int("x", -4096, 4096, &x).Int("y", -4096, 4096, &y);
            cells.Int("the width", 4, 1024, &width).Int("the height", 4, 1024, &height);
            cells.Text("the colour", &colour).Check(ParseRgb(colour, &rgb), "bad colour");
            cells.Text("the shape", &shape).Check(KnownShape(shape), "unknown shape");
            if (gauge) cells.Int("the gauge kind", 0, 2, &gauge_kind);
            cells.Int("the flip", 0, 1, &flip);
            if (!cells.Done(error)) return false;
            const uint32_t texture =
                BlockTexture(folder, layout_name, width, height, rgb, shape, out);
            const uint32_t flags = flip ? CDesignWriter::kMirror : 0;
            if (gauge) {
                writer.AddGage(id, gauge_kind, texture, x, y, flags);
            } else {
                writer.AddSprite(id, texture, x, y, flags);
            }
            continue;
        }
        if (kind == "label") {
            int id = 0, x = 0, y = 0, width = 0, height = 0;
            std::string plate, text;
            cells.Expect(8).Int("the id", 0, 99999, &id);
            cells.Int("x", -4096, 4096, &x).Int("y", -4096, 4096, &y);
            cells.Int("the width", 4, 1024, &width).Int("the height", 8, 256, &height);
            cells.Text("the plate", &plate).Text("the text", &text);
            cells.Check(!text.empty(), "a label needs its text");
            if (!cells.Done(error)) return false;
            uint32_t texture = 0;
            std::string reason;
            if (!LabelTexture(folder, layout_name, width, height, plate, text, out, &texture,
                              &reason)) {
                // Passing the reason through the row's own check reports it the same way as a bad
                // cell.
                cells.Check(false, reason).Done(error);
                return false;
            }
            writer.AddSprite(id, texture, x, y);
            continue;
        }
        if (kind != "sprite" && kind != "number") {
            cells.Check(false, "unknown row kind \"" + kind + "\"").Done(error);
            return false;
        }
        int id = 0, x = 0, y = 0;
        // A sprite or number has nothing to cut from until a picture row has been read; blocks,
        // gauges and labels may come before it.
        cells.Check(!picture.empty(), "the picture row must come first");
        cells.Expect(5).Int("the id", 0, 99999, &id);
        cells.Int("x", -4096, 4096, &x).Int("y", -4096, 4096, &y);
        if (kind == "sprite") {
            const int per_row = picture_width / kBoxWidth;
            // Counts the whole rows of boxes below the digit strip, as DrawLayoutPicture draws
            // them.
            const int boxes = per_row * ((picture_height - kDigitHeight) / kBoxHeight);
            int box = 0;
            cells.Int("the box", 0, boxes - 1, &box);
            // This must stay ahead of the division below: with no picture row yet, per_row is 0.
            if (!cells.Done(error)) return false;
            // Boxes are numbered from left to right, then down: with 5 in a row, box 7 is in row
            // 1, column 2.
            const int top = kDigitHeight + box / per_row * kBoxHeight;
            const uint32_t texture =
                writer.AddTexture(picture, {box % per_row * kBoxWidth, top, kBoxWidth, kBoxHeight});
            writer.AddSprite(id, texture, x, y);
        } else {
            int digits = 0;
            cells.Int("the digits", 1, 10, &digits);
            if (!cells.Done(error)) return false;
            // A number takes the whole digit strip as its texture, where digit d begins at d *
            // kDigitWidth.
            const uint32_t texture =
                writer.AddTexture(picture, {0, 0, 10 * kDigitWidth, kDigitHeight});
            writer.AddNumber(id, texture, x, y, kDigitWidth, kDigitHeight, 10, 0, digits, 0);
        }
    }
    // A picture row is required even when the description has nothing but blocks, gauges and
    // labels.
    if (picture.empty()) {
        *error = description.File() + ": no picture row";
        return false;
    }
    // The layout's bytes are taken once all rows have been added, so its file follows its pictures
    // in out.
    out->push_back({folder + layout_name, writer.Bytes()});
    return true;
}
