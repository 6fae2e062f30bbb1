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

#include "platform/program_folder.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

// The game sits in the build folder, one above the test programs; its instance lock
// file lies beside it.
std::string GamePath() {
    return platform::GetProgramFolder() + "/../velmora";
}
std::string LockFilePath() {
    return platform::GetProgramFolder() + "/../Velmora.lock";
}

pid_t StartGame() {
    pid_t pid = -1;
    std::string game = GamePath();
    char* argv[] = {game.data(), nullptr};
    if (posix_spawn(&pid, game.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
    return pid;
}

// Whether the process holds an exclusive flock on the lock file, from /proc/locks.
bool HoldsLock(pid_t pid) {
    struct stat info {};
    if (stat(LockFilePath().c_str(), &info) != 0) return false;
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
