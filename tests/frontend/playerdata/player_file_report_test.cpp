#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "engine/io/diagnostics_name.h"
#include "engine/io/file_writer.h"
#include "frontend/playerdata/player_file.h"
#include "support/temp_dir.h"

namespace {

// A failed save and a refused file are each one line naming the program that runs the game's
// code (a tool names itself) and the file with its line breaks shown: a tool's write failure
// was a "velmora:" line, and a name holding a line break split it.
TEST(PlayerFileReport, AFailedSaveAndARefusedFileAreOneLineNamingTheProgram) {
    TempDir dir;
    const std::string path = dir.File("a\nb.pf");
    SetDiagnosticsName("velmora-tool");
    testing::internal::CaptureStderr();
    bool saved = true;
    {
        ScopedFileWriteFault diskFull(FileWriteStep::kWrite, ENOSPC);
        saved = WritePlayerFile(path, std::vector<uint8_t>(10, 'x'));
    }
    ReportPlayerFileProblem("c\nd.pf", "damaged\nhere");
    const std::string said = testing::internal::GetCapturedStderr();
    SetDiagnosticsName("velmora");
    EXPECT_FALSE(saved);
    EXPECT_EQ(said, "velmora-tool: cannot write " + dir.File("a\\nb.pf") +
                        ": No space left on device\n"
                        "velmora-tool: \"c\\nd.pf\": damaged\\nhere\n");
}

}  // namespace
