#include "tools/databuild/data_set_builder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <sstream>

#include "engine/image/bmp_image.h"
#include "engine/image/image_data.h"
#include "engine/io/csv_table.h"
#include "engine/io/file_reader.h"
#include "tools/databuild/character_pattern_source.h"
#include "tools/databuild/layout_source.h"
#include "tools/databuild/menu_kit_source.h"
#include "tools/databuild/pattern_source.h"
#include "tools/databuild/picture_canvas.h"
#include "tools/databuild/scene_art_source.h"
#include "tools/databuild/source_table.h"
#include "tools/databuild/stage_pictures.h"
#include "tools/databuild/stage_scenery.h"
#include "tools/databuild/tone_synth.h"
#include "tools/databuild/tune_files.h"

namespace {

constexpr int kSoundRate = 22050;
// What the game loads: system sounds 0 to 127 and one picture per weather.
constexpr int kSystemSoundCount = 128;
constexpr int kWeatherPictureCount = 22;
constexpr int kSkyWidth = 512;
constexpr int kSkyHeight = 256;
constexpr char kMusicTable[] = "csv/system/music.csv";
constexpr size_t kMaxSourceSize = size_t{64} << 20;

// The effect pattern descriptions and where their files go.
struct PatternTarget {
    const char* source;
    const char* folder;
};
constexpr PatternTarget kPatterns[] = {
    {"effect/effect.csv", "data/effect/"},
    {"infoEffect/effect.csv", "data/infoEffect/"},
    {"weather/effect/effect.csv", "data/weather/effect/"},
};

std::vector<uint8_t> Bytes(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

// a mixed toward b by percent (0 to 100).
uint32_t Blend(uint32_t a, uint32_t b, int percent) {
    uint32_t out = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const int from = static_cast<int>((a >> shift) & 0xFF);
        const int to = static_cast<int>((b >> shift) & 0xFF);
        out |= static_cast<uint32_t>(from + (to - from) * percent / 100) << shift;
    }
    return out;
}

std::string Printf(const char* format, int value) {
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), format, value);
    return buffer;
}

}  // namespace

int DataSetBuilder::ArchiveOf(const std::string& name) {
    const auto starts = [&name](const char* prefix) { return name.rfind(prefix, 0) == 0; };
    if (starts("data/bgm/")) return 2;
    if (starts("data/effect/") || starts("data/infoEffect/") || starts("data/weather/") ||
        starts("data/background/")) {
        return 1;
    }
    return 0;
}

bool DataSetBuilder::ReadSource(const std::string& relative, std::string* text,
                                std::string* error) const {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(data_dir_ + "/" + relative, &bytes, error, kMaxSourceSize)) {
        *error = relative + error->substr(data_dir_.size() + 1 + relative.size());
        return false;
    }
    text->assign(bytes.begin(), bytes.end());
    return true;
}

// The steps of a build in the order they run, each named for SelectSteps.
const DataSetBuilder::Step DataSetBuilder::kSteps[] = {
    {"sounds", &DataSetBuilder::BuildSounds},
    {"tunes", &DataSetBuilder::BuildTunes},
    {"patterns", &DataSetBuilder::BuildPatterns},
    {"common", &DataSetBuilder::BuildCommonPattern},
    {"fighters", &DataSetBuilder::BuildFighters},
    {"fighter-sounds", &DataSetBuilder::BuildFighterSounds},
    {"weather", &DataSetBuilder::BuildWeatherPictures},
    {"stages", &DataSetBuilder::BuildStages},
    {"layouts", &DataSetBuilder::BuildLayouts},
    {"tables", &DataSetBuilder::CopyTables},
    {"cards", &DataSetBuilder::BuildCardPictures},
    {"select", &DataSetBuilder::BuildSelectScreens},
    {"art", &DataSetBuilder::BuildSceneArt},
};

bool DataSetBuilder::SelectSteps(const std::string& names, std::string* error) {
    std::set<std::string> chosen;
    std::string name;
    for (std::istringstream in(names); std::getline(in, name, ',');) {
        const auto known = [&name](const Step& step) { return name == step.name; };
        if (std::none_of(std::begin(kSteps), std::end(kSteps), known)) {
            *error = "unknown step \"" + name + "\"";
            return false;
        }
        chosen.insert(name);
    }
    if (chosen.empty()) {
        *error = "no step named";
        return false;
    }
    only_ = std::move(chosen);
    return true;
}

bool DataSetBuilder::Build(std::vector<BuiltFile>* out, std::string* error) {
    for (const Step& step : kSteps) {
        if (!only_.empty() && !only_.count(step.name)) continue;
        if (!(this->*step.build)(out, error)) return false;
    }
    return true;
}

// A table of tones: rows first,last,base_hz,cents_step,length_ms,waveform; sound i of a row
// plays base_hz raised by (i - first) steps, so no two sounds sound alike. Each sound
// (index below made's size) may be made once; it goes to folder + "%03d.wav".
bool DataSetBuilder::BuildToneTable(const std::string& source, const std::string& folder,
                                    std::vector<bool>* made, std::vector<BuiltFile>* out,
                                    std::string* error) const {
    std::string text;
    if (!ReadSource(source, &text, error)) return false;
    const SourceTable table(source, text);
    const ToneSynth synth(kSoundRate);
    const int count = static_cast<int>(made->size());
    for (const SourceTable::Row& row : table.Rows()) {
        SourceRow cells(table, row);
        int first = 0, last = 0, base = 0, cents = 0, length = 0, waveform = 0;
        cells.Expect(6).Int("the first sound", 0, count - 1, &first);
        cells.Int("the last sound", first, count - 1, &last);
        cells.Int("the base frequency", 20, 10000, &base).Int("the step", -1200, 1200, &cents);
        cells.Int("the length", 1, 5000, &length).Int("the waveform", 0, 3, &waveform);
        for (int index = first; cells.Ok() && index <= last; ++index) {
            cells.Check(!(*made)[index], "sound " + std::to_string(index) + " is made twice");
            (*made)[index] = true;
        }
        if (!cells.Done(error)) return false;
        for (int index = first; index <= last; ++index) {
            const double frequency = base * std::pow(2.0, (index - first) * cents / 1200.0);
            const auto samples = synth.Tone(frequency, length, static_cast<Waveform>(waveform));
            out->push_back({folder + Printf("%03d.wav", index), MonoWaveFile(samples, kSoundRate)});
        }
    }
    return true;
}

// se/tones.csv, a tone table: together the rows must make every system sound exactly once.
bool DataSetBuilder::BuildSounds(std::vector<BuiltFile>* out, std::string* error) const {
    std::vector<bool> made(kSystemSoundCount, false);
    if (!BuildToneTable("se/tones.csv", "data/se/", &made, out, error)) return false;
    const auto missing = std::find(made.begin(), made.end(), false);
    if (missing != made.end()) {
        *error = "se/tones.csv: sound " + std::to_string(missing - made.begin()) +
                 " is missing (rows must make sounds 0 to " +
                 std::to_string(kSystemSoundCount - 1) + ")";
        return false;
    }
    return true;
}

// bgm/tunes.csv: number,beats_per_minute,waveform,loop_start_beat,notes. The tune loops
// from the start of its loop beat to its end. Every tune the music table names must have
// its row.
bool DataSetBuilder::BuildTunes(std::vector<BuiltFile>* out, std::string* error) const {
    std::string text;
    if (!ReadSource("bgm/tunes.csv", &text, error)) return false;
    const SourceTable table("bgm/tunes.csv", text);
    std::set<int> made;
    for (const SourceTable::Row& row : table.Rows()) {
        SourceRow cells(table, row);
        int number = 0;
        TuneSource tune;
        cells.Expect(5).Int("the tune number", 0, 99, &number);
        ReadTuneCells(&cells, &tune);
        cells.Check(made.insert(number).second, "tune " + std::to_string(number) + " twice");
        if (!cells.Done(error)) return false;
        if (!AddTuneFiles(tune, Printf("data/bgm/st%02d.", number), out)) {
            *error = table.Complaint(row, "the encoder refused the tune");
            return false;
        }
    }
    return CheckMusicTableTunes(made, error);
}

// csv/system/music.csv names the tunes the game plays, "data/bgm/stNN.ogg" first in a row.
bool DataSetBuilder::CheckMusicTableTunes(const std::set<int>& made, std::string* error) const {
    std::string text;
    if (!ReadSource(kMusicTable, &text, error)) return false;
    CCsvTable table;
    table.Parse(text);
    int row = 0;
    do {
        ++row;
        std::string file;
        table.ReadString(&file);
        if (file.empty()) continue;
        int number = -1;
        char end = 0;
        if (std::sscanf(file.c_str(), "data/bgm/st%d.ogg%c", &number, &end) != 1 ||
            file != Printf("data/bgm/st%02d.ogg", number)) {
            *error = std::string(kMusicTable) + ": row " + std::to_string(row) + ": \"" + file +
                     "\" is not a tune file data/bgm/stNN.ogg";
            return false;
        }
        if (!made.count(number)) {
            *error = std::string(kMusicTable) + ": row " + std::to_string(row) + ": tune " +
                     std::to_string(number) + " has no row in bgm/tunes.csv";
            return false;
        }
    } while (table.NextRow());
    return true;
}

bool DataSetBuilder::BuildPatterns(std::vector<BuiltFile>* out, std::string* error) const {
    for (const PatternTarget& target : kPatterns) {
        std::string text;
        if (!ReadSource(target.source, &text, error)) return false;
        PatternSource source;
        if (!source.Build(SourceTable(target.source, text), target.folder, "effect.pat", out,
                          error)) {
            return false;
        }
    }
    return true;
}

// character/common/common.csv: the sequences every fighter shares, with their pictures and
// the palette the fighter loader asks for first (a grey ramp: the pictures are not paletted).
bool DataSetBuilder::BuildCommonPattern(std::vector<BuiltFile>* out, std::string* error) const {
    constexpr char kSource[] = "character/common/common.csv";
    constexpr char kFolder[] = "data/character/common/";
    std::string text;
    if (!ReadSource(kSource, &text, error)) return false;
    CharacterPatternSource source;
    if (!source.Build(SourceTable(kSource, text), kFolder, "common.pat", out, error)) {
        return false;
    }
    ImageData swatch;
    swatch.depth = 8;
    swatch.width = swatch.height = swatch.stride = 1;
    swatch.pixels.assign(1, 0);
    out->push_back({std::string(kFolder) + "palette000.bmp", EncodeBmpImage(swatch, nullptr)});
    return true;
}

// The sub-folders of `relative` below the data folder, sorted (none when it is missing).
std::vector<std::string> DataSetBuilder::SubFolders(const std::string& relative) const {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code code;
    for (fs::directory_iterator it(data_dir_ + "/" + relative, code), end; !code && it != end;
         it.increment(code)) {
        if (it->is_directory(code)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The files "NAME-*.csv" in character/NAME/, sorted: the parts of a fighter's description
// kept apart by the moves they belong to.
std::vector<std::string> DataSetBuilder::FighterSourceParts(const std::string& name) const {
    namespace fs = std::filesystem;
    std::vector<std::string> parts;
    std::error_code code;
    const std::string prefix = name + "-";
    for (fs::directory_iterator it(data_dir_ + "/character/" + name, code), end; !code && it != end;
         it.increment(code)) {
        const std::string file = it->path().filename().string();
        if (file.size() > prefix.size() + 4 && file.compare(0, prefix.size(), prefix) == 0 &&
            file.compare(file.size() - 4, 4, ".csv") == 0) {
            parts.push_back("character/" + name + "/" + file);
        }
    }
    std::sort(parts.begin(), parts.end());
    return parts;
}

// character/NAME/NAME.csv, then its parts NAME-*.csv in name order: each fighter's pattern
// "data/character/NAME/NAME.pat" with its pictures, portraits and backdrops (the palettes
// come with the select screen's files).
bool DataSetBuilder::BuildFighters(std::vector<BuiltFile>* out, std::string* error) const {
    for (const std::string& name : SubFolders("character")) {
        if (name == "common") continue;
        const std::string source = "character/" + name + "/" + name + ".csv";
        std::string text;
        if (!ReadSource(source, &text, error)) return false;
        SourceTable description(source, text);
        for (const std::string& part : FighterSourceParts(name)) {
            if (!ReadSource(part, &text, error)) return false;
            description.Append(part, text);
        }
        CharacterPatternSource pattern;
        if (!pattern.Build(description, "data/character/" + name + "/", name + ".pat", out,
                           error)) {
            return false;
        }
    }
    return true;
}

// se/NAME/tones.csv: a fighter's sounds "data/se/NAME/%03d.wav", rows as in se/tones.csv;
// only the sounds its rows name are made (the fighter plays entries 0 to 255).
bool DataSetBuilder::BuildFighterSounds(std::vector<BuiltFile>* out, std::string* error) const {
    constexpr std::size_t kFighterSoundCount = 256;
    for (const std::string& name : SubFolders("se")) {
        std::vector<bool> made(kFighterSoundCount, false);
        if (!BuildToneTable("se/" + name + "/tones.csv", "data/se/" + name + "/", &made, out,
                            error)) {
            return false;
        }
    }
    return true;
}

// weather/pictures.csv: index,red,green,blue. A sky of the colour, darker toward the top,
// with pale clouds and the weather's number; every weather has exactly one. The sky is drawn
// three times its size behind the stage, its bottom edge 100 units above the ground.
bool DataSetBuilder::BuildWeatherPictures(std::vector<BuiltFile>* out, std::string* error) const {
    std::string text;
    if (!ReadSource("weather/pictures.csv", &text, error)) return false;
    const SourceTable table("weather/pictures.csv", text);
    std::vector<bool> made(kWeatherPictureCount, false);
    for (const SourceTable::Row& row : table.Rows()) {
        SourceRow cells(table, row);
        int index = 0, red = 0, green = 0, blue = 0;
        cells.Expect(4).Int("the weather", 0, kWeatherPictureCount - 1, &index);
        cells.Int("red", 0, 255, &red).Int("green", 0, 255, &green).Int("blue", 0, 255, &blue);
        cells.Check(cells.Ok() && !made[index], "weather " + std::to_string(index) + " twice");
        if (!cells.Done(error)) return false;
        made[index] = true;
        const uint32_t colour = 0xFF000000u | static_cast<uint32_t>(red) << 16 |
                                static_cast<uint32_t>(green) << 8 | static_cast<uint32_t>(blue);
        PictureCanvas canvas(kSkyWidth, kSkyHeight, colour);
        for (int y = 0; y < kSkyHeight; y += 8) {
            canvas.FillRect(0, y, kSkyWidth, 8,
                            Blend(colour, 0xFF000000u, 60 - 60 * y / kSkyHeight));
        }
        const uint32_t cloud = Blend(colour, 0xFFFFFFFFu, 55);
        for (int i = 0; i < 6; ++i) {
            const int x = 40 + i * 86 + (index * 37 + i * 53) % 40;
            const int y = 150 + (index * 29 + i * 71) % 70;
            canvas.FillCircle(x, y, 18 + (i * 7) % 14, cloud);
            canvas.FillCircle(x + 22, y + 6, 14 + (i * 5) % 10, cloud);
        }
        canvas.DrawNumber(index, kSkyWidth / 2, 64, 8, 0xFFFFFFFF);
        out->push_back({Printf("data/weather/%02d.bmp", index), canvas.ToBmp(false)});
    }
    const auto missing = std::find(made.begin(), made.end(), false);
    if (missing != made.end()) {
        *error = "weather/pictures.csv: weather " + std::to_string(missing - made.begin()) +
                 " has no picture (the game has " + std::to_string(kWeatherPictureCount) + ")";
        return false;
    }
    return true;
}

bool DataSetBuilder::BuildStages(std::vector<BuiltFile>* out, std::string* error) const {
    std::string text;
    if (!ReadSource("background/stages.csv", &text, error)) return false;
    if (!StageScenery().Build(SourceTable("background/stages.csv", text), out, error)) {
        return false;
    }
    if (!ReadSource("background/pictures.csv", &text, error)) return false;
    return StagePictures().Build(SourceTable("background/pictures.csv", text), out, error);
}

bool DataSetBuilder::BuildLayouts(std::vector<BuiltFile>* out, std::string* error) const {
    std::string text;
    // The HUD's layouts: the combo counter's, the versus HUD's and the story HUD's upper and
    // lower parts.
    for (const char* name :
         {"combo", "battleUpper", "battleUnder", "battleUpperStory", "battleUnderStory"}) {
        const std::string source_name = std::string("battle/") + name + ".csv";
        if (!ReadSource(source_name, &text, error)) return false;
        LayoutSource source;
        if (!source.Build(SourceTable(source_name, text), "data/battle/",
                          std::string(name) + ".dat", out, error)) {
            return false;
        }
    }
    // The deck editor's layout, which shows numbers as the HUD's do.
    if (!ReadSource("menu/deck_edit.csv", &text, error)) return false;
    LayoutSource deck_edit;
    if (!deck_edit.Build(SourceTable("menu/deck_edit.csv", text), "data/profile/deck2/",
                         "deck2.dat", out, error)) {
        return false;
    }
    // The menu kit, then the menus' own layouts and pictures.
    for (const char* source : {"menu/kit.csv", "menu/battle_menus.csv", "menu/title_menus.csv",
                               "menu/player_menus.csv"}) {
        if (!ReadSource(source, &text, error)) return false;
        MenuKitSource menus;
        if (!menus.Build(SourceTable(source, text), out, error)) return false;
    }
    return true;
}

// Every file below data/csv/ (the game's tables) and data/scenario/ (the dialogue scripts, a
// folder a data set may lack) is stored as it stands.
bool DataSetBuilder::CopyTables(std::vector<BuiltFile>* out, std::string* error) const {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    for (const char* folder : {"csv", "scenario"}) {
        std::error_code code;
        if (folder == std::string("scenario") && !fs::exists(data_dir_ + "/" + folder, code)) {
            continue;
        }
        for (fs::recursive_directory_iterator it(data_dir_ + "/" + folder, code), end;
             !code && it != end; it.increment(code)) {
            if (it->is_regular_file(code)) {
                names.push_back(fs::relative(it->path(), data_dir_).generic_string());
            }
        }
        if (code) {
            *error = std::string(folder) + ": " + code.message();
            return false;
        }
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        std::string text;
        if (!ReadSource(name, &text, error)) return false;
        out->push_back({"data/" + name, Bytes(text)});
    }
    return true;
}

// scene/art.csv: the logo, loading, title and story selection pictures and layouts, and the
// opening and staff-roll timelines.
bool DataSetBuilder::BuildSceneArt(std::vector<BuiltFile>* out, std::string* error) const {
    constexpr char kSource[] = "scene/art.csv";
    std::string text;
    if (!ReadSource(kSource, &text, error)) return false;
    const auto read = [this](const std::string& relative, std::string* source, std::string* why) {
        return ReadSource(relative, source, why);
    };
    return SceneArtSource().Build(SourceTable(kSource, text), read, out, error);
}
