#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

#include "app/app_init_params.h"
#include "engine/core/critical_section.h"
#include "engine/core/iclock.h"
#include "engine/core/thread.h"
#include "engine/scene/iscene.h"
#include "platform/auto_reset_event.h"
#include "platform/event_pump.h"

class CFrameTimer;
class IFade;
class ISceneManager;

// The frame the game runs in: starts the device services, pumps the window's events on
// the calling (window) thread and runs the game on threads of its own: the game thread
// (update and draw once per frame-timer tick), the present thread, the scene loader and
// the scene deleter.
class CApplication {
  public:
    CApplication();
    ~CApplication();
    CApplication(const CApplication&) = delete;
    CApplication& operator=(const CApplication&) = delete;

    // Starts every service in order and the game; false at the first step that fails.
    bool Init(const AppInitParams& params);
    // Returns once the game has ended or the window was closed.
    void RunMessageLoop();
    // Ends the threads and releases everything, in order. Call once after the message
    // loop, also when Init failed part way.
    void Shutdown();

    // The window's own requests (close, Alt+Enter), as the window procedure handles them.
    void OnWindowRequest(platform::WindowRequest request);
    // Switches between windowed and full screen; false when already in that mode or the
    // switch was refused.
    bool SetWindowed(bool windowed);

    // Ends the game from any thread: every loop of the frame stops at its next test.
    void EndGame() { running_ = false; }
    bool IsRunning() const { return running_; }
    // A fatal error ended the game (on any of its threads or during start-up).
    void NoteFatalError() {
        fatal_error_ = true;
        EndGame();
    }
    bool EndedByFatalError() const { return fatal_error_; }

    // Scene updates, frames drawn and presented by the game thread, and frames the
    // present thread got out, each over the last full second.
    int GetGameFps() const { return game_fps_; }
    int GetDrawFps() const { return draw_fps_; }
    int GetPresentFps() const { return present_fps_; }
    IFade* GetFade() const { return fade_; }

    // Tests: the clock of the frame-rate accounting and the timer the game thread waits
    // on. Set before Init; null restores the defaults.
    void SetClock(IClock* clock);
    void SetFrameTimer(CFrameTimer* timer);
    // Drivers that need a run to take the same frames on any machine: a scene change waits
    // for its new scene once the fade covers the screen, instead of holding the fade for as
    // many frames as the scene takes to make.
    void SetSceneChangesWaitForTheirScene(bool wait) { scene_changes_wait_ = wait; }

  private:
    uint32_t GameLoop();
    void AccountFrameRate();
    void StepScenes();
    void DrawFrame();
    // Hands the back buffer to the present: at once, or through the present thread when the
    // device is busy.
    void PresentBackBuffer();
    void StartSceneLoader(SceneId id);
    // The fade covers the screen (game thread), and the scene loader's wait for it: false
    // when the game ended first.
    void CoverScreen();
    bool WaitUntilScreenCovered();
    void SwapScenes();
    uint32_t PresentLoop();
    uint32_t SceneLoader(SceneId id);
    uint32_t SceneDeleterLoop();
    void DeleteQueuedScenes();

    AppInitParams params_;
    IClock* clock_;
    CFrameTimer* frame_timer_;

    std::atomic<int> game_fps_{0};
    std::atomic<int> game_frames_{0};
    uint32_t second_start_ = 0;
    std::atomic<int> draw_fps_{0};
    std::atomic<int> present_fps_{0};
    std::atomic<int> draw_counter_{0};
    std::atomic<int> present_counter_{0};

    std::atomic<bool> running_{true};
    std::atomic<bool> fatal_error_{false};
    CThread game_thread_;
    CThread present_thread_;
    platform::AutoResetEvent present_event_;
    CThread scene_loader_thread_;
    CThread scene_deleter_thread_;

    ISceneManager* scene_manager_ = nullptr;
    IFade* fade_ = nullptr;
    IScene* current_scene_ = nullptr;
    IScene* pending_scene_ = nullptr;
    // Appended to by the game thread, emptied by the deleter thread.
    CCriticalSection deletion_lock_;
    std::deque<IScene*> deletion_queue_;
    platform::AutoResetEvent deleter_event_;
    // Whether the fade covers the screen since the last scene change began.
    std::mutex cover_lock_;
    std::condition_variable cover_changed_;
    bool screen_covered_ = false;
    CCriticalSection scene_lock_;
    SceneId next_scene_id_ = -1;
    SceneId current_scene_id_ = -1;
    bool scene_changes_wait_ = false;
};

// The program's application object.
CApplication* GetApplication();
// Replaces it with a fresh one (tests that run the frame more than once).
void ResetApplication();
