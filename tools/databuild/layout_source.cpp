#include "tools/databuild/layout_source.h"

#include "devtools/layout/design_writer.h"
#include "engine/io/csv_table.h"
#include "tools/databuild/picture_canvas.h"

namespace {

PictureCanvas DrawLayoutPicture(int width, int height, int hue) {
    PictureCanvas canvas(width, height);
    for (int digit = 0; digit < 10; ++digit) {
        canvas.DrawNumber(digit, digit * LayoutSource::kDigitWidth + LayoutSource::kDigitWidth / 2,
                          LayoutSource::kDigitHeight / 2, 3, 0xFFFFFFFF);
    }
    const int per_row = width / LayoutSource::kBoxWidth;
    int box = 0;
    for (int top = LayoutSource::kDigitHeight; top + LayoutSource::kBoxHeight <= height;
         top += LayoutSource::kBoxHeight) {
        for (int column = 0; column < per_row; ++column, ++box) {
            const int left = column * LayoutSource::kBoxWidth;
            canvas.FillRect(left + 1, top + 1, LayoutSource::kBoxWidth - 2,
                            LayoutSource::kBoxHeight - 2, HueColour(hue + box * 53));
            canvas.DrawNumber(box, left + LayoutSource::kBoxWidth / 2,
                              top + LayoutSource::kBoxHeight / 2, 3, 0xFFFFFFFF);
        }
    }
    return canvas;
}

}  // namespace

bool LayoutSource::Build(const SourceTable& description, const std::string& folder,
                         const std::string& layout_name, std::vector<BuiltFile>* out,
                         std::string* error) {
    CDesignWriter writer;
    std::string picture;
    int width = 0;
    int height = 0;
    for (const SourceTable::Row& row : description.Rows()) {
        SourceRow cells(description, row);
        std::string kind;
        cells.Text("the row kind", &kind);
        if (kind == "picture") {
            int hue = 0;
            cells.Expect(5).Text("the picture name", &picture);
            cells.Int("the width", 10 * kDigitWidth, 1024, &width);
            cells.Int("the height", kDigitHeight + kBoxHeight, 1024, &height);
            cells.Int("the hue", 0, 359, &hue);
            if (!cells.Done(error)) return false;
            out->push_back({folder + picture, DrawLayoutPicture(width, height, hue).ToBmp(true)});
            continue;
        }
        if (kind != "sprite" && kind != "number") {
            cells.Check(false, "unknown row kind \"" + kind + "\"").Done(error);
            return false;
        }
        int id = 0, x = 0, y = 0;
        cells.Check(!picture.empty(), "the picture row must come first");
        cells.Expect(5).Int("the id", 0, 99999, &id);
        cells.Int("x", -4096, 4096, &x).Int("y", -4096, 4096, &y);
        if (kind == "sprite") {
            const int per_row = width / kBoxWidth;
            const int boxes = per_row * ((height - kDigitHeight) / kBoxHeight);
            int box = 0;
            cells.Int("the box", 0, boxes - 1, &box);
            if (!cells.Done(error)) return false;
            const int top = kDigitHeight + box / per_row * kBoxHeight;
            const uint32_t texture =
                writer.AddTexture(picture, {box % per_row * kBoxWidth, top, kBoxWidth, kBoxHeight});
            writer.AddSprite(id, texture, x, y);
        } else {
            int digits = 0;
            cells.Int("the digits", 1, 10, &digits);
            if (!cells.Done(error)) return false;
            const uint32_t texture =
                writer.AddTexture(picture, {0, 0, 10 * kDigitWidth, kDigitHeight});
            writer.AddNumber(id, texture, x, y, kDigitWidth, kDigitHeight, 10, kDigitWidth, digits,
                             0);
        }
    }
    if (picture.empty()) {
        *error = description.File() + ": no picture row";
        return false;
    }
    out->push_back({folder + layout_name, writer.Bytes()});
    return true;
}
