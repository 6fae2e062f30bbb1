#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "tools/hostile_arguments/hostile_argument_rows.h"
#include "tools/tool_process.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kNotesText = "not a file of the game's\n";
constexpr const char* kQuitScript = "0 quit\n";

// What a folder holds: every path below it with its size (-1 for a folder).
std::set<std::pair<std::string, long long>> FolderContents(const fs::path& folder) {
    std::set<std::pair<std::string, long long>> contents;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const bool isFolder = it->is_directory(ec);
        const long long size = isFolder ? -1 : static_cast<long long>(it->file_size(ec));
        contents.insert({fs::relative(it->path(), folder).string(), size});
    }
    return contents;
}

// The names one folder holds, not below it: where a path gone astray would land.
std::set<std::string> FolderNames(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        names.insert(it->path().filename().string());
    }
    return names;
}

void WriteFixtures(const TempDir& root, const std::string& scratch) {
    fs::create_directories(root.File(scratch + "/folder"));
    root.Write(scratch + "/notes.txt", kNotesText);
    root.Write(scratch + "/quit.txt", kQuitScript);
}

std::vector<HostileArgumentRow> EveryToolsRows() {
    std::vector<HostileArgumentRow> rows;
    for (auto rowsOf : {DatabuildHostileRows, EffectReplayHostileRows, FilesHostileRows,
                        NetHostileRows, PackHostileRows, PatHostileRows, PlayHostileRows,
                        RenderHostileRows, SimHostileRows, SmokeHostileRows}) {
        for (HostileArgumentRow& row : rowsOf()) rows.push_back(std::move(row));
    }
    return rows;
}

// Every tool meets an empty path, a folder where a file goes, a missing value, an unknown
// option, a number out of range or not a number and an id that does not exist with one line
// naming it, its exit code and no work done: no signal, nothing on standard output, nothing
// written in its scratch folder or at the root of the file system (where an empty folder
// name once put a tool's pictures). The tests' own folder is not watched: other tests write
// there at the same time.
TEST(HostileArguments, EveryToolRefusesInOneLineAndWritesNothing) {
    const std::vector<HostileArgumentRow> rows = EveryToolsRows();
    const TempDir root;
    std::vector<ToolInvocation> runs;
    std::vector<std::string> folders;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const std::string scratch = "row-" + std::to_string(k);
        WriteFixtures(root, scratch);
        runs.push_back({rows[k].tool, rows[k].args + " 2>'" + root.File(scratch + ".err") + "'"});
        folders.push_back(root.File(scratch));
    }
    const auto fixtures = FolderContents(root.File("row-0"));
    const std::set<std::string> rootFolderBefore = FolderNames("/");

    const std::vector<ToolOutput> outputs = RunToolsSideBySide(runs, "", folders);

    for (std::size_t k = 0; k < rows.size(); ++k) {
        const HostileArgumentRow& row = rows[k];
        SCOPED_TRACE(row.tool + " " + row.args);
        const std::string scratch = "row-" + std::to_string(k);
        const std::vector<uint8_t> errBytes = ReadFileBytes(root.File(scratch + ".err"));
        const std::string err(errBytes.begin(), errBytes.end());
        EXPECT_EQ(outputs[k].status, row.exitCode) << err;
        EXPECT_EQ(err.rfind(row.tool + ": ", 0), 0u) << err;
        EXPECT_NE(err.find(row.named), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_FALSE(err.empty() || err.back() != '\n') << err;
        EXPECT_EQ(outputs[k].output, "");
        EXPECT_EQ(FolderContents(root.File(scratch)), fixtures);
    }
    EXPECT_EQ(FolderNames("/"), rootFolderBefore);
}

// A file that is there but cannot be used is named in the one line it gets, whatever its name
// holds: a line break in it is shown as \n, where the loaders' notes once split the line in
// two. The file is named where each tool reads its kind from the name (a replay for
// velmora-files) and holds the notes' text, which no reader takes.
TEST(HostileArguments, AFileNamedWithALineBreakIsRefusedInOneLine) {
    const TempDir root;
    const std::string file = "'line\nbreak.rep'";
    const std::vector<ToolInvocation> runs = {
        {"velmora-files", "check " + file},
        {"velmora-pack", "list " + file},
        {"velmora-pat", "dump " + file},
        {"velmora-pat", "fdump " + file},
        {"velmora-sim", "--script " + file},
        {"velmora-sim", "--replay " + file},
        {"velmora-sim", "--data 'line\nbreak'"},
        {"velmora-play", file},
        {"velmora-net", "duel --host 1 --script " + file},
        {"velmora-render", "layout " + file + " out.png"},
        {"velmora-smoke", "'line\nbreak'"},
    };
    std::vector<ToolInvocation> redirected;
    std::vector<std::string> folders;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const std::string scratch = "run-" + std::to_string(k);
        root.Write(scratch + "/line\nbreak.rep", kNotesText);
        fs::create_directories(root.File(scratch + "/line\nbreak"));
        redirected.push_back(
            {runs[k].name, runs[k].args + " 2>'" + root.File(scratch + ".err") + "'"});
        folders.push_back(root.File(scratch));
    }
    const std::vector<ToolOutput> outputs = RunToolsSideBySide(redirected, "", folders);
    for (std::size_t k = 0; k < runs.size(); ++k) {
        SCOPED_TRACE(runs[k].name + " " + runs[k].args);
        const std::vector<uint8_t> errBytes =
            ReadFileBytes(root.File("run-" + std::to_string(k) + ".err"));
        const std::string err(errBytes.begin(), errBytes.end());
        EXPECT_EQ(outputs[k].status, kUnusableFile) << err;
        EXPECT_EQ(err.rfind(runs[k].name + ": ", 0), 0u) << err;
        EXPECT_NE(err.find("line\\nbreak"), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

}  // namespace
