/*
 * Checks the conversion from linear volume to hundredths of a decibel and the buffer wrappers that
 * hold a platform sound buffer. The conversion is compared with fixed values under two rounding
 * modes. The wrapper tests fill, play, replace and release buffers, and listen through the device
 * mixer where the content matters.
 */
#include "engine/sound/direct_sound.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <vector>

#include "engine/sound/ds_3d_buffer.h"
#include "engine/sound/ds_buffer.h"
#include "platform/sound_mixer.h"

namespace {

constexpr platform::PcmFormat kMono16{1, 44100, 16};

TEST(VolumeToHundredthsDb, FollowsTheTableInEveryRoundingMode) {
    struct Case {
        float volume;
        int32_t hundredths;
    };
    // The values match 1000 * log2(volume) rounded to nearest: 0.1 gives -3321.9, so -3322, where
    // rounding upwards would give -3321. Results are held between -10000 and 0, as the last two
    // rows show.
    const Case cases[] = {{1.0f, 0},        {0.75f, -415}, {0.5f, -1000},
                          {0.25f, -2000},   {0.1f, -3322}, {0.01f, -6644},
                          {0.0021f, -8895}, {1.5f, 0},     {0.00001f, -10000}};
    // The game thread computes rounding upwards; the table holds there as well.
    for (int mode : {FE_TONEAREST, FE_UPWARD}) {
        ASSERT_EQ(std::fesetround(mode), 0);
        for (const Case& c : cases) {
            EXPECT_EQ(VolumeToHundredthsDb(c.volume), c.hundredths) << c.volume << " mode " << mode;
        }
        // The rounding mode belongs to the thread and would otherwise carry over into later tests.
        std::fesetround(FE_TONEAREST);
    }
}

TEST(VolumeToHundredthsDb, SettersSilenceAtOrBelowTheThreshold) {
    // The conversion alone would give about -8966 here; the setters cut to full silence instead.
    EXPECT_EQ(BufferVolumeFromLinear(0.002f), -10000);
    EXPECT_EQ(BufferVolumeFromLinear(0.0f), -10000);
    EXPECT_EQ(BufferVolumeFromLinear(-1.0f), -10000);
    EXPECT_EQ(BufferVolumeFromLinear(0.0021f), -8895);
    EXPECT_EQ(BufferVolumeFromLinear(1.0f), 0);
}

TEST(CDSBuffer, CreateFilledCopiesTheBytesOrSilence) {
    const std::vector<int16_t> samples = {5, -6, 7};
    CDSBuffer buffer;
    // Six bytes are three mono samples, and each comes out on both channels.
    ASSERT_TRUE(buffer.CreateFilled(6, kMono16, samples.data()));
    EXPECT_EQ(buffer.GetSize(), 6u);
    ASSERT_NE(buffer.GetBuffer(), nullptr);
    buffer.GetBuffer()->Play(false);
    std::vector<int16_t> out(6);
    GetSoundDeviceMixer().Mix(out.data(), 3);
    EXPECT_EQ(out, (std::vector<int16_t>{5, 5, -6, -6, 7, 7}));

    // Filling again without bytes replaces the buffer with a silent one.
    ASSERT_TRUE(buffer.CreateFilled(6, kMono16, nullptr));
    buffer.GetBuffer()->Play(false);
    GetSoundDeviceMixer().Mix(out.data(), 3);
    EXPECT_EQ(out, std::vector<int16_t>(6, 0));
    buffer.StopIfPlaying();
    EXPECT_EQ(buffer.GetBuffer()->GetStatus(), 0u);
}

TEST(CDSBuffer, FailedCreateLeavesNoBuffer) {
    CDSBuffer buffer;
    // A buffer exists first, so the failed call must also drop the old one.
    ASSERT_TRUE(buffer.CreateFilled(8, kMono16, nullptr));
    EXPECT_FALSE(buffer.CreateFilled(8, {5, 44100, 16}, nullptr));
    EXPECT_EQ(buffer.GetBuffer(), nullptr);
    // Operations on an empty buffer do nothing.
    buffer.SetVolume(-100);
    buffer.StopIfPlaying();
    EXPECT_FALSE(buffer.FillSilence());
}

TEST(CDS3DBuffer, CreatesThroughTheVirtualCreateWithItsSettings) {
    CDS3DBuffer buffer;
    // Calls go through the base class, so the positional settings appear only if its CreateFilled
    // reaches the derived create.
    CDSBuffer& plain = buffer;
    ASSERT_TRUE(plain.CreateFilled(16, kMono16, nullptr));
    EXPECT_TRUE(buffer.HasPositionalSettings());
    EXPECT_EQ(buffer.GetMinDistance(), 3.0f);
    plain.Release();
    EXPECT_FALSE(buffer.HasPositionalSettings());
    EXPECT_EQ(buffer.GetBuffer(), nullptr);
}

}  // namespace
