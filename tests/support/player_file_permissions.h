#pragma once

#include <string>

// While one lives, the calling thread meets the files' permission bits as a player's game
// does, even when the tests run as root: the capabilities that override them are dropped
// from the thread's effective set (other threads, and threads made before, keep theirs).
// A file of mode 000 then cannot be opened and a folder of mode 555 takes no new name, as
// another user's file and a read-only folder do for the player.
class ScopedPlayerFilePermissions {
  public:
    ScopedPlayerFilePermissions();
    ~ScopedPlayerFilePermissions();
    ScopedPlayerFilePermissions(const ScopedPlayerFilePermissions&) = delete;
    ScopedPlayerFilePermissions& operator=(const ScopedPlayerFilePermissions&) = delete;

    // False, with the reason, when the override could not be dropped.
    bool Active() const { return error_.empty(); }
    const std::string& Error() const { return error_; }

  private:
    unsigned savedEffective_ = 0;
    bool dropped_ = false;
    std::string error_;
};

// Sets a path's permission bits for the object's life; the old ones come back after it, so
// the test's folder can be removed.
class ScopedFileMode {
  public:
    ScopedFileMode(std::string path, unsigned mode);
    ~ScopedFileMode();
    ScopedFileMode(const ScopedFileMode&) = delete;
    ScopedFileMode& operator=(const ScopedFileMode&) = delete;

  private:
    std::string path_;
    unsigned oldMode_ = 0;
    bool changed_ = false;
};
