/*
 * Checks how the system music starts, cross-fades and stops, by listening to what the mixer puts
 * out. The fixture installs its own music manager with a clock that only Run moves, so delays and
 * fades pass in simulated time. A test starts or stops a piece, keeps its handle, calls Run for a
 * stretch and then looks at sound, volume and whether the handle is still valid.
 */
#include "frontend/system/system_music.h"

#include <gtest/gtest.h>

#include "devtools/sound/vorbis_codec.h"
#include "engine/sound/bgm_manager.h"
#include "engine/sound/direct_sound.h"
#include "platform/sound_mixer.h"
#include "support/temp_dir.h"

namespace {

constexpr int kRate = 44100;
constexpr uint32_t kSliceMs = 10;
// 44100 * 10 / 1000 gives 441 frames a slice, or 882 samples for the two channels.
constexpr uint32_t kSliceFrames = kRate * kSliceMs / 1000;

class SystemMusicTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto tune = EncodeVorbis(MakeGlideTune(2, kRate, 3 * kRate), 2, kRate);
        dir_.Write("data/bgm/st00.ogg", tune);  // one of the quieter pieces
        dir_.Write("data/bgm/st07.ogg", tune);
        SetSystemMusicManager(&manager_);
    }
    // The manager is a member of the fixture, so the system must let go of it before it is
    // destroyed.
    void TearDown() override { SetSystemMusicManager(nullptr); }

    // Steps the streams and pulls the mixer for the given time; true when anything was
    // heard.
    bool Run(uint32_t milliseconds) {
        bool heard = false;
        for (uint32_t t = 0; t < milliseconds; t += kSliceMs) {
            manager_.ProcessOpenClose();
            manager_.StepStreams();
            std::vector<int16_t> out(kSliceFrames * 2);
            GetSoundDeviceMixer().Mix(out.data(), kSliceFrames);
            for (int16_t sample : out) heard = heard || sample != 0;
            now_ += kSliceMs;
        }
        return heard;
    }

    float Volume(BgmHandle handle) {
        // Stays at -1, which no test expects, if the callback is not run.
        float volume = -1.0f;
        manager_.Inspect(handle, [&](const BgmBuffer& track) { volume = track.GetVolume(); });
        return volume;
    }

    TempDir dir_;
    ScopedCurrentDir current_{dir_.Path()};
    uint32_t now_ = 5000;
    // Declared after now_, which its clock reads.
    CBgmManager manager_{[this] { return now_; }};
};

TEST_F(SystemMusicTest, AQuietPieceStartsAfterHalfASecondAtNineTenths) {
    StartMusicAsync("data/bgm/st00.ogg");
    const BgmHandle quiet = GetCurrentMusicHandle();
    ASSERT_NE(quiet, 0u);
    // 490 ms is just short of the half second; the next 100 ms cross it.
    EXPECT_FALSE(Run(490));
    EXPECT_TRUE(Run(100));
    EXPECT_FLOAT_EQ(Volume(quiet), 0.9f);

    // Another piece replaces it: the old one fades out over a second and is released.
    StartMusicAsync("data/bgm/st07.ogg");
    const BgmHandle loud = GetCurrentMusicHandle();
    EXPECT_NE(loud, quiet);
    Run(1100);
    EXPECT_FALSE(manager_.IsValid(quiet));
    EXPECT_FLOAT_EQ(Volume(loud), 1.0f);
}

TEST_F(SystemMusicTest, ACrossFadeIgnoresTheQuietRule) {
    LoadMusic("data/bgm/st07.ogg");
    const BgmHandle first = GetCurrentMusicHandle();
    EXPECT_FALSE(Run(200));  // loaded, not started
    // With no name given, this starts the piece already loaded.
    StartMusicAsync(nullptr);
    EXPECT_TRUE(Run(100));
    CrossFadeMusic("data/bgm/st00.ogg", 1000, false);
    const BgmHandle faded = GetCurrentMusicHandle();
    EXPECT_NE(faded, first);
    Run(2100);
    // The same piece reaches only 0.9 when StartMusicAsync starts it.
    EXPECT_FLOAT_EQ(Volume(faded), 1.0f);
    EXPECT_FALSE(manager_.IsValid(first));
}

TEST_F(SystemMusicTest, StopMusicFadesOutAndForgetsTheCurrentPiece) {
    StartMusicAsync("data/bgm/st07.ogg");
    const BgmHandle handle = GetCurrentMusicHandle();
    Run(600);
    StopMusic(200, 0);
    // The handle is forgotten at once, while the piece itself still needs its 200 ms to fade.
    EXPECT_EQ(GetCurrentMusicHandle(), 0u);
    Run(300);
    EXPECT_FALSE(manager_.IsValid(handle));
    EXPECT_FALSE(Run(100));
}

}  // namespace
