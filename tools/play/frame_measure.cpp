#include "tools/play/frame_measure.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "frontend/scenes/scene_ids.h"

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

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

double Max(const std::vector<double>& values, size_t count) {
    const auto end = values.begin() + static_cast<std::ptrdiff_t>(std::min(count, values.size()));
    return values.empty() ? 0.0 : *std::max_element(values.begin(), end);
}

}  // namespace

void FrameMeasure::BeforeFrame() {
    frame_start_ms_ = ClockMs(CLOCK_MONOTONIC);
    frame_start_cpu_ms_ = ClockMs(CLOCK_PROCESS_CPUTIME_ID);
}

void FrameMeasure::AfterFrame(SceneId scene) {
    const double wall = ClockMs(CLOCK_MONOTONIC) - frame_start_ms_;
    const double cpu = ClockMs(CLOCK_PROCESS_CPUTIME_ID) - frame_start_cpu_ms_;
    if (first_frame_ms_ < 0.0) {
        first_frame_ms_ = MsSinceExec();
        first_frame_cpu_ms_ = ClockMs(CLOCK_PROCESS_CPUTIME_ID);
    }
    if (scene != last_scene_) {
        title_left_ = title_left_ || last_scene_ == kSceneTitle;
        battle_left_ = battle_left_ || last_scene_ == kSceneBattle;
        last_scene_ = scene;
    }
    SceneFigures* figures = scene == kSceneTitle && !title_left_     ? &title_
                            : scene == kSceneBattle && !battle_left_ ? &battle_
                                                                     : nullptr;
    if (!figures) return;
    figures->frame_ms.push_back(wall);
    figures->frame_cpu_ms.push_back(cpu);
    if (figures->frame_ms.size() == kResidentFrame) figures->resident_kb = StatusKb("VmRSS");
}

void FrameMeasure::PrintScene(std::FILE* out, const char* name, const SceneFigures& figures) const {
    std::fprintf(out,
                 "measure %s frames %zu resident-kb %llu frame-ms median %.3f max %.3f "
                 "max-of-first-120 %.3f cpu-ms median %.3f\n",
                 name, figures.frame_ms.size(),
                 static_cast<unsigned long long>(figures.resident_kb), Median(figures.frame_ms),
                 Max(figures.frame_ms, figures.frame_ms.size()), Max(figures.frame_ms, 120),
                 Median(figures.frame_cpu_ms));
}

void FrameMeasure::Print(std::FILE* out) const {
    std::fprintf(out, "measure first-frame ms-since-exec %.0f cpu-ms %.0f\n", first_frame_ms_,
                 first_frame_cpu_ms_);
    PrintScene(out, "title", title_);
    PrintScene(out, "battle", battle_);
    std::fprintf(out, "measure peak-resident-kb %llu\n",
                 static_cast<unsigned long long>(StatusKb("VmHWM")));
}
