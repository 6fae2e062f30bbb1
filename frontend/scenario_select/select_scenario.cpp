/*
 * Carries the one-player choice from a wheel of names to a match ready for loading. The
 * constructor fixes the roster and loads its pictures; Enter then binds the match settings and an
 * input source, and has to come before any input is handled, since both pointers start null.
 * Update lets an open menu, the menu button and Escape go ahead of HandleInput, which writes
 * choices straight into player 1's settings and the match difficulty. Drawing reads those same
 * settings together with the cursors, so the screen shows what the final confirm will use.
 */
#include "frontend/scenario_select/select_scenario.h"

#include <cmath>
#include <cstdio>

#include "battle/match_settings.h"
#include "engine/input/input_manager.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"
#include "frontend/menus/menu.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/menus/menu_stack.h"
#include "frontend/menus/message_window.h"
#include "frontend/playerdata/character_folder_name.h"
#include "frontend/playerdata/profile.h"
#include "frontend/playerdata/score_data.h"
#include "frontend/scenario_select/scenario_roster.h"
#include "frontend/scenario_select/scenario_select_texts.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/scenes/scene_menus.h"
#include "frontend/scenes/title_music.h"
#include "frontend/system/battle_start.h"
#include "frontend/system/game_system.h"
#include "frontend/system/player_records.h"
#include "frontend/system/system_input.h"
#include "frontend/system/system_music.h"
#include "frontend/system/system_sound.h"
#include "platform/key_codes.h"

namespace {

constexpr char kLayoutPath[] = "data/scene/select/scenario/sc.dat";
constexpr char kNamePath[] = "data/scene/select/character/01b_name/name_%02d.bmp";
constexpr char kStandPath[] = "data/stand/%s.bmp";
constexpr char kStarPath[] = "data/scene/select/scenario/star.bmp";
constexpr char kSeatPath[] = "data/scene/select/scenario/2_list_seat.bmp";
constexpr char kPanelTitlePath[] = "data/scene/select/scenario/2_moji.bmp";
constexpr char kDeckIconPath[] = "data/scene/select/character/kidoairaku.bmp";
struct Label {
    const char* path;
    float pivotX;
};
// Indexed by difficulty, 0 to 3, in the same order as the bits of the story clear record.
constexpr Label kDifficultyLabels[4] = {
    {"data/scene/select/scenario/easy.bmp", 19.0f},
    {"data/scene/select/scenario/normal.bmp", 24.0f},
    {"data/scene/select/scenario/hard.bmp", 19.0f},
    {"data/scene/select/scenario/lunatic.bmp", 27.0f},
};
constexpr int kGuideCharacter = 92;
constexpr int kGuideOptions = 93;
constexpr float kStandPivotX = 64.0f;
constexpr int kDeckIconSize = 32;
constexpr int kChoiceCount = 4;  // difficulties, and decks

// Layout objects.
constexpr int32_t kWheelAnchor = 200;
constexpr int32_t kProfileAnchor = 300;
constexpr int32_t kStoryTitle = 400;
constexpr int32_t kArcadeTitle = 401;
constexpr int32_t kWheelFrame = 500;
constexpr int32_t kArcadeArrows = 501;
constexpr int32_t kStoryArrows = 502;

constexpr uint32_t kMusicFadeMs = 1000;
constexpr int kConfirm = 0, kCancel = 1, kMenuButton = 2;

}  // namespace

CSelectScenario::CSelectScenario() {
    roster_ = BuildScenarioRoster(GetGameMode(), *GetScoreData());
    layout_.Load(kLayoutPath);
    // DrawNameWheel indexes names_ with a position in the roster, so no character may be skipped
    // here, even if its picture fails to load.
    for (int character : roster_) {
        char path[128];
        std::snprintf(path, sizeof(path), kNamePath, character);
        auto name = std::make_unique<ScenePicture>();
        name->Load(path);
        names_.push_back(std::move(name));
    }
    guides_[0].Load(kGuideCharacter);
    guides_[1].Load(kGuideOptions);
    star_.Load(kStarPath);
    seat_.Load(kSeatPath);
    panelTitle_.Load(kPanelTitlePath);
    for (int i = 0; i < kChoiceCount; ++i) {
        difficultyLabels_[i].Load(kDifficultyLabels[i].path, kDifficultyLabels[i].pivotX, 0.0f);
    }
    GetTextureManager()->LoadTexture(&deckIconTexture_, kDeckIconPath, nullptr, nullptr);
    deckIcons_.SetupTopLeft(deckIconTexture_, 0, 0, kDeckIconSize, kDeckIconSize);
}

CSelectScenario::~CSelectScenario() {
    if (deckIconTexture_ != 0) GetTextureManager()->ReleaseTexture(deckIconTexture_);
    layout_.Clear();
}

void CSelectScenario::Enter(SceneId previous) {
    match_ = GetMatchSettings();
    if (previous != kSceneTitle) StartMusicAsync(kTitleMusicPath);
    input_ = GetPlayerInput(0);
    // A player 1 without a device still chooses with whatever the menus read.
    if (!input_) input_ = &GetMenuInputCounters();
    const int count = static_cast<int>(roster_.size());
    characterCursor_.InitVertical(input_, count, 0);
    rowCursor_.InitVertical(input_, 2, 0);
    difficultyCursor_.InitHorizontal(input_, kChoiceCount, 0);
    deckCursor_.InitHorizontal(input_, kChoiceCount, 0);

    PlayerSettings& player = match_->players[0];
    characterCursor_.index = 0;
    bool found = false;
    for (int i = 0; i < count; ++i) {
        if (roster_[i] == static_cast<int>(player.character)) {
            characterCursor_.index = i;
            found = true;
            break;
        }
    }
    // A stored character outside the roster is replaced by the first entry, so that cursor,
    // picture and settings agree; an empty roster leaves the setting alone.
    if (!found && count > 0) player.character = static_cast<CharacterId>(roster_[0]);
    player.palette = 0;
    // The remainder keeps the cursors within 0 to 3, so a stored 5 starts at 1. The settings
    // themselves are not rewritten, which is why DrawPanel takes the remainder again.
    difficultyCursor_.index = static_cast<int>(match_->difficulty % kChoiceCount);
    deckCursor_.index = player.deckSlot % kChoiceCount;
    SetStandPicture(static_cast<int>(player.character));
    step_ = kChoosingCharacter;

    const bool story = GetGameMode() == kGameModeStory;
    ShowObject(story ? kStoryTitle : kArcadeTitle, true);
    ShowObject(kWheelFrame, true);
    ShowObject(kArcadeArrows, !story && count > 1);
    ShowObject(kStoryArrows, story && count > 1);
}

void CSelectScenario::Leave(SceneId /*next*/) {
    CloseVisibleMenus();
}

// Only a count of exactly 1 is a press, so a button whose count has gone past 1 does not fire
// again; without an input source nothing is pressed.
bool CSelectScenario::Pressed(int button) const {
    return input_ && input_->GetButton(button) == 1;
}

SceneId CSelectScenario::Update() {
    // While a menu is open the scene's own input, fades and swing stand still; only a request for
    // the title leaves the scene.
    if (IsMenuOpen()) {
        return GetSceneRequest()->scene == kSceneTitle ? kSceneTitle : kSceneSelectScenario;
    }
    if (Pressed(kMenuButton)) {
        // The selection menu opens only once it exists.
        if (std::unique_ptr<Menu> menu = MakeSceneMenu(SceneMenu::kSelect)) {
            PlaySoundEffect(kSoundMenuConfirm);
            PushMenu(std::move(menu));
        }
        return kSceneSelectScenario;
    }
    if (IsKeyJustPressed(platform::kKeyEscape, false, false, false)) return kSceneTitle;
    return HandleInput();
}

// Fades and swing advance before the notice is looked at, so they go on beneath it, while the
// early return keeps wheel and panel from reacting to the button that answers it.
SceneId CSelectScenario::HandleInput() {
    for (GuideBar& guide : guides_) guide.UpdateFade();
    swing_.Step();
    PlayerSettings& player = match_->players[0];
    guides_[0].shown = step_ == kChoosingCharacter;
    guides_[1].shown = step_ == kChoosingOptions;
    if (noticeShown_) {
        // The notice that a story is not there yet or damaged, until confirmed or cancelled.
        if (GetMessageWindow()->PollInfo() != MessageWindow::kNoAnswer) {
            GetMessageWindow()->Hide();
            noticeShown_ = false;
        }
        return kSceneSelectScenario;
    }
    if (step_ == kChoosingCharacter) {
        // The table is read only on the frame of the confirm press in story mode. On other frames
        // the value is kPlayable, which lets the chain below reach its ordinary branches; the
        // first that applies takes the frame.
        const StoryTableState story = Pressed(kConfirm) && GetGameMode() == kGameModeStory
                                          ? CheckStoryTableOf(static_cast<int>(player.character))
                                          : StoryTableState::kPlayable;
        if (story != StoryTableState::kPlayable) {
            PlaySoundEffect(kSoundMenuCancel);
            GetMessageWindow()->ShowInfo(story == StoryTableState::kDamaged ? kTextStoryDamaged
                                                                            : kTextNoStory);
            noticeShown_ = true;
        } else if (Pressed(kConfirm)) {
            PlaySoundEffect(kSoundMenuConfirm);
            step_ = kChoosingOptions;
        } else if (characterCursor_.Step()) {
            PlaySoundEffect(kSoundMenuCursor);
            // An empty roster must not be indexed, and a single name has nothing to turn to, so
            // neither changes the character or starts a swing.
            if (roster_.size() > 1) {
                player.character = static_cast<CharacterId>(roster_[characterCursor_.index]);
                SetStandPicture(static_cast<int>(player.character));
                swing_.Start(input_->GetVertical() < 0);
            }
        } else if (Pressed(kCancel)) {
            PlaySoundEffect(kSoundMenuCancel);
            return kSceneTitle;
        }
        return kSceneSelectScenario;
    }
    // The row moves first, so a sideways step in the same frame already applies to the row just
    // reached. Only that row's cursor is stepped, leaving the other value untouched.
    if (rowCursor_.Step()) PlaySoundEffect(kSoundMenuCursor);
    if (rowCursor_.index == kDeckRow && deckCursor_.Step()) {
        player.deckSlot = static_cast<uint8_t>(deckCursor_.index);
        PlaySoundEffect(kSoundMenuCursor);
    } else if (rowCursor_.index == kDifficultyRow && difficultyCursor_.Step()) {
        match_->difficulty = static_cast<uint32_t>(difficultyCursor_.index);
        PlaySoundEffect(kSoundMenuCursor);
    }
    if (Pressed(kConfirm)) {
        PlaySoundEffect(kSoundSelectionStart);
        // Character, deck and difficulty are already in the match settings by now, so the set-up
        // calls need no arguments.
        if (GetGameMode() == kGameModeStory) {
            SetupStoryMatch();
        } else {
            SetupMatchPlayers();
        }
        StopMusic(kMusicFadeMs, 0);
        return kSceneLoading;
    }
    if (Pressed(kCancel)) {
        PlaySoundEffect(kSoundMenuCancel);
        // Only the step goes back; the deck and difficulty chosen so far stay in the settings and
        // show again when the panel reopens.
        step_ = kChoosingCharacter;
    }
    return kSceneSelectScenario;
}

void CSelectScenario::SetStandPicture(int character) {
    stand_.Release();
    if (character == static_cast<int>(kRandomCharacter)) return;
    char path[128];
    std::snprintf(path, sizeof(path), kStandPath, GetCharacterFolderName(character));
    stand_.Load(path, kStandPivotX, 0.0f);
}

void CSelectScenario::ShowObject(int32_t id, bool shown) {
    CDesignObjectBase* object = nullptr;
    if (layout_.GetObject(&object, id)) object->visible = shown ? 1 : 0;
}

bool CSelectScenario::Render() {
    CRenderer* renderer = GetRenderer();
    if (!renderer->BeginScene()) return false;
    renderer->SetFilter(platform::filter::kLinear);
    renderer->Clear();
    DrawMenuDoors(255);
    // Drawn back to front: the wheel goes between the two layout calls, and the panel, guides and
    // notice follow last, under point sampling, so that they lie on top.
    layout_.DrawUntil(kArcadeArrows);
    DrawNameWheel();
    DrawMenuGears(static_cast<uint8_t>(255 - GetMenuStack()->alpha));
    stand_.Draw(0.0f, 0.0f);
    layout_.Draw();
    CDesignObjectBase* anchor = nullptr;
    Profile* profile = GetProfile(0);
    if (layout_.GetObject(&anchor, kProfileAnchor) && profile && profile->nameTexture != 0) {
        profile->nameSprite.Draw(anchor->position_x + 88.0f, anchor->position_y + 10.0f);
    }
    renderer->SetFilter(platform::filter::kPoint);
    if (step_ == kChoosingOptions) DrawPanel();
    for (GuideBar& guide : guides_) guide.Draw();
    if (noticeShown_) GetMessageWindow()->Draw();
    renderer->EndScene();
    return true;
}

void CSelectScenario::DrawNameWheel() {
    CDesignObjectBase* anchor = nullptr;
    const int n = static_cast<int>(roster_.size());
    if (n == 0 || !layout_.GetObject(&anchor, kWheelAnchor)) return;
    // Opacity drops by 1 per pixel from the centre, so the spacing decides how many slots show at
    // rest: at 120 the slots two away have alpha 15 and those three away vanish, at 80 all seven
    // show, the outermost at 15.
    const float spacing = n < 4 ? 120.0f : 80.0f;
    const int first = n == 1 ? 3 : 0;
    const int last = n == 1 ? 3 : 6;
    for (int i = first; i <= last; ++i) {
        // Adding 3 * n keeps the dividend from going negative, as i - 3 goes down to -3. With five
        // names and the cursor at 0, slot 0 gives 12 % 5 = 2 and the centre slot 3 gives 15 % 5 =
        // 0, the chosen name.
        const int index = (3 * n + characterCursor_.index + i - 3) % n;
        // The swing is a share of one slot: 0.5 at spacing 80 shifts the centre name by 40, which
        // leaves it alpha 215.
        const float offset = (static_cast<float>(i - 3) + swing_.swing) * spacing;
        const float alpha = 255.0f - std::fabs(offset);
        if (alpha <= 0.0f) continue;
        ScenePicture& name = *names_[index];
        name.sprite.SetColor(static_cast<uint32_t>(alpha) << 24 | 0xFFFFFFu);
        name.Draw(anchor->position_x, anchor->position_y + offset);
    }
}

void CSelectScenario::DrawPanel() {
    const PlayerSettings& player = match_->players[0];
    seat_.Draw(224.0f, 192.0f);
    DrawMenuCursor(258.0f, 217.0f + 32.0f * static_cast<float>(rowCursor_.index), 160.0f);
    panelTitle_.Draw(258.0f, 208.0f);
    difficultyLabels_[match_->difficulty % kChoiceCount].Draw(376.0f, 212.0f);
    if (deckIconTexture_ != 0)
        deckIcons_.DrawCell(360.0f, 240.0f, player.deckSlot % kChoiceCount, 0);
    const auto character = static_cast<int>(player.character);
    // The clear record has one bit per difficulty: a value of 4 shows the star at difficulty 2,
    // since 4 >> 2 & 1 is 1. The range test comes first because an id outside the array must not
    // index it.
    if (GetGameMode() == kGameModeStory && character >= 0 && character < kScoreCharacterCount &&
        (GetScoreData()->storyClearBits[character] >> (match_->difficulty % kChoiceCount) & 1)) {
        star_.Draw(332.0f, 211.0f);
    }
}
