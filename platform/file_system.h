#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Files on disk for the engine's readers and writers. A file is a plain handle (the
// system's descriptor); every call that fails leaves the system's error number in errno,
// so callers report the system's own text.
namespace platform {

using FileHandle = int;
constexpr FileHandle kNoFile = -1;

// What a path names.
enum class FileKind : std::uint8_t { kMissing, kRegular, kFolder, kOther };

struct FileStatus {
    FileKind kind = FileKind::kMissing;
    std::uint64_t size = 0;
};

enum class SeekOrigin : std::uint8_t { kBegin, kCurrent, kEnd };

// The kind and size of what path names, links followed; kMissing when that fails.
FileStatus GetFileStatus(const std::string& path);
FileStatus GetFileStatus(FileHandle file);

// Opens a regular file for reading; a pipe or a device under the name never blocks the
// open. kNoFile on failure: errno tells why, and *status (when given) what the path
// names, so a folder or a pipe can be told apart from a missing file.
FileHandle OpenFileForReading(const std::string& path, FileStatus* status = nullptr);
// Creates a new file for writing (mode 0644); fails with EEXIST when the name is taken.
FileHandle CreateNewFile(const std::string& path);
// False when the close reported an error (a write that failed late).
bool CloseFile(FileHandle file);

// Reads up to n bytes, retrying short and interrupted reads; the count read (less than n
// only at the end of the file), or -1.
long ReadFile(FileHandle file, void* buffer, std::size_t n);
// Writes up to n bytes in one call, retried when interrupted; the count written, or -1.
long WriteFile(FileHandle file, const void* buffer, std::size_t n);
// The new position, or -1.
std::int64_t SeekFile(FileHandle file, std::int64_t distance, SeekOrigin origin);
// Flushes the file's data to the disk.
bool SyncFile(FileHandle file);

bool RenameFile(const std::string& from, const std::string& to);
// Renames only onto a free name: false with errno EEXIST when anything holds `to`, a symbolic
// link too, dangling or not, which is never replaced nor followed.
bool RenameFileToFreeName(const std::string& from, const std::string& to);
bool RemoveFile(const std::string& path);
// Removes the file `name` ("/"-separated, below `folder`) without leaving the folder: every
// folder on the way below it must be a folder of its own, never a link, and the last name is
// removed itself, a link never what it points at. True when the name is gone (or never was);
// false with errno set otherwise (ENOTDIR or ELOOP: a link or a file on the way; EINVAL: a
// name with an empty, "." or ".." part).
bool RemoveFileBelow(const std::string& folder, const std::string& name);

// This process's id, for names of temporary files.
long GetProcessId();
// False only when no process with this id exists, so a temporary file named after it is
// left over from a writer that died.
bool IsProcessRunning(long id);

// What names one file whatever path or link reaches it: its device and inode.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// What a lookup of a path found, links followed. A lookup that failed leaves kind kMissing
// and the system's reason in error: ENOENT or ENOTDIR for a path that is not there, anything
// else (ENAMETOOLONG, EACCES, ELOOP) for one that cannot be looked up at all. Never opens
// the path, so a pipe or a device under it cannot block.
struct PathLookup {
    FileKind kind = FileKind::kMissing;
    FileIdentity identity;
    int error = 0;
};
PathLookup LookUpPath(const std::string& path);
// The identity of an open file.
FileIdentity GetFileIdentity(FileHandle file);

// Whether this process may write to path (a file) or create names in it (a folder).
bool MayWrite(const std::string& path);
// Whether this process may rename another file over the file path names: in a sticky folder
// (mode 1777, as /tmp) only the file's owner, the folder's owner or a process with the right to
// act on any file (CAP_FOWNER) may replace or remove it. True when nothing is there.
bool MayReplace(const std::string& path);

// Where a write to path lands. A symbolic link at its last name is followed, link after link, to
// the name the chain ends at: the file it names or, for a link that names nothing yet, the name a
// write then makes. Folders on the way are left as they are spelled. `throughProcessFiles` tells
// that the name, or one the chain passes, leads through the system's process file system
// (/proc/self/fd/1, /dev/fd, /dev/stdout): a process's view of its open descriptors, no place to
// write. `error` is the system's reason when the chain cannot be followed (ELOOP: too many links).
struct WritePlace {
    std::string path;
    bool throughProcessFiles = false;
    int error = 0;
};
WritePlace FindWritePlace(const std::string& path);
// Whether path, or a folder on the way to its last name, lies in the process file system.
bool LeadsThroughProcessFiles(const std::string& path);
// The longest name a folder takes (255 where the system cannot tell).
std::size_t MaxNameLength(const std::string& folder);

// Opens a file for writing from its first byte without blocking on what the name holds and
// without cutting it yet: a new file is made (mode 0644), an existing one kept whole until
// the caller, having checked what it opened (GetFileStatus, GetFileIdentity), calls
// TruncateFile. kNoFile on failure, errno telling why.
FileHandle OpenFileForWriting(const std::string& path);
bool TruncateFile(FileHandle file);

// The names in a folder (without "." and ".."); empty when it cannot be read.
std::vector<std::string> ListFolder(const std::string& path);

// Makes a write past the process's file-size limit (RLIMIT_FSIZE, as `ulimit -f` sets it)
// fail with EFBIG, as a full disk fails, instead of the system killing the process with
// SIGXFSZ and leaving a half-written temporary file: the file writer then keeps the old file
// and reports the failure. The game and every tool that writes files call it once at
// start-up; the setting is the whole process's.
void FailWritesPastTheFileSizeLimit();

}  // namespace platform
