/*
 * Wraps Linux file calls so that callers work with descriptors, string paths and errno. Opening,
 * reading, writing, syncing and renaming are separate steps that the caller puts in order; no
 * state is kept here between calls. A writer can ask FindWritePlace where a path ends, check
 * MayWrite and MayReplace, fill a new file and rename it into place. OpenFileForWriting is the
 * other route and leaves old contents alone until TruncateFile. Functions that take a folder read
 * an empty name as the current one.
 */
#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <linux/magic.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {

namespace {

FileStatus ToStatus(const struct stat& info) {
    FileStatus status;
    status.kind = S_ISREG(info.st_mode)   ? FileKind::kRegular
                  : S_ISDIR(info.st_mode) ? FileKind::kFolder
                                          : FileKind::kOther;
    // A negative size would wrap to a huge unsigned number, so it becomes 0.
    status.size = info.st_size > 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
    return status;
}

}  // namespace

FileStatus GetFileStatus(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {};
    return ToStatus(info);
}

FileStatus GetFileStatus(FileHandle file) {
    struct stat info {};
    // kNoFile is negative, so the result of a failed open may be passed straight in and gives
    // kMissing.
    if (file < 0 || ::fstat(file, &info) != 0) return {};
    return ToStatus(info);
}

FileHandle OpenFileForReading(const std::string& path, FileStatus* status) {
    // Cleared before the open, so a failed open reports kMissing and not the caller's old value.
    if (status) *status = {};
    // Non-blocking only for the open: a fifo under a data name would wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return kNoFile;
    const FileStatus found = GetFileStatus(fd);
    if (status) *status = found;
    if (found.kind != FileKind::kRegular) {
        ::close(fd);
        // Set after the close, which could overwrite errno. A failed fstat leaves kMissing and so
        // ends as EINVAL too.
        errno = found.kind == FileKind::kFolder ? EISDIR : EINVAL;
        return kNoFile;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

FileHandle CreateNewFile(const std::string& path) {
    // O_EXCL makes the check for a free name and the creation one step, so two processes cannot
    // both create the file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    return fd < 0 ? kNoFile : fd;
}

bool CloseFile(FileHandle file) {
    return file >= 0 && ::close(file) == 0;
}

long ReadFile(FileHandle file, void* buffer, std::size_t n) {
    std::size_t done = 0;
    auto* out = static_cast<char*>(buffer);
    // One read may return less than asked: for n = 10, reads of 4 and 6 bytes take done to 4, then
    // 10. An error gives -1 even when earlier reads got bytes.
    while (done < n) {
        const ssize_t got = ::read(file, out + done, n - done);
        if (got < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<long>(done);
}

long WriteFile(FileHandle file, const void* buffer, std::size_t n) {
    for (;;) {
        const ssize_t put = ::write(file, buffer, n);
        // A short count goes back to the caller, who must write the rest; only an interrupted call
        // is repeated here.
        if (put >= 0 || errno != EINTR) return static_cast<long>(put);
    }
}

std::int64_t SeekFile(FileHandle file, std::int64_t distance, SeekOrigin origin) {
    const int whence = origin == SeekOrigin::kBegin     ? SEEK_SET
                       : origin == SeekOrigin::kCurrent ? SEEK_CUR
                                                        : SEEK_END;
    const off_t position = ::lseek(file, static_cast<off_t>(distance), whence);
    return position < 0 ? -1 : static_cast<std::int64_t>(position);
}

bool SyncFile(FileHandle file) {
    return ::fsync(file) == 0;
}

bool RenameFile(const std::string& from, const std::string& to) {
    // An existing file at the new name is replaced in one step, so readers see either the old file
    // or the new one.
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool RenameFileToFreeName(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    // EINVAL and ENOSYS can mean that the file system or kernel lacks RENAME_NOREPLACE. Any other
    // error, such as EEXIST, is the final answer.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system that cannot rename without replacing: the name is looked at first, its
    // link itself and not what it names.
    struct stat info {};
    if (::lstat(to.c_str(), &info) == 0) {
        errno = EEXIST;
        return false;
    }
    return RenameFile(from, to);
}

bool RemoveFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

// For "a/b/c" the parts are a, b and c: a is opened below folder, b below a, and c is unlinked
// from b. Only one folder descriptor stays open between steps.
bool RemoveFileBelow(const std::string& folder, const std::string& name) {
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t slash = name.find('/', start);
        parts.push_back(name.substr(start, slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    // Every part is checked before anything is opened, so a bad name touches nothing. An empty
    // name yields one empty part and fails here, as do a leading, trailing or doubled slash.
    for (const std::string& part : parts) {
        if (part.empty() || part == "." || part == "..") {
            errno = EINVAL;
            return false;
        }
    }
    int at = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // With no folder the file cannot exist either, which counts as removed.
    if (at < 0) return errno == ENOENT;
    // Each folder is opened below the last one without following a link, so nothing can
    // lead the removal out of the folder, whatever changes on the way.
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        const int next =
            ::openat(at, parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // Kept because the close below may change errno, which decides the result.
        const int error = errno;
        ::close(at);
        if (next < 0) {
            errno = error;
            return error == ENOENT;
        }
        at = next;
    }
    const bool removed = ::unlinkat(at, parts.back().c_str(), 0) == 0 || errno == ENOENT;
    const int error = errno;
    ::close(at);
    errno = error;
    return removed;
}

long GetProcessId() {
    return static_cast<long>(::getpid());
}

bool IsProcessRunning(long id) {
    // kill treats zero and negative ids as process groups, so they are refused, as are ids too
    // large for the cast to pid_t.
    if (id <= 0 || id > static_cast<long>(INT32_MAX)) return false;
    // Signal 0 only checks; EPERM means the process exists under another user.
    return ::kill(static_cast<pid_t>(id), 0) == 0 || errno != ESRCH;
}

PathLookup LookUpPath(const std::string& path) {
    PathLookup lookup;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // The reason is copied into the result, so later calls that change errno do not lose it.
        lookup.error = errno;
        return lookup;
    }
    lookup.kind = ToStatus(info).kind;
    lookup.identity = {static_cast<std::uint64_t>(info.st_dev),
                       static_cast<std::uint64_t>(info.st_ino)};
    return lookup;
}

FileIdentity GetFileIdentity(FileHandle file) {
    struct stat info {};
    if (file < 0 || ::fstat(file, &info) != 0) return {};
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

bool MayWrite(const std::string& path) {
    return ::access(path.c_str(), W_OK) == 0;
}

namespace {

// Whether this process holds the capability in its effective set.
bool HasCapability(int capability) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    // Each data entry holds 32 capabilities: CAP_FOWNER, number 3, is bit 3 of entry 0.
    return (data[capability / 32].effective >> (capability % 32)) & 1u;
}

bool OnProcessFileSystem(const std::string& path) {
    struct statfs info {};
    return ::statfs(path.c_str(), &info) == 0 && info.f_type == PROC_SUPER_MAGIC;
}

// The folder part of a path with its slash ("" for a bare name).
std::string FolderWithSlash(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// As the system follows links: at most 40 in one lookup.
constexpr int kMostLinksFollowed = 40;

}  // namespace

bool MayReplace(const std::string& path) {
    struct stat file {};
    struct stat folder {};
    const std::string folderPath = FolderWithSlash(path);
    // lstat looks at the name itself because a rename replaces a link, not its target. The folder
    // is looked up through links.
    if (::lstat(path.c_str(), &file) != 0 ||
        ::stat(folderPath.empty() ? "." : folderPath.c_str(), &folder) != 0) {
        return true;
    }
    if (!(folder.st_mode & S_ISVTX)) return true;
    const uid_t self = ::geteuid();
    return file.st_uid == self || folder.st_uid == self || HasCapability(CAP_FOWNER);
}

bool LeadsThroughProcessFiles(const std::string& path) {
    if (path.empty()) return false;
    // Each folder named on the way, the current one first for a relative name: a link among
    // them into /proc is followed by the lookup, so it shows as the process file system too.
    if (path.front() != '/' && OnProcessFileSystem(".")) return true;
    // The search starts at 1 to pass over a leading slash. For "/proc/self/fd/1" the first prefix
    // tested is "/proc", which already answers true.
    for (size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        if (OnProcessFileSystem(path.substr(0, slash))) return true;
    }
    return false;
}

// Follows one link per round. If /a/b links to c.txt, the next path is /a/c.txt; a target of /d/e
// replaces the path whole.
WritePlace FindWritePlace(const std::string& path) {
    WritePlace place{path};
    for (int followed = 0;; ++followed) {
        // Tested before each link is read, so the chain stops at the first path that enters the
        // process file system.
        if (LeadsThroughProcessFiles(place.path)) {
            place.throughProcessFiles = true;
            return place;
        }
        struct stat info {};
        // A name that is not a link ends the chain. So does a failed lstat, with error left at 0,
        // which lets a dangling link yield the name to create.
        if (::lstat(place.path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return place;
        // Forty links have been followed and the name is still a link; this also ends loops.
        if (followed == kMostLinksFollowed) {
            place.error = ELOOP;
            return place;
        }
        std::string target(4096, '\0');
        const ssize_t length = ::readlink(place.path.c_str(), target.data(), target.size());
        // readlink cuts a long target without an error, so a full buffer is reported as
        // ENAMETOOLONG.
        if (length <= 0 || static_cast<size_t>(length) >= target.size()) {
            place.error = length < 0 ? errno : length == 0 ? ENOENT : ENAMETOOLONG;
            return place;
        }
        target.resize(static_cast<size_t>(length));
        // A relative link names a place from the folder that holds it.
        place.path = target.front() == '/' ? target : FolderWithSlash(place.path) + target;
    }
}

std::size_t MaxNameLength(const std::string& folder) {
    const long length = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    return length > 0 ? static_cast<std::size_t>(length) : 255;
}

FileHandle OpenFileForWriting(const std::string& path) {
    // Non-blocking only for the open: a fifo with no reader would wait for one.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    // A fifo without a reader fails here with ENXIO.
    if (fd < 0) return kNoFile;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool TruncateFile(FileHandle file) {
    // Cutting does not move the file position, so call it before the first write.
    return ::ftruncate(file, 0) == 0;
}

std::vector<std::string> ListFolder(const std::string& path) {
    std::vector<std::string> names;
    DIR* folder = ::opendir(path.empty() ? "." : path.c_str());
    if (!folder) return names;
    // Names come in the order the file system gives them, unsorted.
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(folder);
    return names;
}

void FailWritesPastTheFileSizeLimit() {
    struct sigaction ignore = {};
    // Programs started from this process inherit the ignored signal, since it survives exec.
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace platform
