#pragma once

#include <cstdint>
#include <memory>

#include "platform/pcm_format.h"

namespace platform {
class SoundBuffer;
class SoundMixer;
}  // namespace platform

// Bit 0 of the sound flags: ask for a 3D listener.
constexpr uint32_t kSoundFlag3D = 0x1;

// Opens the audio output and starts it, so the mixer keeps running between sounds. The
// window plays no part on Linux. False, after a message box, when a step fails.
bool InitDirectSound(void* window, uint32_t sound_flags);
// Stops and closes the output; harmless when it is not open, so it may run twice.
void ReleaseDirectSound();
bool IsDirectSoundOpen();
bool HasSoundListener();

// The mixer every sound buffer of the game plays on (the audio output pulls from it).
platform::SoundMixer& GetSoundDeviceMixer();

// A stopped, silent buffer of size bytes in the format, on the game's mixer. Null after a
// message box when it cannot be made.
std::unique_ptr<platform::SoundBuffer> CreateSecondaryBuffer(const platform::PcmFormat& format,
                                                             uint32_t size);

// A linear volume (1 = full) as an attenuation in hundredths of a decibel, -10000..0:
// each halving of the volume is 10 dB quieter.
int32_t VolumeToHundredthsDb(float volume);

// What every volume setter gives a buffer: silence at or below 0.002, otherwise the
// converted volume.
int32_t BufferVolumeFromLinear(float volume);

// Shows a sound error in a box captioned "DSound-Error".
void ShowSoundError(const char* text);
