/*
 * Checks the sound effect manager from loading to audible output. Small wave files are written to
 * a temporary directory, loaded through the manager into handles, and then heard by pulling frames
 * from the device mixer or inspected through their buffers. The mixer is reached through a global
 * accessor, and each pull moves playback on, so the order of plays and pulls matters. Volumes are
 * attenuations: 0 is full and -10000 is silence.
 */
#include "engine/sound/se_manager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/sound/direct_sound.h"
#include "engine/sound/wave_file.h"
#include "platform/sound_mixer.h"
#include "support/temp_dir.h"

namespace {

// One channel of 16-bit samples makes a 2-byte block, so the byte rate is 44100 x 2 = 88200, and
// the data size is twice the sample count.
std::vector<uint8_t> MonoWave(const std::vector<int16_t>& samples) {
    WaveData wave;
    wave.format = {1, 1, 44100, 88200, 2, 16, 0};
    wave.size = static_cast<uint32_t>(samples.size() * 2);
    wave.samples.resize(wave.size);
    std::memcpy(wave.samples.data(), samples.data(), wave.size);
    return EncodeRiffWave(wave);
}

// Each value gives away its position: sample i holds 100 + i, so hearing 399 means frame 299 is
// playing.
std::vector<int16_t> Ramp(size_t count) {
    std::vector<int16_t> samples(count);
    for (size_t i = 0; i < count; ++i) samples[i] = static_cast<int16_t>(100 + i);
    return samples;
}

// The mixer writes two interleaved values per frame, so frame n begins at index 2 * n.
std::vector<int16_t> Pull(uint32_t frames) {
    std::vector<int16_t> out(size_t{frames} * 2);
    GetSoundDeviceMixer().Mix(out.data(), frames);
    return out;
}

class SoundEffectTest : public ::testing::Test {
  protected:
    SoundHandle Load(const std::string& name) {
        // The odd starting value makes a failed load visible, since the manager has to overwrite
        // it with 0.
        SoundHandle handle = 0xDEAD;
        manager_.LoadSound(&handle, name);
        return handle;
    }

    int32_t Volume(SoundHandle handle) {
        CDSBuffer* sound = manager_.GetSound(handle);
        // Real volumes are never above 0, so 1 can only mean that there is no sound or no buffer.
        return sound && sound->GetBuffer() ? sound->GetBuffer()->GetVolume() : 1;
    }

    TempDir dir_;
    // Must stay declared after dir_, whose path it needs at construction. Members are destroyed in
    // reverse, so the current directory is released before the temporary one goes.
    ScopedCurrentDir current_{dir_.Path()};
    CSEManager manager_;
};

TEST_F(SoundEffectTest, PlayingTwiceRestartsInsteadOfOverlapping) {
    dir_.Write("data/se/000.wav", MonoWave(Ramp(1000)));
    SoundHandle handle = Load("data/se/000.wav");
    ASSERT_NE(handle, 0u);
    manager_.PlaySound(handle);
    const auto first = Pull(300);
    manager_.PlaySound(handle);
    const auto again = Pull(300);
    // Had the second play continued, it would begin at 400; had it overlapped, the values would be
    // sums.
    EXPECT_EQ(again, first);
    EXPECT_EQ(first[0], 100);
    EXPECT_EQ(first[2 * 299], 399);
    // Once through, it stops.
    Pull(1000);
    // 300 frames since the restart plus 1000 more run past the 1000 frames of the sound.
    EXPECT_EQ(manager_.GetSound(handle)->GetBuffer()->GetStatus(), 0u);
}

TEST_F(SoundEffectTest, MasterVolumeIsClampedAndReachesLoadedSoundsOnlyThroughSetVolume) {
    dir_.Write("data/se/000.wav", MonoWave(Ramp(100)));
    SoundHandle before = Load("data/se/000.wav");
    EXPECT_EQ(Volume(before), 0);

    manager_.SetMasterVolume(0.5f);
    SoundHandle after = Load("data/se/000.wav");
    // Halving the level costs 1000, so 0.5 gives -1000 and 0.25, further down, gives -2000.
    EXPECT_EQ(Volume(after), -1000);
    EXPECT_EQ(Volume(before), 0);
    manager_.SetVolume(before, 1.0f);
    EXPECT_EQ(Volume(before), -1000);
    // The limit applies after the master: 3.0 x 0.5 = 1.5 is cut to 1 and gives 0. Limiting 3.0
    // first would give -1000.
    manager_.SetVolume(before, 3.0f);  // above full is full
    EXPECT_EQ(Volume(before), 0);
    manager_.SetVolume(before, 0.004f);  // 0.002 after the master: silence
    EXPECT_EQ(Volume(before), -10000);

    manager_.SetMasterVolume(2.0f);
    EXPECT_EQ(manager_.GetMasterVolume(), 1.0f);
    manager_.SetMasterVolume(-1.0f);
    EXPECT_EQ(manager_.GetMasterVolume(), 0.0f);
}

TEST_F(SoundEffectTest, FreeingTwiceGivesTrueThenFalseAndStaleHandlesAreIgnored) {
    dir_.Write("data/se/000.wav", MonoWave(Ramp(100)));
    SoundHandle handle = Load("data/se/000.wav");
    ASSERT_NE(handle, 0u);
    EXPECT_TRUE(manager_.FreeSound(handle));
    EXPECT_FALSE(manager_.FreeSound(handle));
    EXPECT_FALSE(manager_.FreeSound(0));
    manager_.PlaySound(handle);
    manager_.SetVolume(handle, 0.5f);
    manager_.PlaySound(0);
    EXPECT_EQ(Pull(10), std::vector<int16_t>(20, 0));
    // The freed slot is reused under a new handle; the old one still names nothing.
    SoundHandle reused = Load("data/se/000.wav");
    EXPECT_NE(reused, handle);
    EXPECT_EQ(manager_.GetSound(handle), nullptr);
}

TEST_F(SoundEffectTest, UnreadableSoundsGiveHandleZero) {
    dir_.Write("data/se/bad.wav", std::string("RIFF....WAVELIST"));
    EXPECT_EQ(Load("data/se/missing.wav"), 0u);
    EXPECT_EQ(Load("data/se/bad.wav"), 0u);
    // A handle taken by a failed load is given back.
    dir_.Write("data/se/000.wav", MonoWave(Ramp(10)));
    SoundHandle good = Load("data/se/000.wav");
    EXPECT_EQ(good & 0xFFFF, 0u);
}

TEST_F(SoundEffectTest, TemporariesAreSilentBuffersThatFollowTheMasterVolume) {
    ASSERT_TRUE(manager_.CreateTempBuffers());
    for (int i = 0; i < CSEManager::kTempBufferCount; ++i) {
        for (const CDSBuffer* buffer :
             {static_cast<const CDSBuffer*>(&manager_.GetTempBuffer(i)),
              static_cast<const CDSBuffer*>(&manager_.GetTemp3DBuffer(i))}) {
            ASSERT_NE(buffer->GetBuffer(), nullptr);
            EXPECT_EQ(buffer->GetSize(), CSEManager::kTempBufferBytes);
            EXPECT_EQ(buffer->GetBuffer()->Format().channels, 1);
            EXPECT_EQ(buffer->GetBuffer()->Format().bits_per_sample, 16);
            EXPECT_EQ(buffer->GetBuffer()->GetStatus(), 0u);
        }
    }
    // Unlike loaded sounds, the temporaries take the new master volume at once, with no SetVolume
    // call.
    manager_.SetMasterVolume(0.25f);
    EXPECT_EQ(manager_.GetTempBuffer(5).GetBuffer()->GetVolume(), -2000);
    EXPECT_EQ(manager_.GetTemp3DBuffer(31).GetBuffer()->GetVolume(), -2000);
    manager_.ReleaseTempBuffers();
    // The wrapper objects outlive the release; only the buffers inside them are gone.
    EXPECT_EQ(manager_.GetTempBuffer(0).GetBuffer(), nullptr);
    EXPECT_EQ(manager_.GetTemp3DBuffer(0).GetBuffer(), nullptr);
}

}  // namespace
