/*
 * Two scope guards, one over the calling thread's capabilities and one over a path's mode. Each
 * constructor saves the old state and sets its flag only once the change has succeeded, and the
 * destructor restores nothing without that flag. Capabilities belong to a thread, so the first
 * guard must end on the thread that made it.
 */
#include "support/player_file_permissions.h"

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

// Both bypass the permission bits of files and folders.
constexpr unsigned kFileOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

// The raw calls act on the calling thread alone, which is the point.
bool GetThreadCapabilities(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, data) == 0;
}

bool SetThreadCapabilities(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

ScopedPlayerFilePermissions::ScopedPlayerFilePermissions() {
    __user_cap_data_struct data[2] = {};
    if (!GetThreadCapabilities(data)) {
        error_ = std::string("capget: ") + std::strerror(errno);
        return;
    }
    savedEffective_ = data[0].effective;
    if ((savedEffective_ & kFileOverrides) == 0) return;  // an ordinary user already
    // Both bits lie below 32, hence data[0]. The permitted set keeps them, or the destructor could
    // not raise them again.
    data[0].effective &= ~kFileOverrides;
    if (!SetThreadCapabilities(data)) {
        error_ = std::string("capset: ") + std::strerror(errno);
        return;
    }
    dropped_ = true;
}

ScopedPlayerFilePermissions::~ScopedPlayerFilePermissions() {
    if (!dropped_) return;
    __user_cap_data_struct data[2] = {};
    if (!GetThreadCapabilities(data)) return;
    data[0].effective = savedEffective_;
    SetThreadCapabilities(data);
}

ScopedFileMode::ScopedFileMode(std::string path, unsigned mode) : path_(std::move(path)) {
    struct stat info {};
    if (::stat(path_.c_str(), &info) != 0) return;
    // Drops the file type, keeping permission, set-id and sticky bits: 0100644 becomes 0644.
    oldMode_ = info.st_mode & 07777;
    changed_ = ::chmod(path_.c_str(), mode) == 0;
}

ScopedFileMode::~ScopedFileMode() {
    if (changed_) ::chmod(path_.c_str(), oldMode_);
}
