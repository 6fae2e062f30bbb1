/*
 * Checks file access at two levels: CDataFile, which opens game data by name and hands out a
 * reader, and the plain CFileReader and CFileWriter, which take a path. The data names are
 * resolved against the current folder, so those tests first reset the package manager and enter a
 * temporary folder. A reader exists only after a successful Open.
 */
#include "engine/io/data_file.h"

#include <gtest/gtest.h>

#include "engine/io/file_writer.h"
#include "engine/io/package_manager.h"
#include "support/temp_dir.h"

namespace {

TEST(DataFile, DiskNamesStayBelowTheCurrentFolder) {
    ResetPackageManager();
    TempDir dir;
    dir.Write("game/data/a.txt", std::string_view("inside"));
    // This file really exists one level above the current folder, so the cases that name it must
    // fail because of the name and not because nothing is there.
    dir.Write("secret.txt", std::string_view("outside"));
    ScopedCurrentDir here(dir.File("game"));

    struct Case {
        std::string name;
        bool opens;
    };
    // A name with ".." is refused even when it leads back inside, as data/../data/a.txt does.
    const Case cases[] = {
        {"data/a.txt", true},
        {"./data/a.txt", true},
        {"data/../data/a.txt", false},
        {"../secret.txt", false},
        {"..", false},
        {dir.File("secret.txt"), false},
        {"", false},
        {"data", false},  // a folder
        {"data/missing.txt", false},
    };
    for (const Case& c : cases) {
        CDataFile file;
        EXPECT_EQ(file.Open(c.name), c.opens) << c.name;
        EXPECT_EQ(file.GetReader() != nullptr, c.opens) << c.name;
    }
}

TEST(DataFile, ReopeningDropsTheOldReader) {
    ResetPackageManager();
    TempDir dir;
    dir.Write("a.txt", std::string_view("abc"));
    ScopedCurrentDir here(dir.Path());
    CDataFile file;
    ASSERT_TRUE(file.Open("a.txt"));
    // The failed Open has already let go of a.txt, so no reader of the earlier file remains.
    EXPECT_FALSE(file.Open("b.txt"));
    EXPECT_EQ(file.GetReader(), nullptr);
}

TEST(FileReaderWriter, WriteThenReadBack) {
    TempDir dir;
    const std::string path = dir.File("out.bin");
    CFileWriter writer;
    ASSERT_TRUE(writer.Create(path));
    ASSERT_TRUE(writer.Write("hello world", 11));
    EXPECT_EQ(writer.GetTransferred(), 11u);
    // Going back to offset 6 replaces the w of world with one byte. The file keeps its length of
    // 11.
    EXPECT_EQ(writer.Seek(6, kSeekBegin), 6u);
    ASSERT_TRUE(writer.Write("W", 1));
    ASSERT_TRUE(writer.Commit());

    CFileReader reader;
    ASSERT_TRUE(reader.Open(path));
    EXPECT_EQ(reader.GetSize(), 11u);
    char buffer[16] = {};
    // Asking for 16 bytes when 11 are left is a success. GetTransferred tells how many of them are
    // valid.
    ASSERT_TRUE(reader.Read(buffer, sizeof(buffer)));
    EXPECT_EQ(std::string(buffer, reader.GetTransferred()), "hello World");
    // At the end a read succeeds with nothing transferred.
    EXPECT_TRUE(reader.Read(buffer, 4));
    EXPECT_EQ(reader.GetTransferred(), 0u);
    // Size 11 less 5 gives 6, and 2 further on gives 8.
    EXPECT_EQ(reader.Seek(-5, kSeekEnd), 6u);
    EXPECT_EQ(reader.Seek(2, kSeekCurrent), 8u);

    CFileReader missing;
    EXPECT_FALSE(missing.Open(dir.File("none")));
    EXPECT_FALSE(missing.Read(buffer, 1));
}

}  // namespace
