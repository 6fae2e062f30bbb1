/*
 * Supplies scripted scenes, a scene manager and a fade that write what happens to them into one
 * shared FrameLog. The log is guarded by a mutex because scenes may be built on a loader thread
 * while the frame runs on another. It also steers the run: CreateScene can block until enough
 * frame entries have appeared, and the fade can hold back until a gate entry is present. Scenes
 * share ownership of the log, so they can still record their deletion after the manager has gone.
 */
#include "support/recording_scene_manager.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cfenv>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/fatal_error.h"
#include "engine/render/renderer.h"

void FrameLog::Add(std::string what) {
    // On Linux a thread id given to PRIO_PROCESS yields that thread's own nice value, so the entry
    // describes the caller.
    const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    {
        std::lock_guard<std::mutex> guard(mutex_);
        entries_.push_back({std::move(what), std::this_thread::get_id(), nice});
    }
    // Notified after the lock is released, so a woken waiter can take the mutex at once.
    added_.notify_all();
}

std::vector<FrameLog::Entry> FrameLog::Entries() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return entries_;
}

int FrameLog::Find(const std::string& what, int from) const {
    std::lock_guard<std::mutex> guard(mutex_);
    // A negative start counts as 0, and one past the end finds nothing.
    for (size_t i = from < 0 ? 0 : static_cast<size_t>(from); i < entries_.size(); ++i) {
        if (entries_[i].what == what) return static_cast<int>(i);
    }
    return -1;
}

bool FrameLog::WaitUntil(const std::function<bool(const std::vector<Entry>&)>& done,
                         std::chrono::milliseconds patience) const {
    std::unique_lock<std::mutex> lock(mutex_);
    // The predicate runs with the mutex held, so it must work on the vector it is given; calling
    // Add, Find or Entries from it would deadlock.
    return added_.wait_for(lock, patience, [&] { return done(entries_); });
}

namespace {

// How long a loader waits for the frame before it gives up and builds the scene anyway
// (the test's checks then fail rather than hang).
constexpr std::chrono::seconds kFramePatience{60};

class RecordingScene : public IScene {
  public:
    RecordingScene(int32_t id, SceneScript script, std::shared_ptr<FrameLog> log,
                   std::shared_ptr<int> rounding_mode)
        : id_(id),
          script_(script),
          log_(std::move(log)),
          rounding_mode_(std::move(rounding_mode)) {}
    ~RecordingScene() override { log_->Add("delete " + std::to_string(id_)); }

    // The rounding mode belongs to the calling thread, so what is stored is that of the thread
    // running the update.
    SceneId Update() override {
        *rounding_mode_ = std::fegetround();
        log_->Add("update " + std::to_string(id_));
        // Compares the count before this update: with updates_before_change = 2, the first two
        // calls return the scene's own id and the third returns next. With 0 the first call
        // already asks for the change.
        return updates_++ < script_.updates_before_change ? id_ : script_.next;
    }
    bool Render() override {
        // Logged before BeginScene, so a frame the renderer refuses still counts as a render.
        log_->Add("render " + std::to_string(id_));
        CRenderer* renderer = GetRenderer();
        if (!renderer->BeginScene()) return false;
        renderer->Clear();
        renderer->EndScene();
        return true;
    }
    void Enter(SceneId previous) override {
        log_->Add("enter " + std::to_string(id_) + " from " + std::to_string(previous));
    }
    void Leave(SceneId next) override {
        log_->Add("leave " + std::to_string(id_) + " to " + std::to_string(next));
    }

  private:
    int32_t id_;
    SceneScript script_;
    std::shared_ptr<FrameLog> log_;
    std::shared_ptr<int> rounding_mode_;
    int updates_ = 0;
};

// Logs its entry when the thread that owns it ends.
struct ThreadEndNote {
    std::shared_ptr<FrameLog> log;
    std::string what;
    ~ThreadEndNote() {
        if (log) log->Add(what);
    }
};

}  // namespace

RecordingSceneManager::RecordingSceneManager(std::shared_ptr<FrameLog> log,
                                             std::map<int32_t, SceneScript> scripts)
    : log_(std::move(log)), scripts_(std::move(scripts)) {}

RecordingSceneManager::~RecordingSceneManager() {
    log_->Add("manager delete");
}

bool RecordingSceneManager::Init() {
    log_->Add("manager init");
    return true;
}

void RecordingSceneManager::Fini() {
    log_->Add("manager fini");
}

void RecordingSceneManager::Update() {
    log_->Add("manager update");
}

bool RecordingSceneManager::Render() {
    log_->Add("manager render");
    return true;
}

IScene* RecordingSceneManager::CreateScene(int32_t id) {
    log_->Add("create " + std::to_string(id));
    // Taken after the "create" entry, so only entries from this index on count towards the wait.
    const int requested = static_cast<int>(log_->Entries().size());
    auto it = scripts_.find(id);
    if (it == scripts_.end()) return nullptr;
    // Blocks the calling thread, so the frame has to run on another one; called from the frame's
    // own thread, this would sit out the full patience.
    if (const int renders = it->second.renders_while_building; renders > 0) {
        auto counted = [requested](const std::vector<FrameLog::Entry>& entries,
                                   const std::string& prefix) {
            int count = 0;
            for (size_t i = static_cast<size_t>(requested); i < entries.size(); ++i) {
                // A match at position 0 means "starts with". So "render " counts "render 1" but
                // not "manager render", and "fade step out" counts the "full" variant as well.
                count += entries[i].what.rfind(prefix, 0) == 0 ? 1 : 0;
            }
            return count;
        };
        // The result is ignored on purpose: after the timeout the build goes on, and the log shows
        // too few frames.
        log_->WaitUntil(
            [&](const std::vector<FrameLog::Entry>& entries) {
                return counted(entries, "render ") >= renders &&
                       counted(entries, "fade step out") >= renders;
            },
            kFramePatience);
    }
    if (it->second.throw_fatal_error_when_built) {
        FatalError("scene " + std::to_string(id) + " cannot be built", "test");
    }
    if (const int sleep = it->second.build_sleep_ms; sleep > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(sleep));
    }
    log_->Add("built " + std::to_string(id));
    if (std::this_thread::get_id() != owner_thread_) {
        thread_local ThreadEndNote loader_end;
        loader_end = {log_, "loader done " + std::to_string(id)};
    }
    // The caller owns the scene; the manager keeps no pointer to it.
    return new RecordingScene(id, it->second, log_, rounding_mode_);
}

RecordingFade::RecordingFade(std::shared_ptr<FrameLog> log, std::vector<FadeScript> scripts)
    : log_(std::move(log)), scripts_(std::move(scripts)) {}

RecordingFade::~RecordingFade() {
    log_->Add("fade delete");
}

void RecordingFade::Init() {
    log_->Add("fade init");
}

void RecordingFade::Fini() {
    log_->Add("fade fini");
}

void RecordingFade::Update() {
    // The first Update after any StepOut ends that scene change and moves on to the next script.
    // Further Updates leave change_ alone, so idle frames skip no scripts.
    if (was_stepping_) ++change_;
    was_stepping_ = false;
    steps_ = 0;
    gate_seen_ = false;
    log_->Add("fade update");
}

bool RecordingFade::StepOut() {
    was_stepping_ = true;
    // Changes beyond the list get the default script: full on the first step, no gate.
    FadeScript script = change_ < scripts_.size() ? scripts_[change_] : FadeScript{};
    // Read before the search below refreshes gate_seen_, which causes the one-call delay. With
    // steps_to_full = 1 and the gate already logged, the first call returns false and the second
    // true.
    bool gate_open = script.gate.empty() || gate_seen_;
    // Searches from the start of the log, so an entry made before this fade began also opens the
    // gate.
    if (!script.gate.empty()) gate_seen_ = log_->Find(script.gate) >= 0;
    bool full = ++steps_ >= script.steps_to_full && gate_open;
    log_->Add(full ? "fade step out full" : "fade step out");
    return full;
}

bool RecordingFade::Render() {
    log_->Add("fade render");
    return true;
}
