#include "frontend/character_select/select_scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "../system_fixture.h"
#include "battle/manager/character_factory.h"
#include "battle/match_settings.h"
#include "devtools/battle/dummy_fighter.h"
#include "engine/core/random.h"
#include "engine/input/input_manager_ex.h"
#include "engine/sound/bgm_manager.h"
#include "frontend/playerdata/profile.h"
#include "frontend/playerdata/score_data.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/limited_data_mode.h"
#include "frontend/system/player_records.h"
#include "frontend/system/system_music.h"

namespace {

// Default keyboard keys: buttons 1 to 4 and the arrows.
constexpr int kConfirm = 44;
constexpr int kCancel = 45;
constexpr int kRandom = 30;
constexpr int kUp = 200;
constexpr int kDown = 208;
constexpr int kLeft = 203;
constexpr int kRight = 205;

constexpr int kAllStages[] = {0,  1,  2,  3,  4,  5,  10, 11, 12, 13,
                              14, 15, 16, 17, 18, 30, 31, 32, 33, 34};

class SelectSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetSystemMusicManager(&music_);
        SetLimitedDataMode(false);
        for (int player = 0; player < 2; ++player) GetProfile(player)->SetDefaults();
        ScoreData& score = *GetScoreData();
        savedVersus_.assign(std::begin(score.versusAvailable), std::end(score.versusAvailable));
        savedStages_ = score.availableStages;
        savedClear_ = score.storyClearMask;
        for (uint8_t& available : score.versusAvailable) available = 1;
        score.availableStages = std::set<int32_t>(std::begin(kAllStages), std::end(kAllStages));
        score.storyClearMask = 0;
        Playable({0});
        MatchSettings& match = *GetMatchSettings();
        match = MatchSettings{};
        match.players[1].character = 15;
        match.stagePickedAtRandom = match.musicPickedAtRandom = 1;
    }

    void TearDown() override {
        scene_.reset();
        for (uint32_t id : registered_) RegisterCharacterFactory(id, nullptr);
        ScoreData& score = *GetScoreData();
        std::copy(savedVersus_.begin(), savedVersus_.end(), score.versusAvailable);
        score.availableStages = savedStages_;
        score.storyClearMask = savedClear_;
        UnbindPlayerInput(0);
        UnbindPlayerInput(1);
        SetSystemMusicManager(nullptr);
    }

    // The fighters that exist; every other roster entry is greyed.
    void Playable(std::initializer_list<uint32_t> ids) {
        for (uint32_t id : registered_) RegisterCharacterFactory(id, nullptr);
        registered_.assign(ids.begin(), ids.end());
        for (uint32_t id : registered_) RegisterCharacterFactory(id, &DummyFighter::Create);
    }

    // The keyboard chose the mode: it is the last menu device and player 1's.
    void Open(int32_t mode) {
        input_.TapKey(kConfirm);
        SetGameMode(mode);
        SetPlayerInput(0, kDeviceKeyboard, GetKeyboardInput());
        scene_ = std::make_unique<CSelect>();
        scene_->Enter(kSceneTitle);
    }

    SceneId Frame() {
        input_.Tick();
        return scene_->Update();
    }

    // Down for one frame, up for the next; the result of the frame it went down.
    SceneId Press(int key) {
        input_.keys()->SetKey(key, true);
        const SceneId result = Frame();
        input_.keys()->SetKey(key, false);
        Frame();
        return result;
    }

    SceneId PressJoystick(int button) {
        input_.keys()->SetJoystickButton(0, button, true);
        const SceneId result = Frame();
        input_.keys()->SetJoystickButton(0, button, false);
        Frame();
        return result;
    }

    // Both players on fighter 0 with deck 1 (player 1) and deck 0, then on the stage panel.
    void BothReadyAgainstTheComputer() {
        Open(kGameModeVersusComputer);
        Press(kConfirm);
        Press(kRight);
        Press(kConfirm);
        Press(kLeft);  // player 2 from fighter 15 onto fighter 0
        Press(kConfirm);
        Press(kConfirm);
        ASSERT_EQ(scene_->Phase(), 1);
    }

    const PlayerSettings& Settings(int player) const { return GetMatchSettings()->players[player]; }

    ScriptedSystemInput input_{1};
    CBgmManager music_;
    std::unique_ptr<CSelect> scene_;
    std::vector<uint32_t> registered_;
    std::vector<uint8_t> savedVersus_;
    std::set<int32_t> savedStages_;
    uint32_t savedClear_ = 0;
};

TEST_F(SelectSceneTest, AgainstTheComputerOneDevicePicksForPlayerOneThenPlayerTwo) {
    Open(kGameModeVersusComputer);
    EXPECT_EQ(Frame(), kSceneSelect);
    EXPECT_EQ(scene_->PlayerInput(0), GetKeyboardInput());
    EXPECT_EQ(scene_->PlayerInput(1), nullptr);
    EXPECT_EQ(Settings(0).character, 0u);

    // A fighter without a module cannot be confirmed.
    Press(kRight);
    EXPECT_EQ(Settings(0).character, 15u);
    Press(kConfirm);
    EXPECT_EQ(scene_->State(0), CSelect::kChoosingCharacter);
    Press(kLeft);
    Press(kConfirm);
    EXPECT_EQ(scene_->State(0), CSelect::kChoosingDeck);
    Press(kConfirm);
    EXPECT_EQ(scene_->State(0), CSelect::kReady);
    // The same keyboard now drives the computer's fighter.
    EXPECT_EQ(scene_->PlayerInput(1), GetKeyboardInput());
    Press(kLeft);
    EXPECT_EQ(Settings(1).character, 0u);
    EXPECT_EQ(Settings(0).character, 0u);

    // Cancel while player 2 chooses its fighter reopens player 1's choice, not the title.
    EXPECT_EQ(Press(kCancel), kSceneSelect);
    EXPECT_EQ(scene_->State(0), CSelect::kChoosingCharacter);
    EXPECT_EQ(scene_->State(1), CSelect::kChoosingCharacter);
    EXPECT_EQ(scene_->PlayerInput(1), nullptr);
    // Cancel in player 1's choice leaves for the title.
    EXPECT_EQ(Press(kCancel), kSceneTitle);
}

TEST_F(SelectSceneTest, TheSecondPlayerToTakeAFighterGetsAnotherPalette) {
    Open(kGameModeVersusComputer);
    Press(kConfirm);
    Press(kConfirm);
    Press(kLeft);
    Press(kConfirm);
    // Player 1 wears palette 0, so player 2's cursor moves on to 1.
    EXPECT_EQ(Settings(0).palette, 0);
    EXPECT_EQ(Settings(1).palette, 1);
    // Stepping the palette skips player 1's, in either direction.
    Press(kUp);
    EXPECT_EQ(Settings(1).palette, 7);
    Press(kDown);
    EXPECT_EQ(Settings(1).palette, 1);
    Press(kDown);
    EXPECT_EQ(Settings(1).palette, 2);
    // The deck cursor alone leaves the palette alone.
    Press(kRight);
    EXPECT_EQ(Settings(1).palette, 2);
}

TEST_F(SelectSceneTest, RandomFighterAndItsCancel) {
    Open(kGameModeVersusComputer);
    Press(kRandom);
    EXPECT_EQ(Settings(0).character, kRandomCharacter);
    EXPECT_EQ(scene_->State(0), CSelect::kReady);
    // Cancelling from ready (player 2's device is the same) shows the fighter under the
    // cursor again.
    Press(kCancel);
    EXPECT_EQ(scene_->State(0), CSelect::kChoosingCharacter);
    EXPECT_EQ(Settings(0).character, 0u);
}

TEST_F(SelectSceneTest, RandomDeckDrawsASlotThenADirectionPicksOne) {
    Open(kGameModeVersusComputer);
    Press(kConfirm);
    for (int i = 0; i < 4; ++i) Press(kRight);  // the random deck entry
    SeedRandom(7);
    Press(kConfirm);
    EXPECT_EQ(scene_->State(0), CSelect::kPickingDeck);
    EXPECT_LT(Settings(0).deckSlot, 4);
    // Up, down, left and right pick decks 0 to 3.
    const struct {
        int key;
        int slot;
    } picks[] = {{kLeft, 2}, {kUp, 0}, {kRight, 3}, {kDown, 1}};
    for (const auto& pick : picks) {
        Press(pick.key);
        EXPECT_EQ(Settings(0).deckSlot, pick.slot) << pick.key;
    }
    Press(kCancel);
    EXPECT_EQ(scene_->State(0), CSelect::kChoosingDeck);
    Press(kConfirm);
    Press(kConfirm);
    EXPECT_EQ(scene_->State(0), CSelect::kReady);
    EXPECT_LT(Settings(0).deckSlot, 4);
}

TEST_F(SelectSceneTest, VersusASecondPlayerBindsTheDeviceThatIsUsed) {
    Playable({0, 15});
    Open(kGameModeVersusPlayer);
    Frame();
    // Only the keyboard so far: it is shared, player 2 waits for player 1.
    EXPECT_EQ(scene_->PlayerInput(1), nullptr);
    PressJoystick(0);
    EXPECT_EQ(scene_->PlayerInput(0), GetKeyboardInput());
    EXPECT_EQ(scene_->PlayerInput(1), GetJoystickInput(0));
    // The joystick's confirm that bound it also chose player 2's fighter (15).
    EXPECT_EQ(scene_->State(1), CSelect::kChoosingDeck);
    EXPECT_EQ(scene_->State(0), CSelect::kChoosingCharacter);
    PressJoystick(1);
    EXPECT_EQ(scene_->State(1), CSelect::kChoosingCharacter);
    // Player 2 on a device of its own may leave for the title.
    EXPECT_EQ(PressJoystick(1), kSceneTitle);
}

TEST_F(SelectSceneTest, VersusASecondPlayerSharesTheKeyboardWithoutAnotherDevice) {
    Open(kGameModeVersusPlayer);
    Press(kConfirm);
    EXPECT_EQ(scene_->PlayerInput(1), nullptr);
    Press(kConfirm);
    EXPECT_EQ(scene_->State(0), CSelect::kReady);
    EXPECT_EQ(scene_->PlayerInput(1), GetKeyboardInput());
    EXPECT_EQ(scene_->PlayerInput(0), GetKeyboardInput());
}

TEST_F(SelectSceneTest, StagePanelWaitsSixtyFramesAndTheMusicFollowsTheStage) {
    BothReadyAgainstTheComputer();
    EXPECT_EQ(scene_->PanelLevel(), -900 + 15);  // the release frame already rose once
    // Confirm in the panel's first 60 frames does nothing.
    for (int frame = 2; frame < 59; ++frame) Frame();
    input_.keys()->SetKey(kConfirm, true);
    EXPECT_EQ(Frame(), kSceneSelect);  // frame 59
    input_.keys()->SetKey(kConfirm, false);
    Frame();
    EXPECT_EQ(scene_->PanelLevel(), 0);

    Press(kDown);
    EXPECT_EQ(scene_->StageCursor(), 1);
    EXPECT_EQ(scene_->MusicCursor(), 1);
    Press(kRight);
    EXPECT_EQ(scene_->StageCursor(), 1);
    EXPECT_EQ(scene_->MusicCursor(), 2);
    Press(kDown);
    EXPECT_EQ(scene_->MusicCursor(), 2);  // a stage step replaces the music chosen before

    // Cancel returns both players to their fighters.
    Press(kCancel);
    EXPECT_EQ(scene_->Phase(), 0);
    EXPECT_EQ(scene_->State(0), CSelect::kChoosingCharacter);
    EXPECT_EQ(scene_->State(1), CSelect::kChoosingCharacter);
}

TEST_F(SelectSceneTest, ConfirmWritesTheMatchAndGoesToLoading) {
    BothReadyAgainstTheComputer();
    for (int frame = 0; frame < 60; ++frame) Frame();
    Press(kDown);   // stage 0
    Press(kRight);  // stage 1's track
    const uint32_t seed_before = GetMatchSettings()->seed;
    EXPECT_EQ(Press(kConfirm), kSceneLoading);
    const MatchSettings& match = *GetMatchSettings();
    EXPECT_EQ(match.stage, 0);
    EXPECT_EQ(match.music, 1);
    EXPECT_EQ(Settings(0).character, 0u);
    EXPECT_EQ(Settings(0).deckSlot, 1);
    EXPECT_EQ(Settings(1).palette, 1);
    EXPECT_EQ(match.stagePickedAtRandom, 0);
    EXPECT_EQ(match.musicPickedAtRandom, 0);
    EXPECT_EQ(match.characterPickedAtRandom[0], 0);
    EXPECT_EQ(match.deckPickedAtRandom[0], 0);
    // The per-mode set-up ran: sides and a new seed.
    EXPECT_EQ(Settings(1).side, 1);
    EXPECT_NE(match.seed, seed_before);

    // The next visit puts the cursors back on the choices.
    scene_ = std::make_unique<CSelect>();
    scene_->Enter(kSceneBattle);
    EXPECT_EQ(scene_->StageCursor(), 1);
    EXPECT_EQ(scene_->MusicCursor(), 2);
}

// Both players random, one fighter that can fight, one stage with an extra track: every
// random choice resolves, the palettes differ, decks stay within 0-3, and the music is the
// stage's own track or its extra track by a coin toss.
TEST_F(SelectSceneTest, RandomChoicesResolveWithTheSharedGenerator) {
    ScoreData& score = *GetScoreData();
    score.availableStages = {31};
    score.storyClearMask = 1;
    std::set<int> tracks;
    for (uint32_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        Open(kGameModeVersusComputer);
        Press(kRandom);
        Press(kRandom);
        ASSERT_EQ(scene_->Phase(), 1);
        for (int frame = 0; frame < 60; ++frame) Frame();
        ASSERT_EQ(scene_->StageCursor(), 0);
        ASSERT_EQ(scene_->MusicCursor(), 0);
        SeedRandom(seed);
        ASSERT_EQ(Press(kConfirm), kSceneLoading);
        const MatchSettings& match = *GetMatchSettings();
        EXPECT_EQ(match.stage, 31);
        tracks.insert(match.music);
        for (int player = 0; player < 2; ++player) {
            EXPECT_EQ(Settings(player).character, 0u);
            EXPECT_LT(Settings(player).deckSlot, 4);
            EXPECT_EQ(match.characterPickedAtRandom[player], 1);
            EXPECT_EQ(match.deckPickedAtRandom[player], 1);
        }
        EXPECT_EQ(Settings(0).palette, 0);
        EXPECT_EQ(Settings(1).palette, 1);
        EXPECT_EQ(match.stagePickedAtRandom, 1);
        EXPECT_EQ(match.musicPickedAtRandom, 1);
    }
    EXPECT_EQ(tracks, (std::set<int>{30, 34}));
}

// With no stage open yet the wheel holds only the random entry: the random stage and music
// have nothing to draw from, so the previous match's stage and music stay.
TEST_F(SelectSceneTest, ARandomStageWithNothingToDrawFromKeepsThePreviousStageAndMusic) {
    GetScoreData()->availableStages.clear();
    MatchSettings& match = *GetMatchSettings();
    match.stage = 33;
    match.music = 35;
    BothReadyAgainstTheComputer();
    ASSERT_EQ(scene_->Lists().StageCount(), 1);
    ASSERT_EQ(scene_->Lists().MusicCount(), 1);
    for (int frame = 0; frame < 60; ++frame) Frame();
    ASSERT_EQ(Press(kConfirm), kSceneLoading);
    EXPECT_EQ(match.stage, 33);
    EXPECT_EQ(match.music, 35);
    EXPECT_EQ(match.stagePickedAtRandom, 1);
    EXPECT_EQ(match.musicPickedAtRandom, 1);
}

}  // namespace
