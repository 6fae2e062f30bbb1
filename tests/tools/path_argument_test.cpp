/*
 * Runs a table of path arguments through the input and output path checks and compares each result
 * with the expected exit code and stderr text. The rows share one temporary folder, so they rely
 * on no check changing it. For each row the loop resets the output gate, captures stderr around
 * the call, then matches the start and end of the captured line, which leaves the temporary path
 * in the middle unchecked.
 */
#include "devtools/io/path_argument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/output_gate.h"
#include "support/temp_dir.h"

namespace {

using Check = int (*)(const char*, const std::string&, const std::string&);

// Has exactly the signature of Check, so the table can hold it as a plain function pointer beside
// the other checks.
int CheckOutputFolderOnly(const char* tool, const std::string& argument, const std::string& path) {
    return CheckOutputFolder(tool, argument, path);
}

// Each check against the shapes a path argument takes: the exit code (0 when the path can be
// used) and the line's end; nothing is created by any of them.
TEST(PathArgument, EachShapeIsAcceptedOrRefusedInOneLine) {
    const TempDir dir;
    // Only file.txt and folder exist for the rows; "none" must stay absent, since several rows
    // expect it to be missing.
    dir.Write("file.txt", "x");
    std::filesystem::create_directories(dir.File("folder"));
    const std::string tooLong(300, 'n');  // longer than a file system takes a name
    const struct {
        Check check;
        std::string path;
        int exitCode;
        // Compared with the end of the line, newline included; not read when exitCode is 0.
        const char* why;
    } cases[] = {
        {CheckInputFile, "", 2, "OUT '': an empty path names no file\n"},
        {CheckInputFile, dir.File("none.txt"), 2, ": no such file\n"},
        {CheckInputFile, dir.File("folder"), 1, ": is a folder, not a file\n"},
        {CheckInputFile, dir.File("file.txt"), 0, ""},
        {CheckInputFolder, "", 2, "OUT '': an empty path names no folder\n"},
        {CheckInputFolder, dir.File("none"), 2, ": no such folder\n"},
        {CheckInputFolder, dir.File("file.txt"), 1, ": is not a folder\n"},
        {CheckInputFolder, dir.File("folder"), 0, ""},
        {CheckOutputFile, "", 2, "OUT '': an empty path names no file\n"},
        {CheckOutputFile, dir.File("folder"), 1, ": is a folder, not a file\n"},
        {CheckOutputFile, dir.File("none/out.png"), 2, "none does not exist\n"},
        {CheckOutputFile, dir.File("file.txt/out.png"), 1, "file.txt is not a folder\n"},
        {CheckOutputFile, dir.File("file.txt"), 0, ""},
        {CheckOutputFile, dir.File("folder/out.png"), 0, ""},
        {CheckOutputFileMakingFolder, "", 2, "OUT '': an empty path names no file\n"},
        {CheckOutputFileMakingFolder, dir.File("folder"), 1, ": is a folder, not a file\n"},
        {CheckOutputFileMakingFolder, dir.File("file.txt/sub/out.rep"), 1,
         "file.txt is not a folder\n"},
        {CheckOutputFileMakingFolder, dir.File("none/deeper/out.rep"), 0, ""},
        {CheckOutputFileMakingFolder, dir.File("file.txt"), 0, ""},
        {CheckOutputFolderOnly, "", 2, "OUT '': an empty path names no folder\n"},
        {CheckOutputFolderOnly, dir.File("file.txt"), 1, ": is a file, not a folder\n"},
        {CheckOutputFolderOnly, dir.File("file.txt/sub"), 1, "file.txt is not a folder\n"},
        {CheckOutputFolderOnly, dir.File("folder"), 0, ""},
        {CheckOutputFolderOnly, dir.File("none/deeper"), 0, ""},
        // A name too long is refused at once, not taken for a file still to be made.
        {CheckInputFile, dir.File(tooLong), 2, ": the name is too long for the file system\n"},
        {CheckInputFolder, dir.File(tooLong), 2, ": the name is too long for the file system\n"},
        {CheckOutputFile, dir.File(tooLong), 2, ": the name is too long for the file system\n"},
        {CheckOutputFile, dir.File(tooLong + "/out.png"), 2, "too long for the file system\n"},
        {CheckOutputFileMakingFolder, dir.File(tooLong + "/out.rep"), 2,
         "too long for the file system\n"},
        {CheckOutputFolderOnly, dir.File(tooLong + "/sub"), 2, "too long for the file system\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.path);
        // Clears whatever the previous row left in the gate before this row's output is captured.
        GetOutputGate().Reset();
        testing::internal::CaptureStderr();
        EXPECT_EQ(test.check("tool", "OUT", test.path), test.exitCode);
        // Ends the capture before the next row starts one, as GoogleTest allows a single stderr
        // capturer at a time.
        const std::string line = testing::internal::GetCapturedStderr();
        // An accepted path must also print nothing.
        if (test.exitCode == 0) {
            EXPECT_EQ(line, "");
            continue;
        }
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(line.rfind("tool: OUT ", 0), 0u) << line;
        // The size test comes first because the subtraction is unsigned: with an empty line and
        // the 15 characters of ": no such file\n", 0 - 15 would wrap to a huge position and
        // compare would throw.
        EXPECT_TRUE(line.size() >= std::string(test.why).size() &&
                    line.compare(line.size() - std::string(test.why).size(), std::string::npos,
                                 test.why) == 0)
            << line;
    }
    // Accepted rows such as none/deeper must not have made the folder.
    EXPECT_FALSE(std::filesystem::exists(dir.File("none")));
    GetOutputGate().Reset();
}

}  // namespace
