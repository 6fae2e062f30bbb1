// Mixing cost of a busy scene and decoding speed of the music stream.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "devtools/sound/loop_point_file.h"
#include "devtools/sound/vorbis_codec.h"
#include "engine/sound/bgm_manager.h"
#include "engine/sound/direct_sound.h"
#include "platform/sound_buffer.h"
#include "platform/sound_mixer.h"

namespace {

constexpr uint32_t kCallbackFrames = 1024;

// One second of output with 32 effects (mono and stereo, some resampled) and two looping
// music rings. The time of one iteration is the mixing time of one second of sound, so
// 20 ms is 2 % of one core.
void BM_MixOneSecondOf32EffectsAnd2Streams(benchmark::State& state) {
    platform::SoundMixer mixer;
    std::vector<std::unique_ptr<platform::SoundBuffer>> buffers;
    for (int i = 0; i < 34; ++i) {
        const bool music = i >= 32;
        const platform::PcmFormat format =
            music ? platform::PcmFormat{2, 44100, 16}
                  : platform::PcmFormat{static_cast<uint16_t>(1 + i % 2),
                                        i % 4 < 2 ? 44100u : 22050u, 16};
        const uint32_t bytes = music ? BgmBuffer::kRingBytes : format.samples_per_second * 2;
        std::vector<int16_t> noise(bytes / 2);
        for (size_t n = 0; n < noise.size(); ++n)
            noise[n] = static_cast<int16_t>(n * 7919 % 20000 - 10000);
        auto buffer = std::make_unique<platform::SoundBuffer>();
        buffer->Create(mixer, format, bytes);
        buffer->Write(0, noise.data(), bytes);
        buffer->SetVolume(-600);
        buffer->SetPan(i * 300 - 5000);
        buffer->Play(true);
        buffers.push_back(std::move(buffer));
    }
    std::vector<int16_t> out(kCallbackFrames * 2);
    for (auto _ : state) {
        for (uint32_t done = 0; done < mixer.OutputRate(); done += kCallbackFrames) {
            mixer.Mix(out.data(), kCallbackFrames);
        }
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixOneSecondOf32EffectsAnd2Streams)->Unit(benchmark::kMillisecond);

// The stream thread's work: one 32 KB chunk of 44.1 kHz stereo decoded into the ring per
// step. "bytes_per_second" against 176400 gives how much faster than real time it runs.
void BM_StreamDecodeThroughput(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("velmora-bench-" + std::to_string(getpid()));
    fs::create_directories(folder / "bgm");
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    {
        const std::vector<uint8_t> ogg =
            EncodeVorbis(MakeGlideTune(2, 44100, 10 * 44100), 2, 44100);
        // Loop points keep the ten seconds going for as long as the benchmark runs.
        const std::vector<uint8_t> loop = MakeLoopPointFile(1, 10 * 44100 - 2);
        std::ofstream("bgm/bench.sfl", std::ios::binary)
            .write(reinterpret_cast<const char*>(loop.data()),
                   static_cast<std::streamsize>(loop.size()));
        std::ofstream("bgm/bench.ogg", std::ios::binary)
            .write(reinterpret_cast<const char*>(ogg.data()),
                   static_cast<std::streamsize>(ogg.size()));
    }
    {
        uint32_t now = 1000;
        CBgmManager manager([&now] { return now; });
        BgmHandle handle = 0;
        manager.CreateBgm(&handle);
        manager.Open(handle, "bgm/bench.ogg", false, 1.0f);
        manager.Play(handle, 0);
        std::vector<int16_t> out(BgmBuffer::kChunkBytes / 2);
        for (auto _ : state) {
            // Play one chunk's worth, then let the stream refill it.
            GetSoundDeviceMixer().Mix(out.data(), BgmBuffer::kChunkBytes / 4);
            manager.StepStreams();
        }
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * BgmBuffer::kChunkBytes);
    }
    fs::current_path(previous);
    fs::remove_all(folder);
}
BENCHMARK(BM_StreamDecodeThroughput)->Unit(benchmark::kMicrosecond);

}  // namespace
