#include "tools/render/timeline_render.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clamped_int.h"
#include "engine/core/iclock.h"
#include "engine/image/png_writer.h"
#include "engine/render/texture_manager.h"
#include "script/script_commands.h"
#include "script/timeline_animation.h"
#include "tools/render/render_device.h"

namespace {

constexpr const char* kUsage = "usage: velmora-render timeline FILE OUT_DIR [--ms T1,T2,...]";
constexpr std::uintmax_t kMaxScriptSize = 64u << 20;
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

bool ReadScript(const std::string& path, std::string* text, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        *error = "cannot read the timeline " + path;
        return false;
    }
    if (std::filesystem::file_size(path, ec) > kMaxScriptSize || ec) {
        *error = "the timeline " + path + " is too large";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    text->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        *error = "cannot read the timeline " + path;
        return false;
    }
    return true;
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
    for (uint32_t ms : times) {
        if (!PlayTo(&timeline, &clock, ms)) {
            std::fprintf(stderr,
                         "velmora-render: %u ms is at or past the end (%u ms): drawn as "
                         "the timeline last stood\n",
                         ms, timeline.endTime);
        } else if (timeline.time != ms) {
            std::fprintf(stderr, "velmora-render: %u ms drawn at %u ms\n", ms, timeline.time);
        }
        std::vector<uint32_t> pixels;
        if (!device.DrawFrame([&] { timeline.Draw(); }, &pixels)) return Fail("drawing failed");
        char name[32];
        std::snprintf(name, sizeof(name), "_%06u.png", ms);
        const std::string out_path = (out_dir / (stem + name)).string();
        if (!WritePng(out_path, pixels.data(), RenderDevice::kWidth, RenderDevice::kHeight,
                      RenderDevice::kWidth, &error)) {
            return Fail(error);
        }
    }
    timeline.Unload();
    return 0;
}

}  // namespace

int RenderTimeline(int argc, char** argv) {
    if (argc != 4 && !(argc == 6 && std::string_view(argv[4]) == "--ms")) return Fail(kUsage);
    std::set<uint32_t> times;
    if (argc == 6 && !ParseTimes(argv[5], &times)) {
        return Fail(std::string("bad list of times ") + argv[5] + "; " + kUsage);
    }
    const std::string file = argv[2];
    std::string text;
    std::string error;
    if (!ReadScript(file, &text, &error)) return Fail(error);
    const std::filesystem::path out_dir = std::filesystem::absolute(argv[3]);
    std::error_code ec;
    std::filesystem::create_directories(out_dir, ec);
    if (!std::filesystem::is_directory(out_dir, ec)) {
        return Fail("cannot make the folder " + out_dir.string());
    }
    if (!MountBuiltArchives(&error)) return Fail(error);
    const std::string stem = std::filesystem::path(file).stem().string();
    return DrawTimes(text, stem.empty() ? "timeline" : stem, out_dir, std::move(times));
}
