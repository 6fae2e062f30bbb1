#include "platform/sound_mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/sound_voice.h"

namespace platform {
namespace {

constexpr uint64_t kOneFrame = uint64_t{1} << 32;

// One frame of a voice as left and right sample values in the 16-bit range, for each
// format at compile time: the loops below run once per output frame for every voice.
template <int kChannels, int kBits>
struct FrameReader {
    static constexpr uint32_t kBytes = kChannels * kBits / 8;

    static float Sample(const uint8_t* bytes) {
        if constexpr (kBits == 16) {
            int16_t sample;
            std::memcpy(&sample, bytes, sizeof(sample));
            return sample;
        } else {
            return static_cast<float>((bytes[0] - 128) * 256);
        }
    }
    static void Read(const uint8_t* data, uint32_t frame, float* left, float* right) {
        const uint8_t* bytes = data + size_t{frame} * kBytes;
        *left = Sample(bytes);
        *right = kChannels == 2 ? Sample(bytes + kBits / 8) : *left;
    }
};

// Adds count frames from the given frame on, at the output rate, with no interpolation.
template <int kChannels, int kBits>
void MixRun(const SoundVoice& voice, uint32_t frame, uint32_t count, float* accumulator,
            float gain_left, float gain_right) {
    using Reader = FrameReader<kChannels, kBits>;
    const uint8_t* data = voice.data.data();
    for (uint32_t i = 0; i < count; ++i) {
        float left, right;
        Reader::Read(data, frame + i, &left, &right);
        accumulator[2 * i] += left * gain_left;
        accumulator[2 * i + 1] += right * gain_right;
    }
}

// Adds count frames stepping through the voice with linear interpolation towards the
// next frame; every frame read lies before the voice's last, so the next one is always
// the following frame.
template <int kChannels, int kBits>
void MixInterpolatedRun(const SoundVoice& voice, uint64_t position, uint64_t step, uint32_t count,
                        float* accumulator, float gain_left, float gain_right) {
    using Reader = FrameReader<kChannels, kBits>;
    const uint8_t* data = voice.data.data();
    for (uint32_t i = 0; i < count; ++i, position += step) {
        const uint32_t frame = static_cast<uint32_t>(position >> 32);
        const uint32_t fraction = static_cast<uint32_t>(position);
        float left, right;
        Reader::Read(data, frame, &left, &right);
        if (fraction != 0) {
            float next_left, next_right;
            Reader::Read(data, frame + 1, &next_left, &next_right);
            const float t = static_cast<float>(fraction) * (1.0f / 4294967296.0f);
            left += (next_left - left) * t;
            right += (next_right - right) * t;
        }
        accumulator[2 * i] += left * gain_left;
        accumulator[2 * i + 1] += right * gain_right;
    }
}

// The voice's format picks the loops once per run.
struct VoiceLoops {
    void (*run)(const SoundVoice&, uint32_t, uint32_t, float*, float, float);
    void (*interpolated)(const SoundVoice&, uint64_t, uint64_t, uint32_t, float*, float, float);
    void (*read)(const uint8_t*, uint32_t, float*, float*);
};

template <int kChannels, int kBits>
constexpr VoiceLoops kLoopsFor = {MixRun<kChannels, kBits>, MixInterpolatedRun<kChannels, kBits>,
                                  FrameReader<kChannels, kBits>::Read};

const VoiceLoops& LoopsOf(const PcmFormat& format) {
    const bool stereo = format.channels == 2;
    if (format.bits_per_sample == 16) return stereo ? kLoopsFor<2, 16> : kLoopsFor<1, 16>;
    return stereo ? kLoopsFor<2, 8> : kLoopsFor<1, 8>;
}

}  // namespace

SoundMixer::SoundMixer(uint32_t output_rate) : output_rate_(output_rate ? output_rate : 1) {}

void SoundMixer::Mix(int16_t* out, uint32_t frames) {
    std::lock_guard<std::mutex> guard(mutex_);
    accumulator_.assign(size_t{frames} * 2, 0.0f);
    for (SoundVoice* voice : voices_) {
        if (voice->playing) MixVoice(*voice, accumulator_.data(), frames);
    }
    for (size_t i = 0; i < accumulator_.size(); ++i) {
        float value = std::clamp(accumulator_[i], -32768.0f, 32767.0f);
        out[i] = static_cast<int16_t>(std::lrint(value));
    }
}

void SoundMixer::MixVoice(SoundVoice& voice, float* accumulator, uint32_t frames) const {
    if (voice.frame_count == 0) {
        voice.playing = false;
        return;
    }
    const VoiceLoops& loops = LoopsOf(voice.format);
    const uint64_t rate = voice.frequency ? voice.frequency : voice.format.samples_per_second;
    const uint64_t step = (rate << 32) / output_rate_;
    const uint64_t end = uint64_t{voice.frame_count} << 32;
    // Positions before this one interpolate towards the following frame.
    const uint64_t last_frame = uint64_t{voice.frame_count - 1} << 32;
    const float gain_left = voice.gain_left;
    const float gain_right = voice.gain_right;
    uint64_t position = voice.position;
    uint32_t i = 0;
    while (i < frames) {
        if (position >= end) {
            if (!voice.looping) {
                voice.playing = false;
                position = 0;
                break;
            }
            position %= end;
        }
        const uint32_t frame = static_cast<uint32_t>(position >> 32);
        const uint32_t fraction = static_cast<uint32_t>(position);
        if (step == kOneFrame && fraction == 0) {
            // Same rate, on a whole frame: copy a run up to the buffer's end at once.
            const uint32_t run = std::min(frames - i, voice.frame_count - frame);
            loops.run(voice, frame, run, accumulator + 2 * size_t{i}, gain_left, gain_right);
            i += run;
            position += uint64_t{run} << 32;
            continue;
        }
        if (position < last_frame && step > 0) {
            // Every frame until the last one: a run with no checks per frame.
            const uint64_t reachable = (last_frame - position + step - 1) / step;
            const auto run = static_cast<uint32_t>(std::min<uint64_t>(frames - i, reachable));
            loops.interpolated(voice, position, step, run, accumulator + 2 * size_t{i}, gain_left,
                               gain_right);
            i += run;
            position += step * run;
            continue;
        }
        float left, right;
        loops.read(voice.data.data(), frame, &left, &right);
        if (fraction != 0) {
            // Linear interpolation towards the next frame (the first again in a ring; a
            // buffer played once fades towards its last frame).
            uint32_t next = frame + 1;
            if (next == voice.frame_count) next = voice.looping ? 0 : frame;
            float next_left, next_right;
            loops.read(voice.data.data(), next, &next_left, &next_right);
            const float t = static_cast<float>(fraction) * (1.0f / 4294967296.0f);
            left += (next_left - left) * t;
            right += (next_right - right) * t;
        }
        accumulator[2 * i] += left * gain_left;
        accumulator[2 * i + 1] += right * gain_right;
        position += step;
        ++i;
    }
    if (voice.playing && position >= end) {
        if (voice.looping) {
            position %= end;
        } else {
            voice.playing = false;
            position = 0;
        }
    }
    voice.position = position;
}

SoundMixer& GetSoundMixer() {
    // Never destroyed: static sound buffers release themselves into it at exit.
    static SoundMixer* mixer = new SoundMixer();
    return *mixer;
}

}  // namespace platform
