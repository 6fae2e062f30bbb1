#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "support/temp_dir.h"
#include "tools/tool_command.h"

namespace fs = std::filesystem;

namespace {

// velmora-smoke runs for seconds before it writes its picture: an output path that cannot
// take the picture must fail at once, before the run, with one line (2 when its folder is
// missing, 1 when it is there but cannot be written).
TEST(SmokeTool, AnUnwritablePictureFailsBeforeTheRun) {
    TempDir dir;
    dir.Write("folder/x", std::string_view("x"));
    fs::create_directories(dir.File("empty"));
    const std::pair<std::string, int> cases[] = {{dir.File("no/such/folder/out.png"), 2},
                                                 {dir.File("folder"), 1}};
    for (const auto& [png, code] : cases) {
        SCOPED_TRACE(png);
        const std::string err_file = dir.File("stderr.txt");
        // No archives in the folder: a run that got past the check would fail later
        // with a different line.
        const int status = std::system((ToolCommand("velmora-smoke") + " " + dir.File("empty") +
                                        " --frames 1 --png " + png + " 2>" + err_file)
                                           .c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), code);
        const std::vector<uint8_t> bytes = ReadFileBytes(err_file);
        const std::string err(bytes.begin(), bytes.end());
        EXPECT_NE(err.find("--png " + png), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

}  // namespace
