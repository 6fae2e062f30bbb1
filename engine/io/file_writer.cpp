#include "engine/io/file_writer.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/io/diagnostics_name.h"
#include "engine/io/file_reader.h"
#include "engine/io/output_gate.h"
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

// The digits of a number in a temporary name.
size_t DigitsOf(unsigned long long number) {
    size_t digits = 1;
    while (number >= 10) {
        number /= 10;
        ++digits;
    }
    return digits;
}

constexpr unsigned kAttempts = 100;

// Reads one decimal field that ends at end (exclusive) of text, moving end to the dot
// before it. False when there is no such field.
bool TakeNumberFromBack(const std::string& text, size_t* end, long* value) {
    size_t begin = *end;
    while (begin > 0 && text[begin - 1] >= '0' && text[begin - 1] <= '9') --begin;
    if (begin == *end || *end - begin > 10 || begin == 0 || text[begin - 1] != '.') return false;
    *value = std::stol(text.substr(begin, *end - begin));
    *end = begin - 1;
    return true;
}

// The folder part of path (with its slash), or "" for a bare name.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// A writer killed mid-write leaves its temporary file; the next write of the same target
// removes those whose process has ended, by the one rule of every sweep.
void RemoveStaleTemporariesOf(const std::string& target) {
    const std::string folder = FolderOf(target);
    const std::string name = target.substr(folder.size());
    RemoveStaleTemporaries(
        folder.empty() ? "." : folder, [&name](const std::string& of) { return of == name; },
        SweepDepth::kFolderOnly);
}

}  // namespace

size_t LongestTemporaryName(size_t name_length) {
    // "." NAME "." PROCESS "." COUNTER "." ATTEMPT ".tmp", each number at its widest (the
    // system's largest process id is 2^22), so a name is taken or refused whatever the run's
    // process id.
    const size_t process = DigitsOf(1ull << 22);
    return 1 + name_length + 1 + process + 1 + DigitsOf(~0u) + 1 + DigitsOf(kAttempts - 1) + 4;
}

std::string StaleTemporaryTarget(const std::string& file_name) {
    constexpr char kSuffix[] = ".tmp";
    constexpr size_t kSuffixSize = sizeof kSuffix - 1;
    if (file_name.size() <= kSuffixSize + 1 || file_name.front() != '.' ||
        file_name.find('/') != std::string::npos ||
        file_name.compare(file_name.size() - kSuffixSize, kSuffixSize, kSuffix) != 0) {
        return "";
    }
    size_t end = file_name.size() - kSuffixSize;
    long attempt = 0, counter = 0, process = 0;
    if (!TakeNumberFromBack(file_name, &end, &attempt) ||
        !TakeNumberFromBack(file_name, &end, &counter) ||
        !TakeNumberFromBack(file_name, &end, &process) || end <= 1) {
        return "";
    }
    // This process's own temporaries may belong to a write still under way on another
    // thread; a live process's likewise.
    if (process == platform::GetProcessId() || platform::IsProcessRunning(process)) return "";
    return file_name.substr(1, end - 1);
}

int RemoveStaleTemporaries(const std::string& folder,
                           const std::function<bool(const std::string&)>& ours, SweepDepth depth) {
    namespace fs = std::filesystem;
    std::error_code error;
    int removed = 0;
    for (fs::recursive_directory_iterator
             entry(folder, fs::directory_options::skip_permission_denied, error),
         end;
         !error && entry != end; entry.increment(error)) {
        if (depth == SweepDepth::kFolderOnly) entry.disable_recursion_pending();
        const fs::path& path = entry->path();
        // The name first: the type costs a lookup, and most names in a folder are not ours.
        const std::string target = StaleTemporaryTarget(path.filename().string());
        if (target.empty() || !ours(target)) continue;
        // Only a regular file: a link or a pipe under such a name is not a writer's leftover.
        std::error_code vanished;
        if (entry->symlink_status(vanished).type() != fs::file_type::regular) continue;
        if (platform::RemoveFile(path.string())) ++removed;
    }
    return removed;
}

CFileWriter::~CFileWriter() {
    Abandon();
}

bool CFileWriter::Fail(const char* what, int error) {
    if (!failed_)
        error_ =
            std::string("cannot ") + what + " " + OneLine(target_) + ": " + std::strerror(error);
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
    // A folder, a device or a pipe in the way, a name whose temporary one cannot be made, or
    // a file the run reads: refused before anything is written.
    const OutputVerdict verdict = GetOutputGate().CheckTarget(path);
    if (!verdict.Accepted()) {
        error_ = "cannot create " + OneLine(target_) + ": " + verdict.why;
        if (!verdict.sameAsLabel.empty())
            error_ += " " + verdict.sameAsLabel + " " + OneLine(verdict.sameAsPath);
        failed_ = true;
        return false;
    }
    // A link at the name stays: the file it names is replaced, from a temporary file beside it.
    written_path_ = verdict.writtenPath;
    RemoveStaleTemporariesOf(written_path_);
    if (int injected = InjectedError(FileWriteStep::kCreate)) return Fail("create", injected);
    for (unsigned attempt = 0; attempt < kAttempts; ++attempt) {
        temporary_ = TemporaryName(written_path_, attempt);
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
    if (error == 0 && !platform::RenameFile(temporary_, written_path_)) error = errno;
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
