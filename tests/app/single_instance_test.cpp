#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "platform/program_folder.h"
#include "support/temp_dir.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

// A copy of the built game (one folder above the test programs) in a folder of its own,
// with links to the archives beside it: its instance lock file is then the test's own,
// never the one of the game in the build folder, which a developer may be running.
class GameCopy {
  public:
    GameCopy() {
        namespace fs = std::filesystem;
        const fs::path build = fs::path(platform::GetProgramFolder()).parent_path();
        fs::copy_file(build / "velmora", folder_.File("velmora"));
        for (const fs::directory_entry& entry : fs::directory_iterator(build)) {
            if (entry.path().extension() == ".dat") {
                fs::create_symlink(entry.path(), folder_.File(entry.path().filename().string()));
            }
        }
    }

    std::string LockFilePath() const { return folder_.File("Velmora.lock"); }

    // Its standard error goes to errors when given.
    pid_t Start(const std::string& errors = "") const {
        pid_t pid = -1;
        std::string game = folder_.File("velmora");
        char* argv[] = {game.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (!errors.empty()) {
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0600);
        }
        const int spawned = posix_spawn(&pid, game.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        return spawned == 0 ? pid : -1;
    }

    std::string File(const std::string& name) const { return folder_.File(name); }

  private:
    TempDir folder_;
};

// Whether the process holds an exclusive flock on the lock file, from /proc/locks.
bool HoldsLock(const GameCopy& game, pid_t pid) {
    struct stat info {};
    if (stat(game.LockFilePath().c_str(), &info) != 0) return false;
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

bool WaitUntilHoldsLock(const GameCopy& game, pid_t pid) {
    for (auto start = std::chrono::steady_clock::now();
         std::chrono::steady_clock::now() - start < 60s; std::this_thread::sleep_for(10ms)) {
        if (HoldsLock(game, pid)) return true;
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
    GameCopy game;
    pid_t first = game.Start();
    ASSERT_GT(first, 0);
    ASSERT_TRUE(WaitUntilHoldsLock(game, first)) << "the first copy never took the lock";

    // The player who started it is told why it ended at once, in one line.
    const std::string errors = game.File("second.err");
    pid_t second = game.Start(errors);
    ASSERT_GT(second, 0);
    EXPECT_EQ(WaitForExit(second, 30s), 1);
    std::ifstream said(errors);
    const std::string told((std::istreambuf_iterator<char>(said)), {});
    EXPECT_TRUE(told.starts_with("velmora: another copy of the game is running")) << told;
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;

    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);

    pid_t third = game.Start();
    ASSERT_GT(third, 0);
    EXPECT_TRUE(WaitUntilHoldsLock(game, third)) << "a new copy did not start after the kill";
    // Until the first scenes exist the game ends cleanly right after start-up, so the new
    // copy either still runs or has ended with 0; a refused copy would end with 1.
    const int third_exit = WaitForExit(third, 1s);
    EXPECT_TRUE(third_exit == -1 || third_exit == 0) << "the new copy ended with " << third_exit;
}

}  // namespace
