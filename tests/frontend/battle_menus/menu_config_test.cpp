/*
 * Steps through the settings menu and checks that each step changes the live ConfigData at once,
 * while the settings file is written only when the menu closes. The fixture sets known values and
 * opens the menu on the difficulty row, and the tests move down from there. Closing takes several
 * frames: the write is asked for, the menu waits for it without taking keys, and then it either
 * goes away or first reports the failure. Full screen is the exception among the settings, as its
 * flag follows the window and not the key press.
 */
#include "frontend/battle_menus/menu_config.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "../playerdata/held_saves.h"
#include "battle_menu_fixture.h"
#include "engine/sound/bgm_manager.h"
#include "frontend/battle_menus/battle_menu_texts.h"
#include "frontend/system/window_mode.h"

namespace {

// A window whose mode switches only when allowed.
class FakeWindow : public IWindowMode {
  public:
    bool IsFullScreen() const override { return fullScreen; }
    bool SetFullScreen(bool on) override {
        // Counted before the refusal, so a refused attempt still shows: two switches and one
        // refusal make 3.
        ++switches;
        if (refuse || on == fullScreen) return false;
        fullScreen = on;
        return true;
    }
    bool fullScreen = false;
    bool refuse = false;
    int switches = 0;
};

class ConfigMenuTest : public BattleMenuFixture {
  protected:
    ConfigMenuTest() {
        // Comes before the menu opens, so that the menu meets the fake window from its first
        // frame.
        SetWindowMode(&window_);
        ConfigData* config = GetConfigData();
        config->difficulty = 1;
        config->musicVolume = 50;
        config->soundVolume = 100;
        config->fullScreen = 0;
        config->frameSkip = 0;
        config->showFrameRate = 0;
        config->replaySaving = kReplaySaveAsk;
        menu_ = Open(std::make_unique<CMenuConfig>());
    }
    // The fake window is a member and is gone before the base destructor runs, so the pointer to
    // it must be dropped here.
    ~ConfigMenuTest() override { SetWindowMode(nullptr); }
    void ToRow(int row) {
        while (menu_->rowCursor.index != row) Press(kDownKey);
    }
    // The write ends; the menu sees it in a frame and is gone in the next.
    void FinishSaving() {
        FinishPlayerFileSaves();
        Frame();
        Frame();
    }
    // Reads into a fresh object, so the tests compare the file's content with the live settings
    // instead of comparing those with themselves.
    ConfigData Saved() const {
        ConfigData saved;
        EXPECT_TRUE(saved.ReadFrom(kConfigFileName));
        return saved;
    }

    FakeWindow window_;
    CMenuConfig* menu_ = nullptr;
};

TEST_F(ConfigMenuTest, StepsEditTheSettingsLive) {
    ConfigData* config = GetConfigData();
    Press(kRightKey);
    EXPECT_EQ(config->difficulty, 2u);
    ToRow(CMenuConfig::kMusicRow);
    // Volumes go in steps of 5: 50 is index 10, and one step left gives index 9, which is 45.
    EXPECT_EQ(menu_->valueCursor.index, 10);
    Press(kLeftKey);
    EXPECT_EQ(config->musicVolume, 45u);
    EXPECT_FLOAT_EQ(GetBgmManager().GetMasterVolume(), 45 * 0.0075f);
    EXPECT_FLOAT_EQ(menu_->musicMeter.width, static_cast<float>(menu_->meterWidth * 45 / 100));
    ToRow(CMenuConfig::kSoundRow);
    Press(kRightKey);
    EXPECT_EQ(config->soundVolume, 0u) << "100 wraps to 0";
    ToRow(CMenuConfig::kFrameSkipRow);
    Press(kRightKey);
    EXPECT_EQ(config->frameSkip, 1u);
    ToRow(CMenuConfig::kFrameRateRow);
    Press(kLeftKey);
    EXPECT_EQ(config->showFrameRate, 1u);
    ToRow(CMenuConfig::kReplaySavingRow);
    // Asking is the last value of this row, so a step right wraps round to kReplaySaveAll.
    EXPECT_EQ(menu_->valueCursor.index, 4);
    Press(kRightKey);
    EXPECT_EQ(config->replaySaving, kReplaySaveAll);
    EXPECT_FALSE(std::filesystem::exists(kConfigFileName)) << "written only on closing";
}

TEST_F(ConfigMenuTest, AStepWhileUpOrDownIsHeldOnlyMovesTheCursor) {
    ToRow(CMenuConfig::kSoundRow);
    input_.keys()->SetKey(kUpKey, true);
    Frame();  // the row steps up to the music
    ASSERT_EQ(menu_->rowCursor.index, CMenuConfig::kMusicRow);
    input_.keys()->SetKey(kRightKey, true);
    Frame();
    input_.keys()->SetKey(kRightKey, false);
    input_.keys()->SetKey(kUpKey, false);
    Frame();
    EXPECT_EQ(GetConfigData()->musicVolume, 50u);
    EXPECT_EQ(menu_->valueCursor.index, 11);
    // The held key let the cursor go from 10 to 11 without storing 55. This step reaches index 12
    // and stores 12 * 5 = 60, so the volume jumps from 50 past 55.
    Press(kRightKey);
    EXPECT_EQ(GetConfigData()->musicVolume, 60u) << "the next step goes on from the moved cursor";
}

TEST_F(ConfigMenuTest, FullScreenFollowsTheRealWindow) {
    ToRow(CMenuConfig::kFullScreenRow);
    Press(kRightKey);
    EXPECT_TRUE(window_.fullScreen);
    EXPECT_EQ(GetConfigData()->fullScreen, 1);
    Press(kRightKey);
    EXPECT_FALSE(window_.fullScreen);
    EXPECT_EQ(GetConfigData()->fullScreen, 0);
    // A switch the window refused: the flag keeps showing the window.
    window_.refuse = true;
    Press(kRightKey);
    EXPECT_EQ(window_.switches, 3);
    EXPECT_EQ(GetConfigData()->fullScreen, 0);
    // Switched from elsewhere (Alt+Enter): the menu shows it.
    window_.fullScreen = true;
    // No key is pressed: a plain frame is enough for the menu to copy the window's state into the
    // setting.
    Frame();
    EXPECT_EQ(GetConfigData()->fullScreen, 1);
}

TEST_F(ConfigMenuTest, ClosingWritesTheSettings) {
    for (int key : {kCancelKey, kConfirmKey}) {
        // Without this the second pass could read the file left by the first and pass with nothing
        // written.
        std::filesystem::remove(kConfigFileName);
        if (key == kConfirmKey) {
            menu_ = Open(std::make_unique<CMenuConfig>());
            Press(kRightKey);
            ToRow(CMenuConfig::kBackRow);
        } else {
            Press(kRightKey);
        }
        Press(key);
        FinishSaving();
        EXPECT_EQ(Top(), nullptr) << key;
        EXPECT_EQ(Saved().difficulty, GetConfigData()->difficulty) << key;
    }
    // Each pass steps the difficulty once and the live settings outlast the menu: 1 becomes 2 in
    // the cancel pass and 3 in the confirm pass.
    EXPECT_EQ(GetConfigData()->difficulty, 3u);
}

TEST_F(ConfigMenuTest, WhileItsWriteIsHeldTheMenuStaysUpDrawnAndDeafToKeys) {
    // Must exist before the press that closes the menu, or the write could be over before it is
    // held.
    HeldSaves held;
    Press(kRightKey);
    Press(kCancelKey);
    held.WaitUntilHolding();
    for (int frame = 0; frame < 3; ++frame) {
        Press(kRightKey);
        menu_->Draw();
    }
    EXPECT_EQ(held.WritesOnTestThread(), 0);
    EXPECT_EQ(Top(), menu_);
    EXPECT_EQ(GetConfigData()->difficulty, 2u) << "keys wait for the write";
    EXPECT_FALSE(Window()->IsShown());
    EXPECT_FALSE(std::filesystem::exists(kConfigFileName));
    // Released before FinishSaving, which needs the write to come to its end.
    held.Release();
    FinishSaving();
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(Saved().difficulty, 2u);
}

TEST_F(ConfigMenuTest, AFailedWriteIsReportedAndTheMenuClosesAfterIt) {
    Press(kRightKey);
    {
        ScopedFileWriteFault diskFull(FileWriteStep::kWrite, ENOSPC);
        Press(kCancelKey);
        // Called inside the block so that the write has ended, and failed, before the fault is
        // lifted.
        FinishPlayerFileSaves();
    }
    Frame();
    EXPECT_EQ(Top(), menu_);
    EXPECT_TRUE(Window()->IsShown());
    EXPECT_EQ(Window()->GetMessage(), kTextSettingsSaveFailed);
    EXPECT_FALSE(std::filesystem::exists(kConfigFileName));
    Press(kConfirmKey);
    EXPECT_EQ(Top(), nullptr);
}

}  // namespace
