#include "support/reserved_port.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/udp_socket.h"

namespace {

// Below the system's ports for port 0 (32768 up by default) and the range
// scripts/netplay_check.sh picks from (20000 up), above the game's own (10800 for hosting,
// 11000 to 11999 for a joiner's second socket).
constexpr uint32_t kFirstPort = 12000;
constexpr uint32_t kPortCount = 8000;

// The first port the system hands out for port 0.
uint32_t FirstEphemeralPort() {
    std::ifstream range("/proc/sys/net/ipv4/ip_local_port_range");
    uint32_t low = 32768;
    range >> low;
    return low;
}

// Takes (F_WRLCK) or gives back (F_UNLCK) the lock on one byte of the file; false when another
// holds it. An open file description's lock: each reservation its own, even in one process.
bool SetByteLock(int file, uint32_t offset, short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = static_cast<off_t>(offset);
    lock.l_len = 1;
    return ::fcntl(file, F_OFD_SETLK, &lock) == 0;
}

bool Bindable(uint16_t port) {
    platform::UdpSocket socket;
    return socket.Open(platform::kIpv4Loopback, port);
}

}  // namespace

ReservedPort::ReservedPort() {
    const std::string path =
        (std::filesystem::temp_directory_path() / "velmora-test-ports.lock").string();
    lock_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lock_ < 0) return;
    ::fchmod(lock_, 0666);  // whoever made the file, every user's tests share it
    const uint32_t end = std::min(kFirstPort + kPortCount, FirstEphemeralPort());
    if (end <= kFirstPort) return;
    // A random start, so tests starting together rarely try the same ports.
    const uint32_t start = std::random_device{}() % (end - kFirstPort);
    for (uint32_t step = 0; step < end - kFirstPort; ++step) {
        const uint32_t port = kFirstPort + (start + step) % (end - kFirstPort);
        if (!SetByteLock(lock_, port, F_WRLCK)) continue;
        if (Bindable(static_cast<uint16_t>(port))) {
            port_ = static_cast<uint16_t>(port);
            return;
        }
        SetByteLock(lock_, port, F_UNLCK);
    }
}

ReservedPort::~ReservedPort() {
    if (lock_ >= 0) ::close(lock_);
}
