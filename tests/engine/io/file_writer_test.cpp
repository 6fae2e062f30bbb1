#include "engine/io/file_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const std::string& path) {
    const std::vector<uint8_t> bytes = ReadFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// Every name in the folder: a writer must leave no temporary file behind.
std::vector<std::string> Listing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileWriter, ReplacesTheTargetOnlyOnCommit) {
    TempDir dir;
    const std::string path = dir.File("settings.ini");
    dir.Write("settings.ini", std::string_view("old contents"));

    CFileWriter writer;
    ASSERT_TRUE(writer.Create(path)) << writer.GetError();
    ASSERT_TRUE(writer.Write("new", 3));
    // Until Commit the old file is what a reader sees.
    EXPECT_EQ(ReadText(path), "old contents");
    ASSERT_TRUE(writer.Commit()) << writer.GetError();
    EXPECT_EQ(ReadText(path), "new");
    EXPECT_TRUE(writer.GetError().empty());
    EXPECT_EQ(Listing(dir.Path()), std::vector<std::string>{"settings.ini"});
}

TEST(FileWriter, DroppedWithoutCommitLeavesTheOldFile) {
    TempDir dir;
    const std::string path = dir.File("save.dat");
    dir.Write("save.dat", std::string_view("good"));
    {
        CFileWriter writer;
        ASSERT_TRUE(writer.Create(path));
        ASSERT_TRUE(writer.Write("half", 4));
    }
    EXPECT_EQ(ReadText(path), "good");
    EXPECT_EQ(Listing(dir.Path()), std::vector<std::string>{"save.dat"});

    CFileWriter abandoned;
    ASSERT_TRUE(abandoned.Create(path));
    abandoned.Abandon();
    EXPECT_FALSE(abandoned.Commit());
    EXPECT_EQ(ReadText(path), "good");
}

// A full disk, a lost device or a folder that refuses the rename, at every step of the
// write: the old file stays whole, no temporary file is left, and the reason is the
// system's text on one line naming the file.
TEST(FileWriter, AFailedStepKeepsTheOldFileAndSaysWhy) {
    struct Case {
        FileWriteStep step;
        int error;
        uint64_t after_bytes;
    };
    const Case cases[] = {
        {FileWriteStep::kCreate, EACCES, 0}, {FileWriteStep::kWrite, ENOSPC, 0},
        {FileWriteStep::kWrite, ENOSPC, 5},  {FileWriteStep::kSync, EIO, 0},
        {FileWriteStep::kClose, ENOSPC, 0},  {FileWriteStep::kRename, EXDEV, 0},
    };
    const std::vector<uint8_t> payload(4096, 0x5A);
    for (const Case& c : cases) {
        TempDir dir;
        const std::string path = dir.File("archive.dat");
        dir.Write("archive.dat", std::string_view("the good archive"));
        std::string error;
        {
            ScopedFileWriteFault fault(c.step, c.error, c.after_bytes);
            EXPECT_FALSE(WriteWholeFile(path, payload.data(), payload.size(), &error))
                << static_cast<int>(c.step);
        }
        EXPECT_EQ(ReadText(path), "the good archive") << static_cast<int>(c.step);
        EXPECT_EQ(Listing(dir.Path()), std::vector<std::string>{"archive.dat"})
            << static_cast<int>(c.step);
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find(std::strerror(c.error)), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;

        // Once the fault is gone the same write goes through.
        EXPECT_TRUE(WriteWholeFile(path, payload.data(), payload.size(), &error)) << error;
        EXPECT_EQ(ReadFileBytes(path), payload);
    }
}

TEST(FileWriter, AWriteAfterAFailureIsRefused) {
    TempDir dir;
    const std::string path = dir.File("out.bin");
    CFileWriter writer;
    ASSERT_TRUE(writer.Create(path));
    {
        ScopedFileWriteFault fault(FileWriteStep::kWrite, ENOSPC, 2);
        EXPECT_FALSE(writer.Write("abcd", 4));
    }
    // The disk has room again, but the file already lost bytes: it must not be published.
    EXPECT_FALSE(writer.Write("efgh", 4));
    EXPECT_FALSE(writer.Commit());
    EXPECT_FALSE(fs::exists(path));
    EXPECT_NE(writer.GetError().find(std::strerror(ENOSPC)), std::string::npos);
}

// A target the output gate refuses is told in its words, one the system refuses in the system's.
TEST(FileWriter, RealFailuresAreReportedWithTheSystemsText) {
    TempDir dir;
    fs::create_directory(dir.File("folder"));
    dir.Write("folder/kept.txt", std::string_view("kept"));
    std::string error;
    // A folder where the file should go: the folder and its contents stay.
    EXPECT_FALSE(WriteWholeFile(dir.File("folder"), "x", 1, &error));
    EXPECT_NE(error.find("is a folder, not a file"), std::string::npos) << error;
    EXPECT_EQ(ReadText(dir.File("folder/kept.txt")), "kept");
    EXPECT_EQ(Listing(dir.Path()), std::vector<std::string>{"folder"});
    // A folder that does not exist.
    EXPECT_FALSE(WriteWholeFile(dir.File("no/such/folder/x"), "x", 1, &error));
    EXPECT_NE(error.find("no/such/folder does not exist"), std::string::npos) << error;
    EXPECT_NE(error.find("no/such/folder/x"), std::string::npos) << error;
}

TEST(FileWriter, WritesAnEmptyFileAndAPathWithoutAFolder) {
    TempDir dir;
    ScopedCurrentDir here(dir.Path());
    std::string error;
    ASSERT_TRUE(WriteWholeFile("plain.txt", nullptr, 0, &error)) << error;
    EXPECT_TRUE(fs::exists(dir.File("plain.txt")));
    EXPECT_EQ(fs::file_size(dir.File("plain.txt")), 0u);
}

// A process id that no system hands out (above every pid_max), so its writer has ended.
constexpr long kEndedProcess = 999999999;

TEST(FileWriter, TheNextWriteRemovesTheTemporariesOfEndedWriters) {
    TempDir dir;
    const std::string ended = ".save.dat." + std::to_string(kEndedProcess) + ".3.0.tmp";
    // Kept: another target's leftover, a running process's (ours) and names of other shapes.
    const std::string other = ".other.dat." + std::to_string(kEndedProcess) + ".3.0.tmp";
    const std::string live = ".save.dat." + std::to_string(platform::GetProcessId()) + ".900.0.tmp";
    const std::vector<std::string> unrelated = {".save.dat.x.1.0.tmp", ".save.dat.1.0.tmp",
                                                ".save.dat.bak"};
    for (const std::string& name : {ended, other, live}) dir.Write(name, std::string_view("x"));
    for (const std::string& name : unrelated) dir.Write(name, std::string_view("x"));
    // Named like an ended writer's temporary files but no regular files: a link to a file
    // elsewhere and a pipe are kept, as start-up's sweep keeps them.
    dir.Write("elsewhere.txt", std::string_view("kept"));
    const std::string link = ".save.dat." + std::to_string(kEndedProcess) + ".4.0.tmp";
    const std::string pipe = ".save.dat." + std::to_string(kEndedProcess) + ".5.0.tmp";
    fs::create_symlink(dir.File("elsewhere.txt"), dir.File(link));
    ASSERT_EQ(mkfifo(dir.File(pipe).c_str(), 0600), 0);

    std::string error;
    ASSERT_TRUE(WriteWholeFile(dir.File("save.dat"), "new", 3, &error)) << error;
    EXPECT_TRUE(fs::is_symlink(dir.File(link)));
    EXPECT_EQ(ReadText(dir.File("elsewhere.txt")), "kept");

    std::vector<std::string> expected = {other, live, "save.dat", link, pipe, "elsewhere.txt"};
    expected.insert(expected.end(), unrelated.begin(), unrelated.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Listing(dir.Path()), expected);
}

TEST(FileWriter, StaleTemporaryTargetReadsOnlyTheWritersPattern) {
    const std::string pid = std::to_string(kEndedProcess);
    const struct {
        std::string name;
        std::string target;
    } cases[] = {
        {".a.b.png." + pid + ".0.0.tmp", "a.b.png"},
        {"." + pid + ".0.0.tmp", ""},   // no target name
        {"a." + pid + ".0.0.tmp", ""},  // no leading dot
        {".a." + pid + ".0.tmp", ""},   // one number short
        {".a." + pid + ".0.0.tmp~", ""},
        {".a." + pid + ".x.0.tmp", ""},
        {"sub/.a." + pid + ".0.0.tmp", ""},
    };
    for (const auto& test : cases)
        EXPECT_EQ(StaleTemporaryTarget(test.name), test.target) << test.name;
}

TEST(FileWriter, RefusesATargetThatIsNoRegularFile) {
    // A pipe stands for every node that is no regular file (a device, a socket): renaming
    // over it would put a regular file in its place.
    TempDir dir;
    const std::string pipe = dir.File("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0) << std::strerror(errno);
    CFileWriter writer;
    EXPECT_FALSE(writer.Create(pipe));
    EXPECT_EQ(writer.GetError(), "cannot create " + pipe + ": is not a regular file");
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(Listing(dir.Path()), std::vector<std::string>{"pipe"});
}

// A target that is a symbolic link, as a player keeps a settings file or a profile elsewhere, is
// written at the file the link names (after every link it leads to), from a temporary file
// beside that file; the link stays as it is. A link that names nothing yet makes the file it
// names. The stale temporary files swept are those beside the file written.
TEST(FileWriter, ALinkedTargetIsWrittenAtTheFileItNamesAndTheLinkStays) {
    const struct {
        const char* link;
        std::string names;  // the link's own text
        const char* written;
    } cases[] = {
        {"relative.dat", "far/relative.dat", "far/relative.dat"},
        {"absolute.dat", "", "far/absolute.dat"},        // the link names the file by its full path
        {"first.dat", "second.dat", "far/chained.dat"},  // second.dat -> far/chained.dat
        {"near/up.dat", "../far/up.dat", "far/up.dat"},
        {"dangling.dat", "far/born.dat", "far/born.dat"},
    };
    TempDir dir;
    fs::create_directories(dir.File("near"));
    const std::string ended = "." + std::to_string(kEndedProcess) + ".1.0.tmp";
    for (const auto& test : cases) {
        SCOPED_TRACE(test.link);
        const std::string names = test.names.empty() ? dir.File(test.written) : test.names;
        if (std::string(test.written) != "far/born.dat") {
            dir.Write(test.written, std::string_view("old"));
        }
        fs::create_symlink(names, dir.File(test.link));
        if (names == "second.dat") fs::create_symlink("far/chained.dat", dir.File("second.dat"));
        const std::string name = fs::path(test.written).filename().string();
        dir.Write("far/." + name + ended, std::string_view("stale"));

        std::string error;
        ASSERT_TRUE(WriteWholeFile(dir.File(test.link), "new", 3, &error)) << error;
        EXPECT_TRUE(fs::is_symlink(dir.File(test.link)));
        EXPECT_EQ(fs::read_symlink(dir.File(test.link)).string(), names);
        EXPECT_EQ(ReadText(dir.File(test.written)), "new");
        EXPECT_FALSE(fs::exists(dir.File("far/." + name + ended)));
    }
    // No temporary file left anywhere, the second link of the chain kept too.
    EXPECT_TRUE(fs::is_symlink(dir.File("second.dat")));
    for (const auto& entry : fs::recursive_directory_iterator(dir.Path())) {
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

}  // namespace
