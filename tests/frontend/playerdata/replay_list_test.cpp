/*
 * Checks how the replay browser's list renders its rows: a folder in green, a file the current
 * data mode can play as plain text, anything else in grey, with the extension dropped and a long
 * name cut. Files of a few bytes go into the temporary folder and their names straight into the
 * list, which is then rendered once in each data mode.
 */
#include "frontend/playerdata/replay_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "le_bytes.h"
#include "replay_test_support.h"

namespace {

// The browser's list with entries set by the test (no textures are built).
class ListedReplays : public CReplayList {
  public:
    // Both vectors share one index, so they must grow together or a row would take another row's
    // folder flag.
    void Add(const std::string& name, bool folder) {
        entries.push_back(name);
        folderFlags.push_back(folder ? 1 : 0);
    }
    const std::string& Folder() const { return currentFolder; }
};

// The fixture's destructor restores full data, so the test may end in limited mode.
class ReplayListTest : public testing::Test, public ReplayFolderFixture {};

TEST_F(ReplayListTest, ShowsPlayableFilesPlainOthersGreyAndFoldersGreen) {
    // The value 210 plays with full data only and 65746 in both modes; two bytes are too few for
    // either.
    dir_.Write("replay/full.rep", LeBytes().U32(210).data);
    dir_.Write("replay/limited.rep", LeBytes().U32(65746).data);
    dir_.Write("replay/short.rep", LeBytes().U16(210).data);
    dir_.Write("replay/" + std::string(40, 'x') + ".rep", LeBytes().U32(210).data);
    ListedReplays list;
    EXPECT_EQ(list.Folder(), "replay");
    list.Add("story", true);
    for (const char* name : {"full.rep", "limited.rep", "short.rep", "gone.rep"}) {
        list.Add(name, false);
    }
    list.Add(std::string(40, 'x') + ".rep", false);

    struct Expected {
        bool limited;
        std::vector<std::string> shown;
    };
    const Expected modes[] = {
        {false,
         {"<color 40FF40>story</color>", "full", "limited", "<color 404040>short</color>",
          "<color 404040>gone</color>", std::string(36, 'x')}},
        {true,
         {"<color 40FF40>story</color>", "<color 404040>full</color>", "limited",
          "<color 404040>short</color>", "<color 404040>gone</color>",
          "<color 404040>" + std::string(36, 'x') + "</color>"}},
    };
    for (const Expected& mode : modes) {
        SetLimitedDataMode(mode.limited);
        for (int i = 0; i < list.GetCount(); ++i) {
            // The bar must survive, because the name is appended.
            std::string out = "|";
            const int length = list.AppendDisplayName(&out, i);
            EXPECT_EQ(out, "|" + mode.shown[static_cast<std::size_t>(i)]) << i;
            // The length of the name shown, without the colour markup.
            const std::string name = list.GetName(i);
            // For example, limited.rep has 11 characters and counts 7, grey or not.
            const int expected = i == 0 ? 5 : i == 5 ? 36 : static_cast<int>(name.size()) - 4;
            EXPECT_EQ(length, expected) << i;
        }
    }
}

}  // namespace
