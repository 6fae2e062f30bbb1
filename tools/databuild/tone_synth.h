#pragma once

#include <cstdint>
#include <vector>

// Plain waveforms for placeholder sounds and tunes.
enum class Waveform { kSine = 0, kSquare = 1, kSaw = 2, kTriangle = 3 };

// Makes short tones and simple tunes as 16-bit samples.
class ToneSynth {
  public:
    explicit ToneSynth(int rate) : rate_(rate) {}

    int Rate() const { return rate_; }

    // One mono tone with a short attack and a decay to silence, so it never clicks.
    std::vector<int16_t> Tone(double frequency, int length_ms, Waveform waveform,
                              double amplitude = 12000.0) const;

    // Interleaved stereo notes, one per beat, as MIDI note numbers; the right channel
    // plays a fifth lower and softer, so the two channels differ.
    std::vector<int16_t> Tune(const std::vector<int>& notes, int beats_per_minute,
                              Waveform waveform) const;

    // Frames (samples per channel) in one beat.
    int BeatFrames(int beats_per_minute) const { return rate_ * 60 / beats_per_minute; }

  private:
    int rate_;
};

// The RIFF wave file of mono 16-bit samples at the rate.
std::vector<uint8_t> MonoWaveFile(const std::vector<int16_t>& samples, int rate);
