// The cost of making the texture of one 40-character line of Japanese text: through the
// texture table on the device (run with the headless environment of scripts/environment.sh),
// and the glyph rendering alone into cleared memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/render/direct3d.h"
#include "engine/render/texture_manager.h"
#include "engine/text/text_renderer.h"
#include "platform/shift_jis.h"
#include "platform/window.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 32;

TextStyle InterfaceStyle(int edge) {
    TextStyle style;
    std::string face;
    platform::Utf8ToShiftJis("ＭＳ ゴシック", &face);
    // The converted name takes 13 bytes, two for each full-width character and one for the space.
    // The last byte of style.face is never written here, so a name long enough to fill the array
    // ends only where TextStyle's own initial value puts a zero.
    std::strncpy(style.face, face.c_str(), sizeof(style.face) - 1);
    style.height = 20;
    style.red_top = style.green_top = style.blue_top = 255;
    style.red_bottom = 128;
    style.green_bottom = 160;
    style.blue_bottom = 255;
    style.edge = static_cast<uint8_t>(edge);
    return style;
}

std::string FortyCharacters() {
    std::string text;
    platform::Utf8ToShiftJis(
        "戦闘開始！体力と霊力を回復する。カードを使って相手の攻撃を防ぎ、反撃の機会を待て。",
        &text);
    return text;
}

void BM_CreateTextTexture40Characters(benchmark::State& state) {
    // The device is tried only once the window exists. On failure the run is marked as skipped and
    // returns before the timed loop, and the window is destroyed whichever of the two steps
    // failed.
    if (!platform::Window::Create("text texture benchmark", 640, 480, false) ||
        !GetDirect3D()->CreateDevice(640, 480, false)) {
        state.SkipWithError("no graphics device");
        platform::Window::Destroy();
        return;
    }
    const std::string text = FortyCharacters();
    CTextRenderer renderer;
    renderer.SetStyle(InterfaceStyle(static_cast<int>(state.range(0))));
    // The release belongs to the timed work, so the result is the cost of a create and release
    // pair, and textures do not pile up over the iterations.
    for (auto _ : state) {
        TextureHandle texture = 0;
        int width = 0;
        int height = 0;
        GetTextureManager()->CreateTextTexture(&texture, text.c_str(), &renderer, kWidth, kHeight,
                                               &width, &height);
        GetTextureManager()->ReleaseTexture(texture);
    }
    // Torn down in reverse order of use: textures, then the device, then the window. The library
    // may call this function several times for each edge value, and each call sets everything up
    // again.
    ResetTextureManager();
    ResetDirect3D();
    platform::Window::Destroy();
}
BENCHMARK(BM_CreateTextTexture40Characters)->ArgName("edge")->Arg(0)->Arg(1);

void BM_RenderText40Characters(benchmark::State& state) {
    const std::string text = FortyCharacters();
    CTextRenderer renderer;
    renderer.SetStyle(InterfaceStyle(static_cast<int>(state.range(0))));
    std::vector<uint32_t> texels(static_cast<size_t>(kWidth) * kHeight);
    for (auto _ : state) {
        // Clearing is timed too: 1024 x 32 texels of 4 bytes are 128 KiB per iteration. Without it
        // each pass would draw over the text of the one before.
        std::fill(texels.begin(), texels.end(), 0u);
        renderer.SetTarget(texels.data(), kWidth, kHeight, kWidth);
        int width = 0;
        int height = 0;
        renderer.DrawText(text.c_str(), &width, &height);
        benchmark::DoNotOptimize(width);
    }
}
BENCHMARK(BM_RenderText40Characters)->ArgName("edge")->Arg(0)->Arg(1);

}  // namespace
