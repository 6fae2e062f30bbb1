/*
 * Hands whole-file writes to one worker thread and keeps a table, by absolute path, of the files
 * with writes outstanding. SavePlayerFileLater enters a save in the table before the worker can
 * see it; WriteQueuedSave writes it, takes it out of the table and only then publishes the outcome
 * the caller's ticket reads. One lock guards the table and another the hook, and neither is held
 * during a write.
 */
#include "frontend/playerdata/player_file_saves.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <utility>

#include "battle/worker_thread.h"
#include "frontend/playerdata/player_file.h"

namespace {

using SavedBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

struct QueuedSave {
    std::string path;
    SavedBytes bytes;
    // Shared with the ticket, so the outcome has a place to go even if the caller has dropped its
    // ticket.
    std::shared_ptr<std::atomic<SaveState>> state;
};

std::mutex hookLock;
std::function<void(const std::string&)> saveHook;

// The files with saves queued or being written: how many, and the bytes of the newest.
struct QueuedFile {
    int saves = 0;
    SavedBytes newest;
};
std::mutex queuedLock;
std::map<std::string, QueuedFile> queuedFiles;

void WriteQueuedSave(QueuedSave& save) {
    std::function<void(const std::string&)> hook;
    {
        std::lock_guard<std::mutex> lock(hookLock);
        // Copied so that the hook runs without the lock: one that blocks would otherwise hold up
        // SetPlayerFileSaveHook.
        hook = saveHook;
    }
    if (hook) hook(save.path);
    const bool saved = WritePlayerFile(save.path, *save.bytes);
    {
        std::lock_guard<std::mutex> lock(queuedLock);
        const auto file = queuedFiles.find(save.path);
        // With two saves of one file queued, the first write takes the count from 2 to 1 and the
        // entry stays with the newest bytes; the second removes it.
        if (--file->second.saves == 0) queuedFiles.erase(file);
    }
    save.state->store(saved ? SaveState::kSaved : SaveState::kFailed, std::memory_order_release);
}

// Finishes every queued save before it ends, so that nothing handed over is lost at exit.
WorkerThread<QueuedSave>& Saver() {
    static WorkerThread<QueuedSave> saver(WriteQueuedSave, ThreadPriority::kNormal,
                                          WorkerShutdown::kFinishQueued);
    return saver;
}

// A relative path is taken from the current folder of the moment the save is asked for.
std::string PathFromHere(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}

}  // namespace

SaveState SaveTicket::State() const {
    return state_ ? state_->load(std::memory_order_acquire) : SaveState::kFailed;
}

SaveTicket SavePlayerFileLater(std::string path, std::vector<std::uint8_t> bytes) {
    SaveTicket ticket;
    ticket.state_ = std::make_shared<std::atomic<SaveState>>(SaveState::kPending);
    QueuedSave save{PathFromHere(path),
                    std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)),
                    ticket.state_};
    {
        // The entry must exist before Push, since the worker may finish at once and looks it up
        // without checking that it is there.
        std::lock_guard<std::mutex> lock(queuedLock);
        QueuedFile& file = queuedFiles[save.path];
        ++file.saves;
        file.newest = save.bytes;
    }
    WorkerThread<QueuedSave>& saver = Saver();
    if (saver.IsStarted()) {
        saver.Push(std::move(save));
    } else {
        // Here the ticket is already settled when it is returned.
        WriteQueuedSave(save);
    }
    return ticket;
}

bool IsPlayerFileSaveQueued(const std::string& path) {
    const std::string absolute = PathFromHere(path);
    std::lock_guard<std::mutex> lock(queuedLock);
    return queuedFiles.count(absolute) != 0;
}

bool GetQueuedPlayerFileBytes(const std::string& path, std::vector<std::uint8_t>* bytes) {
    const std::string absolute = PathFromHere(path);
    std::lock_guard<std::mutex> lock(queuedLock);
    const auto file = queuedFiles.find(absolute);
    if (file == queuedFiles.end()) return false;
    *bytes = *file->second.newest;
    return true;
}

void FinishPlayerFileSaves() {
    Saver().WaitUntilIdle();
}

void StartPlayerFileSaver() {
    Saver();
}

void SetPlayerFileSaveHook(std::function<void(const std::string& path)> hook) {
    std::lock_guard<std::mutex> lock(hookLock);
    saveHook = std::move(hook);
}
