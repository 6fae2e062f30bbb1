/*
 * Turns one source row into a playable tune: its cells are read and checked into a TuneSource,
 * whose notes are then synthesized, encoded as Vorbis and paired with a loop-point file. The loop
 * arithmetic relies on the checks made while reading.
 */
#include "tools/databuild/tune_files.h"

#include <algorithm>
#include <sstream>

#include "devtools/sound/loop_point_file.h"
#include "devtools/sound/vorbis_codec.h"
#include "tools/databuild/tone_synth.h"

namespace {

constexpr int kMusicRate = 22050;
constexpr float kMusicQuality = 0.1f;

}  // namespace

void ReadTuneCells(SourceRow* cells, TuneSource* tune) {
    std::string notes_text;
    cells->Int("the tempo", 30, 600, &tune->tempo).Int("the waveform", 0, 3, &tune->waveform);
    cells->Int("the loop beat", 0, 9999, &tune->loopBeat).Text("the notes", &notes_text);
    tune->notes.clear();
    std::istringstream in(notes_text);
    for (int note; in >> note;) tune->notes.push_back(note);
    // Extraction also stops at text that is no number, so eof tells a finished list from a broken
    // one: "60, 62" stops at the comma.
    cells->Check(in.eof() && !tune->notes.empty() &&
                     std::all_of(tune->notes.begin(), tune->notes.end(),
                                 [](int n) { return n >= 12 && n <= 120; }),
                 "the notes must be note numbers 12 to 120 separated by spaces");
    // Keeps at least one beat in the loop, and the unsigned beats - loop below from wrapping.
    cells->Check(tune->loopBeat < static_cast<int>(tune->notes.size()),
                 "the loop beat is past the end");
}

bool AddTuneFiles(const TuneSource& tune, const std::string& name, std::vector<BuiltFile>* out) {
    const ToneSynth synth(kMusicRate);
    const std::vector<int16_t> samples =
        synth.Tune(tune.notes, tune.tempo, static_cast<Waveform>(tune.waveform));
    std::vector<uint8_t> ogg = EncodeVorbis(samples, 2, kMusicRate, kMusicQuality);
    // Leaves before either append, so a failure adds no file.
    if (ogg.empty()) return false;
    const auto beat = static_cast<uint32_t>(synth.BeatFrames(tune.tempo));
    const auto beats = static_cast<uint32_t>(tune.notes.size());
    const auto loop = static_cast<uint32_t>(tune.loopBeat);
    out->push_back({name + "ogg", std::move(ogg)});
    // Start and length in frames: 8 notes looping from beat 2 give 2 beats and 6 beats.
    out->push_back({name + "sfl", MakeLoopPointFile(beat * loop, beat * (beats - loop))});
    return true;
}
