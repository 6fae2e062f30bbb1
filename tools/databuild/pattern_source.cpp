/*
 * Reads an effect description row by row and produces an atlas picture and the pattern file that
 * shows its cells. The texture row draws the atlas and queues it at once; the seq rows after it
 * add their frames to one PatternWriter, whose bytes are queued last. A row passes all its checks
 * before anything is written for it, and the first refused row ends the build, by which time out
 * may already hold the picture.
 */
#include "tools/databuild/pattern_source.h"

#include <set>
#include <sstream>

#include "devtools/effects/pattern_writer.h"
#include "engine/io/csv_table.h"
#include "tools/databuild/picture_canvas.h"

namespace {

// One "COUNTxTICKS" word: count frames in a row, each lasting ticks. "4x3" is four frames of three
// ticks.
struct FrameGroup {
    int count = 0;
    int ticks = 0;
};

// "4x3 2x10" gives {4, 3} and {2, 10}, six frames in all. Groups read before a bad word stay in
// the vector, so the result counts only when this returns true.
bool ParseFrameGroups(const std::string& text, std::vector<FrameGroup>* groups) {
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        FrameGroup group;
        char separator = 0;
        std::istringstream parts(word);
        // Reading ticks up to the end of the word sets eof, so "4x3z", which stops at the z, is
        // refused. The limit of 32767 keeps ticks within the int16_t duration of a frame.
        if (!(parts >> group.count >> separator >> group.ticks) || separator != 'x' ||
            group.count < 1 || group.count > 1000 || group.ticks < 1 || group.ticks > 32767 ||
            !parts.eof()) {
            return false;
        }
        groups->push_back(group);
    }
    // Blank text is refused too, so an accepted sequence has at least one frame.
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
        // 47 and 360 share no factor, so no two of the 64 cells get the same hue: from hue 0, cell
        // 1 is at 47 degrees and cell 8 at 376, which wraps to 16.
        const uint32_t colour = HueColour(hue + cell * 47);
        // The largest reach from the centre is 30 of the 32 pixels to the edge, so no shape spills
        // into the next cell.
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
                // FillRect replaces pixels rather than blending, so this inner square is
                // half-transparent white in the file itself.
                canvas.FillRect(left + 12, top + 12, kSize - 24, kSize - 24, 0x80FFFFFF);
                break;
        }
        canvas.DrawNumber(cell, cx, cy, 3, 0xFFFFFFFF);
    }
    return canvas;
}

}  // namespace

bool PatternSource::Build(const SourceTable& description, const std::string& folder,
                          const std::string& pattern_name, std::vector<BuiltFile>* out,
                          std::string* error) {
    PatternWriter writer;
    bool has_texture = false;
    std::set<int> ids;
    for (const SourceTable::Row& row : description.Rows()) {
        SourceRow cells(description, row);
        std::string kind;
        cells.Text("the row kind", &kind);
        if (kind == "texture") {
            std::string name;
            int hue = 0;
            cells.Expect(3).Text("the picture name", &name).Int("the hue", 0, 359, &hue);
            cells.Check(!has_texture, "one texture row is allowed");
            if (!cells.Done(error)) return false;
            writer.AddTexture(name);
            out->push_back({folder + name, DrawAtlas(hue).ToBmp(true)});
            has_texture = true;
        } else if (kind == "seq") {
            int first = 0, last = 0, loop = 0;
            std::string frames_text;
            std::vector<FrameGroup> groups;
            std::string anchor = "centre", form = "cell";
            // The row's own length picks the count it is held to: a row of six cells must have an
            // anchor, one of seven an anchor and a form, and a shorter one is held to five.
            const bool anchored = cells.CellCount() >= 6;
            const bool formed = cells.CellCount() >= 7;
            cells.Expect(formed     ? 7
                         : anchored ? 6
                                    : 5)
                .Int("the first id", 0, kMaxSequenceId, &first);
            // FIRST has to be read before this, as it is the lower bound here: a range cannot run
            // backwards.
            cells.Int("the last id", first, kMaxSequenceId, &last);
            cells.Text("the frames", &frames_text).Int("the loop flag", 0, 1, &loop);
            if (anchored) cells.Text("the anchor", &anchor);
            if (formed) cells.Text("the form", &form);
            cells.Check(anchor == "centre" || anchor == "right",
                        "the anchor must be \"centre\" or \"right\"");
            cells.Check(form == "cell" || form == "band", "the form must be \"cell\" or \"band\"");
            cells.Check(ParseFrameGroups(frames_text, &groups),
                        "the frames must be groups COUNTxTICKS with ticks 1 to 32767");
            cells.Check(has_texture, "the texture row must come first");
            // ids spans all seq rows, so overlapping ranges are caught: after 10 to 20, a row for
            // 15 to 30 is refused at 15. The loop stops at the first complaint.
            for (int id = first; cells.Ok() && id <= last; ++id) {
                cells.Check(ids.insert(id).second, "sequence " + std::to_string(id) + " twice");
            }
            if (!cells.Done(error)) return false;
            for (int id = first; id <= last; ++id) {
                writer.BeginSequence(id, loop != 0);
                int index = 0;
                for (const FrameGroup& group : groups) {
                    // index runs on from one group to the next, so "2x5 3x1" shows five successive
                    // cells, not the first ones again.
                    for (int k = 0; k < group.count; ++k, ++index) {
                        // Wraps at the end of the atlas: frame 3 of id 62 shows cell 65 % 64 = 1.
                        const int cell = (id + index) % kCellCount;
                        PatternWriter::Frame frame;
                        // A band is the thin strip across the middle of its cell: a streak
                        // stretched many times its width stays a line.
                        const int height = form == "band" ? kBandHeight : kCellSize;
                        // Cell 13 is column 5 of row 1, at (320, 64). As a band it starts (64 - 6)
                        // / 2 = 29 pixels lower, at y 93.
                        frame.rectX = static_cast<int16_t>((cell % kCellsPerRow) * kCellSize);
                        frame.rectY = static_cast<int16_t>((cell / kCellsPerRow) * kCellSize +
                                                           (kCellSize - height) / 2);
                        frame.rectWidth = kCellSize;
                        frame.rectHeight = static_cast<int16_t>(height);
                        // The offset is the point of the frame that sits on the object: x 64 for
                        // "right" and 32 for "centre", with y at half the frame's own height, 3
                        // for a band.
                        frame.offsetX = anchor == "right" ? kCellSize : kCellSize / 2;
                        frame.offsetY = static_cast<int16_t>(height / 2);
                        frame.duration = static_cast<int16_t>(group.ticks);
                        writer.AddFrame(frame);
                    }
                }
            }
        } else {
            cells.Check(false, "unknown row kind \"" + kind + "\"").Done(error);
            return false;
        }
    }
    // A seq row already insists on a texture row above it, so this catches a table without rows.
    if (!has_texture) {
        *error = description.File() + ": no texture row";
        return false;
    }
    out->push_back({folder + pattern_name, writer.Bytes()});
    return true;
}
