#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "effects/pattern_writer.h"

namespace {

struct ToolResult {
    int exitCode;
    std::string out;
    std::string err;
};

// Runs velmora-pat (built beside the tests' working folder) with the given arguments;
// its standard error goes through a file in `dir`.
ToolResult RunTool(const std::filesystem::path& dir, const std::string& args) {
    std::filesystem::path errFile = dir / "stderr.txt";
    std::string command = "./velmora-pat " + args + " 2>" + errFile.string();
    ToolResult result{-1, "", ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) result.out += buffer;
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (FILE* err = std::fopen(errFile.c_str(), "r")) {
        while (std::fgets(buffer, sizeof buffer, err)) result.err += buffer;
        std::fclose(err);
    }
    return result;
}

class PatTool : public testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("pat_tool_" + std::to_string(::getpid()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
};

TEST_F(PatTool, DumpListsEveryIdInAscendingOrder) {
    PatternWriter writer;
    writer.BeginSequence(300);
    writer.AddFrames(2);
    writer.AddPart(true);
    writer.AddFrames(1);
    writer.BeginSequence(-5);
    writer.AddFrames(3);
    writer.AddAlias(12, 300);
    std::string path = (dir_ / "effect.pat").string();
    ASSERT_TRUE(writer.WriteFile(path));

    ToolResult result = RunTool(dir_, "dump " + path);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out,
              "id -5 parts 1 frames 3 loop 0\n"
              "id 12 parts 2 frames 2,1 loop 0,1\n"
              "id 300 parts 2 frames 2,1 loop 0,1\n");
}

TEST_F(PatTool, DumpFailsWithOneLineOnABadFile) {
    PatternWriter writer;
    writer.BeginSequence(1);
    writer.AddFrames(4);
    std::vector<std::uint8_t> bytes = writer.Bytes();
    bytes.resize(bytes.size() - 3);
    std::string truncated = (dir_ / "truncated.pat").string();
    FILE* file = std::fopen(truncated.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);

    for (const std::string& path : {truncated, (dir_ / "missing.pat").string()}) {
        SCOPED_TRACE(path);
        ToolResult result = RunTool(dir_, "dump " + path);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1);
    }
}

}  // namespace
