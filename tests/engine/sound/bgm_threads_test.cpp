// The music manager as the game drives it from several threads at once: its own stream and
// open/close threads, the sound device pulling the mixer, and a loader thread (in the game
// thread's upward rounding) opening the next piece, not in the background, while the
// current one streams. ThreadSanitizer runs this file (scripts/tsan.sh).
#include <gtest/gtest.h>

#include <atomic>
#include <cfenv>
#include <string>
#include <thread>
#include <vector>

#include "devtools/sound/loop_point_file.h"
#include "devtools/sound/vorbis_codec.h"
#include "engine/sound/bgm_manager.h"
#include "engine/sound/direct_sound.h"
#include "platform/clock.h"
#include "platform/sound_mixer.h"
#include "support/temp_dir.h"

namespace {

constexpr int kPieceRate = 44100;

// Waits up to ten seconds for a condition.
template <typename Condition>
bool WaitForMusic(Condition condition) {
    const uint32_t start = platform::GetTimeMs();
    while (!condition() && platform::GetTimeMs() - start < 10000) platform::SleepMs(1);
    return condition();
}

TEST(MusicThreads, ALoaderThreadOpensTheNextPieceWhileTheCurrentOneStreams) {
    TempDir dir;
    ScopedCurrentDir current(dir.Path());
    // Two looping pieces, so every track streams until it is faded out.
    const std::vector<int16_t> tune = MakeGlideTune(2, kPieceRate, kPieceRate / 2);
    for (const char* name : {"bgm/a", "bgm/b"}) {
        dir.Write(std::string(name) + ".ogg", EncodeVorbis(tune, 2, kPieceRate));
        dir.Write(std::string(name) + ".sfl", MakeLoopPointFile(kPieceRate / 8, kPieceRate / 4));
    }
    CBgmManager manager;
    manager.Start();
    // The sound device pulls the mixer all the while.
    std::atomic<bool> pulling{true};
    std::thread device([&] {
        std::vector<int16_t> out(441 * 2);
        while (pulling) {
            GetSoundDeviceMixer().Mix(out.data(), 441);
            platform::SleepMs(1);
        }
    });

    // The loader opens each piece on its own thread and the game thread starts it, as a
    // battle's music is prepared at load and played when the round call starts. The game
    // thread rounds upward, and the loader threads it starts inherit that mode.
    std::fesetround(FE_UPWARD);
    std::vector<BgmHandle> opened;
    BgmHandle playing = 0;
    for (int round = 0; round < 24; ++round) {
        BgmHandle next = 0;
        std::thread loader([&] {
            manager.FadeOut(playing, 20, 0, true);
            manager.CreateBgm(&next);
            manager.Open(next, round % 2 ? "bgm/b.ogg" : "bgm/a.ogg", false, 1.0f);
        });
        loader.join();
        ASSERT_NE(next, 0u);
        manager.Play(next, 0);
        opened.push_back(next);
        playing = next;
        platform::SleepMs(round % 3 * 10);
    }
    std::fesetround(FE_TONEAREST);
    EXPECT_TRUE(WaitForMusic([&] {
        bool streaming = false;
        manager.Inspect(playing, [&](const BgmBuffer& track) {
            streaming = track.IsOpened() && track.GetRing().GetBuffer() &&
                        (track.GetRing().GetBuffer()->GetStatus() & platform::kSoundStatusPlaying);
        });
        return streaming;
    }));
    // Every earlier piece faded out and was released; the last one still plays.
    opened.pop_back();
    EXPECT_TRUE(WaitForMusic([&] {
        for (BgmHandle handle : opened) {
            if (manager.IsValid(handle)) return false;
        }
        return true;
    }));
    EXPECT_TRUE(manager.IsValid(playing));
    pulling = false;
    device.join();
    manager.Stop();
}

}  // namespace
