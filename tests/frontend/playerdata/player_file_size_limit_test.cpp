#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frontend/playerdata/player_file.h"
#include "platform/file_system.h"
#include "support/temp_dir.h"

namespace {

// A save longer than the process may write (RLIMIT_FSIZE, `ulimit -f`) fails as a full disk
// does: the game lives on, the save reads as failed (so the menu shows its notice), the old
// file stays byte for byte and no temporary file is left beside it. The save runs in a child
// process, whose limit and signal setting end with it.
TEST(PlayerFileSizeLimit, ASavePastTheLimitFailsAndKeepsTheOldFile) {
    TempDir dir;
    const std::vector<uint8_t> old(300, 'o');
    dir.Write("score482.dat", old);
    const std::vector<uint8_t> larger(64 * 1024, 'n');
    const std::string path = dir.File("score482.dat");

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        platform::FailWritesPastTheFileSizeLimit();
        const rlimit limit = {4096, 4096};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
        _exit(WritePlayerFile(path, larger) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save read as done; 2: no limit could be set";
    EXPECT_EQ(ReadFileBytes(path), old);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"score482.dat"});
}

}  // namespace
