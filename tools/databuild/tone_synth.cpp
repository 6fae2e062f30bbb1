/*
 * Computes 16-bit samples from waveform formulas and packs mono ones into a RIFF wave file. Tone
 * multiplies one period shape by a fading envelope, and Tune calls it twice per note and
 * interleaves the results as left and right. The rate is the only state, so calls do not affect
 * one another; MonoWaveFile must be given the same rate to keep the pitch.
 */
#include "tools/databuild/tone_synth.h"

#include <algorithm>
#include <cmath>

#include "engine/sound/wave_data.h"
#include "engine/sound/wave_file.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// One period of the waveform at phase 0 to 1, between -1 and 1.
double Shape(Waveform waveform, double phase) {
    switch (waveform) {
        case Waveform::kSquare:
            return phase < 0.5 ? 1.0 : -1.0;
        case Waveform::kSaw:
            return 2.0 * phase - 1.0;
        case Waveform::kTriangle:
            // Rises from -1 to 1 at phase 0.5 and falls back to -1, so periods join without a
            // jump.
            return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
        case Waveform::kSine:
        default:
            return std::sin(2.0 * kPi * phase);
    }
}

double MidiFrequency(int note) {
    // Note 69 is 440 Hz and 12 notes double it; seven notes lower, 62 gives about 293.7 Hz.
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

}  // namespace

std::vector<int16_t> ToneSynth::Tone(double frequency, int length_ms, Waveform waveform,
                                     double amplitude) const {
    const int count = std::max(1, rate_ * length_ms / 1000);
    // A ramp of 5 ms, 220 samples at 44100, shortened to fit a shorter tone. Below a rate of 200
    // it is 0 and the division by it is never reached.
    const int attack = std::min(count, rate_ / 200);
    std::vector<int16_t> samples(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The fraction of a period: x - floor(x) is exact for x >= 0, as fmod(x, 1) is, and
        // much cheaper.
        const double cycles = frequency * i / rate_;
        const double phase = cycles - std::floor(cycles);
        double envelope = 1.0 - static_cast<double>(i) / count;
        if (i < attack) envelope *= static_cast<double>(i) / attack;
        samples[static_cast<size_t>(i)] =
            static_cast<int16_t>(std::lround(amplitude * envelope * Shape(waveform, phase)));
    }
    return samples;
}

std::vector<int16_t> ToneSynth::Tune(const std::vector<int>& notes, int beats_per_minute,
                                     Waveform waveform) const {
    // The tempo must not be zero, as BeatFrames divides by it.
    const int beat = BeatFrames(beats_per_minute);
    const int beat_ms = beat * 1000 / rate_;
    std::vector<int16_t> out;
    out.reserve(notes.size() * static_cast<size_t>(beat) * 2);
    for (int note : notes) {
        std::vector<int16_t> left = Tone(MidiFrequency(note), beat_ms, waveform, 9000.0);
        std::vector<int16_t> right =
            Tone(MidiFrequency(note - 7), beat_ms, Waveform::kSine, 6000.0);
        // Whole milliseconds lose a few frames: at 44100 and 130 beats, Tone gives 20330 of 20353.
        // The zeros fill the rest, so beats do not drift.
        left.resize(static_cast<size_t>(beat), 0);
        right.resize(static_cast<size_t>(beat), 0);
        for (int i = 0; i < beat; ++i) {
            out.push_back(left[static_cast<size_t>(i)]);
            out.push_back(right[static_cast<size_t>(i)]);
        }
    }
    return out;
}

std::vector<uint8_t> MonoWaveFile(const std::vector<int16_t>& samples, int rate) {
    WaveData wave;
    // Tag 1 is plain PCM; a frame is one 2-byte sample.
    wave.format.format_tag = 1;
    wave.format.channels = 1;
    wave.format.samples_per_second = static_cast<uint32_t>(rate);
    wave.format.bits_per_sample = 16;
    wave.format.block_align = 2;
    wave.format.average_bytes_per_second = static_cast<uint32_t>(rate) * 2;
    wave.samples.resize(samples.size() * 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        const auto value = static_cast<uint16_t>(samples[i]);
        // Low byte first, as RIFF requires: -2 becomes FE FF.
        wave.samples[i * 2] = static_cast<uint8_t>(value);
        wave.samples[i * 2 + 1] = static_cast<uint8_t>(value >> 8);
    }
    wave.size = static_cast<uint32_t>(wave.samples.size());
    return EncodeRiffWave(wave);
}
