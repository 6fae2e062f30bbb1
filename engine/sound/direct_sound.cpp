/*
 * Opens and closes the audio device behind the game's mixer, creates buffers on that mixer and
 * turns linear volumes into hundredths of a decibel. Opening closes any earlier device first, and
 * two flags remember whether it succeeded and whether a listener was asked for. Creating a buffer
 * does not look at those flags.
 */
#include "engine/sound/direct_sound.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/audio_device.h"
#include "platform/message_box.h"
#include "platform/sound_buffer.h"
#include "platform/sound_mixer.h"

namespace {

bool g_open = false;
bool g_listener = false;

constexpr float kSilentVolume = 0.002f;

}  // namespace

void ShowSoundError(const char* text) {
    platform::ShowMessageBox(text, "DSound-Error");
}

platform::SoundMixer& GetSoundDeviceMixer() {
    return platform::GetSoundMixer();
}

bool InitDirectSound(void* /*window*/, uint32_t sound_flags) {
    // Clears both flags too, so a failed open leaves them false.
    ReleaseDirectSound();
    std::string reason;
    switch (platform::AudioDevice::Open(GetSoundDeviceMixer(), &reason)) {
        case platform::AudioDevice::OpenResult::kOpened:
        case platform::AudioDevice::OpenResult::kSilent:  // no sound device: said on stderr
            break;
        case platform::AudioDevice::OpenResult::kNoDevice:
            std::fprintf(stderr, "audio: %s\n", reason.c_str());
            ShowSoundError("DirectSoundオブジェクトの初期化に失敗");
            return false;
    }
    g_open = true;
    // Our mixer has no positional sound; the listener is only remembered.
    g_listener = (sound_flags & kSoundFlag3D) != 0;
    platform::AudioDevice::Start();
    return true;
}

void ReleaseDirectSound() {
    g_listener = false;
    platform::AudioDevice::Close();
    g_open = false;
}

bool IsDirectSoundOpen() {
    return g_open;
}

bool HasSoundListener() {
    return g_listener;
}

std::unique_ptr<platform::SoundBuffer> CreateSecondaryBuffer(const platform::PcmFormat& format,
                                                             uint32_t size) {
    auto buffer = std::make_unique<platform::SoundBuffer>();
    if (!buffer->Create(GetSoundDeviceMixer(), format, size)) {
        ShowSoundError("テンポラリバッファの生成に失敗");
        return nullptr;
    }
    return buffer;
}

int32_t VolumeToHundredthsDb(float volume) {
    // 33.22 x 100 in single precision is 3322.0001; 3322 x log10(v) is 1000 x log2(v).
    const double scale = static_cast<double>(33.22f) * static_cast<double>(100.0f);
    // A volume of 0.5 gives 3322 x -0.30103, about -1000, and 0.25 gives about -2000.
    const float hundredths = static_cast<float>(scale * std::log10(static_cast<double>(volume)));
    // Zero gives minus infinity and a negative volume gives NaN; the negated test catches both
    // before the integer cast, which is undefined for them.
    if (!(hundredths > -10000.0f)) return -10000;
    if (hundredths >= 0.0f) return 0;
    return static_cast<int32_t>(hundredths);
}

int32_t BufferVolumeFromLinear(float volume) {
    // The cut is a step: just above 0.002 the result is about -8965, at 0.002 it is -10000. NaN
    // counts as silent too.
    if (!(volume > kSilentVolume)) return -10000;
    return VolumeToHundredthsDb(volume);
}
