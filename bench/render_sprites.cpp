// One frame of 2,000 textured 32x32 sprites over 4 textures with mixed blend modes,
// drawn, then presented, on the offscreen GL driver. Reports the time per frame and the
// GL draw calls per frame.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/bench_device.h"
#include "engine/render/direct3d.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"

namespace {

struct SpriteVertexLayout {
    float x, y, z, rhw;
    uint32_t color;
    float u, v;
};

constexpr int kSprites = 2000;

// run_length: how many consecutive sprites share a texture and blend mode.
void DrawSprites(benchmark::State& state) {
    const int run_length = static_cast<int>(state.range(0));
    if (!OpenBenchDevice("sprites")) {
        state.SkipWithError("no GL device");
        return;
    }
    CRenderer* renderer = GetRenderer();
    renderer->SetFilter(1);
    renderer->SetCullMode(1);
    renderer->SetZMode(false, false);
    renderer->SetAlphaMode(true, true);

    TextureHandle textures[4] = {};
    for (int t = 0; t < 4; ++t) {
        GetTextureManager()->CreateTexture(
            &textures[t], 64, 64, platform::TextureFormat::kA8R8G8B8,
            [&](uint32_t* texels, int pitch) {
                for (int i = 0; i < pitch * 64; ++i) {
                    texels[i] = 0x80000000u | (i * 2654435761u >> (t * 3) & 0xFFFFFF);
                }
                return true;
            });
    }
    SpriteVertexLayout quads[kSprites][4];
    for (int i = 0; i < kSprites; ++i) {
        float x = static_cast<float>((i * 37) % 608);
        float y = static_cast<float>((i * 53) % 448);
        for (int c = 0; c < 4; ++c) {
            float dx = (c & 1) ? 32.0f : 0.0f;
            float dy = (c & 2) ? 32.0f : 0.0f;
            quads[i][c] = {x + dx - 0.5f, y + dy - 0.5f, 0.5f,      1.0f,
                           0xFFFFFFFFu,   dx / 32.0f,    dy / 32.0f};
        }
    }

    auto draw_frame = [&] {
        if (!renderer->BeginScene()) return false;
        renderer->Clear();
        for (int i = 0; i < kSprites; ++i) {
            const int run = i / run_length;
            renderer->SetBlendMode(static_cast<uint32_t>(run / 4 % 4 + 1));
            renderer->DrawTexturedPrimitive(textures[run % 4],
                                            platform::PrimitiveType::kTriangleStrip, 2, quads[i],
                                            sizeof(SpriteVertexLayout), 0x144);
        }
        renderer->EndScene();
        renderer->SetPresentPending(true);
        renderer->Present();
        return true;
    };
    // The driver compiles its shader variants during the first frame: keep that out.
    draw_frame();
    platform::GraphicsDevice* device = GetDirect3D()->GetDevice();
    uint64_t calls_before = device->DrawCallCount();
    for (auto _ : state) {
        if (!draw_frame()) {
            state.SkipWithError("scene refused");
            break;
        }
    }
    state.counters["draw_calls_per_frame"] =
        benchmark::Counter(static_cast<double>(device->DrawCallCount() - calls_before),
                           benchmark::Counter::kAvgIterations);

    CloseBenchDevice();
}

}  // namespace

// Runs of 1 change the texture at every sprite; runs of 25 give 80 state changes a frame.
BENCHMARK(DrawSprites)->Arg(1)->Arg(25)->Arg(250)->Unit(benchmark::kMillisecond);
