#include "platform/instance_guard.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {
namespace {

int OpenLockFile(const std::string& path) {
    // O_NOFOLLOW: a planted symbolic link must not make us create or lock another file.
    return open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}

}  // namespace

bool InstanceGuard::Acquire(const std::string& name, const std::string& folder) {
    Release();
    std::string base = folder.empty() ? std::string(".") : folder;
    int fd = OpenLockFile(base + "/" + name + ".lock");
    if (fd < 0) {
        fd = OpenLockFile("/tmp/" + name + "-" + std::to_string(getuid()) + ".lock");
    }
    if (fd < 0) {
        std::fprintf(stderr, "instance guard: no lock file can be made; running unguarded\n");
        return true;
    }
    int result;
    do {
        result = flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void InstanceGuard::Release() {
    if (fd_ < 0) return;
    close(fd_);  // closing the last descriptor drops the lock
    fd_ = -1;
}

}  // namespace platform
