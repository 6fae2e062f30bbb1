#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>

#include "../playerdata/replay_test_support.h"
#include "../system_fixture.h"
#include "battle/manager/battle_manager_base.h"
#include "devtools/layout/design_writer.h"
#include "engine/io/file_writer.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/menus/menu_stack.h"
#include "frontend/menus/message_window.h"
#include "frontend/playerdata/config_data.h"
#include "frontend/playerdata/player_file_saves.h"
#include "frontend/playerdata/score_data.h"
#include "frontend/system/game_system.h"
#include "frontend/system/player_records.h"
#include "support/idle_battle_manager.h"

constexpr int kEscKey = 1;
constexpr int kConfirmKey = 44;  // Z: button 1 of the default keyboard map
constexpr int kCancelKey = 45;   // X: button 2
constexpr int kUpKey = 200;
constexpr int kLeftKey = 203;
constexpr int kRightKey = 205;
constexpr int kDownKey = 208;

// The menus over the menu stack in a game folder of their own: scripted keys, the menu kit
// with a message window layout (so a shown window can be seen), a replay recorder that
// can write ("replay" folder, one stored match) and the settings restored afterwards.
class BattleMenuFixture : public ::testing::Test {
  protected:
    // Scripted joysticks of eight buttons each, besides the keyboard.
    explicit BattleMenuFixture(int joysticks = 0) : input_(joysticks) {
        CDesignWriter writer;
        const uint32_t texture = writer.AddTexture("window.bmp", {0, 0, 16, 16});
        for (int32_t id : {21, 122, 123, 222, 223}) writer.AddSprite(id, texture, 160, 200);
        replay_.dir_.Write("data/menu/menuWindow.dat", writer.Bytes());
        InitMenuKit(&GetMenuInputCounters());
        savedConfig_ = *GetConfigData();
        savedLoaded_ = GetScoreData()->loaded;
        savedFileLeftAlone_ = GetScoreData()->fileLeftAlone;
    }
    ~BattleMenuFixture() override {
        HideMenus(false);
        CloseVisibleMenus();
        ShutdownMenuKit();
        ClearSceneRequest();
        SetReplayMode(kReplayOff);
        SetGameMode(kGameModeVersusPlayer);
        *GetConfigData() = savedConfig_;
        GetScoreData()->loaded = savedLoaded_;
        GetScoreData()->fileLeftAlone = savedFileLeftAlone_;
    }

    // A progress record the game read or made, so that the end menu's write has something
    // to write (into the test's folder).
    void UseLoadedProgress() { GetScoreData()->loaded = 1; }

    // A recorded game with one stored match.
    void Record() {
        SetReplayMode(kReplayRecording);
        replay_.recorder_.Reset(1, GetGameMode());
        replay_.recorder_.StoreMatchSettings(0, replay_.VersusSettings());
    }
    int ReplayFiles() const {
        int count = 0;
        const std::filesystem::path folder = std::filesystem::path(replay_.dir_.Path()) / "replay";
        if (!std::filesystem::exists(folder)) return 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            count += entry.path().extension() == ".rep";
        }
        return count;
    }

    // One frame with the keys down, then one with them let go, each with the stack's step.
    void Press(std::initializer_list<int> keys) {
        for (int key : keys) input_.keys()->SetKey(key, true);
        Frame();
        for (int key : keys) input_.keys()->SetKey(key, false);
        Frame();
    }
    void Press(int key) { Press({key}); }
    // The saves asked for so far end, and the menu sees their outcome in a frame.
    void FinishSaves() {
        FinishPlayerFileSaves();
        Frame();
    }
    void Frame() {
        input_.Tick();
        UpdateMenuStack();
    }
    template <typename T>
    T* Open(std::unique_ptr<T> menu) {
        T* raw = menu.get();
        PushMenu(std::move(menu));
        return raw;
    }
    Menu* Top() const {
        const MenuStack* stack = GetMenuStack();
        return stack->menus.empty() ? nullptr : stack->menus.back().get();
    }
    MessageWindow* Window() const { return GetMessageWindow(); }

    ReplayFolderFixture replay_;
    ScriptedSystemInput input_;
    IdleBattleManager manager_;
    ConfigData savedConfig_;
    std::uint8_t savedLoaded_ = 0;
    bool savedFileLeftAlone_ = false;
};
