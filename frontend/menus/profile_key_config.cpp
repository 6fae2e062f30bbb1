/*
 * Edits a working copy of one key map, the keyboard's or the pad's, and puts it into the profile
 * only on confirm. Update goes through a fixed order each frame: the notice of a failed save, a
 * save in progress, Esc, the capture, then the key option and confirm. The capture fills the
 * entries in turn; captureIndex is the next one to fill and holdCounter keeps one press from
 * counting twice. The keyboard and joystick scans share both, and either can take the map over
 * from the other until the last entry is filled.
 */
#include "frontend/menus/profile_key_config.h"

#include "engine/input/direct_input.h"
#include "engine/layout/design_object_base.h"
#include "engine/render/texture_manager.h"
#include "frontend/menus/menu_input.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/menus/message_window.h"
#include "frontend/menus/profile_menu_texts.h"
#include "frontend/playerdata/profile.h"
#include "frontend/system/system_input.h"
#include "frontend/system/system_sound.h"

namespace {

constexpr char kKeyConfigLayout[] = "data/profile/keyconfig/keyconfig.dat";
constexpr char kKeyNamePicture[] = "data/profile/keyconfig/010_KeyConfig_moji1.bmp";
constexpr char kPadLabelPicture[] = "data/profile/keyconfig/011_KeyConfig_moji2.bmp";
constexpr int32_t kTitleObject = 100;
constexpr int32_t kEntryAnchorObject = 103;
constexpr int32_t kOptionLabelObjects[2] = {120, 121};
constexpr int kCellWidth = 64;
constexpr int kCellHeight = 16;
constexpr int kKeyNameColumns = 8;
constexpr int kPadLabelColumns = 4;
constexpr int kListGuideImage = 16;
constexpr int kCaptureGuideImage = 17;
// The key that never counts (the one the system keeps for switching input methods).
constexpr int kIgnoredKey = 148;
constexpr int kLastKey = 254;
constexpr int kEscKeyCode = 1;
constexpr int32_t kStickThreshold = 500;
constexpr int kPadButtons = 16;
constexpr float kEntryStepX = 16.0f;
constexpr float kEntryStepY = 20.0f;
constexpr float kEntryColumn = 176.0f;
constexpr float kKeyCursorWidth = 512.0f;
constexpr uint32_t kKeyConfigWhite = 0xFFFFFFFF;
constexpr uint32_t kKeyConfigGrey = 0xFF808080;
constexpr uint8_t kKeyConfigNameRed = 160, kKeyConfigNameGreen = 160, kKeyConfigNameBlue = 255;

bool IsKeyboard(const KeyConfig& map) {
    return map.device == kKeyConfigKeyboard;
}

void LoadTile(TextureHandle* texture, CTile* tile, const char* path) {
    int width = 0;
    int height = 0;
    GetTextureManager()->LoadTexture(texture, path, &width, &height);
    tile->SetupTopLeft(*texture, 0, 0, kCellWidth, kCellHeight);
}

}  // namespace

CProfileKeyConfig::CProfileKeyConfig(Profile* edited, int seatedPlayer)
    : profile(edited), player(seatedPlayer) {
    const uint8_t device = GetActiveMenuDevice();
    if (device == kProfileDeviceKeyboard) {
        workingMap = profile->keyboardMap;
    } else {
        workingMap = profile->padMap;
        // The stored pad map may name another joystick, so the device in use now replaces it.
        workingMap.device = static_cast<int8_t>(device);
    }
    // Any nonzero stored value becomes 1, because keyOption is compared with the label indexes 0
    // and 1 and flipped with an XOR.
    keyOption = profile->binding.keySet != 0 ? 1 : 0;
    layout.Load(kKeyConfigLayout);
    CDesignObjectBase* title = nullptr;
    if (layout.GetObject(&title, kTitleObject)) title->visible = 1;
    if (layout.GetObject(&entryAnchor, kEntryAnchorObject)) entryAnchor->visible = 1;
    // The key option is chosen on the two labels, so both are in sight.
    for (int i = 0; i < 2; ++i) {
        if (layout.GetObject(&optionLabels[i], kOptionLabelObjects[i])) {
            optionLabels[i]->visible = 1;
        }
    }
    ColourOptionLabels();
    LoadTile(&keyNameTexture, &keyNames, kKeyNamePicture);
    LoadTile(&padLabelTexture, &padLabels, kPadLabelPicture);
    profile->RenderName(kKeyConfigNameRed, kKeyConfigNameGreen, kKeyConfigNameBlue);
    listGuide.Load(kListGuideImage);
    captureGuide.Load(kCaptureGuideImage);
    listGuide.shown = 1;
}

CProfileKeyConfig::~CProfileKeyConfig() {
    for (TextureHandle handle : {keyNameTexture, padLabelTexture}) {
        if (handle) GetTextureManager()->ReleaseTexture(handle);
    }
    layout.Clear();
}

// Callers both read and assign through the reference. From 4 on, an index maps to buttons[index -
// 4], so entry 10 is buttons[6]. The index is not checked and must stay below kEntryCount.
int32_t& CProfileKeyConfig::Entry(int index) {
    switch (index) {
        case 0:
            return workingMap.up;
        case 1:
            return workingMap.down;
        case 2:
            return workingMap.left;
        case 3:
            return workingMap.right;
        default:
            return workingMap.buttons[index - kFirstButtonEntry];
    }
}

// -1 marks an unassigned entry, as 0 is a valid pad button number. Draw leaves out negative codes.
void CProfileKeyConfig::ClearEntries() {
    for (int i = 0; i < kEntryCount; ++i) Entry(i) = -1;
}

bool CProfileKeyConfig::Capture() {
    // The scans stop running once the map is complete, so a finished map can no longer be changed
    // in this editor.
    if (captureIndex >= kEntryCount) return false;
    bool held = CaptureKeyboard();
    for (int j = 0; j < GetDirectInput().GetJoystickCount(); ++j) held |= CaptureJoystick(j);
    if (held) {
        // Counting up only after all scans lets several keys that go down in the same frame be
        // stored together, while later frames of the same hold store nothing.
        ++holdCounter;
        return true;
    }
    // Only a frame with nothing held on any device allows the next capture. The counter starts at
    // 1, so whatever is down when the editor opens must be let go first.
    holdCounter = 0;
    return captureIndex < kEntryCount;
}

bool CProfileKeyConfig::CaptureKeyboard() {
    bool held = false;
    for (int code = 1; code <= kLastKey; ++code) {
        if (code == kIgnoredKey || !GetDirectInput().IsKeyDown(code)) continue;
        held = true;
        if (holdCounter != 0 || captureIndex >= kEntryCount) continue;
        if (!IsKeyboard(workingMap)) {
            // A key on the keyboard while a pad was being captured: over again on the keyboard.
            ClearEntries();
            captureIndex = 0;
            workingMap.device = kKeyConfigKeyboard;
        }
        bool taken = false;
        // A code already given to an earlier entry is ignored: captureIndex stays where it is and
        // the same entry waits for another key.
        for (int i = 0; i < captureIndex; ++i) taken |= Entry(i) == code;
        if (taken) continue;
        Entry(captureIndex++) = code;
        PlaySoundEffect(kSoundMenuConfirm);
    }
    return held;
}

bool CProfileKeyConfig::CaptureJoystick(int joystick) {
    const JoystickState* state = GetDirectInput().GetJoystickState(joystick);
    if (!state) return false;
    // The stick may claim the map only during a keyboard capture or before a pad has been taken;
    // later it just counts as held.
    const bool padNotTaken = IsKeyboard(workingMap) || captureIndex < kFirstButtonEntry;
    if (state->x > kStickThreshold || state->x < -kStickThreshold || state->y > kStickThreshold ||
        state->y < -kStickThreshold) {
        if (holdCounter == 0 && padNotTaken) {
            workingMap.device = static_cast<int8_t>(joystick);
            // The stick covers all four directions at once, so the capture jumps straight to the
            // first button.
            captureIndex = kFirstButtonEntry;
            for (int i = kFirstButtonEntry; i < kEntryCount; ++i) Entry(i) = -1;
            PlaySoundEffect(kSoundMenuConfirm);
        }
        return true;  // the buttons wait for the next frame
    }
    bool held = false;
    for (int button = 0; button < kPadButtons; ++button) {
        if (!state->buttons[button]) continue;
        held = true;
        if (holdCounter != 0 || captureIndex >= kEntryCount) continue;
        if (IsKeyboard(workingMap) || captureIndex < kFirstButtonEntry) {
            // The pad is taken by its first button; the button itself is not stored.
            ClearEntries();
            workingMap.device = static_cast<int8_t>(joystick);
            captureIndex = kFirstButtonEntry;
            PlaySoundEffect(kSoundMenuConfirm);
            // Leaving the loop here keeps other buttons held in this frame from being stored. They
            // still count as held, so all must be released before the first button entry is
            // filled.
            return held;
        }
        bool taken = false;
        for (int i = kFirstButtonEntry; i < captureIndex; ++i) taken |= Entry(i) == button;
        if (taken) continue;
        Entry(captureIndex++) = button;
        PlaySoundEffect(kSoundMenuConfirm);
        const auto buttons = static_cast<int>(GetDirectInput().GetJoystickButtonCount(joystick));
        // A pad with fewer than seven buttons completes the map early. With six, the sixth stored
        // button brings captureIndex to 10; 10 - 4 >= 6 holds, so it jumps to 11 and the last
        // entry stays -1.
        if (captureIndex - kFirstButtonEntry >= buttons) captureIndex = kEntryCount;
    }
    return held;
}

bool CProfileKeyConfig::Update() {
    listGuide.UpdateFade();
    captureGuide.UpdateFade();
    if (saveFailed) return GetMessageWindow()->PollInfo() == MessageWindow::kNoAnswer;
    if (save.IsWaiting()) return WaitForSave();
    // Esc has to be tested before Capture, whose scan starts at code 1 and would store it as a
    // key.
    if (IsKeyJustPressed(kEscKeyCode, false, false, false)) {
        PlaySoundEffect(kSoundMenuCancel);
        return false;
    }
    // While the capture owns the frame, the option and confirm are not read, so a key pressed for
    // the map cannot also flip the option or save.
    if (Capture()) return true;
    const int32_t horizontal = MenuHorizontal();
    if (horizontal == 1 || horizontal == -1) {
        PlaySoundEffect(kSoundMenuCursor);
        // Left and right do the same, since there are just two options to switch between.
        keyOption ^= 1;
        ColourOptionLabels();
    }
    if (!IsMenuConfirmPressed()) return true;
    listGuide.shown = 0;
    captureGuide.shown = 1;
    PlaySoundEffect(kSoundMenuConfirm);
    Save();
    return WaitForSave();
}

// Only the map of the captured device is replaced; the profile's other map stays as it was. The
// player's input is bound again at once, without waiting for the outcome of the write.
void CProfileKeyConfig::Save() {
    if (IsKeyboard(workingMap)) {
        profile->keyboardMap = workingMap;
    } else {
        profile->padMap = workingMap;
    }
    profile->binding.keySet = keyOption;
    profile->SetDevice(static_cast<uint8_t>(workingMap.device));
    save.Start(profile->SaveLater(nullptr));
    if (player == 0 || player == 1) {
        UnbindPlayerInput(player);
        AssignInputDevice(player, player == 1);
    }
}

// A failure also returns true: the menu stays open and Update's saveFailed branch then waits for
// the notice to be answered.
bool CProfileKeyConfig::WaitForSave() {
    const SaveState state = save.Poll(kProfileTextKeySaveFailed);
    if (state == SaveState::kFailed) saveFailed = 1;
    return state != SaveState::kSaved;
}

void CProfileKeyConfig::ColourOptionLabels() {
    for (int i = 0; i < 2; ++i) {
        if (optionLabels[i]) {
            optionLabels[i]->SetColor(i == keyOption ? kKeyConfigWhite : kKeyConfigGrey);
        }
    }
}

// The entries run down a slanted line from the anchor: entry 2 is drawn 176 + 2 * 16 = 208 to the
// right and 2 * 20 = 40 below. Without the anchor object, the origin is used.
void CProfileKeyConfig::Draw() {
    const float anchorX = entryAnchor ? entryAnchor->position_x : 0.0f;
    const float anchorY = entryAnchor ? entryAnchor->position_y : 0.0f;
    const auto index = static_cast<float>(captureIndex);
    DrawMenuCursor(anchorX + kEntryStepX * index, anchorY + kEntryStepY * index, kKeyCursorWidth);
    layout.Draw();
    // As an unsigned value, a negative device other than the keyboard's is 128 or more, and no
    // codes are drawn for it.
    const auto device = static_cast<uint8_t>(workingMap.device);
    for (int e = 0; e < kEntryCount; ++e) {
        const float x = anchorX + kEntryColumn + kEntryStepX * static_cast<float>(e);
        const float y = anchorY + kEntryStepY * static_cast<float>(e);
        const int32_t code = Entry(e);
        if (device == kProfileDeviceKeyboard) {
            // The picture holds eight key names per row, so code 30 is column 6 of row 3.
            if (code >= 0) keyNames.DrawCell(x, y, code % kKeyNameColumns, code / kKeyNameColumns);
        } else if (device < 128) {
            if (e < kFirstButtonEntry) {
                // A pad's directions show the first four cells of the top row, whatever codes are
                // stored for them.
                padLabels.DrawCell(x, y, e, 0);
            } else if (code >= 0) {
                // The top row is taken by the directions, hence the + 1: button 5 is column 1 of
                // row 2.
                padLabels.DrawCell(x, y, code % kPadLabelColumns, code / kPadLabelColumns + 1);
            }
        }
    }
    DrawProfilePlate(profile, 0.0f, 0.0f);
    listGuide.Draw();
    captureGuide.Draw();
    GetMessageWindow()->Draw();
}
