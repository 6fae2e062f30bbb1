#include "tools/render/timeline_render.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/io/argument_refusal.h"
#include "devtools/io/path_argument.h"
#include "engine/core/clamped_int.h"
#include "engine/core/iclock.h"
#include "engine/image/png_writer.h"
#include "engine/render/texture_manager.h"
#include "script/script_commands.h"
#include "script/timeline_animation.h"
#include "tools/render/render_command_line.h"
#include "tools/render/render_device.h"
#include "tools/render/render_input.h"
#include "tools/render/render_output.h"

namespace {

constexpr std::size_t kMaxScriptSize = 64u << 20;
constexpr uint32_t kFrameMs = 16;

// A clock that moves only when the tool moves it.
class ManualClock : public IClock {
  public:
    uint32_t NowMs() override { return now; }
    void SleepMs(uint32_t milliseconds) override { now += milliseconds; }
    uint32_t now = 1;
};

// "T1,T2,..." as whole milliseconds; false for anything else.
bool ParseTimes(std::string_view text, std::set<uint32_t>* times) {
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view field = text.substr(start, end - start);
        if (field.empty() || field.size() > 9 ||
            !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return false;
        }
        times->insert(static_cast<uint32_t>(ParseClampedInt(field)));
        start = end + 1;
    }
    return true;
}

// Whether the text holds any command of a timeline script (the loader passes over every
// other line).
bool HoldsTimelineCommand(const std::string& text) {
    ManualClock clock;
    TimelineAnimation probe(&clock);
    probe.RegisterTimelineCommands();
    probe.script.ParseText(text);
    return probe.script.NextCommand() != nullptr;
}

// Counts the pictures of the script that do not load (the loader has named each).
int CountMissingPictures(TimelineAnimation* timeline) {
    int missing = 0;
    timeline->script.Rewind();
    while (const CCommandBase* command = timeline->script.NextCommand()) {
        const auto* pic = dynamic_cast<const TimelinePicCommand*>(command);
        if (!pic || command->id != kTimelinePic || pic->arg1.empty()) continue;
        TextureHandle texture = 0;
        GetTextureManager()->LoadTexture(&texture, pic->arg1.c_str(), nullptr, nullptr);
        if (texture == 0) ++missing;
        GetTextureManager()->ReleaseTexture(texture);
    }
    return missing;
}

// Plays 16 ms frames towards the time, then one step that lands the smoothed clock on it.
// False once the timeline has ended (its layers then stay as they were).
bool PlayTo(TimelineAnimation* timeline, ManualClock* clock, uint32_t ms) {
    if (timeline->startTick == 0 && !timeline->UpdateTimeline()) return false;
    auto needed = [&] {
        const int64_t elapsed = clock->now - timeline->startTick;
        return 2 * int64_t{ms} - timeline->time - kFrameMs - elapsed;
    };
    if (ms == timeline->time) return true;
    while (needed() > 2 * kFrameMs) {
        clock->now += kFrameMs;
        if (!timeline->UpdateTimeline()) return false;
    }
    if (needed() < 0) return true;  // closer than half a frame: drawn at the time reached
    clock->now += static_cast<uint32_t>(needed());
    return timeline->UpdateTimeline();
}

int DrawTimes(const std::string& text, const std::string& stem,
              const std::filesystem::path& out_dir, std::set<uint32_t> times) {
    RenderDevice device;
    std::string error;
    if (!device.Open(&error)) return Fail(error);
    ManualClock clock;
    TimelineAnimation timeline(&clock);
    timeline.RegisterTimelineCommands();
    timeline.LoadTimelineText(text);
    if (const int missing = CountMissingPictures(&timeline); missing > 0) {
        return Fail(std::to_string(missing) + " picture(s) of the timeline missing or unreadable");
    }
    if (times.empty()) {
        const uint32_t end = timeline.endTime;
        times = {0, end / 2, end > 0 ? end - 1 : 0};
    }
    // Every picture is claimed before the first is drawn and before OUT_DIR is made.
    if (int code = ClaimNumberedPictures(out_dir.string(), stem,
                                         std::vector<long long>(times.begin(), times.end()))) {
        return code;
    }
    if (!MakeOutputFolder(out_dir, &error)) return Fail(error);
    for (uint32_t ms : times) {
        // What a picture shows when it is not the time asked for: part of the run's result,
        // on standard output (standard error is for a run that fails).
        if (!PlayTo(&timeline, &clock, ms)) {
            std::printf("%u ms is at or past the end (%u ms): drawn as the timeline last stood\n",
                        ms, timeline.endTime);
        } else if (timeline.time != ms) {
            std::printf("%u ms drawn at %u ms\n", ms, timeline.time);
        }
        std::vector<uint32_t> pixels;
        if (!device.DrawFrame([&] { timeline.Draw(); }, &pixels)) return Fail("drawing failed");
        const std::string out_path = (out_dir / NumberedPictureName(stem, ms)).string();
        if (!WritePng(out_path, pixels.data(), RenderDevice::kWidth, RenderDevice::kHeight,
                      RenderDevice::kWidth, &error)) {
            return Fail(error);
        }
    }
    timeline.Unload();
    return 0;
}

}  // namespace

int RenderTimeline(const std::vector<std::string>& words) {
    RenderCommandLine line;
    if (int code = ParseRenderCommandLine("timeline", "FILE OUT_DIR", {{"--ms", "T1,T2,..."}},
                                          words, &line)) {
        return code;
    }
    std::set<uint32_t> times;
    if (const std::string* list = FindRenderOption(line, "--ms");
        list && !ParseTimes(*list, &times)) {
        return RefuseValue(kRenderTool, "--ms", *list,
                           "takes times in whole milliseconds, T1,T2,... (up to 9 digits each)");
    }
    const std::string& file = line.operands[0];
    if (int code = CheckInputFile(kRenderTool, "FILE", file)) return code;
    if (int code = ProtectBuiltArchives()) return code;
    const std::string stem = PictureStem(file, "timeline");
    // The pictures' names are claimed once the times are known (DrawTimes).
    if (int code = CheckOutputFolder(kRenderTool, "OUT_DIR", line.operands[1])) return code;
    std::vector<std::uint8_t> bytes;
    if (int code = ReadRenderInput("FILE", file, kMaxScriptSize, &bytes)) return code;
    const std::string text(bytes.begin(), bytes.end());
    if (!HoldsTimelineCommand(text)) {
        return RefuseRenderInput("FILE", file, "holds no timeline command");
    }
    std::string error;
    if (!MountBuiltArchives(&error)) return Fail(error);
    return DrawTimes(text, stem, line.operands[1], std::move(times));
}
