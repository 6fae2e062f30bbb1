#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "support/temp_dir.h"
#include "tools/tool_command.h"

namespace {

// velmora-smoke runs for seconds before it writes its picture: an output path that cannot
// take the picture must fail at once, before the run, with one line.
TEST(SmokeTool, AnUnwritablePictureFailsBeforeTheRun) {
    TempDir dir;
    dir.Write("folder/x", std::string_view("x"));
    for (const std::string& png : {dir.File("no/such/folder/out.png"), dir.File("folder")}) {
        SCOPED_TRACE(png);
        const std::string err_file = dir.File("stderr.txt");
        // No archives in the folder: a run that got past the check would fail later
        // with a different line.
        const int status = std::system((ToolCommand("velmora-smoke") + " " + dir.File("empty") +
                                        " --frames 1 --png " + png + " 2>" + err_file)
                                           .c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        const std::vector<uint8_t> bytes = ReadFileBytes(err_file);
        const std::string err(bytes.begin(), bytes.end());
        EXPECT_NE(err.find(png), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

}  // namespace
