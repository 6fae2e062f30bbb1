#include <gtest/gtest.h>

#include <string>

#include "tools/tool_process.h"

namespace {

// Asked for its usage, a tool prints it and ends well, whatever its first argument means
// otherwise (a script to play, a folder of archives).
TEST(ToolHelp, TheUsageLineIsPrintedAndTheToolEndsWell) {
    for (const char* tool : {"velmora-play", "velmora-smoke"}) {
        SCOPED_TRACE(tool);
        const ToolOutput run = FinishTool(StartTool(tool, "--help", " 2>&1"));
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.output.rfind(std::string("usage: ") + tool + " ", 0), 0u) << run.output;
        EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
    }
}

// The tools that take --help for no command of theirs answer it as they answer bad
// arguments: the usage on standard error, the first line starting with it, and exit 2.
TEST(ToolHelp, TheOtherToolsAnswerWithTheirUsageAndExitTwo) {
    for (const char* tool :
         {"velmora-sim", "velmora-render", "velmora-files", "velmora-net", "velmora-pat",
          "velmora-pack", "velmora-databuild", "velmora-effect-replay"}) {
        SCOPED_TRACE(tool);
        const ToolOutput run = FinishTool(StartTool(tool, "--help", " 2>&1 >/dev/null"));
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.output.rfind(std::string("usage: ") + tool + " ", 0), 0u) << run.output;
    }
}

}  // namespace
