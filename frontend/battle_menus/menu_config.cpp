/*
 * Runs the options menu on two cursors: one walks the rows, the other is set up anew for the row
 * it lands on (the back row excepted) and steps through that row's values. A value step goes
 * straight into the shared settings record, and the labels are then recoloured from that record,
 * not from the cursor. Leaving starts one write of the record, which later updates poll until it
 * succeeds or its failure notice is answered. Label colouring and drawing reach the layout through
 * one object table filled in the constructor.
 */
#include "frontend/battle_menus/menu_config.h"

#include <algorithm>
#include <iterator>

#include "engine/layout/design_object_base.h"
#include "engine/render/texture_manager.h"
#include "frontend/battle_menus/battle_menu_texts.h"
#include "frontend/menus/menu_input.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/menus/message_window.h"
#include "frontend/playerdata/config_data.h"
#include "frontend/system/player_records.h"
#include "frontend/system/system_input.h"
#include "frontend/system/system_sound.h"
#include "frontend/system/system_startup.h"
#include "frontend/system/window_mode.h"

namespace {

constexpr char kLayoutPath[] = "data/menu/config/config.dat";
constexpr char kMeterPath[] = "data/menu/config/mater.bmp";
constexpr int kGuideImage = 20;
constexpr float kCursorDrop = 5.0f;
constexpr float kCursorWidth = 200.0f;
constexpr float kMeterLeft = 4.0f;
constexpr std::uint32_t kVolumeStep = 5;
// Volumes run from 0 to 100 in steps of 5, both ends included, which makes 21 entries; the count
// must change along with the step.
constexpr int kVolumeSteps = 21;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kGrey = 0xFF808080;

// The layout objects in the menu's order: rows, difficulty labels, the two meter anchors,
// window-mode, frame-skip, frames-per-second and replay-saving labels.
constexpr std::int32_t kObjectIds[CMenuConfig::kObjectCount] = {
    100, 101, 102, 103, 104, 105, 106, 107, 200, 201, 202, 203, 300,
    400, 500, 501, 600, 601, 700, 701, 800, 801, 802, 803, 804,
};
constexpr std::int32_t kMusicMeterAnchor = 300;
constexpr std::int32_t kSoundMeterAnchor = 400;

// A label group: the label of value n is firstLabel + n, or the reverse for the
// frames-per-second display (700 on, 701 off).
struct LabelGroup {
    std::int32_t firstLabel;
    int count;
    bool reversed;
};

// Turns a stored setting into a cursor index from 0 to count - 1: 9 with a count of 5 gives 4. The
// count must be at least 1, as 0 would wrap to the largest unsigned value and clamp nothing.
int ClampIndex(std::uint32_t value, int count) {
    return static_cast<int>(std::min<std::uint32_t>(value, static_cast<std::uint32_t>(count - 1)));
}

}  // namespace

// The meter texture is loaded before the meters are cut, because CutMeter scales the width that
// the load fills in, and the objects are looked up before RefreshLabels colours them.
CMenuConfig::CMenuConfig() : settings(GetConfigData()) {
    guideBar.Load(kGuideImage);
    guideBar.shown = 1;
    GetTextureManager()->LoadTexture(&meterTexture, kMeterPath, &meterWidth, &meterHeight);
    layout.Load(kLayoutPath);
    for (int i = 0; i < kObjectCount; ++i) {
        if (layout.GetObject(&objects[i], kObjectIds[i])) objects[i]->visible = 1;
    }
    CutMeter(&musicMeter, settings->musicVolume);
    CutMeter(&soundMeter, settings->soundVolume);
    rowCursor.InitVertical(&GetMenuInputCounters(), kRowCount, 0);
    SetupValueCursor(kDifficultyRow);
    RefreshLabels();
}

CMenuConfig::~CMenuConfig() {
    if (meterTexture) GetTextureManager()->ReleaseTexture(meterTexture);
    layout.Clear();
}

// An id's position in kObjectIds is also its index in objects, so both must keep the same order:
// 300 stands at position 12 and returns objects[12]. An id that is not listed gives null.
CDesignObjectBase* CMenuConfig::Object(std::int32_t id) const {
    const auto* it = std::find(std::begin(kObjectIds), std::end(kObjectIds), id);
    return it == std::end(kObjectIds) ? nullptr : objects[it - std::begin(kObjectIds)];
}

// Shows a volume by cutting the picture to that percentage of its width: 200 pixels at volume 55
// give 110. Volumes over 100 count as 100, so the cut stays within the texture, and the 64-bit
// product cannot overflow before the division.
void CMenuConfig::CutMeter(CSprite* meter, std::uint32_t volume) {
    const int width = static_cast<int>(static_cast<std::uint64_t>(meterWidth) *
                                       std::min<std::uint32_t>(volume, 100) / 100);
    meter->SetupTopLeft(meterTexture, 0, 0, width, meterHeight);
}

void CMenuConfig::SetupValueCursor(int row) {
    // Entries of the row's values and the setting they show.
    int count = 0;
    std::uint32_t value = 0;
    switch (row) {
        case kDifficultyRow:
            count = 4;
            value = settings->difficulty;
            break;
        case kMusicRow:
        case kSoundRow: {
            const bool music = row == kMusicRow;
            const std::uint32_t volume = music ? settings->musicVolume : settings->soundVolume;
            CutMeter(music ? &musicMeter : &soundMeter, volume);
            count = kVolumeSteps;
            // Rounds down, so a stored volume between two steps selects the lower one: 73 gives
            // index 14, and the next step up writes 75.
            value = volume / kVolumeStep;
            break;
        }
        case kFullScreenRow:
            count = 2;
            value = settings->fullScreen;
            break;
        case kFrameSkipRow:
            count = 2;
            value = settings->frameSkip;
            break;
        case kFrameRateRow:
            count = 2;
            value = settings->showFrameRate;
            break;
        case kReplaySavingRow:
            count = 5;
            value = settings->replaySaving;
            break;
        default:
            return;  // the back row keeps the previous set-up
    }
    valueCursor.InitHorizontal(&GetMenuInputCounters(), count, 0);
    // Set after the init so that the cursor opens on the stored value. A volume of 130 would give
    // index 26, which is clamped to 20.
    valueCursor.index = ClampIndex(value, count);
}

// Volumes are stored as index times 5, so index 14 becomes 70. The full-screen and frame-rate rows
// flip the stored value and do not use the index; the back row changes nothing.
void CMenuConfig::ChangeSetting(int row, int index) {
    switch (row) {
        case kDifficultyRow:
            settings->difficulty = static_cast<std::uint32_t>(index);
            break;
        case kMusicRow:
            settings->musicVolume = kVolumeStep * static_cast<std::uint32_t>(index);
            SetMusicVolume(static_cast<int>(settings->musicVolume));
            CutMeter(&musicMeter, settings->musicVolume);
            break;
        case kSoundRow:
            settings->soundVolume = kVolumeStep * static_cast<std::uint32_t>(index);
            SetSoundEffectVolume(static_cast<int>(settings->soundVolume));
            CutMeter(&soundMeter, settings->soundVolume);
            break;
        case kFullScreenRow:
            settings->fullScreen = settings->fullScreen ? 0 : 1;
            // Toggles from the window's own mode, not from the flag just flipped; RefreshLabels
            // copies the resulting mode back into the flag later in the same update. Without a
            // window object only the flag changes.
            if (IWindowMode* window = GetWindowMode()) {
                window->SetFullScreen(!window->IsFullScreen());
            }
            break;
        case kFrameSkipRow:
            settings->frameSkip = static_cast<std::uint8_t>(index);
            break;
        case kFrameRateRow:
            settings->showFrameRate = settings->showFrameRate ? 0 : 1;
            break;
        case kReplaySavingRow:
            settings->replaySaving = static_cast<std::uint8_t>(index);
            break;
        default:
            break;
    }
}

// The cases are tried in order and the first that applies wins, so a frame that moves to another
// row cannot also change a value. True keeps the menu open.
bool CMenuConfig::Update() {
    guideBar.UpdateFade();
    if (saveFailed) {
        const int answer = GetMessageWindow()->PollInfo();
        return answer != MessageWindow::kConfirmed && answer != MessageWindow::kCancelled;
    }
    if (save.IsWaiting()) return WaitForSave();
    if (rowCursor.Step()) {
        PlaySoundEffect(kSoundMenuCursor);
        SetupValueCursor(rowCursor.index);
    } else if (valueCursor.Step()) {
        // A step made while up or down is held only moves the cursor.
        if (MenuVertical() == 0) {
            PlaySoundEffect(kSoundMenuCursor);
            ChangeSetting(rowCursor.index, valueCursor.index);
        }
    } else if (IsMenuConfirmPressed() && rowCursor.index == kBackRow) {
        // Confirm closes the menu only on the back row, while cancel below closes it from any row;
        // both save.
        PlaySoundEffect(kSoundMenuConfirm);
        SaveAndClose();
        return WaitForSave();
    } else if (IsMenuCancelPressed()) {
        PlaySoundEffect(kSoundMenuCancel);
        SaveAndClose();
        return WaitForSave();
    }
    RefreshLabels();
    return true;
}

void CMenuConfig::SaveAndClose() {
    save.Start(SaveConfig());
}

// A failed write also returns true: saveFailed sends the next update to the notice, and its answer
// closes the menu without a second try.
bool CMenuConfig::WaitForSave() {
    const SaveState state = save.Poll(kTextSettingsSaveFailed);
    if (state == SaveState::kFailed) saveFailed = 1;
    return state != SaveState::kSaved;
}

void CMenuConfig::RefreshLabels() {
    // The flag shows the window's real mode, however often it was toggled.
    if (IWindowMode* window = GetWindowMode())
        settings->fullScreen = window->IsFullScreen() ? 1 : 0;
    const struct {
        LabelGroup group;
        std::uint32_t value;
    } groups[] = {
        {{200, 4, false}, settings->difficulty},   {{500, 2, false}, settings->fullScreen},
        {{600, 2, false}, settings->frameSkip},    {{700, 2, true}, settings->showFrameRate},
        {{800, 5, false}, settings->replaySaving},
    };
    for (const auto& entry : groups) {
        for (int n = 0; n < entry.group.count; ++n) {
            // In the reversed pair n = 0 gives 700 + 2 - 1 - 0 = 701 and n = 1 gives 700. A value
            // beyond its group matches no n and leaves the whole group grey.
            const std::int32_t id = entry.group.reversed
                                        ? entry.group.firstLabel + entry.group.count - 1 - n
                                        : entry.group.firstLabel + n;
            if (CDesignObjectBase* label = Object(id)) {
                label->SetColor(static_cast<std::uint32_t>(n) == entry.value ? kWhite : kGrey);
            }
        }
    }
}

void CMenuConfig::Draw() {
    // The first eight objects are the rows in row order, so the row index serves as table index.
    // The cursor is drawn first and the layout goes over it.
    if (CDesignObjectBase* row = objects[rowCursor.index]) {
        DrawMenuCursor(row->position_x + row->offset_x,
                       row->position_y + row->offset_y + kCursorDrop, kCursorWidth);
    }
    layout.Draw();
    if (CDesignObjectBase* anchor = Object(kMusicMeterAnchor)) {
        musicMeter.Draw(anchor->position_x + kMeterLeft, anchor->position_y);
    }
    if (CDesignObjectBase* anchor = Object(kSoundMeterAnchor)) {
        soundMeter.Draw(anchor->position_x + kMeterLeft, anchor->position_y);
    }
    guideBar.Draw();
    GetMessageWindow()->Draw();
}
