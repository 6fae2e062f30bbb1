#include "tools/render/stage_render.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/stage/background_manager.h"
#include "battle/weather/weather_manager.h"
#include "battle/weather_cycle.h"
#include "effects/battle_camera.h"
#include "engine/image/png_writer.h"
#include "engine/render/base_effect.h"
#include "tools/render/render_device.h"

namespace {

constexpr int kDefaultFrames = 60;

bool ParseNumber(const char* text, double low, double high, double* value) {
    char* end = nullptr;
    *value = std::strtod(text, &end);
    return end != text && *end == '\0' && *value >= low && *value <= high;
}

}  // namespace

bool DrawStagePicture(RenderDevice* device, int stage, int weather, int frames, float zoom,
                      const std::function<void()>& over, std::vector<uint32_t>* pixels) {
    BattleCamera& camera = GetBattleCamera();
    camera.zoom = zoom;
    camera.currentX = 640.0f;
    camera.currentY = 0.0f;
    CWeatherManager weatherManager;
    CBackgroundManager backgrounds;
    weatherManager.LoadWeather();
    backgrounds.Clear();
    backgrounds.SetStage(stage, 0, false);
    weatherManager.Reset();
    ShowWeather(weather);
    for (int frame = 0; frame < frames; ++frame) backgrounds.Update();
    bool drawn = device->DrawFrame(
        [&backgrounds] {
            backgrounds.DrawBack();
            backgrounds.DrawMiddle();
            backgrounds.DrawFront();
        },
        pixels);
    if (drawn && over) {
        over();
        drawn = device->ReadFrame(pixels);
    }
    backgrounds.Clear();
    backgrounds.WaitForPendingDeletions();
    return drawn;
}

int RenderStage(int argc, char** argv) {
    if (argc < 4 || argc % 2 != 0) {
        return Fail(
            "usage: velmora-render stage STAGE OUT.png [--weather W] [--frames N] "
            "[--zoom Z]");
    }
    double stage = 0, weather = 21, frames = kDefaultFrames, zoom = 1.0;
    if (!ParseNumber(argv[2], 0, 99, &stage)) return Fail("the stage must be 0 to 99");
    for (int i = 4; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        bool ok = false;
        if (option == "--weather") ok = ParseNumber(argv[i + 1], 0, 21, &weather);
        if (option == "--frames") ok = ParseNumber(argv[i + 1], 1, 100000, &frames);
        if (option == "--zoom") ok = ParseNumber(argv[i + 1], 0.5, 1.0, &zoom);
        if (!ok) return Fail("bad option " + std::string(option) + " " + argv[i + 1]);
    }
    const std::string out_path = std::filesystem::absolute(argv[3]).string();

    std::string error;
    if (!MountBuiltArchives(&error)) return Fail(error);
    RenderDevice device;
    if (!device.Open(&error)) return Fail(error);
    // Tinted scenery draws through the sprite effect, as in the game.
    if (!CreateEffects()) return Fail("cannot build the sprite effect");
    std::vector<uint32_t> pixels;
    if (!DrawStagePicture(&device, static_cast<int>(stage), static_cast<int>(weather),
                          static_cast<int>(frames), static_cast<float>(zoom), nullptr, &pixels)) {
        error = "cannot draw the frame";
    }
    ReleaseEffects();
    if (!error.empty()) return Fail(error);
    if (!WritePng(out_path, pixels.data(), RenderDevice::kWidth, RenderDevice::kHeight,
                  RenderDevice::kWidth, &error)) {
        return Fail(error);
    }
    return 0;
}
