#include "engine/io/file_writer.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/io/file_reader.h"
#include "platform/file_system.h"

namespace {

// The injected fault, if any (kNoFault otherwise). Writers may run on any thread.
constexpr int kNoFault = -1;
std::atomic<int> g_fault_step{kNoFault};
std::atomic<int> g_fault_error{0};
std::atomic<uint64_t> g_fault_after_bytes{0};

// The injected errno for this step, or 0.
int InjectedError(FileWriteStep step) {
    return g_fault_step.load() == static_cast<int>(step) ? g_fault_error.load() : 0;
}

// The temporary file sits in the target's folder, so the final rename never crosses file
// systems; the dot keeps it out of folder listings while it exists.
std::string TemporaryName(const std::string& target, unsigned attempt) {
    static std::atomic<unsigned> counter{0};
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, ".%ld.%u.%u.tmp", platform::GetProcessId(),
                  counter.fetch_add(1), attempt);
    return folder + "." + name + suffix;
}

}  // namespace

CFileWriter::~CFileWriter() {
    Abandon();
}

bool CFileWriter::Fail(const char* what, int error) {
    if (!failed_)
        error_ = std::string("cannot ") + what + " " + target_ + ": " + std::strerror(error);
    failed_ = true;
    return false;
}

bool CFileWriter::Create(const std::string& path) {
    Abandon();
    target_ = path;
    failed_ = false;
    error_.clear();
    written_ = 0;
    transferred_ = 0;
    // A folder in the way would only show at the rename, after the whole write.
    if (path.empty() || path.back() == '/' ||
        platform::GetFileStatus(path).kind == platform::FileKind::kFolder) {
        return Fail("create", EISDIR);
    }
    if (int injected = InjectedError(FileWriteStep::kCreate)) return Fail("create", injected);
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        temporary_ = TemporaryName(path, attempt);
        fd_ = platform::CreateNewFile(temporary_);
        if (fd_ != platform::kNoFile) return true;
        if (errno != EEXIST) break;
    }
    const int error = errno;
    temporary_.clear();
    return Fail("create", error);
}

bool CFileWriter::Write(const void* buffer, uint32_t n) {
    transferred_ = 0;
    if (fd_ < 0) return false;
    if (failed_) return false;
    const auto* in = static_cast<const char*>(buffer);
    while (transferred_ < n) {
        size_t chunk = n - transferred_;
        if (int injected = InjectedError(FileWriteStep::kWrite)) {
            const uint64_t allowed = g_fault_after_bytes.load();
            if (written_ >= allowed) return Fail("write", injected);
            if (chunk > allowed - written_) chunk = static_cast<size_t>(allowed - written_);
        }
        const long put = platform::WriteFile(fd_, in + transferred_, chunk);
        if (put < 0) return Fail("write", errno);
        transferred_ += static_cast<uint32_t>(put);
        written_ += static_cast<uint64_t>(put);
    }
    return true;
}

uint32_t CFileWriter::Seek(int32_t distance, int method) {
    return SeekDiskFile(fd_, distance, method);
}

bool CFileWriter::Commit() {
    if (fd_ < 0) {
        if (!failed_) Fail("write", EBADF);
        return false;
    }
    if (failed_) {
        Abandon();
        return false;
    }
    // The data must be on disk before the new name points at it, or a crash right after
    // the rename could leave an empty file where the good one was.
    int error = sync_on_commit_ ? InjectedError(FileWriteStep::kSync) : 0;
    if (error == 0 && sync_on_commit_ && !platform::SyncFile(fd_)) error = errno;
    if (error != 0) {
        Fail("write", error);
        Abandon();
        return false;
    }
    error = InjectedError(FileWriteStep::kClose);
    if (!platform::CloseFile(fd_) && error == 0) error = errno;
    fd_ = platform::kNoFile;
    if (error != 0) {
        Fail("write", error);
        Abandon();
        return false;
    }
    error = InjectedError(FileWriteStep::kRename);
    if (error == 0 && !platform::RenameFile(temporary_, target_)) error = errno;
    if (error != 0) {
        Fail("replace", error);
        Abandon();
        return false;
    }
    temporary_.clear();
    return true;
}

void CFileWriter::Abandon() {
    if (fd_ >= 0) platform::CloseFile(fd_);
    fd_ = platform::kNoFile;
    if (!temporary_.empty()) platform::RemoveFile(temporary_);
    temporary_.clear();
}

bool WriteWholeFile(const std::string& path, const void* bytes, size_t size, std::string* error,
                    FileSync sync) {
    CFileWriter writer;
    writer.SetSyncOnCommit(sync == FileSync::kToDisk);
    bool ok = writer.Create(path);
    const auto* in = static_cast<const uint8_t*>(bytes);
    for (size_t done = 0; ok && done < size;) {
        const uint32_t chunk = static_cast<uint32_t>(std::min<size_t>(size - done, 1u << 30));
        ok = writer.Write(in + done, chunk);
        done += chunk;
    }
    ok = ok && writer.Commit();
    if (!ok && error) *error = writer.GetError();
    return ok;
}

ScopedFileWriteFault::ScopedFileWriteFault(FileWriteStep step, int error, uint64_t after_bytes) {
    g_fault_error.store(error);
    g_fault_after_bytes.store(after_bytes);
    g_fault_step.store(static_cast<int>(step));
}

ScopedFileWriteFault::~ScopedFileWriteFault() {
    g_fault_step.store(kNoFault);
}

bool CheckWritablePath(const std::string& path, std::string* error) {
    CFileWriter writer;
    if (!writer.Create(path)) {
        if (error) *error = writer.GetError();
        return false;
    }
    writer.Abandon();
    return true;
}
