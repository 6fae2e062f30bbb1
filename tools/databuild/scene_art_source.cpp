/*
 * Runs a description table as a small drawing script. A canvas or layout row opens a piece of work
 * that the rows after it draw on or add objects to; the next canvas, layout or portraits row, or
 * the end of the table, closes it and queues its bytes. Copy and tune rows queue their files
 * without closing the open work. Picture sizes are remembered after a picture is closed, so that
 * later sprite rows can refer to it. The first refused row ends the build.
 */
#include "tools/databuild/scene_art_source.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>

#include "devtools/layout/design_writer.h"
#include "frontend/playerdata/character_folder_name.h"
#include "tools/databuild/canvas_shapes.h"
#include "tools/databuild/canvas_text.h"
#include "tools/databuild/picture_canvas.h"
#include "tools/databuild/scenario_portraits.h"
#include "tools/databuild/tune_files.h"

namespace {

constexpr int kMaxSize = 2048;
constexpr int kMaxCoordinate = 4096;
constexpr double kPi = 3.14159265358979323846;

bool ParseArgb(const std::string& text, uint32_t* argb) {
    if (text.size() != 8) return false;
    char* end = nullptr;
    const unsigned long value = std::strtoul(text.c_str(), &end, 16);
    // The whole text must be consumed, so a stray character in the middle refuses the colour and
    // leaves *argb as it was.
    if (*end != '\0') return false;
    *argb = static_cast<uint32_t>(value);
    return true;
}

SourceRow& Argb(SourceRow& cells, uint32_t* argb) {
    std::string text;
    cells.Text("the colour", &text);
    // Once the row has failed, the text is not parsed and no colour complaint is added to the
    // earlier one.
    return cells.Check(!cells.Ok() || ParseArgb(text, argb),
                       "colours are eight hex digits AARRGGBB");
}

// Returns the row it was given so that calls nest: in Rgb(Rgb(cells, &c1), &c2) the inner call
// runs first and takes the earlier cell.
SourceRow& Rgb(SourceRow& cells, uint32_t* rgb) {
    std::string text;
    cells.Text("the colour", &text);
    return cells.Check(!cells.Ok() || ParseRgb(text, rgb), "colours are six hex digits RRGGBB");
}

// Negative positions are allowed, so a shape can start off the canvas and be clipped at its edge.
SourceRow& Point(SourceRow& cells, int* x, int* y) {
    return cells.Int("x", -kMaxCoordinate, kMaxCoordinate, x)
        .Int("y", -kMaxCoordinate, kMaxCoordinate, y);
}

// Keeps the slash, so a file name can be appended: "data/ui/a.bmp" gives "data/ui/", and a bare
// name gives an empty string.
std::string Folder(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// Two sines whose periods divide the width, so the left and right edges meet.
void FillHills(PictureCanvas* canvas, int y, int amplitude, int waves, uint32_t argb) {
    const int width = canvas->Width();
    for (int x = 0; x < width; ++x) {
        const double phase = 2.0 * kPi * x / width;
        // Both wave counts are whole numbers, which is what makes the edges meet. The weights add
        // up to 1, so the crest stays within amplitude of y.
        const double rise = 0.6 * std::sin(phase * waves) + 0.4 * std::sin(phase * (2 * waves + 1));
        const int top = y - static_cast<int>(std::lround(amplitude * rise));
        // Fills from the crest to the bottom edge. A crest above the picture is clipped, and one
        // below it gives a height of zero or less, which draws nothing.
        canvas->FillRect(x, top, 1, canvas->Height() - top, argb);
    }
}

void ScatterStars(PictureCanvas* canvas, int count, int seed, uint32_t argb) {
    // Unsigned arithmetic wraps the same way on every platform, so a seed gives the same stars
    // everywhere. Adding, dropping or reordering a draw below moves the stars that follow.
    uint32_t state = static_cast<uint32_t>(seed) * 2654435761u + 1u;
    const auto next = [&state](int n) {
        state = state * 1664525u + 1013904223u;
        // The low eight bits are dropped because in a generator of this kind they repeat after
        // short cycles.
        return static_cast<int>((state >> 8) % static_cast<uint32_t>(n));
    };
    for (int i = 0; i < count; ++i) {
        const int x = next(canvas->Width());
        // Stars start in the upper half of the picture. On a canvas one pixel high the half is 0,
        // and max keeps the remainder from dividing by zero.
        const int y = next(std::max(1, canvas->Height() / 2));
        // One draw per statement: the order of a call's arguments is the compiler's choice,
        // and the pictures must not depend on the compiler.
        const int height = 1 + next(2);
        const int width = 1 + next(2);
        canvas->FillRect(x, y, width, height, argb);
    }
}

// The picture opened by the last canvas row. path already starts with "data/", and keepAlpha
// chooses between 32 and 24 bits when it is encoded.
struct PictureInProgress {
    std::string path;
    bool keepAlpha = true;
    std::unique_ptr<PictureCanvas> canvas;
};

struct LayoutInProgress {
    std::string path;
    CDesignWriter writer;
};

// Carries the open work from row to row. It keeps references to the table and the reader and a
// pointer to the output, so all three must outlive it. Finish has to follow the last row, or the
// work still open is never queued.
class Builder {
  public:
    Builder(const SourceTable& table, const SceneArtSource::SourceReader& read,
            std::vector<BuiltFile>* out)
        : table_(table), read_(read), out_(out) {}

    bool Row(const SourceTable::Row& row, std::string* error);
    void Finish() {
        FinishPicture();
        FinishLayout();
    }

  private:
    bool Shape(const std::string& kind, SourceRow& cells, const SourceTable::Row& row,
               std::string* error);
    bool LayoutObject(const std::string& kind, SourceRow& cells, std::string* error);
    bool Copy(const std::string& kind, SourceRow& cells, std::string* error);
    bool Tune(SourceRow& cells, const SourceTable::Row& row, std::string* error);
    bool Portraits(SourceRow& cells, std::string* error);
    // Does nothing when no picture is open, and the reset keeps a second call from queuing the
    // same one twice.
    void FinishPicture() {
        if (!picture_) return;
        out_->push_back({picture_->path, picture_->canvas->ToBmp(picture_->keepAlpha)});
        picture_.reset();
    }
    void FinishLayout() {
        if (!layout_) return;
        out_->push_back({layout_->path, layout_->writer.Bytes()});
        layout_.reset();
    }

    const SourceTable& table_;
    const SceneArtSource::SourceReader& read_;
    std::vector<BuiltFile>* out_;
    // At most one of these two is set, because Row finishes both before it opens either.
    std::unique_ptr<PictureInProgress> picture_;
    std::unique_ptr<LayoutInProgress> layout_;
    // The size of every picture made so far, by path.
    std::map<std::string, std::pair<int, int>> sizes_;
};

bool Builder::Row(const SourceTable::Row& row, std::string* error) {
    SourceRow cells(table_, row);
    std::string kind;
    cells.Text("the row kind", &kind);
    if (kind == "canvas") {
        // Built aside and moved into picture_ only once the row is accepted and the previous work
        // is queued.
        auto next = std::make_unique<PictureInProgress>();
        int width = 0, height = 0, clear = 0;
        cells.Expect(5).Text("the path", &next->path);
        cells.Int("the width", 1, kMaxSize, &width).Int("the height", 1, kMaxSize, &height);
        cells.Int("the clear flag", 0, 1, &clear);
        if (!cells.Done(error)) return false;
        FinishPicture();
        FinishLayout();
        next->path = "data/" + next->path;
        next->keepAlpha = clear == 1;
        // A clear flag of 1 starts transparent and keeps the alpha; 0 starts opaque black and is
        // saved without it.
        next->canvas = std::make_unique<PictureCanvas>(width, height, clear ? 0u : 0xFF000000u);
        // Recorded when the picture is opened, under the full path that LayoutObject looks up.
        sizes_[next->path] = {width, height};
        picture_ = std::move(next);
        return true;
    }
    if (kind == "layout") {
        auto next = std::make_unique<LayoutInProgress>();
        cells.Expect(2).Text("the path", &next->path);
        if (!cells.Done(error)) return false;
        FinishPicture();
        FinishLayout();
        next->path = "data/" + next->path;
        layout_ = std::move(next);
        return true;
    }
    if (kind == "sprite" || kind == "anchor") return LayoutObject(kind, cells, error);
    if (kind == "copy" || kind == "percharacter") return Copy(kind, cells, error);
    if (kind == "tune") return Tune(cells, row, error);
    if (kind == "portraits") return Portraits(cells, error);
    // Every other kind ends up here, unknown ones included, and Shape makes the complaint.
    return Shape(kind, cells, row, error);
}

bool Builder::Shape(const std::string& kind, SourceRow& cells, const SourceTable::Row& row,
                    std::string* error) {
    // canvas is null when no picture is open. The failed check makes Done return false, so each
    // branch has to call Done before it draws.
    cells.Check(picture_ != nullptr, "a canvas row must come before its shapes");
    PictureCanvas* canvas = picture_ ? picture_->canvas.get() : nullptr;
    // Shared by all kinds: a and b are a width and height for a panel, two radii for a ring, a
    // count and seed for stars.
    int x = 0, y = 0, a = 0, b = 0;
    uint32_t c1 = 0, c2 = 0;
    std::string text;
    if (kind == "fill" || kind == "gradient" || kind == "panel") {
        cells.Expect(kind == "gradient" ? 7 : 6);
        Point(cells, &x, &y).Int("the width", 1, kMaxSize, &a).Int("the height", 1, kMaxSize, &b);
        if (kind == "fill") Argb(cells, &c1);
        // A gradient has two colours and so seven cells, one more than a fill or panel.
        if (kind == "gradient") Rgb(Rgb(cells, &c1), &c2);
        if (kind == "panel") Rgb(cells, &c1);
        if (!cells.Done(error)) return false;
        if (kind == "fill") canvas->FillRect(x, y, a, b, c1);
        if (kind == "gradient") FillGradient(canvas, x, y, a, b, c1, c2);
        if (kind == "panel") DrawPanel(canvas, x, y, a, b, c1);
        return true;
    }
    if (kind == "circle" || kind == "diamond" || kind == "gear") {
        cells.Expect(5);
        Point(cells, &x, &y).Int("the size", 1, kMaxSize, &a);
        // A gear takes six digits, RRGGBB, while a circle or diamond takes eight with the alpha
        // first.
        kind == "gear" ? Rgb(cells, &c1) : Argb(cells, &c1);
        if (!cells.Done(error)) return false;
        if (kind == "circle") canvas->FillCircle(x, y, a, c1);
        if (kind == "diamond") canvas->FillDiamond(x, y, a, c1);
        if (kind == "gear") DrawGear(canvas, x, y, a, c1);
        return true;
    }
    if (kind == "ring") {
        cells.Expect(6);
        Point(cells, &x, &y).Int("the outer radius", 1, kMaxSize, &a);
        // The inner radius is read before the colour, as the argument is evaluated first. One
        // larger than the outer radius draws nothing.
        Argb(cells.Int("the inner radius", 0, kMaxSize, &b), &c1);
        if (!cells.Done(error)) return false;
        canvas->FillRing(x, y, a, b, c1);
        return true;
    }
    if (kind == "text") {
        cells.Expect(6);
        Point(cells, &x, &y).Int("the height", 6, 256, &a);
        Rgb(cells, &c1).Text("the text", &text);
        if (!cells.Done(error)) return false;
        // An x of -1 asks for centred text: on a canvas 640 wide, text measuring 200 starts at
        // 220.
        if (x == -1) x = (canvas->Width() - MeasureCanvasText(text, a)) / 2;
        // The text can still fail after the cells were accepted; the reason is then turned into a
        // complaint about this row.
        if (!DrawCanvasText(canvas, text, x, y, a, c1, error)) {
            *error = table_.Complaint(row, *error);
            return false;
        }
        return true;
    }
    if (kind == "hills") {
        cells.Expect(5).Int("y", 0, kMaxSize, &y).Int("the amplitude", 0, kMaxSize, &a);
        Argb(cells.Int("the waves", 1, 64, &b), &c1);
        if (!cells.Done(error)) return false;
        FillHills(canvas, y, a, b, c1);
        return true;
    }
    if (kind == "stars") {
        cells.Expect(4).Int("the count", 0, 100000, &a).Int("the seed", 0, 1000000, &b);
        Argb(cells, &c1);
        if (!cells.Done(error)) return false;
        ScatterStars(canvas, a, b, c1);
        return true;
    }
    cells.Check(false, "unknown row kind \"" + kind + "\"");
    return cells.Done(error);
}

// Adds one object to the open layout. As in Shape, the layout may be missing until Done has
// refused the row.
bool Builder::LayoutObject(const std::string& kind, SourceRow& cells, std::string* error) {
    cells.Check(layout_ != nullptr, "a layout row must come before its objects");
    int id = 0, x = 0, y = 0;
    if (kind == "anchor") {
        Point(cells.Expect(4).Int("the id", 0, 99999, &id), &x, &y);
        if (!cells.Done(error)) return false;
        layout_->writer.AddAnchor(id, x, y);
        return true;
    }
    std::string picture;
    Point(cells.Expect(5).Int("the id", 0, 99999, &id).Text("the picture", &picture), &x, &y);
    // Sprites name a picture relative to the layout's own folder: with the layout "data/ui/a.dat",
    // "logo.bmp" is looked up as "data/ui/logo.bmp". Only pictures from canvas rows above are
    // known, not copies or portraits. The test on layout_ avoids reading the path of a layout that
    // is not open.
    const auto size = layout_ ? sizes_.find(Folder(layout_->path) + picture) : sizes_.end();
    cells.Check(!cells.Ok() || size != sizes_.end(),
                "picture \"" + picture + "\" is not made above in the layout's folder");
    if (!cells.Done(error)) return false;
    // Done has refused the row if the picture was not found, so size is valid here. The rectangle
    // covers the whole picture.
    const uint32_t texture =
        layout_->writer.AddTexture(picture, {0, 0, size->second.first, size->second.second});
    layout_->writer.AddSprite(id, texture, x, y);
    return true;
}

// A copy row uses one path twice: "a/b" is read as given and stored as "data/a/b". A percharacter
// row reads its source once and stores the same bytes for each playable character.
bool Builder::Copy(const std::string& kind, SourceRow& cells, std::string* error) {
    std::string path, source;
    cells.Expect(kind == "copy" ? 2 : 3).Text("the path", &path);
    if (kind == "percharacter") {
        cells.Text("the source", &source);
        cells.Check(!cells.Ok() || path.find("%s") != std::string::npos,
                    "the pattern needs %s for the folder name");
    }
    if (!cells.Done(error)) return false;
    std::string text;
    if (!read_(kind == "copy" ? path : source, &text, error)) return false;
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    if (kind == "copy") {
        out_->push_back({"data/" + path, bytes});
        return true;
    }
    // Only the first "%s" is replaced, by plain text substitution; mark + 2 skips the two
    // characters of the marker. The check above has made sure it is there.
    const size_t mark = path.find("%s");
    for (int id = 0; id < kPlayableCharacterCount; ++id) {
        const std::string name =
            path.substr(0, mark) + GetCharacterFolderName(id) + path.substr(mark + 2);
        out_->push_back({"data/" + name, bytes});
    }
    return true;
}

bool Builder::Tune(SourceRow& cells, const SourceTable::Row& row, std::string* error) {
    std::string path;
    TuneSource tune;
    cells.Expect(6).Text("the path", &path);
    ReadTuneCells(&cells, &tune);
    if (!cells.Done(error)) return false;
    // Cells that passed their checks can still be turned down here, which fails the row.
    if (!AddTuneFiles(tune, "data/" + path + ".", out_)) {
        *error = table_.Complaint(row, "the encoder refused the tune");
        return false;
    }
    return true;
}

bool Builder::Portraits(SourceRow& cells, std::string* error) {
    std::string folder;
    uint32_t hair = 0, coat = 0;
    // The innermost call runs first, so the cells are taken in the order folder, hair, coat.
    Rgb(Rgb(cells.Expect(4).Text("the folder", &folder), &hair), &coat);
    if (!cells.Done(error)) return false;
    // The rows after it start a picture of their own.
    FinishPicture();
    FinishLayout();
    AddScenarioPortraits(folder, hair, coat, out_);
    return true;
}

}  // namespace

// Each call has its own Builder, so no sizes or open work carry over to another description. On
// failure out keeps the files of the rows before, while the work still open is dropped.
bool SceneArtSource::Build(const SourceTable& description, const SourceReader& read,
                           std::vector<BuiltFile>* out, std::string* error) {
    Builder builder(description, read, out);
    for (const SourceTable::Row& row : description.Rows()) {
        if (!builder.Row(row, error)) return false;
    }
    builder.Finish();
    return true;
}
