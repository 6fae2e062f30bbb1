#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "frontend/playerdata/player_file_saves.h"

// Holds every write of the saving thread before it begins, until Release, so a test sees
// what a frame does while the disk is slow. A write made on the test's own thread is not
// held (it would never end): it is counted, so that a test can show none was.
class HeldSaves {
  public:
    HeldSaves() {
        SetPlayerFileSaveHook([this](const std::string& path) { Hold(path); });
    }
    ~HeldSaves() {
        Release();
        FinishPlayerFileSaves();
        SetPlayerFileSaveHook(nullptr);
    }
    HeldSaves(const HeldSaves&) = delete;
    HeldSaves& operator=(const HeldSaves&) = delete;

    void Release() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            released_ = true;
        }
        releasedSignal_.notify_all();
    }
    // Blocks until the saving thread holds a write (one has begun and waits for Release),
    // or a write was made on the test's thread.
    void WaitUntilHolding() {
        std::unique_lock<std::mutex> lock(mutex_);
        heldSignal_.wait(lock, [this] { return !heldPaths_.empty() || writesOnTestThread_ > 0; });
    }
    // The paths of the writes held so far, in order.
    std::vector<std::string> HeldPaths() {
        std::lock_guard<std::mutex> lock(mutex_);
        return heldPaths_;
    }
    int WritesOnTestThread() {
        std::lock_guard<std::mutex> lock(mutex_);
        return writesOnTestThread_;
    }

  private:
    void Hold(const std::string& path) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (std::this_thread::get_id() == testThread_) {
            ++writesOnTestThread_;
            heldSignal_.notify_all();
            return;
        }
        heldPaths_.push_back(path);
        heldSignal_.notify_all();
        releasedSignal_.wait(lock, [this] { return released_; });
    }

    const std::thread::id testThread_ = std::this_thread::get_id();
    std::mutex mutex_;
    std::condition_variable heldSignal_;
    std::condition_variable releasedSignal_;
    std::vector<std::string> heldPaths_;
    int writesOnTestThread_ = 0;
    bool released_ = false;
};
