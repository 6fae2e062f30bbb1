#include "frontend/title_menus/menu_replay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frontend/playerdata/replay_file.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/title_menus/title_menu_texts.h"
#include "title_menu_fixture.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kGrey = 0xFF808080u;

class ReplayBrowserTest : public TitleMenuFixture {
  protected:
    // A playable replay of one match at the path below the game folder.
    void WriteReplay(const std::string& path) {
        Record();
        ASSERT_TRUE(WriteReplayFile(path));
        SetReplayMode(kReplayOff);
        replay_.recorder_.SetFilePath("");
    }
    static std::vector<std::string> Names(const CMenuReplay& menu) {
        std::vector<std::string> names;
        for (int i = 0; i < menu.GetList().GetCount(); ++i)
            names.push_back(menu.GetList().GetName(i));
        return names;
    }
    static std::string Chosen(const CMenuReplay& menu) {
        const char* name = menu.GetList().GetName(menu.GetListCursor().index);
        return name ? name : "";
    }
    void ExpectItemColours(const CMenuReplay& menu, uint32_t play, uint32_t erase, uint32_t back) {
        EXPECT_EQ(menu.GetItemColor(CMenuReplay::kPlayItem), play);
        EXPECT_EQ(menu.GetItemColor(CMenuReplay::kDeleteItem), erase);
        EXPECT_EQ(menu.GetItemColor(CMenuReplay::kBackItem), back);
    }
    bool Closing() const { return GetMenuStack()->closing != 0; }
};

TEST_F(ReplayBrowserTest, WithNoReplaysPlayAndDeleteDoNothingAndBackCloses) {
    CMenuReplay* menu = Open(std::make_unique<CMenuReplay>());
    EXPECT_EQ(menu->GetList().GetCount(), 0);
    Press(kConfirmKey);
    EXPECT_EQ(menu->GetMode(), CMenuReplay::kItems);
    Press(kDownKey);
    Press(kConfirmKey);
    EXPECT_EQ(menu->GetMode(), CMenuReplay::kItems);
    EXPECT_FALSE(Closing());
    Press(kDownKey);
    Press(kConfirmKey);
    EXPECT_TRUE(GetMenuStack()->menus.empty());
}

TEST_F(ReplayBrowserTest, FoldersAreEnteredAndLeftWithThePathLineBelowTheRoot) {
    for (const char* path :
         {"replay/a.rep", "replay/b.rep", "replay/story/s1.rep", "replay/story/s2.rep"}) {
        WriteReplay(path);
    }
    CMenuReplay* menu = Open(std::make_unique<CMenuReplay>());
    Press(kConfirmKey);  // play
    ASSERT_EQ(menu->GetMode(), CMenuReplay::kChoosingToPlay);
    ExpectItemColours(*menu, kWhite, kGrey, kGrey);
    EXPECT_EQ(Names(*menu), (std::vector<std::string>{"story", "a.rep", "b.rep"}));
    EXPECT_EQ(menu->GetPathText(), "story");
    Press(kDownKey);
    EXPECT_EQ(menu->GetPathText(), "a.rep");  // a file of the root shows its bare name
    Press(kUpKey);
    Press(kConfirmKey);
    EXPECT_EQ(Names(*menu), (std::vector<std::string>{"s1.rep", "s2.rep"}));
    Press(kDownKey);
    EXPECT_EQ(menu->GetPathText(), "story/s2.rep");
    // Cancel goes back up with the cursor on the folder's entry, then to the items.
    Press(kCancelKey);
    EXPECT_EQ(menu->GetList().GetFolder(), "replay");
    EXPECT_EQ(Chosen(*menu), "story");
    EXPECT_EQ(menu->GetMode(), CMenuReplay::kChoosingToPlay);
    Press(kCancelKey);
    EXPECT_EQ(menu->GetMode(), CMenuReplay::kItems);
    ExpectItemColours(*menu, kWhite, kWhite, kWhite);
    EXPECT_FALSE(Closing());
}

// A damaged replay (this game's stamp, listed as playable) picked to play did nothing on
// screen: the browser now says so and stays where it was, the file listed. One of another
// version shows in grey and is passed over without a notice, as before.
TEST_F(ReplayBrowserTest, APlayableReplayAsksForLoadingAndADamagedOneIsToldAndStaysListed) {
    WriteReplay("replay/good.rep");
    Dir().Write("replay/bad.rep", std::string_view("\xD2\x00\x00\x00garbage", 11));
    Dir().Write("replay/alien.rep", std::string_view("\x07\x00\x00\x00garbage", 11));
    CMenuReplay* menu = Open(std::make_unique<CMenuReplay>());
    Press(kConfirmKey);
    ASSERT_EQ(Names(*menu), (std::vector<std::string>{"alien.rep", "bad.rep", "good.rep"}));
    testing::internal::CaptureStderr();
    Press(kConfirmKey);
    EXPECT_FALSE(Window()->IsShown());
    EXPECT_EQ(menu->GetDeleteStep(), CMenuReplay::kChoosing);
    Press(kDownKey);
    ASSERT_EQ(Chosen(*menu), "bad.rep");
    Press(kConfirmKey);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(GetSceneRequest()->scene, kNoSceneRequest);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 2) << errors;
    EXPECT_TRUE(Window()->IsShown());
    EXPECT_EQ(Window()->GetMessage(), kTextReplayDamaged);
    EXPECT_EQ(menu->GetDeleteStep(), CMenuReplay::kNoticeUp);
    // The notice holds the list until a press closes it.
    Press(kDownKey);
    EXPECT_EQ(Chosen(*menu), "bad.rep");
    Press(kConfirmKey);
    EXPECT_FALSE(Window()->IsShown());
    EXPECT_EQ(GetSceneRequest()->scene, kNoSceneRequest);
    EXPECT_EQ(Names(*menu), (std::vector<std::string>{"alien.rep", "bad.rep", "good.rep"}));
    EXPECT_EQ(menu->GetMode(), CMenuReplay::kChoosingToPlay);
    EXPECT_EQ(menu->GetDeleteStep(), CMenuReplay::kChoosing);

    Press(kDownKey);
    Press(kConfirmKey);
    EXPECT_EQ(GetSceneRequest()->scene, kSceneLoading);
    EXPECT_EQ(GetSceneRequest()->mode, kGameModeVersusPlayer);
    EXPECT_EQ(replay_.recorder_.GetFilePath(), "replay/good.rep");
    // The title comes back with the browser where it was.
    menu->OnResume();
    EXPECT_EQ(GetSceneRequest()->scene, kNoSceneRequest);
    EXPECT_EQ(Chosen(*menu), "good.rep");
    EXPECT_EQ(menu->GetMode(), CMenuReplay::kChoosingToPlay);
}

TEST_F(ReplayBrowserTest, DeletingAsksFirstAndReportsWhatHappened) {
    for (const char* path : {"replay/a.rep", "replay/b.rep", "replay/c.rep"}) WriteReplay(path);
    ASSERT_TRUE(ReadReplayFile("replay/a.rep"));  // the replay last played
    CMenuReplay* menu = Open(std::make_unique<CMenuReplay>());
    Press(kDownKey);
    Press(kConfirmKey);  // delete
    ASSERT_EQ(menu->GetMode(), CMenuReplay::kChoosingToDelete);
    ExpectItemColours(*menu, kGrey, kWhite, kGrey);
    Press(kUpKey);  // round to the last entry, c.rep
    Press(kConfirmKey);
    EXPECT_EQ(menu->GetDeleteStep(), CMenuReplay::kQuestionUp);
    EXPECT_EQ(Window()->GetMessage(), kTextAskDelete);
    EXPECT_EQ(Window()->GetSelection(), 1);  // "no" highlighted
    Press(kConfirmKey);                      // no
    EXPECT_EQ(menu->GetDeleteStep(), CMenuReplay::kChoosing);
    EXPECT_TRUE(std::filesystem::exists(Dir().File("replay/c.rep")));

    Press(kConfirmKey);
    Press(kLeftKey);
    Press(kConfirmKey);  // yes
    EXPECT_FALSE(std::filesystem::exists(Dir().File("replay/c.rep")));
    EXPECT_EQ(Window()->GetMessage(), kTextDeleted);
    EXPECT_EQ(menu->GetDeleteStep(), CMenuReplay::kNoticeUp);
    // The last entry went: the cursor goes to the replay last played.
    EXPECT_EQ(Names(*menu), (std::vector<std::string>{"a.rep", "b.rep"}));
    EXPECT_EQ(Chosen(*menu), "a.rep");
    Press(kConfirmKey);
    EXPECT_EQ(menu->GetDeleteStep(), CMenuReplay::kChoosing);

    // A file gone meanwhile cannot be deleted: the failure is told and the list kept.
    Press(kDownKey);
    std::filesystem::remove(Dir().File("replay/b.rep"));
    Press(kConfirmKey);
    Press(kLeftKey);
    Press(kConfirmKey);
    EXPECT_EQ(Window()->GetMessage(), kTextDeleteFailed);
    EXPECT_EQ(Names(*menu), (std::vector<std::string>{"a.rep", "b.rep"}));
}

TEST_F(ReplayBrowserTest, EscClosesTheBrowserInEveryModeAndStep) {
    WriteReplay("replay/a.rep");
    // Items, choosing to play, choosing to delete, the delete question up.
    const std::vector<std::vector<int>> routes = {
        {}, {kConfirmKey}, {kDownKey, kConfirmKey}, {kDownKey, kConfirmKey, kConfirmKey}};
    for (const std::vector<int>& route : routes) {
        SCOPED_TRACE(route.size());
        Open(std::make_unique<CMenuReplay>());
        for (int key : route) Press(key);
        input_.keys()->SetKey(kEscKey, true);
        Frame();
        input_.keys()->SetKey(kEscKey, false);
        EXPECT_TRUE(Closing());
        Frame();
        EXPECT_TRUE(GetMenuStack()->menus.empty());
        Window()->Hide();
    }
    EXPECT_TRUE(std::filesystem::exists(Dir().File("replay/a.rep")));
}

}  // namespace
