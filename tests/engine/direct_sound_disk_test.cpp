// The game's audio output through SDL's disk driver: what the mixer produces must reach
// the device unchanged.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/direct_sound.h"
#include "engine/se_manager.h"
#include "engine/wave_file.h"
#include "platform/clock.h"
#include "support/temp_dir.h"

namespace {

// Sets an environment variable for one scope and puts the earlier value back at the end.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        // Copied into a string before setenv, which may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (old_.empty()) {
            unsetenv(name_);
        } else {
            setenv(name_, old_.c_str(), 1);
        }
    }

  private:
    // Only the pointer is kept, so the name must outlive the object; the literals used below do.
    const char* name_;
    std::string old_;
};

TEST(DirectSoundDiskDriver, WritesTheMixedSamples) {
    // The process id keeps test programs running side by side from writing to the same file.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("velmora_disk_audio_" + std::to_string(getpid()) + ".raw"))
                                 .string();
    // All three must be set before InitDirectSound, since SDL reads them as it opens the audio
    // device.
    ScopedEnvironment driver("SDL_AUDIODRIVER", "disk");
    ScopedEnvironment file("SDL_DISKAUDIOFILE", path);
    ScopedEnvironment delay("SDL_DISKAUDIODELAY", "0");

    // A sound effect loaded at half the master volume: each sample of the mono ramp
    // appears on both channels at -10 dB.
    std::vector<int16_t> ramp(2000);
    // Runs from -16000 to 1999 * 16 - 16000 = 15984. The first sample is far from zero, so the
    // start of the sound stands out from the silence before it.
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<int16_t>(i * 16 - 16000);
    WaveData wave;
    // Mono 16-bit samples: 44100 a second at 2 bytes each make 88200 bytes a second.
    wave.format = {1, 1, 44100, 88200, 2, 16, 0};
    wave.size = static_cast<uint32_t>(ramp.size() * 2);
    wave.samples.resize(wave.size);
    std::memcpy(wave.samples.data(), ramp.data(), wave.size);
    TempDir dir;
    ScopedCurrentDir current(dir.Path());
    dir.Write("data/se/000.wav", EncodeRiffWave(wave));
    CSEManager effects;
    effects.SetMasterVolume(0.5f);
    SoundHandle sound = 0;
    effects.LoadSound(&sound, "data/se/000.wav");
    ASSERT_NE(sound, 0u);
    // Started before the device opens, so no part of the ramp can be missed.
    effects.PlaySound(sound);

    ASSERT_TRUE(InitDirectSound(nullptr, 0));
    EXPECT_TRUE(IsDirectSoundOpen());
    // The device may write some silence before it starts pulling from the mixer.
    const size_t lead_room = 65536;
    // A stereo frame takes 4 bytes: (65536 + 2000 + 100) * 4 = 270544.
    const uintmax_t wanted = (lead_room + ramp.size() + 100) * 4;
    const uint32_t start = platform::GetTimeMs();
    std::error_code error;
    // The five-second bound turns a stalled device into a failed size check below instead of a
    // hang.
    while (std::filesystem::file_size(path, error) < wanted &&
           platform::GetTimeMs() - start < 5000) {
        platform::SleepMs(1);
    }
    ReleaseDirectSound();
    ReleaseDirectSound();  // a second release is harmless
    EXPECT_FALSE(IsDirectSoundOpen());

    std::ifstream in(path, std::ios::binary);
    std::vector<int16_t> written(wanted / 2);
    in.read(reinterpret_cast<char*>(written.data()), static_cast<std::streamsize>(wanted));
    ASSERT_EQ(static_cast<uintmax_t>(in.gcount()), wanted);
    in.close();
    std::filesystem::remove(path);

    size_t first = 0;
    while (first < lead_room * 2 && written[first] == 0) ++first;
    ASSERT_EQ(first % 2, 0u) << "a frame starts on the left channel";
    // -1000 hundredths of a decibel give a factor of about 0.316, so the first sample, -16000, is
    // expected as -5060.
    const float gain = std::pow(10.0f, -1000 / 2000.0f);
    for (size_t i = 0; i < ramp.size(); ++i) {
        const int expected = static_cast<int>(std::lrint(ramp[i] * gain));
        // One step of slack allows for rounding in the mixer; the two channels must still match
        // exactly.
        ASSERT_NEAR(written[first + 2 * i], expected, 1) << "frame " << i;
        ASSERT_EQ(written[first + 2 * i + 1], written[first + 2 * i]) << "frame " << i;
    }
    // The 200 samples are the 100 spare frames. Even with the longest lead, 131072 + 4000 + 200 =
    // 135272 stays within the samples read.
    for (size_t i = first + ramp.size() * 2; i < first + ramp.size() * 2 + 200; ++i) {
        ASSERT_EQ(written[i], 0);
    }
}

}  // namespace
