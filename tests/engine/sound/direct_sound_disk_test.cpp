// The game's audio output through SDL's disk driver: what the mixer produces must reach
// the device unchanged.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/sound/direct_sound.h"
#include "engine/sound/se_manager.h"
#include "engine/sound/wave_file.h"
#include "platform/clock.h"
#include "platform/sound_buffer.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"

namespace {

TEST(DirectSoundDiskDriver, WritesTheMixedSamples) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("velmora_disk_audio_" + std::to_string(getpid()) + ".raw"))
                                 .string();
    ScopedEnvironment driver("SDL_AUDIODRIVER", "disk");
    ScopedEnvironment file("SDL_DISKAUDIOFILE", path);
    ScopedEnvironment delay("SDL_DISKAUDIODELAY", "0");

    // A sound effect loaded at half the master volume: each sample of the mono ramp
    // appears on both channels at -10 dB.
    std::vector<int16_t> ramp(2000);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<int16_t>(i * 16 - 16000);
    WaveData wave;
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
    effects.PlaySound(sound);

    ASSERT_TRUE(InitDirectSound(nullptr, 0));
    EXPECT_TRUE(IsDirectSoundOpen());
    // The device writes silence for as long as it runs before it starts pulling from the
    // mixer, so the file is followed as it grows, from its first sound on.
    const size_t wanted = (ramp.size() + 100) * 2;
    std::vector<int16_t> written;
    size_t leading_silence = 0;
    {
        std::ifstream in;
        const uint32_t start = platform::GetTimeMs();
        while (!in.is_open() && platform::GetTimeMs() - start < 10000) {
            in.open(path, std::ios::binary);
            if (!in.is_open()) platform::SleepMs(1);
        }
        std::vector<int16_t> block(4096);
        while (written.size() < wanted && platform::GetTimeMs() - start < 10000) {
            in.read(reinterpret_cast<char*>(block.data()),
                    static_cast<std::streamsize>(block.size() * 2));
            const auto bytes = static_cast<size_t>(in.gcount());
            const bool at_end = in.eof();
            in.clear();
            if (bytes % 2 != 0) in.seekg(-1, std::ios::cur);  // a sample not yet whole
            for (size_t k = 0; k < bytes / 2 && written.size() < wanted; ++k) {
                if (written.empty() && block[k] == 0) {
                    ++leading_silence;
                } else {
                    written.push_back(block[k]);
                }
            }
            if (at_end) platform::SleepMs(1);
        }
    }
    ReleaseDirectSound();
    ReleaseDirectSound();  // a second release is harmless
    EXPECT_FALSE(IsDirectSoundOpen());
    std::filesystem::remove(path);

    ASSERT_EQ(written.size(), wanted);
    ASSERT_EQ(leading_silence % 2, 0u) << "a frame starts on the left channel";
    const float gain = std::pow(10.0f, -1000 / 2000.0f);
    for (size_t i = 0; i < ramp.size(); ++i) {
        const int expected = static_cast<int>(std::lrint(ramp[i] * gain));
        ASSERT_NEAR(written[2 * i], expected, 1) << "frame " << i;
        ASSERT_EQ(written[2 * i + 1], written[2 * i]) << "frame " << i;
    }
    for (size_t i = ramp.size() * 2; i < written.size(); ++i) ASSERT_EQ(written[i], 0);
}

// A machine without a sound device (no sound server, no card) must still start: the
// output runs silent, says so once on stderr, and keeps pulling samples in real time so
// that playing sounds and music streams move on as they would with sound.
TEST(DirectSoundDiskDriver, WithoutASoundDeviceTheOutputRunsSilent) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-sound-system");
    testing::internal::CaptureStderr();
    const bool opened = InitDirectSound(nullptr, 0);
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(opened) << said;
    EXPECT_TRUE(IsDirectSoundOpen());
    EXPECT_NE(said.find("runs silent"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

    const platform::PcmFormat format{1, 44100, 16};
    std::unique_ptr<platform::SoundBuffer> buffer = CreateSecondaryBuffer(format, 88200);
    ASSERT_NE(buffer, nullptr);
    ASSERT_TRUE(buffer->Play(true));
    uint32_t play = 0;
    uint32_t write = 0;
    const uint32_t start = platform::GetTimeMs();
    while (play == 0 && platform::GetTimeMs() - start < 10000) {
        platform::SleepMs(5);
        ASSERT_TRUE(buffer->GetCursors(&play, &write));
    }
    EXPECT_GT(play, 0u) << "nothing pulls samples from the mixer";
    buffer.reset();
    ReleaseDirectSound();
    EXPECT_FALSE(IsDirectSoundOpen());
}

}  // namespace
