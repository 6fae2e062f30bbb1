#include "tools/databuild/stage_scenery.h"

#include <cstdio>
#include <set>

#include "tools/databuild/picture_canvas.h"

namespace {

// The tile grid in stage space: 6 by 5 tiles of 256, its corner 700 left of the stage
// centre and 860 (plus the y offset) above the ground.
constexpr int kTile = 256;
constexpr int kColumns = 6;
constexpr int kRows = 5;
constexpr int kGridLeft = 700;
constexpr int kGridTop = 860;
// The far ground band: opaque up to this height, under the lowest edge of the sky.
constexpr int kBandHeight = 110;
// A whole-picture stage reaches this far below the ground.
constexpr int kWholeDepth = 130;

// The twin stage's two tile sets: the top of each set lies this far above the ground, and
// the upper set repeats every kTwinRepeat units above the lower one.
constexpr int kTwinUpperTop = 2316;
constexpr int kTwinLowerTop = 1116;
constexpr int kTwinRepeat = 1200;
// The loop stage's tiles repeat every four rows.
constexpr int kLoopRows = 4;

enum class Form { kFlat, kBracket, kWhole, kTwin, kLoop, kHorizon };

uint32_t Rgb(int red, int green, int blue) {
    return 0xFF000000u | static_cast<uint32_t>(red) << 16 | static_cast<uint32_t>(green) << 8 |
           static_cast<uint32_t>(blue);
}

uint32_t Scale(uint32_t argb, int percent) {
    uint32_t out = argb & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        int channel = static_cast<int>((argb >> shift) & 0xFF) * percent / 100;
        if (channel > 255) channel = 255;
        out |= static_cast<uint32_t>(channel) << shift;
    }
    return out;
}

// The same numbers for the same stage on every run.
class Dice {
  public:
    explicit Dice(int seed) : state_(static_cast<uint32_t>(seed) * 2654435761u + 1u) {}
    int Roll(int low, int high) {
        state_ = state_ * 1103515245u + 12345u;
        return low + static_cast<int>((state_ >> 8) % static_cast<uint32_t>(high - low + 1));
    }

  private:
    uint32_t state_;
};

void DrawScenery(PictureCanvas& canvas, int ground, uint32_t colour, int style, Dice& dice) {
    const uint32_t shade = Scale(colour, 75);
    for (int x = -100; x < canvas.Width() + 100;) {
        const int width = dice.Roll(90, 220);
        const int height = dice.Roll(100, 300);
        const uint32_t fill = dice.Roll(0, 1) ? colour : shade;
        switch (style) {
            case 0:
                canvas.FillCircle(x + width / 2, ground, height * 3 / 4, fill);
                break;
            case 1:
                canvas.FillRect(x, ground - height, width - 12, height, fill);
                for (int wy = ground - height + 20; wy < ground - 40; wy += 36) {
                    for (int wx = x + 14; wx < x + width - 34; wx += 30) {
                        canvas.FillRect(wx, wy, 12, 16, Scale(fill, 140));
                    }
                }
                break;
            default:
                canvas.FillRect(x + width / 2 - 10, ground - height, 20, height, shade);
                canvas.FillCircle(x + width / 2, ground - height, width / 3, colour);
                break;
        }
        x += width;
    }
}

// The stage drawn over the whole grid: clear sky (or, from row fill_from down when that is
// not negative, an opaque far colour), scenery, the far ground band, the ground with a
// stripe every 24 rows and a mark every 128 units, and the stage number at centre.
PictureCanvas DrawStage(int stage, int y_offset, uint32_t ground_colour, uint32_t scenery,
                        int style, int fill_from = -1) {
    PictureCanvas canvas(kTile * kColumns, kTile * kRows);
    const int ground = kGridTop + y_offset;
    Dice dice(stage);
    if (fill_from >= 0) {
        canvas.FillRect(0, fill_from, canvas.Width(), ground - fill_from, Scale(scenery, 45));
    }
    DrawScenery(canvas, ground - kBandHeight + 40, scenery, style, dice);
    canvas.FillRect(0, ground - kBandHeight, canvas.Width(), kBandHeight, Scale(scenery, 55));
    canvas.FillRect(0, ground, canvas.Width(), canvas.Height() - ground, ground_colour);
    for (int y = ground + 12; y < canvas.Height(); y += 24) {
        canvas.FillRect(0, y, canvas.Width(), 12, Scale(ground_colour, 85));
    }
    for (int x = kGridLeft % 128; x < canvas.Width(); x += 128) {
        canvas.FillRect(x - 2, ground, 4, 40, Scale(ground_colour, 50));
    }
    canvas.FillRect(0, ground - 3, canvas.Width(), 6, Scale(ground_colour, 60));
    canvas.DrawNumber(stage, kGridLeft, ground - kBandHeight / 2, 8, 0xFFFFFFFF);
    return canvas;
}

// Copies every pixel of top that is not clear onto bottom.
void Overlay(PictureCanvas& bottom, const PictureCanvas& top) {
    for (int y = 0; y < top.Height(); ++y) {
        for (int x = 0; x < top.Width(); ++x) {
            if (top.At(x, y) >> 24 != 0) bottom.Put(x, y, top.At(x, y));
        }
    }
}

// An open sky of the colour with puffs of cloud that repeat every kTwinRepeat units; the
// canvas's top row lies `top` units above the ground.
PictureCanvas PeriodicSky(int stage, int top, uint32_t sky) {
    PictureCanvas canvas(kTile * kColumns, kTile * kRows, sky);
    Dice dice(stage + 100);
    for (int puff = 0; puff < 9; ++puff) {
        const int x = dice.Roll(0, canvas.Width());
        const int phase = dice.Roll(0, kTwinRepeat - 1);
        const int radius = dice.Roll(30, 70);
        const uint32_t colour = Scale(sky, dice.Roll(120, 150));
        // Every row at the same height modulo the repeat looks the same.
        for (int y = phase + top % kTwinRepeat - kTwinRepeat; y < canvas.Height() + radius;
             y += kTwinRepeat) {
            canvas.FillCircle(x, y, radius, colour);
            canvas.FillCircle(x + radius, y + 10, radius * 2 / 3, colour);
        }
    }
    return canvas;
}

// A shaft whose walls repeat every four rows: girders, windows and a number per row block.
PictureCanvas DrawLoop(int stage, uint32_t wall, uint32_t trim) {
    const int height = kTile * kLoopRows;
    PictureCanvas canvas(kTile * kColumns, height, wall);
    for (int y = 0; y < height; y += 64) {
        canvas.FillRect(0, y, canvas.Width(), 6, Scale(wall, 80));
    }
    for (int y = 40; y < height; y += 128) {
        for (int x = 40; x < canvas.Width(); x += 96) {
            canvas.FillRect(x, y, 36, 48, Scale(trim, 140));
        }
    }
    for (int y = 0; y < height; y += kTile) {
        canvas.FillRect(0, y, canvas.Width(), 20, trim);
        canvas.DrawNumber(y / kTile + stage * 10, kGridLeft, y + kTile / 2, 6, 0xFFFFFFFF);
    }
    canvas.FillRect(0, 0, 120, height, Scale(trim, 70));
    canvas.FillRect(canvas.Width() - 120, 0, 120, height, Scale(trim, 70));
    return canvas;
}

std::vector<uint8_t> Bmp(const PictureCanvas& picture) {
    return picture.ToBmp(!picture.IsOpaque());
}

std::string Name(const char* format, int a, int b, int c) {
    char buffer[96];
    std::snprintf(buffer, sizeof(buffer), format, a, b, c);
    return buffer;
}

// Every tile that shows something, under the file names of the form.
void CutTiles(const PictureCanvas& canvas, int stage, int ground, Form form,
              std::vector<BuiltFile>* out) {
    if (form == Form::kWhole) {
        out->push_back({Name("data/background/BG%02d/0000[%02d][%02d].bmp", stage, 1, 1),
                        Bmp(canvas.Crop(0, 0, canvas.Width(), ground + kWholeDepth))});
        return;
    }
    for (int i = 0; i < kColumns * kRows; ++i) {
        const int row = i / kColumns;
        const int column = i % kColumns;
        const PictureCanvas tile = canvas.Crop(column * kTile, row * kTile, kTile, kTile);
        if (tile.IsClear()) continue;
        const std::vector<uint8_t> bytes = Bmp(tile);
        if (form == Form::kFlat) {
            out->push_back({Name("data/background/BG%02d/0000_%02d.bmp", stage, i, 0), bytes});
            continue;
        }
        out->push_back(
            {Name("data/background/BG%02d/0000[%02d][%02d].bmp", stage, row + 1, column + 1),
             bytes});
    }
}

// Every tile of the canvas as "BGss/<set>[rr][cc].bmp".
void CutTileSet(const PictureCanvas& canvas, int stage, const char* set,
                std::vector<BuiltFile>* out) {
    for (int row = 0; row * kTile < canvas.Height(); ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const PictureCanvas tile = canvas.Crop(column * kTile, row * kTile, kTile, kTile);
            char name[96];
            std::snprintf(name, sizeof(name), "data/background/BG%02d/%s[%02d][%02d].bmp", stage,
                          set, row + 1, column + 1);
            out->push_back({name, Bmp(tile)});
        }
    }
}

}  // namespace

bool StageScenery::Build(const SourceTable& table, std::vector<BuiltFile>* out,
                         std::string* error) const {
    std::set<int> made;
    for (const SourceTable::Row& row : table.Rows()) {
        SourceRow cells(table, row);
        int stage = 0, y_offset = 0, style = 0;
        int ground[3] = {}, scenery[3] = {};
        std::string form_word;
        cells.Expect(10).Int("the stage", 0, 99, &stage).Text("the form", &form_word);
        cells.Int("the y offset", 0, 256, &y_offset);
        for (int& channel : ground) cells.Int("a ground colour", 0, 255, &channel);
        for (int& channel : scenery) cells.Int("a scenery colour", 0, 255, &channel);
        cells.Int("the style", 0, 2, &style);
        Form form = Form::kFlat;
        if (form_word == "bracket") {
            form = Form::kBracket;
        } else if (form_word == "whole") {
            form = Form::kWhole;
        } else if (form_word == "twin") {
            form = Form::kTwin;
        } else if (form_word == "loop") {
            form = Form::kLoop;
        } else if (form_word == "horizon") {
            form = Form::kHorizon;
        } else {
            cells.Check(
                form_word == "flat" || !cells.Ok(),
                "unknown form \"" + form_word + "\" (flat, bracket, whole, twin, loop or horizon)");
        }
        cells.Check(!cells.Ok() || made.insert(stage).second,
                    "stage " + std::to_string(stage) + " twice");
        if (!cells.Done(error)) return false;
        const uint32_t ground_colour = Rgb(ground[0], ground[1], ground[2]);
        const uint32_t scenery_colour = Rgb(scenery[0], scenery[1], scenery[2]);
        if (form == Form::kLoop) {
            CutTileSet(DrawLoop(stage, ground_colour, scenery_colour), stage, "0000", out);
            continue;
        }
        if (form == Form::kTwin) {
            // The upper set is open sky; the lower set has the same sky above its ground.
            CutTileSet(PeriodicSky(stage, kTwinUpperTop, scenery_colour), stage, "0000", out);
            PictureCanvas lower = PeriodicSky(stage, kTwinLowerTop, scenery_colour);
            Overlay(lower, DrawStage(stage, kTwinLowerTop - kGridTop, ground_colour,
                                     Scale(scenery_colour, 60), style));
            CutTileSet(lower, stage, "0001", out);
            continue;
        }
        // A horizon stage is opaque from row 3 down: its sky is filled behind the tiles
        // only down to there.
        const int fill_from = form == Form::kHorizon ? 3 * kTile : -1;
        const PictureCanvas canvas =
            DrawStage(stage, y_offset, ground_colour, scenery_colour, style, fill_from);
        CutTiles(canvas, stage, kGridTop + y_offset, form == Form::kHorizon ? Form::kBracket : form,
                 out);
    }
    return true;
}
