#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/scene/iscene.h"

// Figures for comparing two builds side by side: resident memory at the title and in a
// battle (and at each later visit), the time from exec to the first frame and to the first
// frame shown, what frames cost on the logo, the title and in the battle, and how long the
// loading screen stays. Called around each frame by velmora-play; printed once at the end.
class FrameMeasure {
  public:
    FrameMeasure();
    ~FrameMeasure();
    FrameMeasure(const FrameMeasure&) = delete;
    FrameMeasure& operator=(const FrameMeasure&) = delete;

    // One line per frame into `path` from the first frame on; false with a one-line reason
    // when it cannot be written.
    bool OpenFrameLog(const std::string& path, std::string* error);
    void BeforeFrame();
    void AfterFrame(SceneId scene);
    void Print(std::FILE* out) const;
    // Closes the frame log, if one was asked for; false with a one-line reason when a line
    // did not reach it (a full disk, the file-size limit).
    bool CloseFrameLog(std::string* error);

  private:
    struct SceneFigures {
        std::vector<double> frame_ms;      // wall time of each frame, in order
        std::vector<double> frame_cpu_ms;  // CPU of the whole process in each frame
        // CPU of the game thread alone: update and draw submission, with the driver's work
        // on that thread but not its rasteriser threads.
        std::vector<double> frame_thread_cpu_ms;
        uint64_t resident_kb = 0;  // at kResidentFrame of the first visit
    };
    void PrintScene(std::FILE* out, const char* name, const SceneFigures& figures) const;

    // The frame of a scene's first visit at which its resident memory is read: the scene
    // has loaded and drawn everything it shows by then.
    static constexpr size_t kResidentFrame = 120;
    static constexpr double kFrameBudgetMs = 1000.0 / 60.0;

    double first_frame_ms_ = -1.0;  // since exec
    double first_frame_cpu_ms_ = 0.0;
    // The first frame handed to the window (black until the first scene is entered).
    double first_presented_ms_ = -1.0;
    double first_presented_cpu_ms_ = 0.0;
    // The first frame that shows a scene (the logo's first): the frames before it show
    // only black.
    double first_shown_ms_ = -1.0;
    double first_shown_cpu_ms_ = 0.0;
    double frame_start_ms_ = 0.0;
    double frame_start_cpu_ms_ = 0.0;
    double frame_start_thread_cpu_ms_ = 0.0;
    double frame_start_run_queue_ms_ = 0.0;
    SceneId last_scene_ = -1;
    size_t visit_frames_ = 0;  // frames of the current visit of a scene
    // Resident memory at kResidentFrame of every visit to the title and to a battle, in
    // order: growth from one visit to the next shows what the game keeps.
    std::vector<uint64_t> title_visits_kb_;
    std::vector<uint64_t> battle_visits_kb_;
    bool battle_left_ = false;  // only the first battle and title visits are measured
    bool title_left_ = false;
    SceneFigures logo_;
    bool loading_left_ = false;
    // Wall time of the first visit of the loading screen, its frames added up.
    double loading_ms_ = 0.0;
    size_t loading_frames_ = 0;
    SceneFigures title_;
    SceneFigures battle_;
    // A frame outside the logo (its start-up steps) and the loading screens, with what its
    // wall time went to: the game thread's CPU, its wait for a core on a busy machine and
    // the rest, asleep (on a lock, a condition, the disk).
    struct Stall {
        double ms = 0.0;
        double thread_cpu_ms = 0.0;
        double run_queue_ms = 0.0;
        uint64_t frame = 0;
        SceneId scene = -1;
    };
    static double Asleep(const Stall& stall);
    static void PrintStall(std::FILE* out, const char* name, const Stall& stall);
    // The slowest frame: the longest the game thread kept a scene's player waiting.
    Stall stall_;
    // The frame in which the game thread slept longest: its waits on other threads.
    Stall sleep_;
    uint64_t frames_ = 0;
    // One line per frame (VELMORA_PLAY_FRAME_LOG names the file): a profiler's samples on
    // the same clock can then be placed in their frames.
    std::FILE* frame_log_ = nullptr;
    std::string frame_log_path_;
    uint64_t frame_start_draw_calls_ = 0;
    uint64_t frame_start_faults_ = 0;
};
