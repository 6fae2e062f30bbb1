#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/file_system.h"

// Writes one file on disk without ever leaving a half-written one behind: Create opens a
// temporary file in the target's folder (a symbolic link at the target is written through: the
// file it names is replaced from a temporary file beside that file, the link stays), Write and Seek
// work on it, and Commit renames it over the target only after every write, the flush to disk and
// the close succeeded. Anything else (a failed step, Abandon, the destructor without Commit)
// removes the temporary file and leaves an existing target exactly as it was.
class CFileWriter {
  public:
    CFileWriter() = default;
    ~CFileWriter();
    CFileWriter(const CFileWriter&) = delete;
    CFileWriter& operator=(const CFileWriter&) = delete;

    // Opens a new temporary file beside path. False when that fails (see GetError).
    bool Create(const std::string& path);
    bool IsOpen() const { return fd_ >= 0; }

    // Writes all n bytes; false on any error, after which only Abandon remains.
    bool Write(const void* buffer, uint32_t n);
    uint32_t GetTransferred() const { return transferred_; }
    // As CFileReader::Seek.
    uint32_t Seek(int32_t distance, int method);

    // Flushes and closes the temporary file and renames it over the target. False, with
    // the target untouched, when any write failed or one of these steps fails.
    bool Commit();
    // Whether Commit first flushes the data to disk (the default). Without the flush a
    // failed write still leaves the target as it was, but a crash of the machine soon
    // after the rename may leave it empty: only for files that are made again anyway.
    void SetSyncOnCommit(bool sync) { sync_on_commit_ = sync; }
    // Drops the temporary file; the target stays as it was.
    void Abandon();

    // One line naming the file and the system's reason for the first failure; empty
    // while nothing failed.
    const std::string& GetError() const { return error_; }

  private:
    bool Fail(const char* what, int error);

    platform::FileHandle fd_ = platform::kNoFile;
    uint32_t transferred_ = 0;
    uint64_t written_ = 0;  // bytes written in total, for the injected faults
    bool failed_ = false;
    bool sync_on_commit_ = true;
    std::string target_;        // as given, for the messages
    std::string written_path_;  // the file replaced: target_, or where a link there leads
    std::string temporary_;
    std::string error_;
};

// Whether a whole-file write flushes the file to disk before it replaces the old one.
enum class FileSync { kToDisk, kNone };

// Writes a whole file through CFileWriter. False with a one-line reason in *error.
bool WriteWholeFile(const std::string& path, const void* bytes, size_t size, std::string* error,
                    FileSync sync = FileSync::kToDisk);

// The longest temporary name the writer gives a target whose name has name_length bytes: it
// must fit the file system as the target's name must (the output gate checks both).
size_t LongestTemporaryName(size_t name_length);

// For a name in a folder: the name of the target whose temporary file it is, when a
// writer whose process has ended left it behind ("" for any other name).
std::string StaleTemporaryTarget(const std::string& file_name);

// Whether a stale-temporary sweep looks in the folders below the one named too (links to
// folders are not followed).
enum class SweepDepth { kFolderOnly, kAndBelow };

// Removes, from folder (and with kAndBelow the folders below it), the temporary files that
// writers whose process has ended left for targets whose name `ours` takes. A writer killed
// while writing a file that is never written again under the same name (a replay), or
// seldom (a profile), leaves one that no later write removes. Files of any other name stay,
// a temporary file of another target's too: the folder may hold files that are not ours.
// The number removed.
int RemoveStaleTemporaries(const std::string& folder,
                           const std::function<bool(const std::string&)>& ours, SweepDepth depth);

// The steps of a write that a test can make fail, as a full disk, a lost device or a
// read-only folder would.
enum class FileWriteStep { kCreate, kWrite, kSync, kClose, kRename };

// Test seam: while one of these lives, every CFileWriter in the process fails at its
// step with the given errno (a write after after_bytes bytes have gone through, so a
// partly written file can be shown to stay hidden). One fault at a time.
class ScopedFileWriteFault {
  public:
    ScopedFileWriteFault(FileWriteStep step, int error, uint64_t after_bytes = 0);
    ~ScopedFileWriteFault();
    ScopedFileWriteFault(const ScopedFileWriteFault&) = delete;
    ScopedFileWriteFault& operator=(const ScopedFileWriteFault&) = delete;
};
