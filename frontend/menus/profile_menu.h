#pragma once

#include <cstdint>
#include <string>

#include "engine/layout/design_base.h"
#include "frontend/menus/guide_bar.h"
#include "frontend/menus/ime_text_field.h"
#include "frontend/menus/menu.h"
#include "frontend/menus/menu_cursor.h"
#include "frontend/menus/profile_files.h"
#include "frontend/playerdata/profile.h"

class CDesignObjectBase;

// The menu in which players manage the profile files in "profile/": open the deck or the key
// editor on a chosen profile; create, copy, delete and rename profile files. The shared
// profile list is shown beside it. Closing it reads both players' profiles again, so edits
// take effect at once.
class CProfileMenu : public Menu {
  public:
    // Items by index, in the order of the cursor and of layout objects 100 to 106.
    enum Item : int { kDeckEdit, kKeyConfig, kNew, kCopy, kDelete, kRename, kExit, kItemCount };
    enum Mode : uint8_t {
        kModeList = 0,
        kModeNew = 1,
        kModeDeckEdit = 2,
        kModeKeyConfig = 3,
        kModeCopy = 4,
        kModeDelete = 5,
        kModeRename = 6,
    };
    enum Step : uint8_t {
        kStepChoose = 0,
        kStepSuccess = 1,
        kStepFailure = 2,
        kStepQuestion = 3,
        kStepTyping = 4,   // rename only
        kStepWriting = 5,  // a new or copied file is being written: drawn, deaf to keys
    };
    static constexpr int kGuideBarCount = 5;

    CProfileMenu();
    ~CProfileMenu() override;

    bool Update() override;
    void Draw() override;

    Profile workingProfile;
    uint8_t mode = kModeList;
    uint8_t step = kStepChoose;
    CDesignBase layout;
    CDesignObjectBase* nameBox = nullptr;
    CDesignObjectBase* items[kItemCount] = {};
    MenuCursor itemCursor;
    ImeTextField nameField;
    std::string chosenFile;
    std::string chosenName;
    std::string newFile;
    // The listed file the new name clashes with (ignoring case), empty when none.
    std::string replacedFile;
    std::string typedName;
    std::string message;
    GuideBar guideBars[kGuideBarCount];

  private:
    bool UpdateList();
    void UpdateEditorChoice();
    void UpdateNew();
    void UpdateCopyOrDelete();
    void UpdateRename();
    // Steps 1 and 2: any answer to the notice goes back to the list of the mode's own files
    // (step 0), or to the item list for a new profile.
    void UpdateNotice();
    void EnterMode(uint8_t newMode);
    void ShowNameBox(bool shown);
    void ShowGuide(int bar);
    // Shows the outcome and sets step 1 or 2; a success lists the profiles again.
    void Report(bool ok, const std::string& text);
    void Ask(const std::string& text);
    // Sets the new file from the typed name and the file it would replace; true on a clash.
    bool FindClash();
    void CreateProfile();
    void CopyProfile();
    // The write of a new or copied file, reported once it has ended.
    void PollWrite();
    ProfileFileWrite pendingWrite;
    void DeleteProfile();
    void RenameProfile();
};
