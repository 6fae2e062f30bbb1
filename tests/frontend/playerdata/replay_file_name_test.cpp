/*
 * Checks how a replay's file name is built from the templates in configex482.ini, the recorded
 * match and the players' names, and that the result stays inside the "replay" folder. Record sets
 * up the match, SetTemplates rewrites the settings file, and Choose asks for a name without
 * creating the file. Save also writes the replay, which is what makes the next choice count up.
 * The expected names hold a constant date and time, so they rely on the fixture's clock standing
 * still.
 */
#include "frontend/playerdata/replay_file_name.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frontend/playerdata/replay_file.h"
#include "replay_test_support.h"

namespace {

namespace fs = std::filesystem;

class ReplayFileNameTest : public testing::Test, public ReplayFolderFixture {
  protected:
    // A replay of characters 0 (tavren) and 1 (qolbey) recorded in a game mode.
    void Record(std::int32_t mode) {
        recorder_.Reset(1, mode);
        recorder_.StoreMatchSettings(0, VersusSettings());
    }
    void SetTemplates(const std::string& vs, const std::string& story) {
        dir_.Write("configex482.ini", "[replay]\nfile_vs=" + vs + "\nfile_story=" + story + "\n");
    }
    std::string Choose(const char* one = "A", const char* two = "B") {
        std::string path;
        ChooseReplayFileName(&path, one, two);
        return path;
    }
    // Chooses a name and writes the replay there, as the game saves one.
    std::string Save(const char* one = "A", const char* two = "B") {
        const std::string path = Choose(one, two);
        EXPECT_TRUE(WriteReplayFile(path)) << path;
        return path;
    }
};

TEST_F(ReplayFileNameTest, DefaultNamesCountUpAgainstOverwriting) {
    Record(3);
    EXPECT_EQ(Save(), "replay/100305_1407_tavren_qolbey.rep");
    EXPECT_EQ(Save(), "replay/100305_1407_tavren_qolbey_0.rep");
    EXPECT_EQ(Save(), "replay/100305_1407_tavren_qolbey_1.rep");
}

TEST_F(ReplayFileNameTest, StoryRunsGoToTheStorySubfolder) {
    for (std::int32_t mode : {0, 7}) {
        SCOPED_TRACE(mode);
        Record(mode);
        // Both modes give the name without a number, because Choose leaves no file behind.
        EXPECT_EQ(Choose(), "replay/story/100305_1407_tavren_story.rep");
    }
    EXPECT_EQ(Save(), "replay/story/100305_1407_tavren_story.rep");
    EXPECT_TRUE(fs::is_regular_file(dir_.File("replay/story/100305_1407_tavren_story.rep")));
}

TEST_F(ReplayFileNameTest, TemplatesReplaceEveryToken) {
    SetTemplates("%p1 vs %p2 %c1-%c2", "%p1 vs %p2 %c1-%c2");
    Record(3);
    EXPECT_EQ(Choose(), "replay/A vs B tavren-qolbey.rep");
    Record(0);
    // A story run has no second player, so %p2 and %c2 stay as written, and %c1 gains "_story".
    // The story subfolder belongs to the default template, so it is absent here.
    EXPECT_EQ(Choose(), "replay/A vs %p2 tavren_story-%c2.rep");
    // %min has to be recognised before %m, or the month would turn it into "03in".
    SetTemplates("%y%m%d_%h%min%sec", "");
    Record(3);
    EXPECT_EQ(Choose(), "replay/100305_140709.rep");
    Record(3);
    EXPECT_EQ(Choose(nullptr, nullptr), "replay/100305_140709.rep");
    SetTemplates("%p1-%p2", "");
    EXPECT_EQ(Choose(nullptr, nullptr), "replay/%p1-%p2.rep");
}

TEST_F(ReplayFileNameTest, EmptyOrMissingTemplatesFallBackToTheDefault) {
    Record(3);
    SetTemplates("", "");
    EXPECT_EQ(Choose(), "replay/100305_1407_tavren_qolbey.rep");
    // Empty path parts are dropped, so "//" comes to nothing and counts as an empty template.
    SetTemplates("//", "");
    EXPECT_EQ(Choose(), "replay/100305_1407_tavren_qolbey.rep");
    Record(0);
    EXPECT_EQ(Choose(), "replay/story/100305_1407_tavren_story.rep");
}

TEST_F(ReplayFileNameTest, TemplateSubfoldersAreMadeByTheWriter) {
    SetTemplates("vs/%y%m/%p1", "");
    Record(3);
    EXPECT_EQ(Save(), "replay/vs/1003/A.rep");
    EXPECT_EQ(Save(), "replay/vs/1003/A_0.rep");
    EXPECT_TRUE(fs::is_regular_file(dir_.File("replay/vs/1003/A_0.rep")));
}

// Whatever the settings file and the players' names say, the replay lands inside
// "replay" with a name of sane length.
TEST_F(ReplayFileNameTest, NamesAndTemplatesStayInsideTheReplayFolder) {
    struct Case {
        const char* vs;
        const char* one;
        const char* two;
        const char* expected;
    };
    // A separator in a template makes a folder, but one in a player's name becomes an underscore,
    // as in .._.._x; a part that is only ".." turns into "__".
    const Case cases[] = {
        {"../../etc/%p1", "A", "B", "replay/__/__/etc/A.rep"},
        {"/tmp/%p1", "A", "B", "replay/tmp/A.rep"},
        {"..\\%p1\\.", "A", "B", "replay/__/A/_.rep"},
        {"%p1_%p2", "../../x", "a/b\\c:d", "replay/.._.._x_a_b_c_d.rep"},
        {"%p1", "..", "B", "replay/__.rep"},
        {"%p1", "\x83\x5C", "B", "replay/\x83\x5C.rep"},  // a two-byte character ending in 0x5C
        {"x\x01y/%p1", "A\nB", "B", "replay/x_y/A_B.rep"},
    };
    Record(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vs);
        SetTemplates(c.vs, "");
        EXPECT_EQ(Choose(c.one, c.two), c.expected);
    }
    SetTemplates(std::string(300, 'n'), "");
    const std::string path = Choose();
    // The limit applies to the name without "replay/" and ".rep".
    EXPECT_EQ(path, "replay/" + std::string(kReplayNameLimit, 'n') + ".rep");
    EXPECT_TRUE(WriteReplayFile(path));
}

TEST(ReplayPathTest, SafePathsKeepSubfoldersAndCutOnCharacterBoundaries) {
    EXPECT_EQ(MakeSafeReplayPath("a//b/./c/"), "a/b/_/c");
    EXPECT_EQ(MakeSafeReplayPath(""), "");
    std::string japanese = std::string(kReplayNameLimit - 1, 'a') + "\x83\x41";
    // The input is one byte over the limit. Cutting right at the limit would split the two-byte
    // character, so it is dropped whole and limit - 1 letters remain.
    EXPECT_EQ(MakeSafeReplayPath(japanese), std::string(kReplayNameLimit - 1, 'a'));
    // Cut at the limit, the path would end in "/", which goes as well.
    EXPECT_EQ(MakeSafeReplayPath(std::string(kReplayNameLimit - 1, 'a') + "/b"),
              std::string(kReplayNameLimit - 1, 'a'));
}

}  // namespace
