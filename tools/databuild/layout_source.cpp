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

bool LayoutSource::Build(const std::string& description, const std::string& folder,
                         const std::string& layout_name, std::vector<BuiltFile>* out,
                         std::string* error) {
    CCsvTable table;
    table.Parse(description);
    CDesignWriter writer;
    std::string picture;
    int width = 0;
    int height = 0;
    int row = 0;
    do {
        ++row;
        std::string kind;
        table.ReadString(&kind);
        const std::string where = "row " + std::to_string(row) + ": ";
        if (kind == "picture") {
            table.ReadString(&picture);
            width = table.ReadInt();
            height = table.ReadInt();
            const int hue = table.ReadInt();
            if (picture.empty() || width < 10 * kDigitWidth || height < kDigitHeight + kBoxHeight ||
                width > 1024 || height > 1024) {
                *error = where + "bad picture";
                return false;
            }
            out->push_back({folder + picture, DrawLayoutPicture(width, height, hue).ToBmp(true)});
            continue;
        }
        if (picture.empty()) {
            *error = where + "the picture row must come first";
            return false;
        }
        const int id = table.ReadInt();
        const int x = table.ReadInt();
        const int y = table.ReadInt();
        if (kind == "sprite") {
            const int box = table.ReadInt();
            const int per_row = width / kBoxWidth;
            const int top = kDigitHeight + box / per_row * kBoxHeight;
            if (box < 0 || top + kBoxHeight > height) {
                *error = where + "no such box";
                return false;
            }
            const uint32_t texture =
                writer.AddTexture(picture, {box % per_row * kBoxWidth, top, kBoxWidth, kBoxHeight});
            writer.AddSprite(id, texture, x, y);
        } else if (kind == "number") {
            const int digits = table.ReadInt();
            const uint32_t texture =
                writer.AddTexture(picture, {0, 0, 10 * kDigitWidth, kDigitHeight});
            writer.AddNumber(id, texture, x, y, kDigitWidth, kDigitHeight, 10, kDigitWidth, digits,
                             0);
        } else {
            *error = where + "unknown row kind \"" + kind + "\"";
            return false;
        }
    } while (table.NextRow());
    out->push_back({folder + layout_name, writer.Bytes()});
    return true;
}
