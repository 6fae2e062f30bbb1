/*
 * Runs a pause menu with two cursors, one for the row and one for the value within it. Update
 * moves at most one of them per call, writes a changed value into the shared PracticeOptions, and
 * returns false when the menu is to close; leaving the battle is a request stored in the battle
 * manager instead. RefreshColors and Draw take the values from the options, not from the option
 * cursor, so the picture shows what is stored. The tables are indexed by row number and have to
 * change together.
 */
#include "frontend/practice/menu_practice.h"

#include <algorithm>

#include "battle/manager/battle_manager_base.h"
#include "battle/session/battle_session.h"
#include "engine/layout/design_object_base.h"
#include "engine/render/texture_manager.h"
#include "frontend/menus/menu_input.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/practice/practice_options.h"
#include "frontend/system/system_input.h"
#include "frontend/system/system_sound.h"

namespace {

constexpr char kLayoutPath[] = "data/menu/practice/practice.dat";
constexpr char kWeatherListPath[] = "data/menu/practice/Weather_list.bmp";
constexpr int kGuideImage = 7;
constexpr int kWeatherCellHeight = 24;
constexpr float kWeatherCellLeft = 18.0f;
constexpr int kFirstRowObject = 1000;
constexpr int kRowObjectStep = 100;
constexpr float kCursorDrop = 5.0f;
constexpr float kCursorWidth = 256.0f;
constexpr float kPositionMarkerStep = 16.0f;
constexpr std::int32_t kPositionFree = 16;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kGrey = 0xFF808080;

// Option objects of each row in the layout.
constexpr int kOptionObjectCounts[CMenuPractice::kRowCount] = {0, 1, 7, 4, 2, 5, 2, 4, 0, 0};
// Values of the rows that edit one.
constexpr int kRowValueCounts[CMenuPractice::kRowCount] = {0, 20, 7, 4, 17, 5, 2, 4, 0, 0};
// Null marks a row without a value. RowValue passes that on as a null pointer, which Update and
// BindOptionCursor test for.
constexpr std::int32_t PracticeOptions::*kRowFields[CMenuPractice::kRowCount] = {
    nullptr,
    &PracticeOptions::weatherOption,
    &PracticeOptions::spiritOption,
    &PracticeOptions::dummyControl,
    &PracticeOptions::dummyPosition,
    &PracticeOptions::guardOption,
    &PracticeOptions::counterHitOption,
    &PracticeOptions::recoveryOption,
    nullptr,
    nullptr,
};

void SetVisible(CDesignObjectBase* object, bool visible) {
    if (object) object->visible = visible ? 1 : 0;
}

void SetColor(CDesignObjectBase* object, std::uint32_t color) {
    if (object) object->SetColor(color);
}

}  // namespace

// The result points into the options record itself, so a write through it changes the setting at
// once.
std::int32_t* CMenuPractice::RowValue(PracticeOptions* options, int row) {
    if (!options || row < 0 || row >= kRowCount || !kRowFields[row]) return nullptr;
    return &(options->*kRowFields[row]);
}

int CMenuPractice::RowValueCount(int row) {
    return row >= 0 && row < kRowCount ? kRowValueCounts[row] : 0;
}

CMenuPractice::CMenuPractice(CBattleManagerBase* manager)
    : options(GetPracticeOptions()), battleManager(manager) {
    layout.Load(kLayoutPath);
    for (int row = 0; row < kRowCount; ++row) {
        // Row r has id 1000 + 100 * r and its options follow from the next id: the seven options
        // of row 2 are 1201 to 1207.
        const int id = kFirstRowObject + kRowObjectStep * row;
        if (layout.GetObject(&rowObjects[row], id)) rowObjects[row]->visible = 1;
        for (int n = 0; n < kOptionObjectCounts[row]; ++n) {
            CDesignObjectBase* object = nullptr;
            if (layout.GetObject(&object, id + 1 + n)) object->visible = 1;
            // Pushed even when the layout lacks the object, so that index n keeps matching option
            // n and the fixed indexes used for drawing stay in range.
            optionObjects[row].push_back(object);
        }
    }
    int width = 0;
    int height = 0;
    GetTextureManager()->LoadTexture(&weatherList, kWeatherListPath, &width, &height);
    // A cell is as wide as the whole image, so the weather names form a single column.
    weatherTile.SetupTopLeft(weatherList, 0, 0, width, kWeatherCellHeight);
    rowCursor.InitVertical(&GetMenuInputCounters(), kRowCount, 0);
    BindOptionCursor(kResumeRow);
    guide.Load(kGuideImage);
    guide.shown = 1;
    RefreshColors();
}

CMenuPractice::~CMenuPractice() {
    if (weatherList) GetTextureManager()->ReleaseTexture(weatherList);
    layout.Clear();
}

void CMenuPractice::BindOptionCursor(int row) {
    int count = RowValueCount(row);
    // Rows that edit nothing still get a cursor with one position, which also keeps the upper
    // bound of the clamp below from going under 0.
    if (count == 0) count = std::max(kOptionObjectCounts[row], 1);
    optionCursor.InitHorizontal(&GetMenuInputCounters(), count, 0);
    if (const std::int32_t* value = RowValue(options, row)) {
        optionCursor.index = std::clamp<int>(*value, 0, count - 1);
    }
}

bool CMenuPractice::Update() {
    // Once leaving has been asked for, the menu stays open but takes no more input, so the request
    // cannot be changed from here.
    if (battleManager && battleManager->exitRequest != kBattleContinue) return true;
    guide.UpdateFade();
    // The row is tested first: when it moves, the option cursor is not stepped in that call and is
    // bound afresh to the new row.
    if (rowCursor.Step()) {
        PlaySoundEffect(kSoundMenuCursor);
        BindOptionCursor(rowCursor.index);
    } else if (optionCursor.Step()) {
        // A step made while up or down is held moves the cursor silently and writes nothing.
        if (MenuVertical() == 0) {
            PlaySoundEffect(kSoundMenuCursor);
            if (std::int32_t* value = RowValue(options, rowCursor.index)) {
                *value = optionCursor.index;
            }
        }
    } else if (IsMenuConfirmPressed()) {
        PlaySoundEffect(kSoundMenuConfirm);
        if (rowCursor.index == kToSelectRow) {
            if (battleManager) battleManager->exitRequest = kBattleToSelection;
        } else if (rowCursor.index == kToTitleRow) {
            // Both ways out fall through and return true; confirming on another row, value rows
            // included, closes the menu like cancel.
            if (battleManager) battleManager->exitRequest = kBattleToTitle;
        } else {
            return false;
        }
    } else if (IsMenuCancelPressed()) {
        PlaySoundEffect(kSoundMenuCancel);
        return false;
    }
    RefreshColors();
    return true;
}

void CMenuPractice::RefreshColors() {
    // These rows have one object per value, so value 3 of row 5 lights object 3 and greys the
    // rest. Rows 1 and 4 have fewer objects than values and are shown in other ways.
    for (int row : {2, 3, 5, 6, 7}) {
        const std::int32_t value = *RowValue(options, row);
        for (size_t n = 0; n < optionObjects[row].size(); ++n) {
            SetColor(optionObjects[row][n], static_cast<std::int32_t>(n) == value ? kWhite : kGrey);
        }
    }
    const std::vector<CDesignObjectBase*>& position = optionObjects[kPositionRow];
    // Value 16 means no fixed position: the first object turns grey and the marker is hidden.
    // Values 0 to 15 show the marker.
    const bool free = options->dummyPosition == kPositionFree;
    SetColor(position[0], free ? kGrey : kWhite);
    SetVisible(position[1], !free);
}

void CMenuPractice::Draw() {
    if (CDesignObjectBase* row = rowObjects[rowCursor.index]) {
        DrawMenuCursor(row->position_x, row->position_y + kCursorDrop, kCursorWidth);
    }
    if (CDesignObjectBase* marker = optionObjects[kPositionRow][1]) {
        // The marker slides 16 units per position, so position 5 puts it 80 to the right.
        marker->offset_x = kPositionMarkerStep * static_cast<float>(options->dummyPosition);
    }
    layout.Draw();
    if (CDesignObjectBase* weather = optionObjects[kWeatherRow][0]) {
        weatherTile.DrawCell(weather->position_x + kWeatherCellLeft, weather->position_y, 0,
                             options->weatherOption);
    }
    guide.Draw();
}
