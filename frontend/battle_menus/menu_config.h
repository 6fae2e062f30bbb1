#pragma once

#include <cstdint>

#include "engine/layout/design_base.h"
#include "engine/render/texture_handle.h"
#include "engine/sprite/sprite.h"
#include "frontend/menus/guide_bar.h"
#include "frontend/menus/menu.h"
#include "frontend/menus/menu_cursor.h"
#include "frontend/menus/menu_save_wait.h"

class CDesignObjectBase;
struct ConfigData;

// The options menu: CPU difficulty, music and sound volumes (with meters), window or full
// screen, frame skip, the frames-per-second display and the replay-saving rule, edited in
// the settings record as the player steps them. Volumes apply at once; closing the menu
// hands the settings file to the saving thread and keeps the menu up, drawn and deaf to
// keys, until the write has ended: a failed write is reported before the menu closes.
class CMenuConfig : public Menu {
  public:
    static constexpr int kRowCount = 8;
    static constexpr int kDifficultyRow = 0;
    static constexpr int kMusicRow = 1;
    static constexpr int kSoundRow = 2;
    static constexpr int kFullScreenRow = 3;
    static constexpr int kFrameSkipRow = 4;
    static constexpr int kFrameRateRow = 5;
    static constexpr int kReplaySavingRow = 6;
    static constexpr int kBackRow = 7;
    static constexpr int kObjectCount = 25;

    CMenuConfig();
    ~CMenuConfig() override;

    bool Update() override;
    void Draw() override;
    // Binds and positions the value cursor for a row; rows 1 and 2 re-cut their meter.
    void SetupValueCursor(int row);

    ConfigData* settings;
    GuideBar guideBar;
    TextureHandle meterTexture = 0;
    int meterWidth = 0;
    int meterHeight = 0;
    CSprite musicMeter;
    CSprite soundMeter;
    CDesignBase layout;
    CDesignObjectBase* objects[kObjectCount] = {};
    MenuCursor rowCursor;
    MenuCursor valueCursor;
    // The settings write the menu waits for before it closes.
    MenuSaveWait save;
    // Set while the notice of a failed settings write is up; the menu closes after it.
    std::uint8_t saveFailed = 0;

  private:
    void ChangeSetting(int row, int index);
    void CutMeter(CSprite* meter, std::uint32_t volume);
    // Queues the settings file's write; the menu then waits for it in WaitForSave.
    void SaveAndClose();
    // False once the write has succeeded (the menu closes); a failed write puts up the notice.
    bool WaitForSave();
    void RefreshLabels();
    CDesignObjectBase* Object(std::int32_t id) const;
};
