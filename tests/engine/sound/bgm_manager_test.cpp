/*
 * Plays short generated tunes through the music manager and compares the mixed output, sample by
 * sample, with what the decoder makes of the same files. The fixture never starts the manager's
 * own threads: a test steps the streams, pulls the mixer and advances a fake clock by hand, which
 * makes timing exact. Opening in the background and releasing a track take effect in
 * ProcessOpenClose, so tests call it where that should happen. The last test starts the manager's
 * threads and polls against the real clock instead.
 */
#include "engine/sound/bgm_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "devtools/sound/loop_point_file.h"
#include "devtools/sound/vorbis_codec.h"
#include "engine/sound/direct_sound.h"
#include "platform/clock.h"
#include "platform/sound_mixer.h"
#include "support/temp_dir.h"

namespace {

constexpr int kRate = 44100;
constexpr uint32_t kSliceMs = 10;
// 44100 * 10 / 1000 gives exactly 441 frames, so slices add up without drifting from the clock.
constexpr uint32_t kSliceFrames = kRate * kSliceMs / 1000;
// A stereo frame of 16-bit samples takes 4 bytes.
constexpr size_t kChunkFrames = BgmBuffer::kChunkBytes / 4;

// Whether frames of two stereo streams agree exactly.
bool Matches(const std::vector<int16_t>& out, size_t out_frame, const std::vector<int16_t>& ref,
             size_t ref_frame, size_t frames) {
    // A range past either end counts as a mismatch, so output that is too short fails instead of
    // being read out of bounds.
    if ((out_frame + frames) * 2 > out.size() || (ref_frame + frames) * 2 > ref.size())
        return false;
    for (size_t i = 0; i < frames * 2; ++i) {
        if (out[out_frame * 2 + i] != ref[ref_frame * 2 + i]) return false;
    }
    return true;
}

// Counts the whole stereo frames that agree from the start. When no frame differs, the result is
// the length of the shorter stream in frames.
size_t FirstDifference(const std::vector<int16_t>& out, const std::vector<int16_t>& ref) {
    size_t frame = 0;
    while ((frame + 1) * 2 <= std::min(out.size(), ref.size()) &&
           out[2 * frame] == ref[2 * frame] && out[2 * frame + 1] == ref[2 * frame + 1]) {
        ++frame;
    }
    return frame;
}

// A from_frame at or past the end leaves nothing to check and gives true.
bool IsSilent(const std::vector<int16_t>& samples, size_t from_frame = 0) {
    for (size_t i = from_frame * 2; i < samples.size(); ++i) {
        if (samples[i] != 0) return false;
    }
    return true;
}

class MusicTest : public ::testing::Test {
  protected:
    // Writes a stereo tune as an Ogg file, with loop points when a length is given, and
    // returns what the decoder makes of it.
    std::vector<int16_t> WriteTune(const std::string& name, const std::vector<int16_t>& samples,
                                   uint32_t loop_start = 0, uint32_t loop_length = 0) {
        std::vector<uint8_t> ogg = EncodeVorbis(samples, 2, kRate);
        dir_.Write(name, ogg);
        if (loop_length != 0) {
            // The loop file sits beside the tune under the same stem: cutting the last three
            // letters turns "bgm/loop.ogg" into "bgm/loop.sfl".
            dir_.Write(name.substr(0, name.size() - 3) + "sfl",
                       MakeLoopPointFile(loop_start, loop_length));
        }
        // Vorbis is lossy, so the output can equal only the decoded samples, not the ones passed
        // in.
        return DecodeVorbis(ogg);
    }

    BgmHandle OpenTrack(const std::string& name, bool background = false, float volume = 1.0f) {
        BgmHandle handle = 0;
        manager_.CreateBgm(&handle);
        EXPECT_NE(handle, 0u);
        // Open returns true even for a file that is missing or is not music. Such a failure shows
        // only later, when the handle stops being valid.
        EXPECT_TRUE(manager_.Open(handle, name, background, volume));
        return handle;
    }

    // One 10 ms slice: a stream step, then the device pulls, then the clock moves on.
    std::vector<int16_t> Slice() {
        // The order matters: stepping first lets a start or volume change due at now_ be heard in
        // this very slice, and moving the clock last means the step sees the time at which the
        // slice begins.
        manager_.StepStreams();
        std::vector<int16_t> out(kSliceFrames * 2);
        GetSoundDeviceMixer().Mix(out.data(), kSliceFrames);
        now_ += kSliceMs;
        return out;
    }

    // Plays in whole slices, so a length that is no multiple of 10 is rounded up: 25 ms gives
    // three slices, or 1323 frames.
    std::vector<int16_t> Run(uint32_t milliseconds) {
        std::vector<int16_t> out;
        for (uint32_t t = 0; t < milliseconds; t += kSliceMs) {
            std::vector<int16_t> slice = Slice();
            out.insert(out.end(), slice.begin(), slice.end());
        }
        return out;
    }

    float TrackVolume(BgmHandle handle) {
        // Stays -1, which no track volume here equals, if Inspect does not reach a track.
        float volume = -1;
        manager_.Inspect(handle, [&](const BgmBuffer& track) { volume = track.GetVolume(); });
        return volume;
    }

    int32_t RingVolume(BgmHandle handle) {
        // Buffer volumes in these tests are 0 or below, so a result of 1 means that there was no
        // buffer to ask.
        int32_t volume = 1;
        manager_.Inspect(handle, [&](const BgmBuffer& track) {
            if (track.GetRing().GetBuffer()) volume = track.GetRing().GetBuffer()->GetVolume();
        });
        return volume;
    }

    bool RingPlaying(BgmHandle handle) {
        bool playing = false;
        manager_.Inspect(handle, [&](const BgmBuffer& track) {
            playing = track.GetRing().GetBuffer() &&
                      (track.GetRing().GetBuffer()->GetStatus() & platform::kSoundStatusPlaying);
        });
        return playing;
    }

    // The declaration order matters. The directory must exist before current_ takes its path, and
    // now_ comes before the manager whose clock reads it, so the manager is also destroyed first.
    TempDir dir_;
    ScopedCurrentDir current_{dir_.Path()};
    uint32_t now_ = 5000;
    CBgmManager manager_{[this] { return now_; }};
};

TEST_F(MusicTest, LoopJumpsToTheLoopStartPlusTheOvershoot) {
    // At 44100 Hz these frames are 0.5 s and 1.5 s, the values the track reports below.
    const uint32_t loop_start = 22050, loop_end = 66150;
    const auto ref = WriteTune("bgm/loop.ogg", MakeGlideTune(2, kRate, 2 * kRate), loop_start,
                               loop_end - loop_start);
    BgmHandle handle = OpenTrack("bgm/loop.ogg");
    manager_.Inspect(handle, [&](const BgmBuffer& track) {
        EXPECT_DOUBLE_EQ(track.GetLoopStart(), 0.5);
        EXPECT_DOUBLE_EQ(track.GetLoopEnd(), 1.5);
    });
    manager_.Play(handle, 0);
    const auto out = Run(2500);

    // The tune plays unchanged up to a little past the loop end (the rest of the decoded
    // piece that crossed it), then goes on from as far past the loop start.
    const size_t jump = FirstDifference(out, ref);
    ASSERT_GE(jump, loop_end);
    ASSERT_LE(jump, loop_end + 1024);
    // The overshoot carries over: a jump seen at frame 66400 is 250 past the loop end, so playing
    // goes on from 22050 + 250 = 22300. The loop below also accepts one frame earlier.
    const size_t resumed = loop_start + (jump - loop_end);
    bool continued = false;
    for (size_t candidate : {resumed, resumed - 1}) {
        continued = continued || Matches(out, jump, ref, candidate, 3 * kChunkFrames);
    }
    EXPECT_TRUE(continued) << "jump at frame " << jump;
    EXPECT_TRUE(manager_.IsValid(handle));
}

TEST_F(MusicTest, LoopEndPastTheStreamEndRestartsAtTheBeginning) {
    const size_t frames = 2 * kRate;
    // The loop would end at 22050 + 400000 = 422050, far beyond the 88200 frames of the tune. The
    // end of the stream comes first, and playing resumes at frame 0, not at the loop start.
    const auto ref = WriteTune("bgm/long.ogg", MakeGlideTune(2, kRate, frames), 22050, 400000);
    ASSERT_EQ(ref.size(), frames * 2);
    BgmHandle handle = OpenTrack("bgm/long.ogg");
    manager_.Play(handle, 0);
    const auto out = Run(3000);
    EXPECT_TRUE(Matches(out, 0, ref, 0, frames));
    EXPECT_TRUE(Matches(out, frames, ref, 0, 4 * kChunkFrames));
}

TEST_F(MusicTest, TrackWithoutLoopEndsAndIsReleased) {
    // Lengths whose last chunk holds almost nothing, a little or exactly a whole chunk: the
    // end must be noticed however briefly the play cursor crosses it.
    for (size_t frames : {5 * kChunkFrames - 3, 3 * kChunkFrames + 1000, 4 * kChunkFrames}) {
        const auto ref =
            WriteTune("bgm/once.ogg", MakeGlideTune(2, kRate, static_cast<int>(frames)));
        ASSERT_EQ(ref.size(), frames * 2);
        BgmHandle handle = OpenTrack("bgm/once.ogg");
        manager_.Play(handle, 0);
        const uint32_t length_ms = static_cast<uint32_t>(frames * 1000 / kRate);
        // The length in milliseconds was rounded down; the three extra slices make up for that and
        // leave some output after the end to check for silence.
        const auto out = Run(length_ms + 3 * kSliceMs);
        EXPECT_TRUE(Matches(out, 0, ref, 0, frames)) << frames;
        EXPECT_TRUE(IsSilent(out, frames)) << frames;
        manager_.ProcessOpenClose();
        EXPECT_FALSE(manager_.IsValid(handle)) << frames;
    }
}

TEST_F(MusicTest, FadeOutWithCloseIsLinearAndReleases) {
    WriteTune("bgm/fade.ogg", MakeGlideTune(2, kRate, 3 * kRate));
    BgmHandle handle = OpenTrack("bgm/fade.ogg");
    manager_.Play(handle, 0);
    Run(100);
    const uint32_t start = now_;
    manager_.FadeOut(handle, 1000, 0, true);
    // Each step sees exactly the elapsed time of its pass, so the volume is 1.0 on the first pass,
    // 0.75 at 250 ms and 0.01 at 990 ms. Full silence falls to the slice after the loop.
    for (uint32_t elapsed = 0; elapsed < 1000; elapsed += kSliceMs) {
        ASSERT_EQ(now_, start + elapsed);
        Slice();
        const float expected = 1.0f - elapsed / 1000.0f;
        ASSERT_NEAR(TrackVolume(handle), expected, 1e-5) << elapsed;
        ASSERT_EQ(RingVolume(handle), BufferVolumeFromLinear(TrackVolume(handle))) << elapsed;
        ASSERT_TRUE(manager_.IsValid(handle));
    }
    Slice();  // the fade is complete: the track asks to close
    manager_.ProcessOpenClose();
    EXPECT_FALSE(manager_.IsValid(handle));
}

TEST_F(MusicTest, ZeroLengthFadeOutWithCloseReleasesTheTrack) {
    WriteTune("bgm/cut.ogg", MakeGlideTune(2, kRate, 3 * kRate));
    BgmHandle handle = OpenTrack("bgm/cut.ogg");
    manager_.Play(handle, 0);
    Run(100);
    manager_.FadeOut(handle, 0, 0, true);
    // With no fade time the volume drops inside FadeOut itself, before any stream step. Releasing
    // the track still takes a step and then ProcessOpenClose.
    EXPECT_EQ(TrackVolume(handle), 0.0f);
    EXPECT_EQ(RingVolume(handle), -10000);
    Slice();
    manager_.ProcessOpenClose();
    EXPECT_FALSE(manager_.IsValid(handle));
}

TEST_F(MusicTest, DelayedStartAfterBackgroundOpenStartsOnTime) {
    WriteTune("bgm/delay.ogg", MakeGlideTune(2, kRate, 3 * kRate));
    struct Case {
        uint32_t open_done_ms;
        uint32_t expected_start_ms;
    };
    // The start waits for 500 ms, or for the open when that takes longer.
    for (const Case c : {Case{100, 500}, Case{700, 700}, Case{0, 500}}) {
        const uint32_t start = now_;
        BgmHandle handle = OpenTrack("bgm/delay.ogg", true);
        manager_.Play(handle, 500);
        uint32_t heard_ms = 0;
        // A heard_ms of 0 means nothing heard yet, which works because no case expects a start at
        // 0.
        for (uint32_t elapsed = 0; elapsed <= 1000 && heard_ms == 0; elapsed += kSliceMs) {
            ASSERT_EQ(now_, start + elapsed);
            // Finishing the open before the slice lets an open that is done at 700 ms be heard in
            // the slice of 700 ms.
            if (elapsed == c.open_done_ms) manager_.ProcessOpenClose();
            if (!IsSilent(Slice())) heard_ms = elapsed;
        }
        EXPECT_EQ(heard_ms, c.expected_start_ms) << "open done at " << c.open_done_ms;
        // All tracks share one mixer, so this one has to be gone before the next case listens for
        // silence.
        manager_.FadeOut(handle, 0, 0, true);
        Slice();
        manager_.ProcessOpenClose();
    }
}

TEST_F(MusicTest, PauseAndPlayResumeWhereTheyStopped) {
    const auto ref = WriteTune("bgm/pause.ogg", MakeGlideTune(2, kRate, 4 * kRate));
    BgmHandle handle = OpenTrack("bgm/pause.ogg");
    manager_.Play(handle, 0);
    auto out = Run(700);
    manager_.Pause(handle);
    EXPECT_TRUE(IsSilent(Run(1500)));
    manager_.Play(handle, 0);
    const auto after = Run(700);
    out.insert(out.end(), after.begin(), after.end());
    // The two played parts, 1400 ms together, must equal one unbroken stretch of the tune, so a
    // frame lost or repeated at the pause would show.
    EXPECT_TRUE(Matches(out, 0, ref, 0, out.size() / 2));
}

TEST_F(MusicTest, PauseCancelsAPendingDelayedStart) {
    WriteTune("bgm/pause.ogg", MakeGlideTune(2, kRate, 2 * kRate));
    BgmHandle handle = OpenTrack("bgm/pause.ogg");
    manager_.Play(handle, 200);
    Run(100);
    manager_.Pause(handle);
    // These 500 ms run well past the moment, 200 ms after Play, at which the track would have
    // started.
    EXPECT_TRUE(IsSilent(Run(500)));
    EXPECT_FALSE(RingPlaying(handle));
}

TEST_F(MusicTest, SynchronisedStartContinuesTheTune) {
    const auto first = MakeGlideTune(2, kRate, 5 * kRate);
    WriteTune("bgm/a.ogg", first);
    // The second tune is generated with a different last argument, and the output is compared with
    // it alone, so a match shows that b is heard and not a.
    const auto ref_b = WriteTune("bgm/b.ogg", MakeGlideTune(2, kRate, 5 * kRate, 5000.0f));
    // The second arrangement starts once it is open, or waits for its open.
    for (bool synced_before_open : {false, true}) {
        BgmHandle a = OpenTrack("bgm/a.ogg");
        manager_.Play(a, 0);
        // Run(1200) yields 52920 frames, and b must take up its own tune at that position.
        const size_t played = Run(1200).size() / 2;
        BgmHandle b = OpenTrack("bgm/b.ogg", true);
        if (synced_before_open) {
            manager_.PlaySyncedTo(b, a);
            manager_.ProcessOpenClose();
        } else {
            manager_.ProcessOpenClose();
            manager_.PlaySyncedTo(b, a);
        }
        manager_.Pause(a);  // the caller fades the reference out; here it stops at once
        const auto out = Run(400);
        ptrdiff_t best = -1;
        // The search covers a chunk either way so that a failure can tell no continuation at all
        // from a slightly wrong one. The check after it allows a single frame of error.
        for (size_t offset = played - kChunkFrames; offset <= played + kChunkFrames; ++offset) {
            if (Matches(out, 0, ref_b, offset, 4096)) {
                best = static_cast<ptrdiff_t>(offset);
                break;
            }
        }
        ASSERT_GE(best, 0) << "no continuation within a chunk, before open " << synced_before_open;
        EXPECT_LE(std::abs(best - static_cast<ptrdiff_t>(played)), 1) << synced_before_open;
        // Starting at true makes the test fail if Inspect never reaches b. Both directions of the
        // link must be cleared once b has started.
        bool links = true;
        manager_.Inspect(b, [&](const BgmBuffer& track) { links = track.GetSyncReference(); });
        manager_.Inspect(a, [&](const BgmBuffer& track) { links = links || track.GetWaiter(); });
        EXPECT_FALSE(links);
        manager_.FadeOut(a, 0, 0, true);
        manager_.FadeOut(b, 0, 0, true);
        Slice();
        manager_.ProcessOpenClose();
    }
}

TEST_F(MusicTest, WaiterOfAReferenceThatWentAwayPlaysFromTheStart) {
    const auto ref = WriteTune("bgm/b.ogg", MakeGlideTune(2, kRate, 2 * kRate));
    BgmHandle reference = OpenTrack("bgm/missing.ogg", true);
    BgmHandle waiter = OpenTrack("bgm/b.ogg", true);
    // The waiter is tied to a track that never opens. When that track is released the waiter must
    // be let go too, or it would stay silent for good.
    manager_.PlaySyncedTo(waiter, reference);
    manager_.ProcessOpenClose();  // the reference fails to open and is released first
    EXPECT_FALSE(manager_.IsValid(reference));
    const auto out = Run(300);
    EXPECT_TRUE(Matches(out, 0, ref, 0, out.size() / 2));
}

TEST_F(MusicTest, StreamsWithoutAudioEndInsteadOfHanging) {
    // The pass without a loop has to come first, because the loop file written by the second pass
    // stays in the directory. With a loop, going back to the start finds no audio either, so the
    // track must end there.
    for (uint32_t loop_length : {0u, 1000u}) {
        WriteTune("bgm/empty.ogg", {}, 100, loop_length);
        BgmHandle handle = OpenTrack("bgm/empty.ogg");
        manager_.Play(handle, 0);
        EXPECT_TRUE(IsSilent(Run(100)));
        manager_.ProcessOpenClose();
        EXPECT_FALSE(manager_.IsValid(handle)) << loop_length;
    }
}

TEST_F(MusicTest, FilesThatAreNotMusicReleaseTheirHandle) {
    dir_.Write("bgm/text.ogg", std::string("not music at all"));
    for (bool background : {false, true}) {
        for (const char* name : {"bgm/text.ogg", "bgm/missing.ogg"}) {
            BgmHandle handle = OpenTrack(name, background);
            manager_.ProcessOpenClose();
            EXPECT_FALSE(manager_.IsValid(handle)) << name << " background " << background;
        }
    }
}

TEST_F(MusicTest, MasterVolumeIsClampedAndReachesOpenTracksOnly) {
    WriteTune("bgm/a.ogg", MakeGlideTune(2, kRate, kRate));
    BgmHandle open = OpenTrack("bgm/a.ogg", false, 0.5f);
    BgmHandle queued = OpenTrack("bgm/a.ogg", true, 1.0f);
    // Track and master volume multiply: 0.5 * 1.0 gives -1000, and 0.5 * 0.5 = 0.25 gives -2000
    // below.
    EXPECT_EQ(RingVolume(open), -1000);
    manager_.SetMasterVolume(0.5f);
    EXPECT_EQ(RingVolume(open), -2000);
    manager_.SetMasterVolume(2.0f);
    EXPECT_EQ(manager_.GetMasterVolume(), 1.0f);
    EXPECT_EQ(RingVolume(open), -1000);
    manager_.SetMasterVolume(-1.0f);
    EXPECT_EQ(manager_.GetMasterVolume(), 0.0f);
    EXPECT_EQ(RingVolume(open), -10000);
    // The queued track was set up at full master volume and keeps it.
    manager_.ProcessOpenClose();
    // The master volume is 0 by now, yet the queued track opens at 1.0 * 1.0, which is 0
    // hundredths of a decibel.
    EXPECT_EQ(RingVolume(queued), 0);
}

TEST(MusicThreads, OpenAndCloseInTheBackground) {
    TempDir dir;
    ScopedCurrentDir current(dir.Path());
    dir.Write("bgm/a.ogg", EncodeVorbis(MakeGlideTune(2, kRate, kRate), 2, kRate));
    CBgmManager manager;
    manager.Start();
    BgmHandle handle = 0;
    manager.CreateBgm(&handle);
    manager.Open(handle, "bgm/a.ogg", true, 1.0f);
    manager.Play(handle, 0);
    auto wait_until = [](auto condition) {
        const uint32_t start = platform::GetTimeMs();
        while (!condition() && platform::GetTimeMs() - start < 10000) platform::SleepMs(1);
        return condition();
    };
    EXPECT_TRUE(wait_until([&] {
        bool playing = false;
        manager.Inspect(handle, [&](const BgmBuffer& track) {
            // IsOpened is tested first because the ring's buffer is used without a null check.
            // Nothing here pulls the mixer, so the status is checked instead of samples.
            playing = track.IsOpened() &&
                      (track.GetRing().GetBuffer()->GetStatus() & platform::kSoundStatusPlaying);
        });
        return playing;
    }));
    manager.FadeOut(handle, 0, 0, true);
    EXPECT_TRUE(wait_until([&] { return !manager.IsValid(handle); }));
    manager.Stop();
    EXPECT_FALSE(manager.IsRunning());
}

}  // namespace
