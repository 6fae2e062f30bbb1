#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The player's files are written on a saving thread of their own, so that a frame never
// waits for the disk: the flush to disk that keeps a file whole through a crash can take
// hundreds of milliseconds on a busy machine. The caller encodes the file on its own thread
// (a snapshot that later changes cannot tear) and hands the bytes over; the saves are
// written one at a time in the order they were handed over, so of two saves of one file
// the later one is what stays on disk.

enum class SaveState : std::uint8_t { kPending, kSaved, kFailed };

// The outcome of one save, for a menu that tells the player when it failed. A ticket that
// names no save (default-made) reads as failed.
class SaveTicket {
  public:
    SaveTicket() = default;
    SaveState State() const;
    bool IsPending() const { return State() == SaveState::kPending; }
    bool Saved() const { return State() == SaveState::kSaved; }

  private:
    friend SaveTicket SavePlayerFileLater(std::string path, std::vector<std::uint8_t> bytes);
    std::shared_ptr<std::atomic<SaveState>> state_;
};

// Queues the write of a whole file as WritePlayerFile makes it (a failure keeps the old
// file and is reported on standard error). Written at once on the calling thread, should
// the saving thread be unable to start.
SaveTicket SavePlayerFileLater(std::string path, std::vector<std::uint8_t> bytes);

// Whether a save of path (relative to the current folder) is queued or being written.
bool IsPlayerFileSaveQueued(const std::string& path);
// The bytes of the newest save of path queued or being written, that is what the file holds
// once the saves are done; false when there is none.
bool GetQueuedPlayerFileBytes(const std::string& path, std::vector<std::uint8_t>* bytes);

// Blocks until every save queued so far is on disk (or failed): at exit, and in tests.
void FinishPlayerFileSaves();

// Starts the saving thread; the first save starts it otherwise. Built before the other
// globals, it ends after them, finishing whatever is still queued.
void StartPlayerFileSaver();

// Test seam: runs on the saving thread before each write, with the file's path (a test
// holds a write there to see that nothing waits for it). An empty function removes it.
void SetPlayerFileSaveHook(std::function<void(const std::string& path)> hook);
