#include "tools/databuild/data_set_builder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "devtools/sound/loop_point_file.h"
#include "devtools/sound/vorbis_codec.h"
#include "engine/io/csv_table.h"
#include "tools/databuild/layout_source.h"
#include "tools/databuild/pattern_source.h"
#include "tools/databuild/picture_canvas.h"
#include "tools/databuild/tone_synth.h"

namespace {

constexpr int kSoundRate = 22050;
constexpr int kMusicRate = 22050;
constexpr float kMusicQuality = 0.1f;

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

std::string Printf(const char* format, int value) {
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), format, value);
    return buffer;
}

bool ValidWaveform(int value) {
    return value >= 0 && value <= 3;
}

}  // namespace

int DataSetBuilder::ArchiveOf(const std::string& name) {
    const auto starts = [&name](const char* prefix) { return name.rfind(prefix, 0) == 0; };
    if (starts("data/bgm/")) return 2;
    if (starts("data/effect/") || starts("data/infoEffect/") || starts("data/weather/")) return 1;
    return 0;
}

bool DataSetBuilder::ReadSource(const std::string& relative, std::string* text,
                                std::string* error) const {
    std::ifstream in(data_dir_ + "/" + relative, std::ios::binary);
    if (!in) {
        *error = relative + ": cannot read the source";
        return false;
    }
    text->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool DataSetBuilder::Build(std::vector<BuiltFile>* out, std::string* error) {
    return BuildSounds(out, error) && BuildTunes(out, error) && BuildPatterns(out, error) &&
           BuildWeatherPictures(out, error) && BuildLayouts(out, error) && CopyTables(out, error);
}

// se/tones.csv: first,last,base_hz,cents_step,length_ms,waveform. Sound i of a row plays
// base_hz raised by (i - first) steps, so no two sounds sound alike.
bool DataSetBuilder::BuildSounds(std::vector<BuiltFile>* out, std::string* error) const {
    std::string text;
    if (!ReadSource("se/tones.csv", &text, error)) return false;
    CCsvTable table;
    table.Parse(text);
    const ToneSynth synth(kSoundRate);
    do {
        const int first = table.ReadInt(), last = table.ReadInt();
        const int base = table.ReadInt(), cents = table.ReadInt();
        const int length = table.ReadInt(), waveform = table.ReadInt();
        if (first < 0 || last > 999 || last < first || base <= 0 || length <= 0 || length > 5000 ||
            !ValidWaveform(waveform)) {
            *error = "se/tones.csv: bad row from sound " + std::to_string(first);
            return false;
        }
        for (int index = first; index <= last; ++index) {
            const double frequency = base * std::pow(2.0, (index - first) * cents / 1200.0);
            const auto samples = synth.Tone(frequency, length, static_cast<Waveform>(waveform));
            out->push_back({Printf("data/se/%03d.wav", index), MonoWaveFile(samples, kSoundRate)});
        }
    } while (table.NextRow());
    return true;
}

// bgm/tunes.csv: number,beats_per_minute,waveform,loop_start_beat,notes. The tune loops
// from the start of its loop beat to its end.
bool DataSetBuilder::BuildTunes(std::vector<BuiltFile>* out, std::string* error) const {
    std::string text;
    if (!ReadSource("bgm/tunes.csv", &text, error)) return false;
    CCsvTable table;
    table.Parse(text);
    const ToneSynth synth(kMusicRate);
    do {
        const int number = table.ReadInt(), tempo = table.ReadInt();
        const int waveform = table.ReadInt(), loop_beat = table.ReadInt();
        std::string notes_text;
        table.ReadString(&notes_text);
        std::vector<int> notes;
        std::istringstream in(notes_text);
        for (int note; in >> note;) notes.push_back(note);
        const std::string where = "bgm/tunes.csv: tune " + std::to_string(number) + ": ";
        if (number < 0 || number > 99 || tempo < 30 || tempo > 600 || !ValidWaveform(waveform) ||
            notes.empty() || loop_beat < 0 || loop_beat >= static_cast<int>(notes.size()) ||
            std::any_of(notes.begin(), notes.end(), [](int n) { return n < 12 || n > 120; })) {
            *error = where + "bad row";
            return false;
        }
        const std::vector<int16_t> samples =
            synth.Tune(notes, tempo, static_cast<Waveform>(waveform));
        std::vector<uint8_t> ogg = EncodeVorbis(samples, 2, kMusicRate, kMusicQuality);
        if (ogg.empty()) {
            *error = where + "the encoder refused it";
            return false;
        }
        const auto beat = static_cast<uint32_t>(synth.BeatFrames(tempo));
        const auto beats = static_cast<uint32_t>(notes.size());
        const std::string name = Printf("data/bgm/st%02d.", number);
        out->push_back({name + "ogg", std::move(ogg)});
        out->push_back({name + "sfl", MakeLoopPointFile(beat * static_cast<uint32_t>(loop_beat),
                                                        beat * (beats - loop_beat))});
    } while (table.NextRow());
    return true;
}

bool DataSetBuilder::BuildPatterns(std::vector<BuiltFile>* out, std::string* error) const {
    for (const PatternTarget& target : kPatterns) {
        std::string text;
        if (!ReadSource(target.source, &text, error)) return false;
        PatternSource source;
        if (!source.Build(text, target.folder, "effect.pat", out, error)) {
            *error = std::string(target.source) + ": " + *error;
            return false;
        }
    }
    return true;
}

// weather/pictures.csv: index,red,green,blue. A field of the colour with a darker band
// and the weather's number.
bool DataSetBuilder::BuildWeatherPictures(std::vector<BuiltFile>* out, std::string* error) const {
    std::string text;
    if (!ReadSource("weather/pictures.csv", &text, error)) return false;
    CCsvTable table;
    table.Parse(text);
    do {
        const int index = table.ReadInt();
        const int red = table.ReadInt(), green = table.ReadInt(), blue = table.ReadInt();
        if (index < 0 || index > 99 || std::min({red, green, blue}) < 0 ||
            std::max({red, green, blue}) > 255) {
            *error = "weather/pictures.csv: bad row for weather " + std::to_string(index);
            return false;
        }
        const uint32_t colour = 0xFF000000u | static_cast<uint32_t>(red) << 16 |
                                static_cast<uint32_t>(green) << 8 | static_cast<uint32_t>(blue);
        const uint32_t band = 0xFF000000u | (colour & 0x00FEFEFE) >> 1;
        PictureCanvas canvas(128, 64, colour);
        canvas.FillRect(0, 44, 128, 20, band);
        canvas.DrawNumber(index, 64, 28, 6, 0xFFFFFFFF);
        out->push_back({Printf("data/weather/%02d.bmp", index), canvas.ToBmp(false)});
    } while (table.NextRow());
    return true;
}

bool DataSetBuilder::BuildLayouts(std::vector<BuiltFile>* out, std::string* error) const {
    std::string text;
    if (!ReadSource("battle/combo.csv", &text, error)) return false;
    LayoutSource source;
    if (!source.Build(text, "data/battle/", "combo.dat", out, error)) {
        *error = "battle/combo.csv: " + *error;
        return false;
    }
    return true;
}

// Every file below data/csv/ is a table of the game, stored as it stands.
bool DataSetBuilder::CopyTables(std::vector<BuiltFile>* out, std::string* error) const {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code code;
    for (fs::recursive_directory_iterator it(data_dir_ + "/csv", code), end; !code && it != end;
         it.increment(code)) {
        if (it->is_regular_file()) {
            names.push_back(fs::relative(it->path(), data_dir_).generic_string());
        }
    }
    if (code) {
        *error = "csv: " + code.message();
        return false;
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        std::string text;
        if (!ReadSource(name, &text, error)) return false;
        out->push_back({"data/" + name, Bytes(text)});
    }
    return true;
}
