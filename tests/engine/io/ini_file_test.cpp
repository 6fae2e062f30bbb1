/*
 * Reads small ini files back from disk by path, section and key, and pins the text and the number
 * each lookup gives, with an empty string and -1 as the defaults. The fixture writes settings.ini
 * into a temporary folder and keeps its path, so a test writes first and looks up afterwards,
 * except where the absent file is the case. The last test looks names up in the working directory
 * instead.
 */
#include "engine/io/ini_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class IniFileTest : public ::testing::Test {
  protected:
    void Write(std::string_view text) { dir_.Write("settings.ini", text); }

    TempDir dir_;
    // Built from dir_, so it must stay declared after it: members are initialised in declaration
    // order.
    std::string path_ = dir_.File("settings.ini");
};

TEST_F(IniFileTest, FindsSectionsAndKeysWithoutRegardToCase) {
    Write(
        "; saved by hand\r\n"
        "top=ignored\r\n"
        "[ZK309Path]\r\n"
        "  Path =  C:/games/old  \r\n"
        "quoted=\"  spaced  \"\r\n"
        "single='x'\r\n"
        "lone=\"\r\n"
        "empty=\r\n"
        "noequals\r\n"
        "path=second wins nothing\r\n"
        "[net]\n"
        "port=10800\n"
        "hex=0x1F\n"
        "neg= -12\n"
        "junk=abc\n"
        "lead=42abc\n"
        "huge=99999999999\n"
        "[zk309path]\n"
        "other=from the second section of the same name\n");
    struct Case {
        const char* section;
        const char* key;
        const char* text;
        int32_t number;
    };
    // A key without a value gives the default -1, but text with no leading digits gives 0. Hex
    // 0x1F counts as 16 + 15 = 31, and a number too large for int32_t stops at INT32_MAX. The
    // first of two equal keys or sections wins.
    const Case cases[] = {
        {"zk309path", "PATH", "C:/games/old", 0},
        {"ZK309PATH", "path", "C:/games/old", 0},
        {"zk309path", "quoted", "  spaced  ", 0},
        {"zk309path", "single", "x", 0},
        {"zk309path", "lone", "\"", 0},
        {"zk309path", "empty", "", -1},
        {"zk309path", "noequals", "", -1},
        {"zk309path", "top", "", -1},  // keys before any section belong to none
        {"zk309path", "other", "", -1},
        {"zk309path", "port", "", -1},
        {"NET", "Port", "10800", 10800},
        {"net", "hex", "0x1F", 31},
        {"net", "neg", "-12", -12},
        {"net", "junk", "abc", 0},
        {"net", "lead", "42abc", 42},
        {"net", "huge", "99999999999", INT32_MAX},
        {"missing", "port", "", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetIniString(path_, c.section, c.key), c.text) << c.section << "/" << c.key;
        EXPECT_EQ(GetIniInt(path_, c.section, c.key), c.number) << c.section << "/" << c.key;
    }
}

TEST_F(IniFileTest, MissingOrUnreadableFileGivesDefaults) {
    EXPECT_EQ(GetIniInt(path_, "net", "port"), -1);
    EXPECT_EQ(GetIniString(path_, "net", "port"), "");
    EXPECT_EQ(GetIniInt(dir_.Path(), "net", "port"), -1);  // a folder, not a file
}

TEST_F(IniFileTest, FileExistsInCurrentDirBuildsThePathAndRefusesFolders) {
    Write("[a]\nb=1\n");
    // A folder's name exists too, so a bare existence check would accept it.
    fs::create_directories(dir_.File("sub"));
    ScopedCurrentDir here(dir_.Path());
    std::string path;
    EXPECT_TRUE(FileExistsInCurrentDir(&path, "settings.ini"));
    EXPECT_EQ(path, fs::canonical(dir_.Path()).string() + "/settings.ini");
    EXPECT_EQ(GetIniInt(path, "A", "B"), 1);
    EXPECT_FALSE(FileExistsInCurrentDir(&path, "sub"));
    EXPECT_FALSE(FileExistsInCurrentDir(&path, "nothing.ini"));
}

}  // namespace
