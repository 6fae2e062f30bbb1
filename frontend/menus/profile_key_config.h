#pragma once

#include <cstdint>

#include "engine/input/key_config.h"
#include "engine/layout/design_base.h"
#include "engine/render/texture_handle.h"
#include "engine/sprite/tile.h"
#include "frontend/menus/guide_bar.h"
#include "frontend/menus/menu.h"
#include "frontend/menus/menu_save_wait.h"

class CDesignObjectBase;
class Profile;

// Assigns a profile's keys or pad buttons by pressing them in turn: four directions and
// seven buttons, on the keyboard or the joystick that opened the editor (pressing on the
// other device starts over there). Then the key option, and confirm saves the profile and,
// for a seated player, binds that player's input again. Esc leaves without saving.
class CProfileKeyConfig : public Menu {
  public:
    // Entries 0-3 are the directions, 4-10 buttons 1 to 7; 11 is complete.
    static constexpr int kEntryCount = 11;
    static constexpr int kFirstButtonEntry = 4;

    // player: 0 or 1 for a seated player whose input is bound again after the save, -1 none.
    CProfileKeyConfig(Profile* profile, int player);
    ~CProfileKeyConfig() override;

    bool Update() override;
    void Draw() override;
    // Once per frame: true while the frame belongs to the capture.
    bool Capture();

    Profile* profile;
    CDesignBase layout;
    CDesignObjectBase* entryAnchor = nullptr;  // object 103
    CDesignObjectBase* optionLabels[2] = {};   // objects 120 and 121
    TextureHandle keyNameTexture = 0;
    CTile keyNames;
    TextureHandle padLabelTexture = 0;
    CTile padLabels;
    GuideBar listGuide;
    GuideBar captureGuide;
    KeyConfig workingMap;
    uint8_t keyOption = 0;
    int captureIndex = 0;
    int holdCounter = 1;
    int player = -1;
    // The profile's write the menu waits for, drawn, before it closes.
    MenuSaveWait save;
    // Set while the notice of a failed save is up; the menu closes after it.
    uint8_t saveFailed = 0;

  private:
    // The code stored at an entry (0-3 the directions, then the buttons).
    int32_t& Entry(int index);
    void ClearEntries();
    bool CaptureKeyboard();
    bool CaptureJoystick(int joystick);
    void ColourOptionLabels();
    // Takes the map into the profile, rebinds the player and queues the profile's write.
    void Save();
    // False once the write has succeeded (the menu closes); a failed write puts up the notice.
    bool WaitForSave();
};
