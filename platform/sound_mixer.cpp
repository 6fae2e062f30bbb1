#include "platform/sound_mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/sound_voice.h"

namespace platform {
namespace {

constexpr uint64_t kOneFrame = uint64_t{1} << 32;

// One frame of a voice as left and right sample values in the 16-bit range.
inline void ReadFrame(const SoundVoice& voice, uint32_t frame, float* left, float* right) {
    const uint8_t* bytes = voice.data.data() + size_t{frame} * voice.format.BlockAlign();
    if (voice.format.bits_per_sample == 16) {
        int16_t samples[2];
        std::memcpy(samples, bytes, voice.format.channels * sizeof(int16_t));
        *left = samples[0];
        *right = voice.format.channels == 2 ? samples[1] : samples[0];
    } else {
        *left = static_cast<float>((bytes[0] - 128) * 256);
        *right = voice.format.channels == 2 ? static_cast<float>((bytes[1] - 128) * 256) : *left;
    }
}

inline float Sample16(const uint8_t* bytes) {
    int16_t sample;
    std::memcpy(&sample, bytes, sizeof(sample));
    return sample;
}

inline float Sample8(uint8_t byte) {
    return static_cast<float>((byte - 128) * 256);
}

// Adds count frames from the given frame on, at the output rate, with no interpolation.
void MixRun(const SoundVoice& voice, uint32_t frame, uint32_t count, float* accumulator,
            float gain_left, float gain_right) {
    const uint8_t* bytes = voice.data.data() + size_t{frame} * voice.format.BlockAlign();
    const bool stereo = voice.format.channels == 2;
    if (voice.format.bits_per_sample == 16) {
        if (stereo) {
            for (uint32_t i = 0; i < count; ++i, bytes += 4) {
                accumulator[2 * i] += Sample16(bytes) * gain_left;
                accumulator[2 * i + 1] += Sample16(bytes + 2) * gain_right;
            }
        } else {
            for (uint32_t i = 0; i < count; ++i, bytes += 2) {
                const float sample = Sample16(bytes);
                accumulator[2 * i] += sample * gain_left;
                accumulator[2 * i + 1] += sample * gain_right;
            }
        }
    } else if (stereo) {
        for (uint32_t i = 0; i < count; ++i, bytes += 2) {
            accumulator[2 * i] += Sample8(bytes[0]) * gain_left;
            accumulator[2 * i + 1] += Sample8(bytes[1]) * gain_right;
        }
    } else {
        for (uint32_t i = 0; i < count; ++i, ++bytes) {
            const float sample = Sample8(*bytes);
            accumulator[2 * i] += sample * gain_left;
            accumulator[2 * i + 1] += sample * gain_right;
        }
    }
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
    const uint64_t rate = voice.frequency ? voice.frequency : voice.format.samples_per_second;
    const uint64_t step = (rate << 32) / output_rate_;
    const uint64_t end = uint64_t{voice.frame_count} << 32;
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
            MixRun(voice, frame, run, accumulator + 2 * size_t{i}, gain_left, gain_right);
            i += run;
            position += uint64_t{run} << 32;
            continue;
        }
        float left, right;
        ReadFrame(voice, frame, &left, &right);
        if (fraction != 0) {
            // Linear interpolation towards the next frame (the first again in a ring; a
            // buffer played once fades towards its last frame).
            uint32_t next = frame + 1;
            if (next == voice.frame_count) next = voice.looping ? 0 : frame;
            float next_left, next_right;
            ReadFrame(voice, next, &next_left, &next_right);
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
