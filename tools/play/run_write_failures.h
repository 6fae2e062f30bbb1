#pragma once

#include <cstdio>
#include <mutex>
#include <string>

// The writes of a velmora-play run that failed: its own outputs (its pictures, the hash file,
// the frame log) and the game's saves of the player's files. The run tells its failure in one
// line naming the tool, the file and the reason, where the game told each save in a line of
// its own: the first of its own outputs that failed (what the caller asked for), else the
// first save, with how many more failed.
class RunWriteFailures {
  public:
    // A failed write; `error` is the writer's line naming the file and the reason. Any thread.
    void RecordOutput(const std::string& error);
    void RecordSave(const std::string& error);

    // Prints the one line on `out` when any write failed; whether one did.
    bool Report(std::FILE* out, const char* tool) const;

  private:
    mutable std::mutex mutex_;
    std::string firstOutput_;
    std::string firstSave_;
    int count_ = 0;
};
