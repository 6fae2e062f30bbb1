#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/file_system.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// A removal below a folder never leaves it: a link on the way stops it, a link as the last
// name goes itself and never what it points at, and a name that climbs out is refused. A file
// the folder no longer holds is gone already.
TEST(RemoveFileBelow, RemovesOnlyWhatLiesInTheFolder) {
    const struct {
        const char* name;
        bool removed;
        int error;         // errno after a refusal (ENOTDIR: a link or file on the way)
        const char* gone;  // below the folder, when removed
    } cases[] = {
        {"sub/f", true, 0, "sub/f"},
        {"f", true, 0, "f"},
        {"to-outside-file", true, 0, "to-outside-file"},
        {"to-outside/f", false, ENOTDIR, nullptr},
        {"sub/to-outside/f", false, ENOTDIR, nullptr},
        {"file/f", false, ENOTDIR, nullptr},
        {"missing/f", true, 0, nullptr},
        {"sub/missing", true, 0, nullptr},
        {"../outside/f", false, EINVAL, nullptr},
        {"sub/../f", false, EINVAL, nullptr},
        {"sub//f", false, EINVAL, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.Write("outside/f", "theirs");
        dir.Write("in/sub/f", "ours");
        dir.Write("in/f", "ours");
        dir.Write("in/file", "ours");
        fs::create_symlink(dir.File("outside"), dir.File("in/to-outside"));
        fs::create_symlink(dir.File("outside"), dir.File("in/sub/to-outside"));
        fs::create_symlink(dir.File("outside/f"), dir.File("in/to-outside-file"));
        errno = 0;
        EXPECT_EQ(platform::RemoveFileBelow(dir.File("in"), c.name), c.removed);
        if (!c.removed) {
            // The system may say ELOOP for a link not followed.
            EXPECT_EQ(errno == ELOOP ? ENOTDIR : errno, c.error);
        }
        if (c.gone) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(dir.File(std::string("in/") + c.gone))));
        }
        EXPECT_EQ(ReadFileBytes(dir.File("outside/f")).size(), 6u);
        EXPECT_TRUE(fs::exists(dir.File("in/file")));
    }
}

}  // namespace
