/*
 * Draws one stage background to a PNG, and lends the same drawing to other callers. RenderStage
 * settles every argument and the output path first, then mounts the archives, opens the device and
 * builds the effects, and writes the file only after a successful draw. DrawStagePicture sets the
 * shared battle camera, steps its own background manager frame by frame and reads the result into
 * pixels. The readers return 0 or an exit code, which the caller passes straight on.
 */
#include "tools/render/stage_render.h"

#include <memory>
#include <string>
#include <vector>

#include "battle/stage/background_manager.h"
#include "battle/stage/stage_background_table.h"
#include "battle/weather/weather_manager.h"
#include "battle/weather_cycle.h"
#include "devtools/io/argument_refusal.h"
#include "devtools/io/number_argument.h"
#include "devtools/io/path_argument.h"
#include "effects/battle_camera.h"
#include "engine/image/png_writer.h"
#include "engine/render/base_effect.h"
#include "tools/render/render_command_line.h"
#include "tools/render/render_device.h"

namespace {

constexpr int kDefaultFrames = 60;
constexpr long long kMaxStageFrames = 100000;
// Both the upper bound of --weather and its default, so a weather numbered past it would need the
// two uses parted.
constexpr long long kLastWeather = 21;  // 21: no weather
constexpr long long kLastStageId = 99;
// The refusal in ReadZoom spells out both bounds as text, so a change here needs one there too.
constexpr double kWidestZoom = 0.5;
constexpr double kNearestZoom = 1.0;

// --zoom: a decimal number from the widest view to the nearest.
int ReadZoom(const std::string* text, double* zoom) {
    // Without the option the caller's zoom stays, which RenderStage has set to 1.
    if (!text) return 0;
    if (!ParseFractionArgument(*text, kWidestZoom, kNearestZoom, zoom)) {
        return RefuseValue(kRenderTool, "--zoom", *text, "takes a number from 0.5 to 1");
    }
    return 0;
}

}  // namespace

int ReadStageArgument(const std::string& argument, const std::string* text, int* stage) {
    long long value = *stage;
    if (int code = ReadRenderNumber(argument, text, 0, kLastStageId, &value)) return code;
    // The range check alone is not enough: 99 passes it, yet is refused here unless the stage
    // table holds it.
    if (!IsStageId(static_cast<std::int32_t>(value))) {
        return RefuseValue(kRenderTool, argument, *text, "the stage table holds no such stage");
    }
    *stage = static_cast<int>(value);
    return 0;
}

bool DrawStagePicture(RenderDevice* device, int stage, int weather, int frames, float zoom,
                      const std::function<void()>& over, std::vector<uint32_t>* pixels) {
    // The camera is shared, so these values stay set after the return, while both managers below
    // are new for each picture.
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
    // `over` draws after DrawFrame has already filled the pixels, so only a second read brings its
    // scenes into them. It is skipped when the background failed to draw.
    if (drawn && over) {
        over();
        drawn = device->ReadFrame(pixels);
    }
    // Reached after a failed draw as well, so the stage is cleared and its pending deletions
    // finished while the caller's device is still open.
    backgrounds.Clear();
    backgrounds.WaitForPendingDeletions();
    return drawn;
}

int RenderStage(const std::vector<std::string>& words) {
    RenderCommandLine line;
    if (int code = ParseRenderCommandLine("stage", "STAGE OUT.png",
                                          {{"--weather", "W"}, {"--frames", "N"}, {"--zoom", "Z"}},
                                          words, &line)) {
        return code;
    }
    int stage = 0;
    long long weather = kLastWeather, frames = kDefaultFrames;
    double zoom = kNearestZoom;
    if (int code = ReadStageArgument("STAGE", &line.operands[0], &stage)) return code;
    if (int code = ReadRenderNumber("--weather", FindRenderOption(line, "--weather"), 0,
                                    kLastWeather, &weather)) {
        return code;
    }
    if (int code = ReadRenderNumber("--frames", FindRenderOption(line, "--frames"), 1,
                                    kMaxStageFrames, &frames)) {
        return code;
    }
    if (int code = ReadZoom(FindRenderOption(line, "--zoom"), &zoom)) return code;
    const std::string& out_path = line.operands[1];
    if (int code = ProtectBuiltArchives()) return code;
    if (int code = CheckOutputFile(kRenderTool, "OUT.png", out_path)) return code;

    std::string error;
    if (!MountBuiltArchives(&error)) return Fail(error);
    RenderDevice device;
    if (!device.Open(&error)) return Fail(error);
    // Tinted scenery draws through the sprite effect, as in the game.
    if (!CreateEffects()) return Fail("cannot build the sprite effect");
    std::vector<uint32_t> pixels;
    if (!DrawStagePicture(&device, stage, static_cast<int>(weather), static_cast<int>(frames),
                          static_cast<float>(zoom), nullptr, &pixels)) {
        // Only noted here, not returned, so that the effects are released on this path too; the
        // non-empty text then makes the run fail before a PNG is written.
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
