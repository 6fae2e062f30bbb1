#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/ifade.h"
#include "engine/scene/iscene_manager.h"

// What the application frame did to the scenes, the manager and the fade, in order, with
// the thread that did it and that thread's nice value.
class FrameLog {
  public:
    struct Entry {
        std::string what;
        std::thread::id thread;
        int nice;
    };

    void Add(std::string what);
    std::vector<Entry> Entries() const;
    // Index of the first entry equal to what at or after from; -1 when there is none.
    int Find(const std::string& what, int from = 0) const;
    // Blocks until done(entries) holds after some Add, or the patience runs out; returns
    // whether it held.
    bool WaitUntil(const std::function<bool(const std::vector<Entry>&)>& done,
                   std::chrono::milliseconds patience) const;

  private:
    mutable std::mutex mutex_;
    mutable std::condition_variable added_;
    std::vector<Entry> entries_;
};

// How one scene behaves: it stays for a number of updates, then asks for the next id.
struct SceneScript {
    int updates_before_change = 0;
    int32_t next = -1;
    // The loader finishes building it only once the frame has drawn the current scene
    // and stepped the fade this many times since the request: the frame must keep
    // running while a scene is being built, however slowly the machine ticks.
    int renders_while_building = 0;
    bool throw_fatal_error_when_built = false;
    // The loader then sleeps this long before it hands the scene over: a slow machine.
    int build_sleep_ms = 0;
};

// A scene manager whose scenes follow scripts and log every call ("create 1",
// "update 1", "render 1", "enter 1 from 0", "leave 1 to 2", "delete 1", "manager update",
// "manager render", "manager fini", "manager delete"). Ids without a script name no
// scene. A scene built on another thread than the manager's own also logs "loader done 1"
// as that thread ends: by then the frame holds the scene ("built 1" comes before the
// hand-over, and a busy machine can hold the loader between the two for several ticks).
// Scene updates also remember the rounding mode they ran in.
class RecordingSceneManager : public ISceneManager {
  public:
    RecordingSceneManager(std::shared_ptr<FrameLog> log, std::map<int32_t, SceneScript> scripts);
    ~RecordingSceneManager() override;

    bool Init() override;
    void Fini() override;
    void Update() override;
    bool Render() override;
    IScene* CreateScene(int32_t id) override;

    // The rounding mode (fegetround) seen by the last scene update; shared so it outlives
    // the manager.
    std::shared_ptr<int> last_rounding_mode() const { return rounding_mode_; }

  private:
    std::shared_ptr<FrameLog> log_;
    std::map<int32_t, SceneScript> scripts_;
    std::shared_ptr<int> rounding_mode_ = std::make_shared<int>(-1);
    std::thread::id owner_thread_ = std::this_thread::get_id();
};

// How the fade steps out for one scene change: it is full after a number of StepOut
// calls, and, when a gate is given, not before the StepOut call after the one that first
// found the gate entry in the log (so whatever the gate stands for finished a tick ago).
struct FadeScript {
    int steps_to_full = 1;
    std::string gate;
};

// A fade that follows one script per scene change ("fade update", "fade step out full" /
// "fade step out", "fade render", "fade fini", "fade delete").
class RecordingFade : public IFade {
  public:
    RecordingFade(std::shared_ptr<FrameLog> log, std::vector<FadeScript> scripts);
    ~RecordingFade() override;

    void Init() override;
    void Fini() override;
    void Update() override;
    bool StepOut() override;
    bool Render() override;

  private:
    std::shared_ptr<FrameLog> log_;
    std::vector<FadeScript> scripts_;
    size_t change_ = 0;
    int steps_ = 0;
    bool gate_seen_ = false;
    bool was_stepping_ = false;
};
