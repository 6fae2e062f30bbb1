/*
 * Runs the profile menu as a state machine of two values: mode, the chosen item, and step, how far
 * that item's dialogue has come. Update colours the items, clears the guide bars and hands the
 * frame to the handler of the mode, which polls the file list, the name field or the message
 * window and moves step on. File operations end in Report, which puts up a notice that
 * UpdateNotice waits on. The names pass between the steps in members, so chosenFile, typedName and
 * replacedFile must be set before the operation that uses them.
 */
#include "frontend/menus/profile_menu.h"

#include <strings.h>

#include <array>

#include "engine/input/ime_input.h"
#include "engine/layout/design_object_base.h"
#include "frontend/menus/menu_input.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/menus/menu_stack.h"
#include "frontend/menus/message_window.h"
#include "frontend/menus/profile_editors.h"
#include "frontend/menus/profile_files.h"
#include "frontend/menus/profile_menu_texts.h"
#include "frontend/playerdata/profile_list.h"
#include "frontend/system/system_input.h"
#include "frontend/system/system_sound.h"
#include "frontend/system/system_startup.h"

namespace {

constexpr char kLayoutPathProfiles[] = "data/profile/profile.dat";
constexpr char kProfileMenuExtension[] = ".pf";
constexpr int32_t kNameBoxId = 20;
constexpr int32_t kFirstItemIdProfiles = 100;
constexpr int kNameLimit = 24;
constexpr float kCursorDropProfiles = 5.0f;
constexpr float kCursorWidthProfiles = 256.0f;
constexpr float kNameFieldX = 116.0f;
constexpr float kNameFieldY = 25.0f;
constexpr uint32_t kWhiteProfiles = 0xFFFFFFFF;
constexpr uint32_t kGreyProfiles = 0xFF808080;

// Guide bars by index and the pictures they show.
enum GuideBarIndex { kGuideItems, kGuideTyping, kGuideNotice, kGuideQuestion, kGuideList };
constexpr std::array<int, CProfileMenu::kGuideBarCount> kGuideImages = {8, 9, 10, 2, 11};

// The mode each item enters (the exit item closes the menu).
constexpr std::array<uint8_t, CProfileMenu::kItemCount> kItemModes = {
    CProfileMenu::kModeDeckEdit, CProfileMenu::kModeKeyConfig, CProfileMenu::kModeNew,
    CProfileMenu::kModeCopy,     CProfileMenu::kModeDelete,    CProfileMenu::kModeRename,
    CProfileMenu::kModeList,
};

// The item shown active in a mode, by mode.
constexpr std::array<int, 7> kModeItems = {
    -1,
    CProfileMenu::kNew,
    CProfileMenu::kDeckEdit,
    CProfileMenu::kKeyConfig,
    CProfileMenu::kCopy,
    CProfileMenu::kDelete,
    CProfileMenu::kRename,
};

// The working profile's name is rendered in player 1's colour.
constexpr uint8_t kNameRed = 160, kNameGreen = 160, kNameBlue = 255;

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return strcasecmp(a.c_str(), b.c_str()) == 0;
}

}  // namespace

CProfileMenu::CProfileMenu() {
    layout.Load(kLayoutPathProfiles);
    // The name box stays hidden until a name is to be typed.
    if (layout.GetObject(&nameBox, kNameBoxId)) nameBox->visible = 0;
    for (int i = 0; i < kItemCount; ++i) {
        if (layout.GetObject(&items[i], kFirstItemIdProfiles + i)) items[i]->visible = 1;
    }
    itemCursor.InitVertical(&GetMenuInputCounters(), kItemCount, 0);
    nameField.Init(GetMenuTextRenderer(), kNameLimit);
    OpenProfileList();
    for (int i = 0; i < kGuideBarCount; ++i) guideBars[i].Load(kGuideImages[i]);
}

CProfileMenu::~CProfileMenu() {
    if (GetImeInput().IsEnabled()) GetImeInput().SetEnabled(false);
    layout.Clear();
    nameField.Release();
    Profile::ReleaseNameTexture(&workingProfile.nameTexture);
    ReloadProfiles();
}

bool CProfileMenu::Update() {
    // mode indexes the table unchecked and before the switch, so a new mode needs an entry there
    // as well as a case. A mode change made further down shows in the item colours one frame
    // later.
    const int activeItem = kModeItems[mode];
    for (int i = 0; i < kItemCount; ++i) {
        if (items[i])
            items[i]->SetColor(mode == kModeList || i == activeItem ? kWhiteProfiles
                                                                    : kGreyProfiles);
    }
    for (GuideBar& bar : guideBars) {
        bar.UpdateFade();
        // All bars are turned off here and the handler turns its own on again, so a handler has to
        // call ShowGuide in each frame it wants one. During a write none is turned on.
        bar.shown = 0;
    }
    switch (mode) {
        case kModeList:
            return UpdateList();
        case kModeDeckEdit:
        case kModeKeyConfig:
            UpdateEditorChoice();
            return true;
        case kModeNew:
            UpdateNew();
            return true;
        case kModeCopy:
        case kModeDelete:
            UpdateCopyOrDelete();
            return true;
        case kModeRename:
            UpdateRename();
            return true;
        default:
            EnterMode(kModeList);
            return true;
    }
}

bool CProfileMenu::UpdateList() {
    ShowGuide(kGuideItems);
    // The cursor moves before confirm is read, so a confirm in the same frame takes the item just
    // reached.
    if (itemCursor.Step()) PlaySoundEffect(kSoundMenuCursor);
    if (IsMenuConfirmPressed()) {
        PlaySoundEffect(kSoundMenuConfirm);
        const int item = itemCursor.index;
        // Exit leaves before the lookup in kItemModes, so its entry there only fills the table.
        if (item == kExit) return false;
        EnterMode(kItemModes[static_cast<size_t>(item)]);
        // A new profile has no file to pick, so typing starts at once; a rename turns text input
        // on only after the choice of a file.
        if (item == kNew) {
            ShowNameBox(true);
            GetImeInput().SetEnabled(true);
        }
        return true;
    }
    if (IsMenuCancelPressed()) {
        PlaySoundEffect(kSoundMenuCancel);
        return false;
    }
    return true;
}

// A poll result of 1 means a file was chosen and 2 that the list was left; anything else keeps
// waiting. The mode is not changed when an editor opens, so the same file list is there again once
// it closes.
void CProfileMenu::UpdateEditorChoice() {
    ShowGuide(kGuideList);
    const int result = PollProfileList(&chosenFile, &chosenName);
    if (result == 2) {
        EnterMode(kModeList);
        return;
    }
    // A file that fails to load brings up no notice; the list just stays open for another choice.
    if (result != 1 || !workingProfile.Load(chosenFile)) return;
    workingProfile.RenderName(kNameRed, kNameGreen, kNameBlue);
    std::unique_ptr<Menu> editor;
    if (mode == kModeDeckEdit) {
        editor = MakeDeckEditorMenu(&workingProfile);
    } else {
        PlaySoundEffect(kSoundMenuConfirm);
        // With -1 as the player, the key editor saves the profile without binding anyone's input.
        // It keeps the pointer to workingProfile, so this menu has to outlive it.
        editor = MakeKeyConfigMenu(&workingProfile, -1);
    }
    if (editor) PushMenu(std::move(editor));
}

// Goes from typing through an overwrite question, if needed, to the write and its notice.
// kStepChoose stands for typing here. Cancelling, an empty name and a refused overwrite all lead
// back to the item list.
void CProfileMenu::UpdateNew() {
    if (step == kStepChoose) {
        ShowGuide(kGuideTyping);
        const int8_t entry = nameField.Poll();
        if (entry == -1) {
            PlaySoundEffect(kSoundMenuCancel);
            ShowNameBox(false);
            EnterMode(kModeList);
        } else if (entry == 1) {
            PlaySoundEffect(kSoundMenuConfirm);
            ShowNameBox(false);
            typedName = GetImeInput().GetText();
            if (typedName.empty()) {
                EnterMode(kModeList);
                return;
            }
            // FindClash also sets replacedFile, which CreateProfile passes on, so it has to run
            // before every creation.
            if (FindClash()) {
                Ask(typedName + kProfileTextOverwriteSuffix);
            } else {
                CreateProfile();
            }
        }
    } else if (step == kStepQuestion) {
        ShowGuide(kGuideQuestion);
        const int answer = GetMessageWindow()->PollAnswer();
        if (answer == MessageWindow::kYes) {
            CreateProfile();
        } else if (answer != MessageWindow::kNoAnswer) {
            EnterMode(kModeList);
        }
    } else if (step == kStepWriting) {
        PollWrite();
    } else {
        UpdateNotice();
    }
}

// Both modes share the choice and the question, and differ in the text and in what a yes starts.
// Only a copy passes through kStepWriting, as a delete reports its result within the same call. A
// refusal goes back to the file list, not to the items.
void CProfileMenu::UpdateCopyOrDelete() {
    if (step == kStepChoose) {
        ShowGuide(kGuideList);
        const int result = PollProfileList(&chosenFile, &chosenName);
        if (result == 1) {
            Ask(chosenName +
                (mode == kModeCopy ? kProfileTextAskCopySuffix : kProfileTextAskDeleteSuffix));
        } else if (result == 2) {
            EnterMode(kModeList);
        }
    } else if (step == kStepQuestion) {
        ShowGuide(kGuideQuestion);
        const int answer = GetMessageWindow()->PollAnswer();
        if (answer == MessageWindow::kYes) {
            mode == kModeCopy ? CopyProfile() : DeleteProfile();
        } else if (answer != MessageWindow::kNoAnswer) {
            step = kStepChoose;
        }
    } else if (step == kStepWriting) {
        PollWrite();
    } else {
        UpdateNotice();
    }
}

void CProfileMenu::UpdateRename() {
    if (step == kStepChoose) {
        ShowGuide(kGuideList);
        const int result = PollProfileList(&chosenFile, &chosenName);
        if (result == 1) {
            GetImeInput().SetEnabled(true);
            // The current name is put in as the text to start from.
            GetImeInput().SetText(chosenName);
            ShowNameBox(true);
            step = kStepTyping;
        } else if (result == 2) {
            EnterMode(kModeList);
        }
    } else if (step == kStepTyping) {
        ShowGuide(kGuideTyping);
        const int8_t entry = nameField.Poll();
        if (entry == 0) return;
        // Text input is switched off before the text is read below, so this relies on the text
        // staying available while input is off.
        if (GetImeInput().IsEnabled()) GetImeInput().SetEnabled(false);
        ShowNameBox(false);
        if (entry == -1) {
            PlaySoundEffect(kSoundMenuCancel);
            step = kStepChoose;
            return;
        }
        PlaySoundEffect(kSoundMenuConfirm);
        typedName = GetImeInput().GetText();
        // An unchanged name is caught before FindClash, which would find the profile's own file
        // and ask to overwrite it. Case is ignored, so typing "ann" for "Ann.pf" changes nothing
        // either.
        if (typedName.empty() || SameIgnoringCase(typedName + kProfileMenuExtension, chosenFile)) {
            step = kStepChoose;
            return;
        }
        if (FindClash()) {
            Ask(typedName + kProfileTextOverwriteSuffix);
        } else {
            RenameProfile();
        }
    } else if (step == kStepQuestion) {
        ShowGuide(kGuideQuestion);
        const int answer = GetMessageWindow()->PollAnswer();
        if (answer == MessageWindow::kYes) {
            RenameProfile();
        } else if (answer != MessageWindow::kNoAnswer) {
            step = kStepChoose;
        }
    } else {
        // There is no writing step to handle here, because RenameProfile reports its result before
        // it returns.
        UpdateNotice();
    }
}

void CProfileMenu::UpdateNotice() {
    ShowGuide(kGuideNotice);
    if (GetMessageWindow()->PollInfo() == MessageWindow::kNoAnswer) return;
    if (mode == kModeNew) {
        EnterMode(kModeList);
    } else {
        step = kStepChoose;
    }
}

// The step must be reset together with the mode: a leftover kStepQuestion would make the new mode
// poll for an answer to a question it never asked.
void CProfileMenu::EnterMode(uint8_t newMode) {
    mode = newMode;
    step = kStepChoose;
}

void CProfileMenu::ShowNameBox(bool shown) {
    if (nameBox) nameBox->visible = shown ? 1 : 0;
}

void CProfileMenu::ShowGuide(int bar) {
    guideBars[bar].shown = 1;
}

void CProfileMenu::Report(bool ok, const std::string& text) {
    // The text is copied into a member so that the pointer handed to the window stays valid after
    // this call; callers pass temporaries and locals. Ask does the same.
    message = text;
    GetMessageWindow()->ShowInfo(message.c_str());
    step = ok ? kStepSuccess : kStepFailure;
    if (ok) OpenProfileList();
}

void CProfileMenu::Ask(const std::string& text) {
    message = text;
    GetMessageWindow()->Ask(message.c_str(), false);
    step = kStepQuestion;
}

// Typing "Bob" looks for "Bob.pf". On a match replacedFile takes the name as the list spells it;
// otherwise it is emptied, so that an earlier clash cannot carry over into this operation.
bool CProfileMenu::FindClash() {
    newFile = typedName + kProfileMenuExtension;
    const CProfileList* list = GetProfileList();
    const int index = list->FindByName(newFile);
    replacedFile = index >= 0 ? list->GetName(index) : "";
    return index >= 0;
}

void CProfileMenu::CreateProfile() {
    pendingWrite = CreateProfileFile(typedName, replacedFile);
    // The step is set before the poll because a write that has already ended makes PollWrite call
    // Report, which moves the step on to the notice. Set afterwards, it would put the menu back to
    // polling a finished write.
    step = kStepWriting;
    PollWrite();
}

void CProfileMenu::CopyProfile() {
    // Only the source file and its listed name are passed; unlike a new profile, a copy involves
    // no typed name and no replaced file.
    pendingWrite = CopyProfileFile(chosenFile, chosenName);
    step = kStepWriting;
    PollWrite();
}

void CProfileMenu::PollWrite() {
    ProfileFileResult result;
    // The result is read only once Poll returns true; until then the step stays at kStepWriting
    // and the next frame polls again.
    if (pendingWrite.Poll(&result)) Report(result.ok, result.message);
}

void CProfileMenu::DeleteProfile() {
    const ProfileFileResult result = DeleteProfileFile(chosenFile);
    Report(result.ok, result.message);
}

void CProfileMenu::RenameProfile() {
    // replacedFile is either empty or the file the player has just agreed to overwrite.
    const ProfileFileResult result = RenameProfileFile(chosenFile, typedName, replacedFile);
    Report(result.ok, result.message);
}

void CProfileMenu::Draw() {
    // In these two modes no file is being picked, so the cursor stands on the items. In the others
    // the list is drawn with true and the item cursor is left out.
    if (mode == kModeList || mode == kModeNew) {
        DrawProfileList(false);
        const CDesignObjectBase* item = items[itemCursor.index];
        if (item)
            DrawMenuCursor(item->position_x, item->position_y + kCursorDropProfiles,
                           kCursorWidthProfiles);
    } else {
        DrawProfileList(true);
    }
    layout.Draw();
    if (nameBox)
        nameField.Draw(nameBox->position_x + kNameFieldX, nameBox->position_y + kNameFieldY);
    for (GuideBar& bar : guideBars) bar.Draw();
    // Drawn last, so a question or notice lies over everything else.
    GetMessageWindow()->Draw();
}
