#include "tools/play/frame_measure.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "devtools/io/output_stream.h"
#include "engine/render/direct3d.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/limited_data_mode.h"

namespace {

double ClockMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Milliseconds since the process was started (exec), from its start time in /proc; the
// start time counts in the system's clock ticks, so this is good to about 10 ms.
double MsSinceExec() {
    std::ifstream file("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const size_t name_end = stat.rfind(')');
    if (name_end == std::string::npos) return -1.0;
    std::istringstream fields(stat.substr(name_end + 2));
    std::string field;
    // The fields after the name start with the third; the start time is the 22nd.
    for (int number = 3; number <= 22 && fields >> field; ++number) {
    }
    const double ticks_per_ms = static_cast<double>(sysconf(_SC_CLK_TCK)) / 1000.0;
    return ClockMs(CLOCK_BOOTTIME) - std::stod(field) / ticks_per_ms;
}

// The process's resident set in kB ("VmRSS", or "VmHWM" for its peak).
uint64_t StatusKb(const std::string& key) {
    std::ifstream file("/proc/self/status");
    std::string line;
    while (std::getline(file, line)) {
        if (line.compare(0, key.size() + 1, key + ":") == 0)
            return std::stoull(line.substr(key.size() + 1));
    }
    return 0;
}

// The value below which the given percent of the values lie (0 for none).
double Percentile(std::vector<double> values, size_t percent) {
    if (values.empty()) return 0.0;
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(std::min(
                                         values.size() * percent / 100, values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

double Median(std::vector<double> values) {
    return Percentile(std::move(values), 50);
}

void PrintVisits(std::FILE* out, const char* name, const std::vector<uint64_t>& visits) {
    std::fprintf(out, " %s", name);
    for (uint64_t kb : visits) std::fprintf(out, " %llu", static_cast<unsigned long long>(kb));
}

// The largest of values[first, last) and its index (0, 0 when the range is empty).
std::pair<double, size_t> Max(const std::vector<double>& values, size_t first, size_t last) {
    last = std::min(last, values.size());
    if (first >= last) return {0.0, 0};
    const auto begin = values.begin() + static_cast<std::ptrdiff_t>(first);
    const auto found = std::max_element(begin, values.begin() + static_cast<std::ptrdiff_t>(last));
    return {*found, static_cast<size_t>(found - values.begin())};
}

// Frames the graphics device has handed to the window (0 without a device).
uint64_t PresentedFrames() {
    platform::GraphicsDevice* device = GetDirect3D()->GetDevice();
    return device ? device->PresentCount() : 0;
}

// Page faults the calling thread has taken without reading a file.
uint64_t ThreadMinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return static_cast<uint64_t>(usage.ru_minflt);
}

// Time the calling thread has spent runnable but waiting for a core, in ms (the second
// figure of its schedstat; 0 where the kernel keeps none). A frame's wall time less its
// CPU and this is the time the thread slept: on a lock, a condition, the disk.
double ThreadRunQueueMs() {
    std::ifstream file("/proc/thread-self/schedstat");
    unsigned long long run_ns = 0, waiting_ns = 0;
    if (!(file >> run_ns >> waiting_ns)) return 0.0;
    return static_cast<double>(waiting_ns) / 1e6;
}

// Draw calls the graphics device has issued to the driver (0 without a device).
uint64_t DrawCalls() {
    platform::GraphicsDevice* device = GetDirect3D()->GetDevice();
    return device ? device->DrawCallCount() : 0;
}

}  // namespace

FrameMeasure::FrameMeasure() = default;

bool FrameMeasure::OpenFrameLog(const std::string& path, std::string* error) {
    frame_log_ = OpenOutputStream(path, error);
    if (!frame_log_) return false;
    frame_log_path_ = path;
    return true;
}

bool FrameMeasure::CloseFrameLog(std::string* error) {
    if (!frame_log_) return true;
    std::FILE* log = frame_log_;
    frame_log_ = nullptr;
    return CloseOutputFile(log, frame_log_path_, error);
}

FrameMeasure::~FrameMeasure() {
    if (frame_log_) std::fclose(frame_log_);
}

void FrameMeasure::BeforeFrame() {
    frame_start_ms_ = ClockMs(CLOCK_MONOTONIC);
    frame_start_cpu_ms_ = ClockMs(CLOCK_PROCESS_CPUTIME_ID);
    frame_start_thread_cpu_ms_ = ClockMs(CLOCK_THREAD_CPUTIME_ID);
    frame_start_run_queue_ms_ = ThreadRunQueueMs();
    if (frame_log_) {
        frame_start_draw_calls_ = DrawCalls();
        frame_start_faults_ = ThreadMinorFaults();
    }
}

void FrameMeasure::AfterFrame(SceneId scene) {
    const double wall = ClockMs(CLOCK_MONOTONIC) - frame_start_ms_;
    const double cpu = ClockMs(CLOCK_PROCESS_CPUTIME_ID) - frame_start_cpu_ms_;
    const double thread_cpu = ClockMs(CLOCK_THREAD_CPUTIME_ID) - frame_start_thread_cpu_ms_;
    const double run_queue = ThreadRunQueueMs() - frame_start_run_queue_ms_;
    const double asleep = std::max(0.0, wall - thread_cpu - run_queue);
    if (frame_log_) {
        std::fprintf(
            frame_log_, "%d %.3f %.3f %.3f %llu %llu %.3f\n", scene, frame_start_ms_, wall,
            thread_cpu, static_cast<unsigned long long>(DrawCalls() - frame_start_draw_calls_),
            static_cast<unsigned long long>(ThreadMinorFaults() - frame_start_faults_), run_queue);
    }
    if (first_frame_ms_ < 0.0) {
        first_frame_ms_ = MsSinceExec();
        first_frame_cpu_ms_ = ClockMs(CLOCK_PROCESS_CPUTIME_ID);
    }
    if (first_presented_ms_ < 0.0 && PresentedFrames() > 0) {
        first_presented_ms_ = MsSinceExec();
        first_presented_cpu_ms_ = ClockMs(CLOCK_PROCESS_CPUTIME_ID);
    }
    if (first_shown_ms_ < 0.0 && scene >= 0) {
        first_shown_ms_ = MsSinceExec();
        first_shown_cpu_ms_ = ClockMs(CLOCK_PROCESS_CPUTIME_ID);
    }
    if (scene != last_scene_) {
        title_left_ = title_left_ || last_scene_ == kSceneTitle;
        battle_left_ = battle_left_ || last_scene_ == kSceneBattle;
        loading_left_ = loading_left_ || last_scene_ == kSceneLoading;
        last_scene_ = scene;
        visit_frames_ = 0;
    }
    if (++visit_frames_ == kResidentFrame) {
        if (scene == kSceneTitle) title_visits_kb_.push_back(StatusKb("VmRSS"));
        if (scene == kSceneBattle) battle_visits_kb_.push_back(StatusKb("VmRSS"));
    }
    const bool loads = scene == kSceneLoading || scene == kSceneLoadingHost ||
                       scene == kSceneLoadingClient || scene == kSceneLoadingWatch;
    if (scene > kSceneLogo && !loads) {
        const Stall frame{wall, thread_cpu, run_queue, frames_, scene};
        if (wall > stall_.ms) stall_ = frame;
        if (asleep > Asleep(sleep_)) sleep_ = frame;
    }
    ++frames_;
    if (scene == kSceneLoading && !loading_left_) {
        loading_ms_ += wall;
        ++loading_frames_;
    }
    SceneFigures* figures = scene == kSceneTitle && !title_left_     ? &title_
                            : scene == kSceneBattle && !battle_left_ ? &battle_
                            : scene == kSceneLogo                    ? &logo_
                                                                     : nullptr;
    if (!figures) return;
    figures->frame_ms.push_back(wall);
    figures->frame_cpu_ms.push_back(cpu);
    figures->frame_thread_cpu_ms.push_back(thread_cpu);
    if (figures->frame_ms.size() == kResidentFrame) figures->resident_kb = StatusKb("VmRSS");
}

void FrameMeasure::PrintScene(std::FILE* out, const char* name, const SceneFigures& figures) const {
    // The first frame builds the scene; the frames after it are the scene's own.
    const double entry = figures.frame_ms.empty() ? 0.0 : figures.frame_ms[0];
    const auto slowest = Max(figures.frame_ms, 1, figures.frame_ms.size());
    const std::vector<double> own(figures.frame_ms.begin() + (figures.frame_ms.empty() ? 0 : 1),
                                  figures.frame_ms.end());
    // At 60 frames a second a frame has 16.7 ms: each one over it misses a refresh.
    const auto late =
        std::count_if(own.begin(), own.end(), [](double ms) { return ms > kFrameBudgetMs; });
    std::fprintf(out,
                 "measure %s frames %zu resident-kb %llu entry-ms %.3f frame-ms median %.3f "
                 "p95 %.3f over-16.7 %lld max %.3f (frame %zu) max-of-frames-1-120 %.3f "
                 "max-after-120 %.3f cpu-ms median %.3f p95 %.3f game-thread-cpu-ms median %.3f "
                 "p95 %.3f\n",
                 name, figures.frame_ms.size(),
                 static_cast<unsigned long long>(figures.resident_kb), entry,
                 Median(figures.frame_ms), Percentile(own, 95), static_cast<long long>(late),
                 slowest.first, slowest.second, Max(figures.frame_ms, 1, 121).first,
                 Max(figures.frame_ms, 121, figures.frame_ms.size()).first,
                 Median(figures.frame_cpu_ms), Percentile(figures.frame_cpu_ms, 95),
                 Median(figures.frame_thread_cpu_ms), Percentile(figures.frame_thread_cpu_ms, 95));
}

double FrameMeasure::Asleep(const Stall& stall) {
    return std::max(0.0, stall.ms - stall.thread_cpu_ms - stall.run_queue_ms);
}

void FrameMeasure::PrintStall(std::FILE* out, const char* name, const Stall& stall) {
    std::fprintf(out,
                 "measure %s ms %.3f game-thread-cpu-ms %.3f waiting-for-a-core-ms %.3f "
                 "asleep-ms %.3f frame %llu scene %d\n",
                 name, stall.ms, stall.thread_cpu_ms, stall.run_queue_ms, Asleep(stall),
                 static_cast<unsigned long long>(stall.frame), stall.scene);
}

void FrameMeasure::Print(std::FILE* out) const {
    // Without the predecessor's archives the game offers other fighters and stages, so the
    // figures of a run belong with its mode.
    std::fprintf(out, "measure data-mode %s\n", IsLimitedDataMode() ? "limited" : "full");
    std::fprintf(out, "measure first-frame ms-since-exec %.0f cpu-ms %.0f\n", first_frame_ms_,
                 first_frame_cpu_ms_);
    std::fprintf(out, "measure first-presented-frame ms-since-exec %.0f cpu-ms %.0f\n",
                 first_presented_ms_, first_presented_cpu_ms_);
    std::fprintf(out, "measure first-shown-frame ms-since-exec %.0f cpu-ms %.0f\n", first_shown_ms_,
                 first_shown_cpu_ms_);
    PrintScene(out, "logo", logo_);
    PrintScene(out, "title", title_);
    PrintScene(out, "battle", battle_);
    std::fprintf(out, "measure loading frames %zu ms %.0f\n", loading_frames_, loading_ms_);
    PrintStall(out, "slowest-frame-outside-loading", stall_);
    PrintStall(out, "longest-sleep-outside-loading", sleep_);
    std::fprintf(out, "measure visits-resident-kb");
    PrintVisits(out, "title", title_visits_kb_);
    PrintVisits(out, "battle", battle_visits_kb_);
    std::fprintf(out, "\nmeasure peak-resident-kb %llu\n",
                 static_cast<unsigned long long>(StatusKb("VmHWM")));
}
