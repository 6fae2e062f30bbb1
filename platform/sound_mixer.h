#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

namespace platform {

struct SoundVoice;

// Mixes every playing sound buffer into interleaved stereo 16-bit samples at the output
// rate. A plain object: the audio device pulls from the global one, and a test can pull
// from any mixer with no device at all.
class SoundMixer {
  public:
    static constexpr uint32_t kDefaultOutputRate = 44100;

    explicit SoundMixer(uint32_t output_rate = kDefaultOutputRate);
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    uint32_t OutputRate() const { return output_rate_; }

    // Writes the next frames (2 x frames samples) and advances every playing buffer.
    void Mix(int16_t* out, uint32_t frames);

  private:
    friend class SoundBuffer;

    void MixVoice(SoundVoice& voice, float* accumulator, uint32_t frames) const;

    const uint32_t output_rate_;
    // Guards the voice list and every voice's state; taken by the buffers' operations.
    std::mutex mutex_;
    std::vector<SoundVoice*> voices_;
    std::vector<float> accumulator_;
};

// The mixer the game's sound buffers play on and the audio device drives. It lives for
// the whole process, so buffers held by static objects can still be released at exit.
SoundMixer& GetSoundMixer();

}  // namespace platform
