#include "app/application.h"

#include <cfenv>
#include <cstdio>

#include "app/frame_observer.h"
#include "engine/core/app_info.h"
#include "engine/core/fatal_error.h"
#include "engine/core/frame_timer.h"
#include "engine/core/random.h"
#include "engine/core/run_seed.h"
#include "engine/input/direct_input.h"
#include "engine/input/ime_input.h"
#include "engine/io/packed_data.h"
#include "engine/render/direct3d.h"
#include "engine/render/renderer.h"
#include "engine/scene/ifade.h"
#include "engine/scene/iscene_manager.h"
#include "engine/sound/direct_sound.h"
#include "platform/clock.h"
#include "platform/heap_policy.h"
#include "platform/window.h"

namespace {

constexpr int kPresentAttempts = 16;

std::unique_ptr<CApplication>& ApplicationSlot() {
    static std::unique_ptr<CApplication> application = std::make_unique<CApplication>();
    return application;
}

}  // namespace

CApplication* GetApplication() {
    return ApplicationSlot().get();
}

void ResetApplication() {
    ApplicationSlot() = std::make_unique<CApplication>();
}

CApplication::CApplication() : clock_(GetSystemClock()), frame_timer_(nullptr) {}

CApplication::~CApplication() = default;

void CApplication::SetClock(IClock* clock) {
    clock_ = clock ? clock : GetSystemClock();
}

void CApplication::SetFrameTimer(CFrameTimer* timer) {
    frame_timer_ = timer;
}

bool CApplication::Init(const AppInitParams& params) {
    params_ = params;
    SetPackedDataEnabled(params_.packed_data);
    scene_manager_ = params_.scene_manager;
    fade_ = params_.fade;
    if (!frame_timer_) frame_timer_ = GetFrameTimer();
    SeedRandom(RunSeed(clock_->NowMs()));
    SetMainWindow(nullptr, params_.window);
    if (!params_.show_cursor) platform::Window::ShowCursor(false);
    running_ = true;
    fatal_error_ = false;
    // A fatal error on any thread of the game ends the game instead of the process.
    SetThreadFatalErrorHandler([this] { NoteFatalError(); });

    if (params_.use_direct3d) {
        if (!GetDirect3D()->CreateDevice(params_.back_buffer_width, params_.back_buffer_height,
                                         params_.wait_for_vsync)) {
            return false;
        }
        present_thread_.Start([this] { return PresentLoop(); });
        present_thread_.SetPriority(ThreadPriority::kIdle);
        // The renderer is initialised by the game thread once it holds the GL context.
    }
    if (params_.use_direct_input) {
        CDirectInput& input = GetDirectInput();
        if (!input.Create() || !input.CreateKeyboard() || !input.EnumJoysticks()) return false;
        input.CreateMouse();  // nothing reads the mouse; a failure is tolerated
    }
    if (params_.use_direct_sound && !InitDirectSound(params_.window, params_.sound_flags)) {
        return false;
    }
    if (params_.use_ime) GetImeInput().Init();

    second_start_ = clock_->NowMs();
    if (!scene_manager_) {
        std::fprintf(stderr, "application: no scene manager\n");
        return false;
    }
    scene_manager_->Init();
    if (fade_) fade_->Init();

    next_scene_id_ = params_.first_scene;
    current_scene_id_ = -1;
    pending_scene_ = scene_manager_->CreateScene(next_scene_id_);
    if (!pending_scene_) {
        // Swapping in a scene that never comes would hold the fade forever.
        std::fprintf(stderr, "application: scene %d does not exist; the game ends\n",
                     next_scene_id_);
        EndGame();
    }

    // The deleter keeps the game thread's priority: a scene's destruction releases textures
    // and starts the battle's release, under locks the game thread takes every frame, and at
    // idle priority a busy machine left them held for seconds while a frame waited.
    scene_deleter_thread_.Start([this] { return SceneDeleterLoop(); });
    game_thread_.Start([this] { return GameLoop(); });
    return true;
}

void CApplication::RunMessageLoop() {
    bool closed = false;
    while (running_ && !closed) {
        platform::PumpWindowEvents([&](platform::WindowRequest request) {
            if (request == platform::WindowRequest::kClose) closed = true;
            OnWindowRequest(request);
        });
        if (closed) break;
        // A GL context is never lost, so the idle pass has no device to reset.
        platform::SleepMs(4);
    }
}

void CApplication::OnWindowRequest(platform::WindowRequest request) {
    switch (request) {
        case platform::WindowRequest::kClose:
            EndGame();
            break;
        case platform::WindowRequest::kToggleWindowMode:
            SetWindowed(!GetDirect3D()->IsWindowed());
            break;
    }
}

bool CApplication::SetWindowed(bool windowed) {
    CDirect3D* device = GetDirect3D();
    if (device->IsWindowed() == windowed) return false;
    bool switched;
    {
        // No scene swap may run during the switch.
        scene_lock_.Lock();
        CScopedLock scoped(&scene_lock_);
        switched = device->ToggleWindowed();
    }
    if (switched && params_.show_cursor) platform::Window::ShowCursor(windowed);
    return switched;
}

void CApplication::Shutdown() {
    running_ = false;
    {
        // Under the lock: a scene loader between its test and its wait still sees it.
        std::lock_guard<std::mutex> lock(cover_lock_);
    }
    cover_changed_.notify_all();
    scene_loader_thread_.Join();
    deleter_event_.Set();
    scene_deleter_thread_.Join();
    present_event_.Set();
    present_thread_.Join();
    game_thread_.Join();
    // The game thread may have started a loader in its last tick, after the first join.
    scene_loader_thread_.Join();
    {
        scene_lock_.Lock();
        CScopedLock scoped(&scene_lock_);
        delete current_scene_;
        delete pending_scene_;
        current_scene_ = pending_scene_ = nullptr;
    }
    // Scenes the game thread replaced after the deleter had stopped.
    DeleteQueuedScenes();
    if (scene_manager_) {
        scene_manager_->Fini();
        delete scene_manager_;
        scene_manager_ = nullptr;
    }
    if (fade_) {
        fade_->Fini();
        delete fade_;
        fade_ = nullptr;
    }
    if (params_.use_ime) GetImeInput().Release();
    ReleaseDirectSound();
    GetDirectInput().Release();
    GetDirect3D()->ReleaseDevice();
    SetThreadFatalErrorHandler(nullptr);
}

uint32_t CApplication::GameLoop() {
    FrameWaiter waiter = frame_timer_->AddWaiter();
    if (params_.use_direct3d) {
        // The GL context lives on this thread from here on: it draws and presents.
        if (GetDirect3D()->MakeCurrentOnThisThread()) {
            GetRenderer()->Init();
        } else {
            std::fprintf(stderr, "application: the game thread cannot take the GL context\n");
            EndGame();
        }
    }
    // Replays and network play rely on every peer simulating in this rounding mode.
    std::fesetround(FE_UPWARD);
    int64_t frame = 0;
    try {
        while (running_) {
            if (params_.frame_observer) params_.frame_observer->BeforeFrame(frame);
            AccountFrameRate();
            if (params_.use_direct_input) {
                CDirectInput& input = GetDirectInput();
                input.PollJoysticks();
                input.PollKeyboard();
                input.PollMouse();
            }
            scene_manager_->Update();
            StepScenes();
            DrawFrame();
            if (params_.frame_observer)
                params_.frame_observer->AfterFrame(frame, current_scene_id_);
            ++frame;
            frame_timer_->Wait(waiter);
        }
    } catch (FatalErrorException) {
        NoteFatalError();
    }
    std::fesetround(FE_TONEAREST);
    if (params_.use_direct3d) GetDirect3D()->ReleaseFromThisThread();
    frame_timer_->RemoveWaiter(waiter);
    return 0;
}

void CApplication::AccountFrameRate() {
    uint32_t now = clock_->NowMs();
    if (now - second_start_ < 1000) return;
    game_fps_ = game_frames_.exchange(0);
    draw_fps_ = draw_counter_.exchange(0);
    present_fps_ = present_counter_.exchange(0);
    // Exactly one second on: after a stall the figures are taken at each following tick
    // until the second has caught up with the clock.
    second_start_ += 1000;
    if (params_.frame_rate_title) {
        char title[128];
        std::snprintf(title, sizeof(title), "%s    Game:%dFPS    Draw:%d+%dFPS", "",
                      game_fps_.load(), draw_fps_.load(), present_fps_.load());
        platform::Window::SetTitle(title);
    }
}

void CApplication::StepScenes() {
    if (next_scene_id_ == current_scene_id_) {
        if (fade_) fade_->Update();
        if (!current_scene_) return;
        next_scene_id_ = current_scene_->Update();
        if (next_scene_id_ == -1) {
            EndGame();  // this frame is still drawn
            return;
        }
        ++game_frames_;
        if (next_scene_id_ != current_scene_id_) StartSceneLoader(next_scene_id_);
        return;
    }
    // A change is pending: the current scene is drawn but not updated.
    if (!fade_ || fade_->StepOut()) {
        CoverScreen();
        // Covered: the loader has nothing left to wait for but its scene's making.
        if (scene_changes_wait_) scene_loader_thread_.Join();
        SwapScenes();
    }
}

void CApplication::StartSceneLoader(SceneId id) {
    {
        std::lock_guard<std::mutex> lock(cover_lock_);
        screen_covered_ = false;
    }
    scene_loader_thread_.Start([this, id] { return SceneLoader(id); });
    scene_loader_thread_.SetPriority(ThreadPriority::kNormal);
}

uint32_t CApplication::SceneLoader(SceneId id) {
    IScene* scene = scene_manager_->CreateScene(id);
    if (!scene) {
        // Nothing would ever be swapped in and the fade would hold forever.
        std::fprintf(stderr, "application: scene %d does not exist; the game ends\n", id);
        EndGame();
        return 0;
    }
    // The pages of loads that ended while the game played (a battle's release, a route's
    // next opponent) go back to the system once the fade covers the screen and before the
    // new scene plays: a frame allocating meanwhile may wait for the trim, and then no
    // moving picture does.
    if (platform::LoadsLeftPages() && WaitUntilScreenCovered()) platform::ReturnPagesLeftByLoads();
    scene_lock_.Lock();
    CScopedLock scoped(&scene_lock_);
    pending_scene_ = scene;
    return 0;
}

void CApplication::CoverScreen() {
    {
        std::lock_guard<std::mutex> lock(cover_lock_);
        screen_covered_ = true;
    }
    cover_changed_.notify_all();
}

bool CApplication::WaitUntilScreenCovered() {
    std::unique_lock<std::mutex> lock(cover_lock_);
    cover_changed_.wait(lock, [this] { return screen_covered_ || !running_; });
    return screen_covered_;
}

void CApplication::SwapScenes() {
    IScene* old_scene;
    {
        scene_lock_.Lock();
        CScopedLock scoped(&scene_lock_);
        if (!pending_scene_) return;  // still loading: the fade holds, try next tick
        old_scene = current_scene_;
        current_scene_ = pending_scene_;
        pending_scene_ = nullptr;
    }
    if (old_scene) {
        old_scene->Leave(next_scene_id_);
        // A battle's frames end with its scene, on the thread that drew them.
        platform::ReturnFrameBlocks();
        deletion_lock_.Lock();
        {
            CScopedLock scoped(&deletion_lock_);
            deletion_queue_.push_back(old_scene);
        }
        deleter_event_.Set();
    }
    current_scene_->Enter(current_scene_id_);
    current_scene_id_ = next_scene_id_;
}

// With GL only the thread holding the context can present, and the game thread holds it.
// So the game thread makes the retry itself: a frame still pending at the next tick gets
// one more non-blocking attempt there (counted as a late present) before anything new is
// drawn. The present thread keeps its schedule, but its attempts fail at once off the
// context thread; it only matters to a renderer that can present from another thread.
void CApplication::DrawFrame() {
    CRenderer* renderer = GetRenderer();
    if (params_.use_direct3d && renderer->IsPresentPending()) {
        if (renderer->Present()) {
            ++present_counter_;
        } else {
            present_event_.Set();
        }
        return;
    }
    // Until the first scene is entered nothing is drawn (the fade drawn over nothing would
    // only leave the driver those frames to rasterise at the first present), but the back
    // buffer, black since the renderer's start, is shown: the window is black from the first
    // tick instead of holding whatever lay under it.
    if (!current_scene_) {
        if (params_.use_direct3d) PresentBackBuffer();
        return;
    }
    // Every part draws, even after one has failed; only bit 0 of a scene's result counts.
    bool drawn = current_scene_->Render();
    bool manager_drawn = scene_manager_->Render();
    bool fade_drawn = fade_ ? fade_->Render() : true;
    if (!drawn || !manager_drawn || !fade_drawn || !params_.use_direct3d) return;
    PresentBackBuffer();
}

void CApplication::PresentBackBuffer() {
    CRenderer* renderer = GetRenderer();
    CCriticalSection* render_lock = GetDirect3D()->GetRenderLock();
    render_lock->Lock();
    renderer->SetPresentPending(true);
    render_lock->Unlock();
    if (renderer->Present()) {
        ++draw_counter_;
    } else {
        present_event_.Set();
    }
}

uint32_t CApplication::PresentLoop() {
    CRenderer* renderer = GetRenderer();
    try {
        while (running_) {
            present_event_.Wait();
            for (int attempt = 0; attempt < kPresentAttempts && running_; ++attempt) {
                if (renderer->Present()) {
                    ++present_counter_;
                    break;
                }
                platform::SleepMs(1);
            }
        }
    } catch (FatalErrorException) {
        NoteFatalError();
    }
    return 0;
}

uint32_t CApplication::SceneDeleterLoop() {
    while (running_) {
        deleter_event_.Wait();
        DeleteQueuedScenes();
    }
    return 0;
}

void CApplication::DeleteQueuedScenes() {
    for (;;) {
        IScene* scene;
        {
            deletion_lock_.Lock();
            CScopedLock scoped(&deletion_lock_);
            if (deletion_queue_.empty()) return;
            scene = deletion_queue_.front();
            deletion_queue_.pop_front();
        }
        delete scene;
    }
}
