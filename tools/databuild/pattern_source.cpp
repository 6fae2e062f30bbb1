#include "tools/databuild/pattern_source.h"

#include <sstream>

#include "devtools/effects/pattern_writer.h"
#include "engine/io/csv_table.h"
#include "tools/databuild/picture_canvas.h"

namespace {

struct FrameGroup {
    int count = 0;
    int ticks = 0;
};

bool ParseFrameGroups(const std::string& text, std::vector<FrameGroup>* groups) {
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        FrameGroup group;
        char separator = 0;
        std::istringstream parts(word);
        if (!(parts >> group.count >> separator >> group.ticks) || separator != 'x' ||
            group.count < 1 || group.ticks < 1 || group.ticks > 32767) {
            return false;
        }
        groups->push_back(group);
    }
    return !groups->empty();
}

// Cell c: a shape of the cell's own colour on a clear background, numbered c.
PictureCanvas DrawAtlas(int hue) {
    constexpr int kSize = PatternSource::kCellSize;
    PictureCanvas canvas(kSize * PatternSource::kCellsPerRow, kSize * PatternSource::kCellsPerRow);
    for (int cell = 0; cell < PatternSource::kCellCount; ++cell) {
        const int left = (cell % PatternSource::kCellsPerRow) * kSize;
        const int top = (cell / PatternSource::kCellsPerRow) * kSize;
        const int cx = left + kSize / 2, cy = top + kSize / 2;
        const uint32_t colour = HueColour(hue + cell * 47);
        switch (cell % 4) {
            case 0:
                canvas.FillCircle(cx, cy, 28, colour);
                break;
            case 1:
                canvas.FillRing(cx, cy, 30, 20, colour);
                break;
            case 2:
                canvas.FillDiamond(cx, cy, 30, colour);
                break;
            default:
                canvas.FillRect(left + 4, top + 4, kSize - 8, kSize - 8, colour);
                canvas.FillRect(left + 12, top + 12, kSize - 24, kSize - 24, 0x80FFFFFF);
                break;
        }
        canvas.DrawNumber(cell, cx, cy, 3, 0xFFFFFFFF);
    }
    return canvas;
}

}  // namespace

bool PatternSource::Build(const std::string& description, const std::string& folder,
                          const std::string& pattern_name, std::vector<BuiltFile>* out,
                          std::string* error) {
    CCsvTable table;
    table.Parse(description);
    PatternWriter writer;
    bool has_texture = false;
    int row = 0;
    do {
        ++row;
        std::string kind;
        table.ReadString(&kind);
        if (kind == "texture") {
            std::string name;
            table.ReadString(&name);
            const int hue = table.ReadInt();
            if (has_texture || name.empty()) {
                *error = "row " + std::to_string(row) + ": one named texture is allowed";
                return false;
            }
            writer.AddTexture(name);
            out->push_back({folder + name, DrawAtlas(hue).ToBmp(true)});
            has_texture = true;
        } else if (kind == "seq") {
            const int first = table.ReadInt();
            const int last = table.ReadInt();
            std::string frames_text;
            table.ReadString(&frames_text);
            const bool loop = table.ReadInt() != 0;
            std::vector<FrameGroup> groups;
            if (!has_texture || last < first || !ParseFrameGroups(frames_text, &groups)) {
                *error = "row " + std::to_string(row) + ": bad sequence";
                return false;
            }
            for (int id = first; id <= last; ++id) {
                writer.BeginSequence(id, loop);
                int index = 0;
                for (const FrameGroup& group : groups) {
                    for (int k = 0; k < group.count; ++k, ++index) {
                        const int cell = (id + index) % kCellCount;
                        PatternWriter::Frame frame;
                        frame.rectX = static_cast<int16_t>((cell % kCellsPerRow) * kCellSize);
                        frame.rectY = static_cast<int16_t>((cell / kCellsPerRow) * kCellSize);
                        frame.rectWidth = frame.rectHeight = kCellSize;
                        frame.offsetX = frame.offsetY = kCellSize / 2;
                        frame.duration = static_cast<int16_t>(group.ticks);
                        writer.AddFrame(frame);
                    }
                }
            }
        } else {
            *error = "row " + std::to_string(row) + ": unknown row kind \"" + kind + "\"";
            return false;
        }
    } while (table.NextRow());
    out->push_back({folder + pattern_name, writer.Bytes()});
    return true;
}
