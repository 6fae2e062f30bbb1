/*
 * Lets the player pick a character from a grid of picture panels and opens that character's deck
 * editor on top. Two cursors, one for the column and one for the row, move over the grid;
 * FollowCursors turns their positions into the character id, and UpdatePortrait then loads the
 * matching picture. An id of -1 stands for the back row: it has no portrait, and confirming it
 * closes the menu. The layout supplies the cell positions, while the panels are drawn from
 * textures loaded in the constructor.
 */
#include "frontend/menus/profile_character_select.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/layout/design_object_base.h"
#include "engine/render/texture_manager.h"
#include "frontend/menus/menu_input.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/menus/menu_stack.h"
#include "frontend/menus/profile_deck_edit.h"
#include "frontend/playerdata/character_folder_name.h"
#include "frontend/playerdata/score_data.h"
#include "frontend/system/system_input.h"
#include "frontend/system/system_sound.h"

namespace {

constexpr char kCharacterGridLayout[] = "data/profile/deck1/deck1.dat";
constexpr int kGridGuideImage = 12;
constexpr int kPortraitWidth = 512;
constexpr int kPortraitHeight = 480;
constexpr uint32_t kPortraitTint = 0xFF808080;
constexpr float kPortraitX = -64.0f;
constexpr float kGridCursorDrop = 5.0f;
constexpr float kGridCursorWidth = 256.0f;

const std::vector<int32_t>& VersusCharacters() {
    return GetScoreData()->versusCharacters;
}

}  // namespace

CProfileCharacterSelect::CProfileCharacterSelect(Profile* edited) : profile(edited) {
    const std::vector<int32_t>& characters = VersusCharacters();
    // The last of the 21 cells is the back entry, so at most 20 characters get a panel.
    characterCount = std::min<int>(static_cast<int>(characters.size()), kPanelCount - 1);
    for (int i = 0; i < characterCount; ++i) {
        char path[256];
        std::snprintf(path, sizeof(path), "data/profile/deck1/%02da_%s.bmp", characters[i],
                      GetCharacterFolderName(characters[i]));
        int width = 0;
        int height = 0;
        GetTextureManager()->LoadTexture(&panelTextures[i], path, &width, &height);
        panels[i].SetupTopLeft(panelTextures[i], 0, 0, width, height);
    }
    layout.Load(kCharacterGridLayout);
    for (int i = 0; i < kPanelCount; ++i) layout.GetObject(&cells[i], kFirstCellObject + i);
    if (cells[kPanelCount - 1]) cells[kPanelCount - 1]->visible = 1;
    // Rounded up: 7 characters give (7 + 2) / 3 = 3 rows, so lastCharacterRow is 2 and the row
    // cursor has 4 positions, the last being the back row.
    const int rows = (characterCount + kColumns - 1) / kColumns;
    lastCharacterRow = rows - 1;
    columnCursor.InitHorizontal(&GetMenuInputCounters(), kColumns, 0);
    rowCursor.InitVertical(&GetMenuInputCounters(), rows + 1, 0);
    character = characterCount > 0 ? characters[0] : -1;
    if (characterCount == 0) FollowCursors();  // only the back row
    UpdatePortrait();
    guide.Load(kGridGuideImage);
    guide.shown = 1;
}

CProfileCharacterSelect::~CProfileCharacterSelect() {
    GetTextureManager()->ReleaseTexture(portraitTexture);
    for (TextureHandle handle : panelTextures) {
        if (handle) GetTextureManager()->ReleaseTexture(handle);
    }
    layout.Clear();
}

void CProfileCharacterSelect::UpdatePortrait() {
    if (portraitTexture) GetTextureManager()->ReleaseTexture(portraitTexture);
    // The handle must be 0 on the back row, where nothing is loaded: Draw tests it before drawing
    // the portrait.
    portraitTexture = 0;
    if (character < 0) return;
    char path[256];
    std::snprintf(path, sizeof(path), "data/stand/%s.bmp", GetCharacterFolderName(character));
    int width = 0;
    int height = 0;
    GetTextureManager()->LoadTexture(&portraitTexture, path, &width, &height);
    portrait.SetupTopLeft(portraitTexture, 0, 0, kPortraitWidth, kPortraitHeight);
    portrait.SetColor(kPortraitTint);
}

bool CProfileCharacterSelect::Update() {
    guide.UpdateFade();
    if (IsMenuConfirmPressed()) {
        PlaySoundEffect(kSoundMenuConfirm);
        if (character < 0) return false;
        // The editor gets a pointer to this menu's portrait sprite, which stays valid because this
        // menu remains below it on the stack.
        PushMenu(std::make_unique<CProfileDeckEdit>(profile, character, &portrait));
        return true;
    }
    if (IsMenuCancelPressed()) {
        PlaySoundEffect(kSoundMenuCancel);
        return false;
    }
    // Both cursors step before the test, since a short-circuited || would skip the row on frames
    // when the column moves.
    const bool columnMoved = columnCursor.Step();
    const bool rowMoved = rowCursor.Step();
    if (columnMoved || rowMoved) {
        PlaySoundEffect(kSoundMenuCursor);
        FollowCursors();
        UpdatePortrait();
    }
    return true;
}

void CProfileCharacterSelect::FollowCursors() {
    if (rowCursor.index > lastCharacterRow) {
        columnCursor.index = 0;
        character = -1;
        return;
    }
    if (rowCursor.index == lastCharacterRow) {
        // The last row may be short: the cursor wraps round the cells it has.
        const int filled = characterCount % kColumns;
        // With 8 characters the last row holds 2, so column 2 does not exist there: moving right
        // from column 1 wraps to 0, while moving left from 0, or arriving from another row without
        // a sideways press, lands on 1. A remainder of 0 means a full row and needs no change.
        if (filled == 1) {
            columnCursor.index = 0;
        } else if (filled == 2 && columnCursor.index == 2) {
            columnCursor.index = MenuHorizontal() < 1 ? 1 : 0;
        }
    }
    character = VersusCharacters()[rowCursor.index * kColumns + columnCursor.index];
}

const CDesignObjectBase* CProfileCharacterSelect::HighlightedCell() const {
    if (character < 0) return cells[kPanelCount - 1];
    return cells[rowCursor.index * kColumns + columnCursor.index];
}

void CProfileCharacterSelect::Draw() {
    if (portraitTexture) portrait.Draw(kPortraitX, 0.0f);
    if (const CDesignObjectBase* cell = HighlightedCell()) {
        DrawMenuCursor(cell->position_x, cell->position_y + kGridCursorDrop, kGridCursorWidth);
    }
    for (int i = 0; i < characterCount; ++i) {
        if (cells[i]) panels[i].Draw(cells[i]->position_x, cells[i]->position_y);
    }
    layout.Draw();
    DrawProfilePlate(profile, 0.0f, 0.0f);
    guide.Draw();
}
