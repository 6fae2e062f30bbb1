/*
 * Controls one SoundVoice that is also listed with a SoundMixer. Create allocates and lists the
 * voice, and Release unlists and deletes it. The methods between them hold the mixer's mutex while
 * they touch the voice, and without a voice they return false, zero or a default. Create and
 * Release change voice_ itself outside that lock, so they must not overlap other calls on the same
 * buffer.
 */
#include "platform/sound_buffer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>

#include "platform/sound_mixer.h"
#include "platform/sound_voice.h"

namespace platform {
namespace {

constexpr uint32_t kMinFrequency = 100;
constexpr uint32_t kMaxFrequency = 200000;
constexpr uint32_t kMaxBufferBytes = 0x0FFFFFFF;

// Amplitude is 10^(dB/20), and hundredths turn the 20 into 2000: above the minimum, -2000 gives
// 0.1. The minimum itself gives true silence.
float DecibelGain(int32_t hundredths_db) {
    if (hundredths_db <= kSoundVolumeMin) return 0.0f;
    return static_cast<float>(std::pow(10.0, hundredths_db / 2000.0));
}

// The louder side of the pan keeps full level; the other is attenuated by the pan.
void UpdateGains(SoundVoice& voice) {
    float volume = DecibelGain(voice.volume);
    // A pan of 1000 leaves the right at the plain volume and lowers the left by 1000 hundredths.
    voice.gain_left = volume * (voice.pan > 0 ? DecibelGain(-voice.pan) : 1.0f);
    voice.gain_right = volume * (voice.pan < 0 ? DecibelGain(voice.pan) : 1.0f);
}

}  // namespace

bool SoundBuffer::Create(SoundMixer& mixer, const PcmFormat& format, uint32_t bytes) {
    // The old voice goes first, so a failed Create leaves the buffer empty.
    Release();
    if (!format.IsSupported() || bytes > kMaxBufferBytes) return false;
    // The format test above rules out a zero divisor. Only whole frames count: 1002 bytes of
    // 16-bit stereo make 250 frames of 4 bytes, with 2 bytes left over.
    uint32_t frames = bytes / format.BlockAlign();
    if (frames == 0) return false;
    auto voice = std::make_unique<SoundVoice>();
    if (!voice->data.Allocate(bytes)) return false;
    voice->format = format;
    voice->frame_count = frames;
    {
        std::lock_guard<std::mutex> guard(mixer.mutex_);
        // Listed only once its format and frame count are set, since the mixer can reach it from
        // here on.
        mixer.voices_.push_back(voice.get());
    }
    mixer_ = &mixer;
    // Until here an early return frees the voice; now Release has to delete it.
    voice_ = voice.release();
    return true;
}

void SoundBuffer::Release() {
    if (!voice_) return;
    {
        std::lock_guard<std::mutex> guard(mixer_->mutex_);
        auto& voices = mixer_->voices_;
        // Unlisting under the lock must come before the delete, or the mixer would keep a dangling
        // pointer.
        voices.erase(std::remove(voices.begin(), voices.end(), voice_), voices.end());
    }
    delete voice_;
    voice_ = nullptr;
    mixer_ = nullptr;
}

uint32_t SoundBuffer::Size() const {
    if (!voice_) return 0;
    std::lock_guard<std::mutex> guard(mixer_->mutex_);
    return static_cast<uint32_t>(voice_->data.size());
}

PcmFormat SoundBuffer::Format() const {
    if (!voice_) return PcmFormat{};
    std::lock_guard<std::mutex> guard(mixer_->mutex_);
    return voice_->format;
}

bool SoundBuffer::Write(uint32_t offset, const void* bytes, uint32_t count) {
    if (!voice_) return false;
    std::lock_guard<std::mutex> guard(mixer_->mutex_);
    const size_t size = voice_->data.size();
    // A count above the size would wrap onto bytes written by the same call.
    if (offset >= size || count > size) return false;
    // Data running past the end continues at the start: with size 1000, offset 900 and count 300,
    // 100 bytes go to the end and 200 to the beginning.
    const size_t first = std::min<size_t>(count, size - offset);
    const auto* source = static_cast<const uint8_t*>(bytes);
    std::memcpy(voice_->data.data() + offset, source, first);
    std::memcpy(voice_->data.data(), source + first, count - first);
    voice_->written = true;
    return true;
}

bool SoundBuffer::Fill(uint8_t value) {
    if (!voice_) return false;
    std::lock_guard<std::mutex> guard(mixer_->mutex_);
    // Silence over bytes never written would only make their pages resident.
    if (value == 0 && !voice_->written) return true;
    std::memset(voice_->data.data(), value, voice_->data.size());
    // After a zero fill the buffer counts as unwritten again, so repeating the fill costs nothing.
    voice_->written = value != 0;
    return true;
}

bool SoundBuffer::Play(bool looping) {
    if (!voice_) return false;
    std::lock_guard<std::mutex> guard(mixer_->mutex_);
    // The position is left alone, so playback goes on from wherever it stands.
    voice_->playing = true;
    voice_->looping = looping;
    return true;
}

void SoundBuffer::Stop() {
    if (!voice_) return;
    std::lock_guard<std::mutex> guard(mixer_->mutex_);
    voice_->playing = false;
}

uint32_t SoundBuffer::GetStatus() const {
    if (!voice_) return 0;
    std::lock_guard<std::mutex> guard(mixer_->mutex_);
    if (!voice_->playing) return 0;
    return kSoundStatusPlaying | (voice_->looping ? kSoundStatusLooping : 0);
}

bool SoundBuffer::GetCursors(uint32_t* play, uint32_t* write) const {
    if (!voice_) return false;
    std::lock_guard<std::mutex> guard(mixer_->mutex_);
    // The upper 32 bits of position hold the frame number: frame 100 of 16-bit stereo gives byte
    // 400.
    uint32_t cursor = static_cast<uint32_t>(voice_->position >> 32) * voice_->format.BlockAlign();
    if (play) *play = cursor;
    if (write) *write = cursor;
    return true;
}

bool SoundBuffer::SetPosition(uint32_t offset) {
    if (!voice_) return false;
    std::lock_guard<std::mutex> guard(mixer_->mutex_);
    if (offset >= voice_->data.size()) return false;
    // Rounds down to a whole frame and clears the lower 32 bits: offset 402 in 16-bit stereo
    // becomes frame 100.
    voice_->position = uint64_t{offset / voice_->format.BlockAlign()} << 32;
    return true;
}

void SoundBuffer::SetVolume(int32_t hundredths_db) {
    if (!voice_) return;
    std::lock_guard<std::mutex> guard(mixer_->mutex_);
    voice_->volume = std::clamp(hundredths_db, kSoundVolumeMin, kSoundVolumeMax);
    UpdateGains(*voice_);
}

int32_t SoundBuffer::GetVolume() const {
    if (!voice_) return 0;
    std::lock_guard<std::mutex> guard(mixer_->mutex_);
    return voice_->volume;
}

void SoundBuffer::SetPan(int32_t hundredths_db) {
    if (!voice_) return;
    std::lock_guard<std::mutex> guard(mixer_->mutex_);
    voice_->pan = std::clamp(hundredths_db, kSoundPanLeft, kSoundPanRight);
    UpdateGains(*voice_);
}

int32_t SoundBuffer::GetPan() const {
    if (!voice_) return 0;
    std::lock_guard<std::mutex> guard(mixer_->mutex_);
    return voice_->pan;
}

void SoundBuffer::SetFrequency(uint32_t samples_per_second) {
    if (!voice_) return;
    std::lock_guard<std::mutex> guard(mixer_->mutex_);
    // Zero is kept unclamped, as it stands for the format's own rate, which GetFrequency then
    // reports. Any other value is held to the limits, so 50 becomes 100.
    voice_->frequency =
        samples_per_second ? std::clamp(samples_per_second, kMinFrequency, kMaxFrequency) : 0;
}

uint32_t SoundBuffer::GetFrequency() const {
    if (!voice_) return 0;
    std::lock_guard<std::mutex> guard(mixer_->mutex_);
    return voice_->frequency ? voice_->frequency : voice_->format.samples_per_second;
}

}  // namespace platform
