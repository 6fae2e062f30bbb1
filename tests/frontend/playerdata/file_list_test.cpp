/*
 * Checks the file lists of the player's data against real files. Most tests write a small tree
 * into a temporary folder that is also the current one, so relative roots such as "replay" resolve
 * there, then call Refresh and compare the names listed. BrowsingList supplies the settings and
 * exposes the row textures, while CProfileList is tested with its own settings and with the saving
 * thread held back. The last test draws rows offscreen and counts lit pixels to show that each
 * index reaches its own cell.
 */
#include "frontend/playerdata/file_list.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/image/png_writer.h"
#include "engine/render/renderer.h"
#include "frontend/playerdata/profile.h"
#include "frontend/playerdata/profile_list.h"
#include "held_saves.h"
#include "support/offscreen_renderer.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A list with the settings of a replay browser, and its rows open to the tests.
class BrowsingList : public CFileList {
  public:
    BrowsingList(const std::string& root, const std::string& file_pattern, int limit,
                 int extension) {
        pattern = file_pattern;
        // Both folders start equal, so a new list is already at its root, the point GoUp may not
        // pass.
        rootFolder = currentFolder = root;
        listFolders = 1;
        lengthLimit = limit;
        extensionLength = extension;
    }
    size_t TextureCount() const { return rowTextures.size(); }
    const std::deque<TextureHandle>& Textures() const { return rowTextures; }
    // The index is not checked, so a test must first know that the list has that many tiles.
    const CTile& Tile(size_t i) const { return rowTiles[i]; }
};

std::vector<std::string> Names(const CFileList& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.GetCount(); ++i) names.push_back(list.GetName(i));
    return names;
}

class FileListTest : public ::testing::Test {
  protected:
    TempDir dir_;
    // Declared after dir_ because it is built from its path; members are destroyed in reverse, so
    // this one ends while the folder still exists.
    ScopedCurrentDir in_dir_{dir_.Path()};
};

TEST_F(FileListTest, ListsFoldersFirstThenMatchingFiles) {
    // Written out of order to test the sorting. "c.REP" must match whatever its case, while "rep"
    // must not, having no dot.
    for (const char* name : {"b.rep", "A.rep", "c.REP", "e.rep", "d.rep", "notes.txt", "rep"}) {
        dir_.Write(std::string("replay/") + name, "x");
    }
    fs::create_directories(dir_.File("replay/story"));
    // A folder whose name fits the file pattern must still count as a folder, and "story" is
    // listed although it does not fit.
    fs::create_directories(dir_.File("replay/Archive.rep"));
    BrowsingList list("replay", "*.rep", 36, 4);
    list.Refresh();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Archive.rep", "story", "A.rep", "b.rep",
                                                     "c.REP", "d.rep", "e.rep"}));
    const bool folders[] = {true, true, false, false, false, false, false};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(list.IsDirectory(i), folders[i]) << i;
    EXPECT_FALSE(list.IsDirectory(7));
    EXPECT_EQ(list.GetName(7), nullptr);
    EXPECT_EQ(list.GetName(-1), nullptr);
}

TEST_F(FileListTest, BrowsingStopsAtTheRoot) {
    fs::create_directories(dir_.File("replay/story/old"));
    dir_.Write("replay/story/s1.rep", "x");
    BrowsingList list("replay", "*.rep", 36, 4);
    list.Refresh();
    ASSERT_EQ(Names(list), std::vector<std::string>{"story"});
    list.EnterFolder(0);
    EXPECT_EQ(list.GetFolder(), "replay/story");
    list.Refresh();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"old", "s1.rep"}));
    list.EnterFolder(1);  // a file: nothing
    list.EnterFolder(5);  // past the end: nothing
    EXPECT_EQ(list.GetFolder(), "replay/story");
    // False means a level was left; true, as in the next call, means the list was already at the
    // root and stayed there.
    EXPECT_FALSE(list.GoUp());
    EXPECT_EQ(list.GetFolder(), "replay");
    EXPECT_TRUE(list.GoUp());
    EXPECT_EQ(list.GetFolder(), "replay");
}

TEST_F(FileListTest, MissingFolderListsNothing) {
    BrowsingList list("replay", "*.rep", 36, 4);
    list.Refresh();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.TextureCount(), 0u);
    // No row exists and this fixture sets up no renderer, so the call must return without drawing.
    list.DrawRow(0, 0, 0);
}

TEST_F(FileListTest, FindsNamesIgnoringCase) {
    dir_.Write("replay/Match01.rep", "x");
    dir_.Write("replay/match02.rep", "x");
    BrowsingList list("replay", "*.rep", 36, 4);
    list.Refresh();
    EXPECT_EQ(list.FindByName("MATCH02.REP"), 1);
    EXPECT_TRUE(list.Contains("match01.rep"));
    EXPECT_FALSE(list.Contains("match03.rep"));
    // The whole name must match; a prefix shared by both files finds neither.
    EXPECT_EQ(list.FindByName("match0"), -1);
}

TEST(FileListTrimTest, TrimKeepsWholeCharacters) {
    const struct {
        std::string in;
        // Counted in bytes after the extension is cut; 0 means no limit. A two-byte character that
        // straddles the limit is kept whole: 23 letters and two such characters under a limit of
        // 24 give 25 bytes.
        int limit;
        // Bytes cut from the end, whatever they are; a name shorter than this becomes empty.
        int extension;
        std::string out;
    } cases[] = {
        {"abcdefghijklmnopqrstuvwxyz.pf", 24, 3, "abcdefghijklmnopqrstuvwx"},
        {std::string(23, 'a') + "\x82\xa0\x82\xa0.pf", 24, 3, std::string(23, 'a') + "\x82\xa0"},
        {std::string(22, 'a') + "\x82\xa0\x82\xa0.pf", 24, 3, std::string(22, 'a') + "\x82\xa0"},
        {"\x83\x5c\x83\x74\x83\x67.rep", 36, 4, "\x83\x5c\x83\x74\x83\x67"},
        {"short.rep", 0, 4, "short"},
        {"ab", 0, 4, ""},
        {std::string(40, 'z'), 0, 0, std::string(40, 'z')},
    };
    for (const auto& c : cases) {
        BrowsingList list("", "*", c.limit, c.extension);
        std::string text = c.in;
        list.TrimName(&text);
        EXPECT_EQ(text, c.out) << c.in;
    }
}

TEST_F(FileListTest, TwoByteNamesAreListedAndShownWhole) {
    // 30 + 6 + 4 = 40 bytes. Without the extension 36 remain, and the limit of 31 falls inside the
    // first two-byte character, so 32 are shown. That character's second byte, 0x5c, is also the
    // backslash and must not be taken for a path separator.
    const std::string name = std::string(30, 'r') + "\x83\x5c\x83\x74\x83\x67.rep";
    dir_.Write("replay/" + name, "x");
    BrowsingList list("replay", "*.rep", 31, 4);
    list.Refresh();
    ASSERT_EQ(Names(list), std::vector<std::string>{name});
    std::string shown;
    EXPECT_EQ(list.AppendDisplayName(&shown, 0), 32);
    EXPECT_EQ(shown, std::string(30, 'r') + "\x83\x5c");
}

// The defaults are listed at once and written on the saving thread, not in the frame that
// lists them; looking again while they are written lists them once and writes nothing more.
TEST_F(FileListTest, EmptyProfileFolderGetsTheTwoDefaultProfiles) {
    fs::create_directory(dir_.File("profile"));
    CProfileList list;
    const std::vector<std::string> defaults{"profile1p.pf", "profile2p.pf"};
    {
        // The hook must be in place before Refresh queues the writes.
        HeldSaves held;
        list.Refresh();
        EXPECT_EQ(Names(list), defaults);
        ASSERT_TRUE(list.IsWriting());
        // Without this wait, the missing file below could merely mean that the saving thread had
        // not started. The wait also ends on a write from the test's thread, which the next check
        // rules out.
        held.WaitUntilHolding();
        EXPECT_EQ(held.WritesOnTestThread(), 0);
        EXPECT_FALSE(fs::exists(dir_.File("profile/profile1p.pf")));
        list.Refresh();
        EXPECT_EQ(Names(list), defaults);
        // Must come before the saves are finished, since a held write cannot return until it is
        // released.
        held.Release();
        FinishPlayerFileSaves();
        // Paths are recorded even after the release, so a second pair queued by the repeated
        // Refresh would make this 4.
        EXPECT_EQ(held.HeldPaths().size(), 2u);
    }
    EXPECT_FALSE(list.IsWriting());
    EXPECT_FALSE(list.IsDirectory(0));
    Profile profile;
    EXPECT_TRUE(profile.Load(list.GetName(0)));

    // With a profile present nothing is added.
    fs::remove(dir_.File("profile/profile1p.pf"));
    fs::remove(dir_.File("profile/profile2p.pf"));
    // One profile, even with an upper-case extension, is enough to keep the defaults from being
    // added.
    dir_.Write("profile/Mine.PF", profile.Encode());
    dir_.Write("profile/skip.pf.tmp", "x");
    list.Refresh();
    EXPECT_EQ(Names(list), std::vector<std::string>{"Mine.PF"});
    std::string shown;
    list.AppendDisplayName(&shown, 0);
    EXPECT_EQ(shown, "Mine");
}

using FileListDrawTest = OffscreenRendererTest;

// 33 entries make three row textures of 16, 16 and 1 rows; row 20 comes from the second,
// cell row 4.
TEST_F(FileListDrawTest, RowsComeFromTexturesOfSixteen) {
    TempDir dir;
    ScopedCurrentDir in_dir(dir.Path());
    // Two-digit numbers make the sorted position equal the number in the name.
    for (int i = 0; i < 33; ++i) {
        char name[32];
        std::snprintf(name, sizeof(name), "replay/match%02d.rep", i);
        dir.Write(name, "x");
    }
    BrowsingList list("replay", "*.rep", 36, 4);
    list.Refresh();
    ASSERT_EQ(list.GetCount(), 33);
    ASSERT_EQ(list.TextureCount(), 3u);
    for (TextureHandle texture : list.Textures()) EXPECT_NE(texture, 0u);
    EXPECT_EQ(list.Tile(1).width, 7.0f * 7 + 4);  // "match20" is 7 bytes
    EXPECT_EQ(list.Tile(1).height, 16.0f);

    // Every row shows its own name whole: the same 7 letters and digits light about the
    // same number of pixels, and nothing spills out of the 16-pixel cell.
    const int rows[] = {0, 15, 16, 20, 31, 32};
    ASSERT_TRUE(GetRenderer()->BeginScene());
    GetRenderer()->Clear();
    for (int i = 0; i < 6; ++i) list.DrawRow(100, 20.0f + 40 * i, rows[i]);
    // At y = 300 anything drawn would lie outside the six slots and be counted in lit_elsewhere.
    list.DrawRow(100, 300, 33);  // past the end: nothing
    GetRenderer()->EndScene();
    const std::vector<uint32_t> pixels = ReadBack();
    if (const char* out = std::getenv("VELMORA_TEST_PNG_DIR")) {
        WritePng(std::string(out) + "/file_list_rows.png", pixels.data(), 640, 480, 640);
    }
    int lit_in_rows[6] = {};
    int lit_elsewhere = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            // The mask ignores the top byte, so a black pixel counts as unlit whatever that byte
            // holds.
            if ((At(pixels, x, y) & 0xFFFFFF) == 0) continue;
            // Rows start 40 pixels apart: y = 65 gives slot 1, whose cell covers 60 to 75.
            // Division truncates toward zero, so y below 20 also gives slot 0, hence the separate
            // y >= 20 test.
            const int slot = (y - 20) / 40;
            const bool in_row =
                x >= 100 && x < 100 + 53 && y >= 20 && slot < 6 && y < 20 + 40 * slot + 16;
            (in_row ? lit_in_rows[slot] : lit_elsewhere) += 1;
        }
    }
    EXPECT_EQ(lit_elsewhere, 0);
    for (int i = 0; i < 6; ++i) {
        EXPECT_GT(lit_in_rows[i], 100) << "row " << rows[i];
        EXPECT_NEAR(lit_in_rows[i], lit_in_rows[0], lit_in_rows[0] / 5) << "row " << rows[i];
    }
    list.Release();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.TextureCount(), 0u);
}

}  // namespace
