#pragma once

#include <string>

namespace platform {

// Keeps a second copy of the program from running: an exclusive lock on a file that the
// kernel releases when the process ends, however it ends, so a crashed copy never
// blocks the next start.
class InstanceGuard {
  public:
    InstanceGuard() = default;
    ~InstanceGuard() { Release(); }
    InstanceGuard(const InstanceGuard&) = delete;
    InstanceGuard& operator=(const InstanceGuard&) = delete;

    // Locks "<folder>/<name>.lock", or "/tmp/<name>-<uid>.lock" when the folder cannot
    // hold the file. Returns false only when another live process holds the lock; when no
    // lock file can be made at all the program runs unguarded (one line on standard
    // error).
    bool Acquire(const std::string& name, const std::string& folder);
    void Release();

  private:
    int fd_ = -1;
};

}  // namespace platform
