/*
 * Keeps a tab cursor over the story characters and a row cursor over the current character's
 * ResultList. Update steps one of the two, then handles the buttons; a tab step goes through
 * ShowCharacter, which swaps the portrait, builds the list if needed and resets the row cursor.
 * All of it hangs on character_, which picks the portrait, the entry of lists_ and the player's
 * side in StartCardBattle, so a change of it must be followed by ShowCharacter.
 */
#include "frontend/title_menus/menu_result.h"

#include <cstdio>

#include "engine/layout/design_object_base.h"
#include "engine/render/texture_manager.h"
#include "frontend/menus/menu_input.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/playerdata/character_folder_name.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/battle_start.h"
#include "frontend/system/game_system.h"
#include "frontend/system/system_input.h"
#include "frontend/system/system_sound.h"
#include "frontend/title_menus/open_profile_menu.h"

namespace {

constexpr char kResultLayoutPath[] = "data/menu/result/result.dat";
constexpr char kResultPortraitPath[] = "data/stand/%s.bmp";
constexpr int32_t kResultListAnchor = 100;
// The seat the rows read on, over the portrait; the layout's first object.
constexpr int32_t kResultListSeat = 101;
// The end menu's layout: the results menu shows its own heading, not the cards won.
constexpr int32_t kResultHeading = 120;
constexpr int kResultGuideImage = 11;
// The story characters: the first always has a tab, the other two once their story is open.
constexpr int kResultStoryCharacters[] = {15, 16, 17};
// The common cards' owner has no portrait.
constexpr int kResultNoPortraitCharacter = 20;
constexpr int kResultPortraitWidth = 512;
constexpr int kResultPortraitHeight = 480;
constexpr uint32_t kResultPortraitTint = 0xFF808080u;
constexpr float kResultPortraitX = -64.0f;
constexpr float kResultListIndent = 64.0f;
constexpr float kResultRowHeight = 16.0f;
constexpr float kResultListCursorWidth = 512.0f;

}  // namespace

// The first story character is added unconditionally, so tabs_ is never empty and front() is
// valid. ShowCharacter comes last because it replaces the placeholder count of 1 given to
// listCursor_ here; initialising the cursor after it would lose the real row count.
CMenuResult::CMenuResult() {
    const ScoreData& score = *GetScoreData();
    for (int character : kResultStoryCharacters) {
        if (character == kResultStoryCharacters[0] || score.storyAvailable[character] != 0) {
            tabs_.push_back(character);
        }
    }
    tabCursor_.InitHorizontal(&GetMenuInputCounters(), static_cast<int>(tabs_.size()), 0);
    character_ = tabs_.front();
    layout_.Load(kResultLayoutPath);
    if (layout_.GetObject(&anchor_, kResultListAnchor)) anchor_->visible = 1;
    if (layout_.GetObject(&seat_, kResultListSeat)) seat_->visible = 1;
    CDesignObjectBase* heading = nullptr;
    if (layout_.GetObject(&heading, kResultHeading)) heading->visible = 1;
    listCursor_.InitVertical(&GetMenuInputCounters(), 1, kVisibleRows);
    guideBar_.Load(kResultGuideImage);
    guideBar_.shown = 1;
    ShowCharacter();
}

CMenuResult::~CMenuResult() {
    if (portraitTexture_) GetTextureManager()->ReleaseTexture(portraitTexture_);
    for (ResultList& list : lists_) list.Release();
    layout_.Clear();
}

// Clears the scene request when the menu is back on top, so that the loading scene asked for by
// StartCardBattle does not still stand.
void CMenuResult::OnResume() {
    GetSceneRequest()->scene = kNoSceneRequest;
}

void CMenuResult::ShowCharacter() {
    if (portraitTexture_) GetTextureManager()->ReleaseTexture(portraitTexture_);
    // Zeroed after the release, so that without a new portrait Draw skips it and the destructor
    // does not release the old handle again.
    portraitTexture_ = 0;
    if (character_ != kResultNoPortraitCharacter) {
        char path[128];
        std::snprintf(path, sizeof(path), kResultPortraitPath, GetCharacterFolderName(character_));
        int width = 0, height = 0;
        GetTextureManager()->LoadTexture(&portraitTexture_, path, &width, &height);
        portrait_.SetupTopLeft(portraitTexture_, 0, 0, kResultPortraitWidth, kResultPortraitHeight);
        portrait_.SetColor(kResultPortraitTint);
    }
    ResultList& list = lists_[character_];
    // Rows are built once per character and kept while the menu lives. SetCharacter goes first
    // because Refresh reads the records of the character set.
    if (!listBuilt_[character_]) {
        listBuilt_[character_] = true;
        list.SetCharacter(character_);
        list.Refresh();
    }
    // An empty list leaves the cursor with the previous tab's values; the next Update then closes
    // the menu.
    if (list.GetRowCount() > 0) {
        listCursor_.count = list.GetRowCount();
        listCursor_.visibleRows = kVisibleRows;
        listCursor_.index = 0;
        listCursor_.top = 0;
    }
}

bool CMenuResult::Update() {
    const ResultList& list = lists_[character_];
    if (list.GetRowCount() == 0) return false;
    guideBar_.UpdateFade();
    if (tabCursor_.Step()) {
        PlaySoundEffect(kSoundMenuCursor);
        character_ = tabs_[static_cast<size_t>(tabCursor_.index)];
        ShowCharacter();
    } else if (listCursor_.Step()) {
        PlaySoundEffect(kSoundMenuCursor);
    }
    if (IsMenuConfirmPressed()) {
        const int row = listCursor_.index;
        // Fetched again because a tab step above may have changed character_ in this same call,
        // while list still refers to the earlier tab. The range check must precede GetCard, which
        // does not check its index.
        const ResultList& shown = lists_[character_];
        if (row < shown.GetRowCount() && shown.GetCard(row) != ResultList::kNoCard) {
            PlaySoundEffect(kSoundMenuConfirm);
            StartCardBattle(row);
        }
    } else if (IsMenuButton3Pressed()) {
        OpenProfileMenu();
    } else if (IsMenuCancelPressed()) {
        PlaySoundEffect(kSoundMenuCancel);
        return false;
    }
    return true;
}

void CMenuResult::StartCardBattle(int row) {
    const ResultList& list = lists_[character_];
    // The match settings are filled in between StartBattle and SetupStoryMatch. The opponent's
    // deck is emptied first, so it holds the row's card and nothing else.
    StartBattle(kGameModeStoryStage, kReplayRecording);
    MatchSettings* match = GetMatchSettings();
    match->players[0].character = static_cast<CharacterId>(character_);
    match->difficulty = static_cast<uint32_t>(list.GetDifficulty(row));
    match->players[1].character = static_cast<CharacterId>(list.GetOpponent(row));
    match->players[1].deck.clear();
    match->players[1].deck.push_back(static_cast<CardId>(list.GetCard(row)));
    SetupStoryMatch();
    *GetSceneRequest() = {kSceneLoading, kGameModeStoryStage};
}

void CMenuResult::Draw() {
    if (portraitTexture_) portrait_.Draw(kResultPortraitX, 0.0f);
    if (seat_) layout_.DrawUntil(kResultListSeat);
    const float x = (anchor_ ? anchor_->position_x : 0.0f) + kResultListIndent;
    const float y = anchor_ ? anchor_->position_y : 0.0f;
    // The bar is placed by the row's position in the window: index 20 with top 10 lies 10 rows
    // down, 160 units below y.
    DrawMenuCursor(x,
                   y + kResultRowHeight * static_cast<float>(listCursor_.index - listCursor_.top),
                   kResultListCursorWidth);
    ResultList& list = lists_[character_];
    for (int row = 0; row < kVisibleRows; ++row) {
        list.DrawRow(x, y + kResultRowHeight * static_cast<float>(row), listCursor_.top + row);
    }
    layout_.Draw();  // the rest of it, over the rows
    guideBar_.Draw();
}
