#include <gtest/gtest.h>

#include <string>

#include "tools/tool_process.h"

namespace {

// Asked for its usage, a tool prints it on standard output and ends well, whatever its first
// argument means otherwise (a script to play, a folder of archives, a command): the usage's
// first line names the tool, any further line continues it.
TEST(ToolHelp, TheUsageIsPrintedAndTheToolEndsWell) {
    for (const char* tool : {"velmora-play", "velmora-smoke", "velmora-sim", "velmora-files",
                             "velmora-pat", "velmora-net", "velmora-render", "velmora-pack",
                             "velmora-databuild", "velmora-effect-replay"}) {
        SCOPED_TRACE(tool);
        const ToolOutput run = FinishTool(StartTool(tool, "--help", " 2>&1"));
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.output.rfind(std::string("usage: ") + tool + " ", 0), 0u) << run.output;
        ASSERT_FALSE(run.output.empty());
        EXPECT_EQ(run.output.back(), '\n');
        for (std::size_t end = run.output.find('\n'); end + 1 < run.output.size();
             end = run.output.find('\n', end + 1)) {
            EXPECT_EQ(run.output[end + 1], ' ') << run.output;
        }
    }
}

}  // namespace
