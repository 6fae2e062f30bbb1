// The pictures of the character select screen and its stage panel, every character's stand
// pattern, stand picture and palettes, the music names and the screen's music, from
// "scene/select/select.csv"; the two screen layouts come from "scene/select/layouts.csv" in
// the menu kit's description format.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "battle/pattern/character_palette.h"
#include "devtools/effects/pattern_writer.h"
#include "engine/image/bmp_image.h"
#include "engine/image/image_data.h"
#include "engine/image/palette.h"
#include "engine/io/csv_table.h"
#include "frontend/playerdata/character_folder_name.h"
#include "tools/databuild/canvas_text.h"
#include "tools/databuild/character_pattern_source.h"
#include "tools/databuild/data_set_builder.h"
#include "tools/databuild/menu_kit_source.h"
#include "tools/databuild/picture_canvas.h"
#include "tools/databuild/tune_files.h"

namespace {

constexpr char kSource[] = "scene/select/select.csv";
constexpr char kLayouts[] = "scene/select/layouts.csv";
constexpr char kMusicTable[] = "csv/system/music.csv";
constexpr char kCharacterFolder[] = "data/scene/select/character/";
constexpr char kStageFolder[] = "data/scene/select/bg/";
constexpr int kRandomCharacter = 20;
constexpr int kRandomStage = 99;
constexpr int kPaletteCount = 8;

// Picture sizes the select screen is laid out for.
constexpr int kNameWidth = 256, kNameHeight = 32;
constexpr int kCellWidth = 32, kCellHeight = 40;
constexpr int kPortraitWidth = 240, kPortraitHeight = 300;
constexpr int kCircleSize = 160;
constexpr int kWheelSize = 56;
constexpr int kDeckIcon = 32, kDeckIconCount = 5;
constexpr int kStandWidth = 128, kStandHeight = 200, kStandFrames = 8;
// The stand picture fills the left of the screen: the scenario select draws it from 64 pixels
// left of the screen's edge, the profile and results menus from the corner. The figure is
// the stand pattern's first frame scaled up, clear of the hidden strip and the name wheel.
constexpr int kStandPictureWidth = 512, kStandPictureHeight = 480;
constexpr int kStandPictureScale = 2, kStandPictureLeft = 128, kStandPictureTop = 48;
// A fighter without a cut-in of its own gets a plain portrait of this size in its hue.
constexpr int kCutInWidth = 320, kCutInHeight = 480;
constexpr int kStagePictureWidth = 120, kStagePictureHeight = 68;
constexpr int kStageNameWidth = 200, kStageNameHeight = 24;
constexpr int kMusicNameWidth = 256, kMusicNameHeight = 20;

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kDark = 0xFF101018;

// Palette index ranges of the stand figure: skin, clothes, trim and hair, 32 shades each
// from dark to light; index 0 is transparent.
enum PaletteRange : int { kSkin = 1, kClothes = 33, kTrim = 65, kHair = 97, kRangeSize = 32 };

// The fighter with the back layer draws its cloak in this index: its key passes show the
// layer's picture wherever a texel is this magenta. Its "b" palettes, loaded when the layer
// is off, put a plain dark trim shade there instead.
constexpr int kBackLayerKeyIndex = 255;
constexpr uint32_t kBackLayerKey = 0xFFFF00FFu;
constexpr int kPlainCloakShade = kTrim + 10;

std::string Printf(const char* format, int value) {
    char buffer[96];
    std::snprintf(buffer, sizeof(buffer), format, value);
    return buffer;
}

std::string Printf(const char* format, const char* text, int value) {
    char buffer[96];
    std::snprintf(buffer, sizeof(buffer), format, text, value);
    return buffer;
}

uint32_t Scale(uint32_t argb, int percent) {
    uint32_t out = argb & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const int channel = static_cast<int>((argb >> shift) & 0xFF) * percent / 100;
        out |= static_cast<uint32_t>(channel > 255 ? 255 : channel) << shift;
    }
    return out;
}

// Palette n of a character: the clothes turn round the hue wheel from the character's own
// colour, so no two of its palettes look alike.
Palette CharacterPalette(int hue, int n) {
    Palette palette;
    palette.depth = 32;
    palette.colours.assign(Palette::kColourCount, 0xFF808080u);
    palette.colours[0] = 0;
    const uint32_t bases[4] = {0xFFF0C8A0u, HueColour(hue + 45 * n), HueColour(hue + 180 + 45 * n),
                               Scale(HueColour(hue + 20 * n + 30), 60)};
    const int starts[4] = {kSkin, kClothes, kTrim, kHair};
    for (int range = 0; range < 4; ++range) {
        for (int shade = 0; shade < kRangeSize; ++shade) {
            palette.colours[starts[range] + shade] = Scale(bases[range], 40 + shade * 80 / 31);
        }
    }
    return palette;
}

// One frame of the placeholder figure drawn in palette indices (0xFF0000ii): standing for
// frames 0-3 (a small bob), raising the arms and gathering light for 4-7.
void DrawFigure(PictureCanvas* canvas, int left, int frame) {
    const auto index = [](int range, int shade) { return 0xFF000000u | (range + shade); };
    const int bob = frame < 4 ? (frame == 1 || frame == 2 ? 2 : 0) : 0;
    const int cx = left + kStandWidth / 2;
    const int top = 24 + bob;
    canvas->FillRect(cx - 22, top + 56, 44, 80, index(kClothes, 20));      // body
    canvas->FillRect(cx - 22, top + 56, 10, 80, index(kClothes, 10));      // shaded side
    canvas->FillRect(cx - 24, top + 100, 48, 8, index(kTrim, 24));         // belt
    canvas->FillRect(cx - 18, top + 136, 14, 40 - bob, index(kTrim, 14));  // legs
    canvas->FillRect(cx + 4, top + 136, 14, 40 - bob, index(kTrim, 14));
    const int raise = frame < 4 ? 0 : (frame - 3) * 12;
    canvas->FillRect(cx - 34, top + 60 - raise, 12, 56, index(kClothes, 28));  // arms
    canvas->FillRect(cx + 22, top + 60 - raise, 12, 56, index(kClothes, 28));
    canvas->FillCircle(cx, top + 30, 24, index(kSkin, 24));        // head
    canvas->FillRect(cx - 24, top + 4, 48, 16, index(kHair, 20));  // hair
    canvas->FillCircle(cx - 8, top + 32, 3, index(kHair, 2));      // eyes
    canvas->FillCircle(cx + 8, top + 32, 3, index(kHair, 2));
    if (frame >= 4)
        canvas->FillRing(cx, top + 40, 20 + frame * 6, 16 + frame * 6, index(kTrim, 31));
}

// The palette indices of a canvas drawn with DrawFigure, as an 8-bit image.
ImageData IndexImage(const PictureCanvas& canvas) {
    ImageData image;
    image.depth = 8;
    image.width = image.stride = static_cast<uint32_t>(canvas.Width());
    image.height = static_cast<uint32_t>(canvas.Height());
    image.pixels.resize(static_cast<size_t>(canvas.Width()) * canvas.Height());
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const uint32_t pixel = canvas.At(x, y);
            image.pixels[static_cast<size_t>(y) * canvas.Width() + x] =
                (pixel >> 24) ? static_cast<uint8_t>(pixel & 0xFF) : 0;
        }
    }
    return image;
}

// The stand pattern: action 0 stands (frames 0-3 looping), action 1 gets ready once
// (frames 4-6) and action 2 holds the ready pose (frames 6 and 7 looping). The frame offset
// puts the figure's feet on its anchor.
std::vector<uint8_t> StandPattern() {
    PatternWriter writer;
    writer.AddTexture("stand000.bmp");
    const auto frame = [](int cell, int16_t ticks) {
        PatternWriter::Frame f;
        f.rectX = static_cast<int16_t>(cell * kStandWidth);
        f.rectWidth = kStandWidth;
        f.rectHeight = kStandHeight;
        f.offsetX = kStandWidth / 2;
        f.offsetY = kStandHeight;
        f.duration = ticks;
        return f;
    };
    writer.BeginSequence(0, true);
    for (int cell = 0; cell < 4; ++cell) writer.AddFrame(frame(cell, 10));
    writer.BeginSequence(1, false);
    for (int cell = 4; cell < 7; ++cell) writer.AddFrame(frame(cell, 4));
    writer.BeginSequence(2, true);
    writer.AddFrame(frame(6, 12));
    writer.AddFrame(frame(7, 12));
    return writer.Bytes();
}

// Text on a transparent picture of the size; false when the text has no Shift-JIS form.
bool TextPicture(const std::string& text, int width, int height, int text_height, uint32_t rgb,
                 bool right_aligned, std::vector<uint8_t>* out, std::string* error) {
    PictureCanvas canvas(width, height);
    const int text_width = MeasureCanvasText(text, text_height);
    const int left = right_aligned ? width - text_width - 2 : 2;
    if (!DrawCanvasText(&canvas, text, left, (height - text_height) / 2 - 2, text_height, rgb,
                        error)) {
        return false;
    }
    *out = canvas.ToBmp(true);
    return true;
}

struct CharacterRow {
    int id = 0;
    std::string name;
    int hue = 0;
};

void AddCharacterPictures(const CharacterRow& row, std::vector<BuiltFile>* out) {
    const uint32_t colour = HueColour(row.hue);
    const bool random = row.id == kRandomCharacter;
    // The roster strip cell.
    PictureCanvas cell(kCellWidth, kCellHeight, kDark);
    cell.FillRect(2, 2, kCellWidth - 4, kCellHeight - 4, random ? 0xFF606060u : Scale(colour, 70));
    cell.DrawNumber(row.id, kCellWidth / 2, kCellHeight / 2, 2, kWhite);
    out->push_back(
        {kCharacterFolder + Printf("05a_selcha/selcha_%02d.bmp", row.id), cell.ToBmp(false)});
    // The portrait: a tall card in the character's colour with its number.
    PictureCanvas portrait(kPortraitWidth, kPortraitHeight);
    portrait.FillRect(0, 0, kPortraitWidth, kPortraitHeight, Scale(colour, 35) & 0xD0FFFFFFu);
    portrait.FillCircle(kPortraitWidth / 2, 110, 70, Scale(colour, 90));
    portrait.FillRect(kPortraitWidth / 2 - 60, 170, 120, 130, Scale(colour, 75));
    portrait.DrawNumber(row.id, kPortraitWidth / 2, 110, 8, kWhite);
    out->push_back({kCharacterFolder + Printf("09b_character/character_%02d.bmp", row.id),
                    portrait.ToBmp(true)});
    // The circle behind the figure, drawn additively.
    PictureCanvas circle(kCircleSize, kCircleSize, 0xFF000000u);
    circle.FillRing(kCircleSize / 2, kCircleSize / 2, kCircleSize / 2 - 2, kCircleSize / 2 - 10,
                    Scale(colour, 80));
    circle.FillRing(kCircleSize / 2, kCircleSize / 2, kCircleSize / 2 - 18, kCircleSize / 2 - 22,
                    Scale(colour, 50));
    out->push_back(
        {kCharacterFolder + Printf("08b_circle/circle_%02d.bmp", row.id), circle.ToBmp(false)});
}

// The stand pattern and its 8-bit picture, the eight palettes (and their "b" variants for
// the fighter with the back layer), the plain stand picture of the scenario select and the
// profile menu, and the spell cut-in when the fighter has none.
void AddFighterFiles(const CharacterRow& row, std::vector<BuiltFile>* out) {
    const std::string folder = GetCharacterFolderName(row.id);
    PictureCanvas sheet(kStandWidth * kStandFrames, kStandHeight);
    for (int frame = 0; frame < kStandFrames; ++frame)
        DrawFigure(&sheet, frame * kStandWidth, frame);
    const ImageData indices = IndexImage(sheet);
    const Palette first = CharacterPalette(row.hue, 0);
    const std::string stand_folder = kCharacterFolder + folder + "/";
    out->push_back({stand_folder + "stand.pat", StandPattern()});
    out->push_back({stand_folder + "stand000.bmp", EncodeBmpImage(indices, &first)});
    ImageData swatch;
    swatch.depth = 8;
    swatch.width = swatch.height = swatch.stride = 1;
    swatch.pixels.assign(1, 0);
    const bool backLayer = row.id == static_cast<int>(kAlternatePaletteCharacter);
    for (int n = 0; n < kPaletteCount; ++n) {
        Palette palette = CharacterPalette(row.hue, n);
        if (backLayer) {
            Palette plain = palette;
            plain.colours[kBackLayerKeyIndex] = plain.colours[kPlainCloakShade];
            out->push_back({Printf("data/character/%s/palette%03db.bmp", folder.c_str(), n),
                            EncodeBmpImage(swatch, &plain)});
            palette.colours[kBackLayerKeyIndex] = kBackLayerKey;
        }
        out->push_back({Printf("data/character/%s/palette%03d.bmp", folder.c_str(), n),
                        EncodeBmpImage(swatch, &palette)});
    }
    // The first frame in palette 0's colours.
    PictureCanvas stand(kStandPictureWidth, kStandPictureHeight);
    for (int y = 0; y < kStandHeight * kStandPictureScale; ++y) {
        for (int x = 0; x < kStandWidth * kStandPictureScale; ++x) {
            const size_t source = static_cast<size_t>(y / kStandPictureScale) * indices.stride +
                                  static_cast<size_t>(x / kStandPictureScale);
            stand.Put(kStandPictureLeft + x, kStandPictureTop + y,
                      first.colours[indices.pixels[source]]);
        }
    }
    out->push_back({"data/stand/" + folder + ".bmp", stand.ToBmp(true)});
    // The spell cut-in, unless the fighter's own description made one.
    const std::string cut_in = "data/stand/cutin/" + folder + ".bmp";
    const bool made = std::any_of(out->begin(), out->end(),
                                  [&](const BuiltFile& file) { return file.name == cut_in; });
    if (!made) {
        PictureCanvas portrait(1, 1);
        DrawArt("portrait", kCutInWidth, kCutInHeight, row.hue, &portrait);
        out->push_back({cut_in, portrait.ToBmp(false)});
    }
}

PictureCanvas Wheel(uint32_t colour) {
    PictureCanvas wheel(kWheelSize, kWheelSize);
    const int c = kWheelSize / 2;
    wheel.FillRing(c, c, c - 1, c - 6, colour);
    for (int i = 0; i < 4; ++i) {
        const int dx = i % 2 == 0 ? (i == 0 ? c - 6 : -(c - 6)) : 0;
        const int dy = i % 2 == 1 ? (i == 1 ? c - 6 : -(c - 6)) : 0;
        wheel.FillCircle(c + dx, c + dy, 5, kWhite);
    }
    return wheel;
}

PictureCanvas DeckIcons() {
    PictureCanvas icons(kDeckIcon * kDeckIconCount, kDeckIcon);
    const uint32_t colours[kDeckIconCount] = {0xFFE05050u, 0xFF50A0E0u, 0xFF60C060u, 0xFFE0C040u,
                                              0xFF909090u};
    for (int n = 0; n < kDeckIconCount; ++n) {
        const int cx = n * kDeckIcon + kDeckIcon / 2;
        icons.FillCircle(cx, kDeckIcon / 2, kDeckIcon / 2 - 1, kDark);
        icons.FillCircle(cx, kDeckIcon / 2, kDeckIcon / 2 - 3, colours[n]);
        if (n < 4) {
            icons.DrawNumber(n + 1, cx, kDeckIcon / 2, 2, kWhite);
        } else {
            icons.FillDiamond(cx, kDeckIcon / 2, 7, kWhite);
        }
    }
    return icons;
}

std::vector<uint8_t> StagePicture(int stage, int hue) {
    PictureCanvas picture(kStagePictureWidth, kStagePictureHeight, kDark);
    const uint32_t colour = stage == kRandomStage ? 0xFF707070u : HueColour(hue);
    picture.FillRect(2, 2, kStagePictureWidth - 4, kStagePictureHeight - 4, Scale(colour, 45));
    picture.FillRect(2, kStagePictureHeight - 20, kStagePictureWidth - 4, 18, Scale(colour, 80));
    if (stage == kRandomStage) {
        picture.FillDiamond(kStagePictureWidth / 2, kStagePictureHeight / 2, 20, kWhite);
    } else {
        picture.DrawNumber(stage, kStagePictureWidth / 2, kStagePictureHeight / 2 - 6, 4, kWhite);
    }
    return picture.ToBmp(false);
}

// "data/infoeffect/stNN.bmp": a music name as the stage panel shows it (right-aligned: the
// game puts its top-right corner on the anchor).
bool AddMusicName(int number, const std::string& title, std::vector<BuiltFile>* out,
                  std::string* error) {
    std::vector<uint8_t> name;
    if (!TextPicture(title, kMusicNameWidth, kMusicNameHeight, 14, 0xC0FFC0, true, &name, error))
        return false;
    out->push_back({Printf("data/infoeffect/st%02d.bmp", number), std::move(name)});
    return true;
}

}  // namespace

bool DataSetBuilder::BuildSelectScreens(std::vector<BuiltFile>* out, std::string* error) const {
    std::string text;
    if (!ReadSource(kSource, &text, error)) return false;
    const SourceTable table(kSource, text);
    std::map<int, bool> characters;
    bool music = false;
    for (const SourceTable::Row& row : table.Rows()) {
        SourceRow cells(table, row);
        std::string kind;
        cells.Text("the row kind", &kind);
        if (kind == "music") {
            TuneSource tune;
            cells.Expect(5).Check(!music, "a second music row");
            ReadTuneCells(&cells, &tune);
            if (!cells.Done(error)) return false;
            if (!AddTuneFiles(tune, "data/bgm/select.", out)) {
                *error = table.Complaint(row, "the encoder refused the tune");
                return false;
            }
            music = true;
            continue;
        }
        if (kind == "musicname") {
            int id = 0;
            std::string title;
            cells.Expect(3).Int("the id", 0, kRandomStage, &id).Text("the name", &title);
            if (!cells.Done(error)) return false;
            if (!AddMusicName(id, title, out, error)) {
                *error = table.Complaint(row, *error);
                return false;
            }
            continue;
        }
        if (kind != "character" && kind != "stage") {
            cells.Check(false, "unknown row kind \"" + kind + "\"").Done(error);
            return false;
        }
        CharacterRow entry;
        cells.Expect(4).Int("the id", 0, kRandomStage, &entry.id).Text("the name", &entry.name);
        cells.Int("the hue", 0, 359, &entry.hue);
        std::vector<uint8_t> name;
        if (kind == "stage") {
            if (!cells.Done(error)) return false;
            out->push_back({kStageFolder + Printf("bg_pict%02d.bmp", entry.id),
                            StagePicture(entry.id, entry.hue)});
            if (!TextPicture(entry.name, kStageNameWidth, kStageNameHeight, 16, 0xFFE0A0, false,
                             &name, error)) {
                *error = table.Complaint(row, *error);
                return false;
            }
            out->push_back({kStageFolder + Printf("bg_name%02d.bmp", entry.id), std::move(name)});
            continue;
        }
        cells.Check(entry.id <= kBossCharacterId, "character ids end at 21");
        cells.Check(cells.Ok() && !characters[entry.id], "a character twice");
        if (!cells.Done(error)) return false;
        characters[entry.id] = true;
        if (!TextPicture(entry.name, kNameWidth, kNameHeight, 24, 0xA0C0FF, false, &name, error)) {
            *error = table.Complaint(row, *error);
            return false;
        }
        out->push_back(
            {kCharacterFolder + Printf("01b_name/name_%02d.bmp", entry.id), std::move(name)});
        AddCharacterPictures(entry, out);
        if (entry.id != kRandomCharacter) AddFighterFiles(entry, out);
    }
    for (int id = 0; id <= kBossCharacterId; ++id) {
        if (!characters[id]) {
            *error = std::string(kSource) + ": character " + std::to_string(id) + " has no row";
            return false;
        }
    }
    if (!music) {
        *error = std::string(kSource) + ": no music row";
        return false;
    }
    out->push_back(
        {kCharacterFolder + std::string("06b_wheel1p.bmp"), Wheel(0xFF6080FFu).ToBmp(true)});
    out->push_back(
        {kCharacterFolder + std::string("06b_wheel2p.bmp"), Wheel(0xFFFF6060u).ToBmp(true)});
    out->push_back({kCharacterFolder + std::string("kidoairaku.bmp"), DeckIcons().ToBmp(true)});
    return BuildMusicNames(out, error) && BuildSelectLayouts(out, error);
}

// "data/infoeffect/stNN.bmp": the title of every tune of the music table, as the stage
// panel shows it.
bool DataSetBuilder::BuildMusicNames(std::vector<BuiltFile>* out, std::string* error) const {
    std::string text;
    if (!ReadSource(kMusicTable, &text, error)) return false;
    CCsvTable table;
    table.Parse(text);
    do {
        std::string file, title;
        table.ReadString(&file);
        table.ReadString(&title);
        int number = -1;
        if (file.empty() || std::sscanf(file.c_str(), "data/bgm/st%d.ogg", &number) != 1) continue;
        if (!AddMusicName(number, title.empty() ? file : title, out, error)) {
            *error = std::string(kMusicTable) + ": " + *error;
            return false;
        }
    } while (table.NextRow());
    return true;
}

bool DataSetBuilder::BuildSelectLayouts(std::vector<BuiltFile>* out, std::string* error) const {
    std::string text;
    if (!ReadSource(kLayouts, &text, error)) return false;
    return MenuKitSource().Build(SourceTable(kLayouts, text), out, error);
}
