// The cost of drawing a 60-object layout (sprites, gauges and numbers) on the CPU side:
// placing every quad and handing it to the draw backend, which here only counts.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "devtools/layout/design_writer.h"
#include "engine/layout/design_base.h"
#include "engine/layout/design_gage.h"
#include "engine/layout/design_number.h"
#include "engine/render/draw_backend.h"

namespace {

// Writes a layout file with 40 sprites, 10 gauges and 10 numbers, loads it back through the normal
// loader and times its Draw calls. This backend replaces the real one for that time: it answers
// size and load queries with fixed values and counts quads, so no graphics device is involved. The
// benchmark installs it before loading and puts the previous one back on both ways out, because it
// lives on the benchmark's stack.
class CountingBackend : public IDrawBackend {
  public:
    void GetTextureSize(TextureHandle, int* width, int* height) override {
        *width = 256;
        *height = 256;
    }
    void DrawQuad(TextureHandle, const SpriteVertex* vertices, uint32_t) override {
        benchmark::DoNotOptimize(vertices);
        ++quads;
    }
    TextureHandle LoadTexture(const char*) override { return 1; }
    void ReleaseTexture(TextureHandle) override {}
    void UploadTextures(std::span<const TextureHandle>) override {}
    void SetEffectVector(const char*, float, float, float, float) override {}
    void SetEffectFloat(const char*, float) override {}
    void CommitEffectChanges() override {}
    bool BeginEffectPass(int) override { return false; }
    void EndEffectPass() override {}

    int64_t quads = 0;
};

void BM_DrawLayout60Objects(benchmark::State& state) {
    CountingBackend backend;
    IDrawBackend* previous = SetDrawBackend(&backend);

    CDesignWriter writer;
    uint32_t texture = writer.AddTexture("hud.bmp", {0, 0, 64, 32});
    // Sprites step 16 pixels right and cycle through four rows; odd ones are mirrored. Sprite 5
    // lands at x 80, y 40, mirrored.
    for (int i = 0; i < 40; ++i) {
        writer.AddSprite(0, texture, i * 16, (i % 4) * 40, i % 2 ? CDesignWriter::kMirror : 0);
    }
    for (int i = 0; i < 10; ++i) writer.AddGage(100 + i, i % 3, texture, 20, 300 + i * 10);
    for (int i = 0; i < 10; ++i) {
        writer.AddNumber(200 + i, texture, 600, 300 + i * 16, 16, 16, 10, 0, 5, 0);
    }
    // The process id in the name keeps two benchmark processes from writing the same file.
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("velmora_bench_layout_" + std::to_string(::getpid()) + ".dat");
    writer.WriteFile(path.string());

    CDesignBase layout;
    // Data files open by relative name.
    std::filesystem::path previous_folder = std::filesystem::current_path();
    // The current folder belongs to the whole process, so it is put back right after the load,
    // whether or not that succeeded.
    std::filesystem::current_path(path.parent_path());
    bool loaded = layout.Load(path.filename().string().c_str());
    std::filesystem::current_path(previous_folder);
    std::filesystem::remove(path);
    if (!loaded) {
        state.SkipWithError("layout did not load");
        SetDrawBackend(previous);
        return;
    }
    // Every gauge and number gets a value source and is shown, so that all of them draw.
    int value = 12345;
    // The value sources below are given the addresses of these locals, which therefore have to
    // outlive the drawing loop.
    int16_t gauge = 60;
    for (int i = 0; i < 10; ++i) {
        CDesignGage* gage = nullptr;
        CDesignNumber* number = nullptr;
        if (layout.GetObject(&gage, 100 + i)) {
            gage->gage.value_source = std::make_unique<TGageValue<int16_t>>(&gauge, 0.0f, 100.0f);
            gage->visible = 1;
        }
        if (layout.GetObject(&number, 200 + i)) {
            number->number.value_source = std::make_unique<TNumberValue<int>>(&value);
            number->visible = 1;
        }
    }
    for (auto _ : state) {
        layout.Draw();
    }
    // Each iteration draws once, so dividing the total by the iterations gives the quads of one
    // Draw.
    state.counters["quads_per_draw"] =
        static_cast<double>(backend.quads) / static_cast<double>(state.iterations());
    layout.Clear();
    SetDrawBackend(previous);
}
BENCHMARK(BM_DrawLayout60Objects);

}  // namespace
