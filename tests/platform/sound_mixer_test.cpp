/*
 * Plays sound buffers without an audio device by asking the mixer for frames and comparing the
 * samples. A buffer joins a mixer in Create, gets its bytes through Write or Fill, and is heard
 * once Play is called; each Mix then moves the playing buffers on. Offsets, sizes and cursors
 * count bytes, while Pull counts frames. In each test the mixer is declared before its buffers, so
 * it is destroyed after them.
 */
#include "platform/sound_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/sound_buffer.h"

namespace {

using platform::PcmFormat;
using platform::SoundBuffer;
using platform::SoundMixer;

constexpr PcmFormat kStereo16{2, 44100, 16};
constexpr PcmFormat kMono16{1, 44100, 16};

// The output is interleaved stereo, two samples a frame whatever the source's layout. Successive
// calls continue where the last one stopped.
std::vector<int16_t> Pull(SoundMixer& mixer, uint32_t frames) {
    std::vector<int16_t> out(size_t{frames} * 2);
    mixer.Mix(out.data(), frames);
    return out;
}

// The size is passed in bytes, not samples. A failed ASSERT here leaves only this helper; the test
// goes on with its failure recorded.
template <typename T>
void WriteAll(SoundBuffer& buffer, const std::vector<T>& samples) {
    ASSERT_TRUE(buffer.Write(0, samples.data(), static_cast<uint32_t>(samples.size() * sizeof(T))));
}

// Channel 0 is left and 1 is right; the step of 2 stays on one of them. At least one frame is
// needed, or the mean divides by zero.
double Rms(const std::vector<int16_t>& samples, size_t channel) {
    double sum = 0;
    size_t count = 0;
    for (size_t i = channel; i < samples.size(); i += 2, ++count)
        sum += static_cast<double>(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>(count));
}

TEST(SoundMixer, PlaysOnceExactlyThenStopsAndRewinds) {
    SoundMixer mixer;
    SoundBuffer buffer;
    // Four frames of four bytes each: two channels of 16 bits.
    ASSERT_TRUE(buffer.Create(mixer, kStereo16, 4 * 4));
    WriteAll(buffer, std::vector<int16_t>{100, -100, 200, -200, 300, -300, 400, -400});
    ASSERT_TRUE(buffer.Play(false));
    EXPECT_EQ(buffer.GetStatus(), platform::kSoundStatusPlaying);

    auto first = Pull(mixer, 3);
    EXPECT_EQ(first, (std::vector<int16_t>{100, -100, 200, -200, 300, -300}));
    uint32_t play = 0, write = 0;
    ASSERT_TRUE(buffer.GetCursors(&play, &write));
    // Three frames of 4 bytes have been played, so the cursor stands at byte 12.
    EXPECT_EQ(play, 12u);
    EXPECT_EQ(write, play);

    // One frame is left of the three asked for; the remainder must be silence, and reaching the
    // end stops the buffer and puts its cursor back to 0.
    auto rest = Pull(mixer, 3);
    EXPECT_EQ(rest, (std::vector<int16_t>{400, -400, 0, 0, 0, 0}));
    EXPECT_EQ(buffer.GetStatus(), 0u);
    ASSERT_TRUE(buffer.GetCursors(&play, nullptr));
    EXPECT_EQ(play, 0u);
}

TEST(SoundMixer, ConvertsEveryPcmLayoutToStereo16) {
    struct Case {
        PcmFormat format;
        std::vector<uint8_t> bytes;
        std::vector<int16_t> expected;  // two frames of stereo output
    };
    // 8-bit samples are unsigned around 0x80 and scaled by 256: 0xC0 gives 64 * 256 = 16384, 0x00
    // gives -32768 and 0xFF gives 32512. 16-bit samples are little-endian, so 34 12 reads 0x1234.
    // Mono goes to both sides.
    const Case cases[] = {
        {{1, 44100, 8}, {0x80, 0xC0}, {0, 0, 16384, 16384}},
        {{2, 44100, 8}, {0x00, 0xFF, 0x90, 0x70}, {-32768, 32512, 4096, -4096}},
        {{1, 44100, 16}, {0x34, 0x12, 0xFF, 0xFF}, {0x1234, 0x1234, -1, -1}},
        {{2, 44100, 16}, {0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00}, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SoundMixer mixer;
        SoundBuffer buffer;
        ASSERT_TRUE(buffer.Create(mixer, c.format, static_cast<uint32_t>(c.bytes.size())));
        WriteAll(buffer, c.bytes);
        buffer.Play(false);
        EXPECT_EQ(Pull(mixer, 2), c.expected)
            << c.format.channels << " channels, " << c.format.bits_per_sample << " bits";
    }
}

TEST(SoundMixer, FillLeavesEveryByteTheValueWhateverWasWrittenBefore) {
    // A fresh buffer skips writing silence over its zeros; one written since must not.
    struct Case {
        const char* what;
        std::vector<uint8_t> written;  // empty: nothing written
        // Applied in order after the write; the last one decides what is heard.
        std::vector<uint8_t> fills;
        // A fill sets bytes, not samples, so 0x05 is heard as 0x0505.
        int16_t expected;
    };
    const Case cases[] = {
        {"silence over a fresh buffer", {}, {0}, 0},
        {"silence over samples", {0x11, 0x22, 0x33, 0x44}, {0}, 0},
        {"silence after a fill", {}, {0x05, 0}, 0},
        {"a value over silence", {}, {0, 0x05}, 0x0505},
    };
    for (const Case& c : cases) {
        SoundMixer mixer;
        SoundBuffer buffer;
        ASSERT_TRUE(buffer.Create(mixer, kMono16, 4));
        if (!c.written.empty()) WriteAll(buffer, c.written);
        for (uint8_t value : c.fills) ASSERT_TRUE(buffer.Fill(value));
        buffer.Play(false);
        // The 4 bytes are two mono frames, which come out as four equal stereo samples.
        EXPECT_EQ(Pull(mixer, 2), std::vector<int16_t>(4, c.expected)) << c.what;
    }
}

TEST(SoundMixer, RejectsFormatsAndSizesItCannotPlay) {
    SoundMixer mixer;
    SoundBuffer buffer;
    // In turn: three channels, 24 bits, a rate of zero, and 3 bytes where one stereo frame takes
    // 4. A refused Create leaves the buffer uncreated, and Play and Write then report failure.
    EXPECT_FALSE(buffer.Create(mixer, {3, 44100, 16}, 1200));
    EXPECT_FALSE(buffer.Create(mixer, {1, 44100, 24}, 1200));
    EXPECT_FALSE(buffer.Create(mixer, {1, 0, 16}, 1200));
    EXPECT_FALSE(buffer.Create(mixer, kStereo16, 3));
    EXPECT_FALSE(buffer.IsCreated());
    EXPECT_FALSE(buffer.Play(false));
    EXPECT_FALSE(buffer.Write(0, "x", 1));
}

TEST(SoundMixer, RingWritesWrapAndLoopingPlaybackWraps) {
    SoundMixer mixer;
    SoundBuffer ring;
    ASSERT_TRUE(ring.Create(mixer, kMono16, 4 * 2));
    // Written from byte 4, 30 and 40 fill frames 2 and 3, and 10 and 20 wrap to frames 0 and 1, so
    // the ring holds 10, 20, 30, 40.
    const int16_t tail_and_head[] = {30, 40, 10, 20};
    // Starts at frame 2 and continues at the start of the ring.
    ASSERT_TRUE(ring.Write(4, tail_and_head, sizeof(tail_and_head)));
    // An offset equal to the size is outside the ring, and a write longer than the whole ring is
    // refused rather than wrapped over itself.
    EXPECT_FALSE(ring.Write(8, tail_and_head, 2));
    EXPECT_FALSE(ring.Write(0, tail_and_head, 10));

    // Byte 6 is frame 3, so playback starts with 40 and wraps. Six frames later it has reached
    // frame 1, byte 2.
    ASSERT_TRUE(ring.SetPosition(6));
    ring.Play(true);
    EXPECT_EQ(ring.GetStatus(), platform::kSoundStatusPlaying | platform::kSoundStatusLooping);
    auto out = Pull(mixer, 6);
    EXPECT_EQ(out, (std::vector<int16_t>{40, 40, 10, 10, 20, 20, 30, 30, 40, 40, 10, 10}));
    uint32_t play = 0;
    ring.GetCursors(&play, nullptr);
    EXPECT_EQ(play, 2u);
    EXPECT_FALSE(ring.SetPosition(8));
}

TEST(SoundMixer, StopKeepsThePositionForAResume) {
    SoundMixer mixer;
    SoundBuffer buffer;
    ASSERT_TRUE(buffer.Create(mixer, kMono16, 6 * 2));
    WriteAll(buffer, std::vector<int16_t>{1, 2, 3, 4, 5, 6});
    buffer.Play(true);
    Pull(mixer, 2);
    buffer.Stop();
    // A stopped buffer adds silence and doesn't move on, so the next Play goes on with the third
    // sample.
    EXPECT_EQ(Pull(mixer, 2), (std::vector<int16_t>{0, 0, 0, 0}));
    buffer.Play(true);
    EXPECT_EQ(Pull(mixer, 2), (std::vector<int16_t>{3, 3, 4, 4}));
}

TEST(SoundMixer, VolumeAndPanFollowTheDecibelLaw) {
    std::vector<int16_t> tone(4410);
    for (size_t i = 0; i < tone.size(); ++i) {
        tone[i] = static_cast<int16_t>(std::lround(8000 * std::sin(i * 2 * M_PI * 441 / 44100)));
    }
    double sum = 0;
    for (int16_t s : tone) sum += static_cast<double>(s) * s;
    // The reference is measured from the rounded samples themselves, so the cases compare gains
    // and not the sine's ideal level.
    const double full = std::sqrt(sum / static_cast<double>(tone.size()));
    struct Case {
        int32_t volume, pan;
        double left_db, right_db;
    };
    // Volume and pan are in hundredths of a decibel: -1000 is -10 dB, a factor of about 0.316. A
    // positive pan lowers the left side, a negative one the right, and the volume adds to it:
    // -1000 with pan -1000 gives -10 and -20. A volume of -50000 is held at the minimum; its -200
    // only marks the silent case.
    const Case cases[] = {
        {0, 0, 0, 0},       {-1000, 0, -10, -10},     {-600, 0, -6, -6},       {0, 1000, -10, 0},
        {0, -2000, 0, -20}, {-1000, -1000, -10, -20}, {-50000, 0, -200, -200},
    };
    for (const Case& c : cases) {
        SoundMixer mixer;
        SoundBuffer buffer;
        ASSERT_TRUE(buffer.Create(mixer, kMono16, static_cast<uint32_t>(tone.size() * 2)));
        WriteAll(buffer, tone);
        buffer.SetVolume(c.volume);
        buffer.SetPan(c.pan);
        buffer.Play(false);
        auto out = Pull(mixer, static_cast<uint32_t>(tone.size()));
        // At the minimum the output must be exactly zero, not merely very quiet, so this case
        // skips the tolerance used below.
        if (c.left_db < -100) {
            EXPECT_EQ(Rms(out, 0) + Rms(out, 1), 0.0) << "silence at the minimum volume";
            EXPECT_EQ(buffer.GetVolume(), platform::kSoundVolumeMin);
            continue;
        }
        EXPECT_NEAR(Rms(out, 0), full * std::pow(10.0, c.left_db / 20), 1.0)
            << c.volume << "/" << c.pan;
        EXPECT_NEAR(Rms(out, 1), full * std::pow(10.0, c.right_db / 20), 1.0)
            << c.volume << "/" << c.pan;
    }
}

TEST(SoundMixer, ResamplesToTheOutputRateAndFollowsTheFrequency) {
    SoundMixer mixer(44100);
    SoundBuffer buffer;
    ASSERT_TRUE(buffer.Create(mixer, {1, 22050, 16}, 8 * 2));
    WriteAll(buffer, std::vector<int16_t>{0, 100, 200, 300, 400, 500, 600, 700});
    buffer.Play(false);
    // Half-rate source: every second output frame lies halfway between two source frames.
    EXPECT_EQ(Pull(mixer, 4), (std::vector<int16_t>{0, 0, 50, 50, 100, 100, 150, 150}));
    uint32_t play = 0;
    buffer.GetCursors(&play, nullptr);
    // Four output frames at half rate used up two source frames of 2 bytes.
    EXPECT_EQ(play, 2u * 2);

    // At 88200 each output frame steps over two source frames: from frame 2 on, 200 and then 400
    // are heard.
    buffer.SetFrequency(88200);
    EXPECT_EQ(buffer.GetFrequency(), 88200u);
    EXPECT_EQ(Pull(mixer, 2), (std::vector<int16_t>{200, 200, 400, 400}));
    // Zero isn't taken as a rate: it brings back the one the buffer was created with.
    buffer.SetFrequency(0);
    EXPECT_EQ(buffer.GetFrequency(), 22050u);
}

TEST(SoundMixer, SumsVoicesAndClipsTheResult) {
    SoundMixer mixer;
    SoundBuffer a, b;
    ASSERT_TRUE(a.Create(mixer, kMono16, 2 * 2));
    ASSERT_TRUE(b.Create(mixer, kMono16, 2 * 2));
    WriteAll(a, std::vector<int16_t>{1000, 30000});
    WriteAll(b, std::vector<int16_t>{-300, 30000});
    a.Play(false);
    b.Play(false);
    // 1000 - 300 gives 700, while 30000 + 30000 exceeds 16 bits and must stop at 32767 instead of
    // wrapping to a negative sample.
    EXPECT_EQ(Pull(mixer, 2), (std::vector<int16_t>{700, 700, 32767, 32767}));
    // A released buffer leaves the mix.
    a.Release();
    // Only b is restarted: 700 here would mean that a is still mixed in after its Release.
    b.SetPosition(0);
    b.Play(false);
    EXPECT_EQ(Pull(mixer, 1), (std::vector<int16_t>{-300, -300}));
}

}  // namespace
