#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

extern char** environ;

namespace {

using namespace std::chrono_literals;

// The game binary sits in the build folder, which is the tests' working directory.
const char kGame[] = "./velmora";
const char kLockFile[] = "./Velmora.lock";

pid_t StartGame() {
    pid_t pid = -1;
    char* argv[] = {const_cast<char*>(kGame), nullptr};
    if (posix_spawn(&pid, kGame, nullptr, nullptr, argv, environ) != 0) return -1;
    return pid;
}

// Whether the process holds an exclusive flock on the lock file, from /proc/locks.
bool HoldsLock(pid_t pid) {
    struct stat info {};
    if (stat(kLockFile, &info) != 0) return false;
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        std::istringstream fields(line);
        std::string index, kind, mode, access, owner, device;
        fields >> index >> kind >> mode >> access >> owner >> device;
        if (kind != "FLOCK" || access != "WRITE" || owner != std::to_string(pid)) continue;
        if (device.substr(device.rfind(':') + 1) == std::to_string(info.st_ino)) return true;
    }
    return false;
}

bool WaitUntilHoldsLock(pid_t pid) {
    for (auto start = std::chrono::steady_clock::now();
         std::chrono::steady_clock::now() - start < 60s; std::this_thread::sleep_for(10ms)) {
        if (HoldsLock(pid)) return true;
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) return false;  // ended instead
    }
    return false;
}

// The exit code, or -1 when the process did not end within the time.
int WaitForExit(pid_t pid, std::chrono::seconds patience) {
    for (auto start = std::chrono::steady_clock::now();
         std::chrono::steady_clock::now() - start < patience; std::this_thread::sleep_for(10ms)) {
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

TEST(SingleInstance, SecondCopyExitsWithOneAndAKilledCopyBlocksNothing) {
    pid_t first = StartGame();
    ASSERT_GT(first, 0);
    ASSERT_TRUE(WaitUntilHoldsLock(first)) << "the first copy never took the lock";

    pid_t second = StartGame();
    ASSERT_GT(second, 0);
    EXPECT_EQ(WaitForExit(second, 30s), 1);

    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);

    pid_t third = StartGame();
    ASSERT_GT(third, 0);
    EXPECT_TRUE(WaitUntilHoldsLock(third)) << "a new copy did not start after the kill";
    EXPECT_EQ(WaitForExit(third, 1s), -1) << "the new copy did not keep running";
}

}  // namespace
