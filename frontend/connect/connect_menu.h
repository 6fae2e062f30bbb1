#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/layout/design_base.h"
#include "engine/render/texture_handle.h"
#include "engine/sprite/number.h"
#include "engine/sprite/sprite.h"
#include "engine/sprite/tile.h"
#include "frontend/connect/digit_entry.h"
#include "frontend/menus/guide_bar.h"
#include "frontend/menus/menu.h"
#include "frontend/menus/menu_cursor.h"

class CDesignObjectBase;
struct ConfigData;

// The title's network menu: host a game on a typed port, or join one (to play or to watch)
// at a typed address, a line of "address.txt", an address of the history or the clipboard's
// address; the profile entry picks player 1's profile. It waits for the link and then asks
// for the netplay scene of its role. Every message goes through the shared message window.
class CMenuConnect : public Menu {
  public:
    enum Mode : uint8_t {
        kModeMain = 0,
        kModeHost = 1,
        kModeTyped = 2,
        kModeFile = 3,
        kModeHistory = 4,
        kModeClipboard = 5,
        kModeProfile = 6,
    };
    // The steps of hosting (0-2) and of joining (0-6), the notice that ends an attempt
    // (10), and the notice that refuses an address (11).
    enum Step : uint8_t {
        kStepEntry = 0,
        kStepAsk = 1,
        kStepAnswer = 2,
        kStepHostWaiting = 2,
        kStepJoiningToPlay = 3,
        kStepAskWatch = 5,
        kStepJoiningToWatch = 6,
        kStepNotice = 10,
        kStepRefused = 11,
        kStepDone = 255,
    };
    enum Entry : int {
        kEntryHost = 0,
        kEntryTyped,
        kEntryFile,
        kEntryHistory,
        kEntryClipboard,
        kEntryProfile,
        kEntryBack,
        kEntryCount,
    };

    CMenuConnect();
    ~CMenuConnect() override;

    void OnResume() override;
    bool Update() override;
    void Draw() override;

    uint8_t GetMode() const { return mode_; }
    uint8_t GetStep() const { return step_; }
    const uint16_t* GetOctets() const { return octets_; }
    int32_t GetPort() const { return port_; }
    // The host text of the current attempt (dotted octets, a file line's or history's host).
    const std::string& GetAddressText() const { return addressText_; }
    bool IsPlaying() const { return play_ != 0; }
    bool IsSpectatingAllowed() const { return spectating_ != 0; }
    const std::deque<std::string>& GetListEntries() const { return listEntries_; }
    uint32_t GetEntryColor(int entry) const { return entryColours_[entry]; }

  private:
    enum Guide : int {
        kGuideMain = 0,
        kGuideProfile,
        kGuideDigits,
        kGuideQuestion,
        kGuideWaiting,
        kGuideUnused,
        kGuideList,
        kGuideNotice,
        kGuideCount,
    };

    bool UpdateMain();
    void UpdateHosting();
    void UpdateJoining();
    void UpdateChoosing();
    void UpdateProfile();
    // 1 confirmed, -1 cancelled, 0 still entering.
    int UpdateDigitEntry();
    void UpdateLink(bool toPlay);
    void UpdateNotice();

    void BeginDigitEntry();
    void OpenList(const std::deque<std::string>& entries, int mode);
    void ChooseClipboard();
    void StartJoin(bool play);
    // Back to the main list, the window hidden and any attempt dropped.
    void ReturnToMain();
    void Fail(const char* text);
    void ShowGuide(Guide guide);
    void ColourEntries();
    DigitEntryFields Fields();
    void DrawEntryWidgets();

    uint8_t mode_ = kModeMain;
    uint8_t step_ = kStepEntry;
    CDesignBase layout_;
    CDesignObjectBase* entries_[kEntryCount] = {};
    uint32_t entryColours_[kEntryCount] = {};
    TextureHandle digitTexture_ = 0;
    CNumber digits_;
    CSprite digitCursor_;
    CSprite addressRow_;
    TextureHandle listTexture_ = 0;
    CTile listRows_;
    std::deque<std::string> listEntries_;
    MenuCursor mainCursor_;
    MenuCursor listCursor_;
    MenuCursor positionCursor_;
    MenuCursor valueCursor_;
    uint16_t octets_[4] = {};
    int32_t port_ = 0;
    std::string addressText_;
    uint8_t play_ = 1;
    uint8_t spectating_ = 0;
    ConfigData* config_ = nullptr;
    GuideBar guides_[kGuideCount];
};
