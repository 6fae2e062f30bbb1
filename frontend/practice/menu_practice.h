#pragma once

#include <cstdint>
#include <vector>

#include "engine/layout/design_base.h"
#include "engine/render/texture_handle.h"
#include "engine/sprite/tile.h"
#include "frontend/menus/guide_bar.h"
#include "frontend/menus/menu.h"
#include "frontend/menus/menu_cursor.h"

class CBattleManagerBase;
class CDesignObjectBase;
struct PracticeOptions;

// The pause menu of practice battles: resume, the seven options of the dummy and the
// weather written straight into the practice options (which apply them every frame), and
// the two ways out, which ask the battle manager to leave.
class CMenuPractice : public Menu {
  public:
    static constexpr int kRowCount = 10;
    static constexpr int kResumeRow = 0;
    static constexpr int kWeatherRow = 1;
    static constexpr int kPositionRow = 4;
    static constexpr int kToSelectRow = 8;
    static constexpr int kToTitleRow = 9;

    explicit CMenuPractice(CBattleManagerBase* manager);
    ~CMenuPractice() override;

    bool Update() override;
    void Draw() override;
    // Rebinds the option cursor to the horizontal counter for a row, on the row's value.
    void BindOptionCursor(int row);

    // The value a row edits (null for rows 0, 8 and 9), and how many values it has.
    static std::int32_t* RowValue(PracticeOptions* options, int row);
    static int RowValueCount(int row);

    PracticeOptions* options;
    GuideBar guide;
    TextureHandle weatherList = 0;
    CTile weatherTile;
    CDesignBase layout;
    CDesignObjectBase* rowObjects[kRowCount] = {};
    std::vector<CDesignObjectBase*> optionObjects[kRowCount];
    MenuCursor rowCursor;
    MenuCursor optionCursor;
    CBattleManagerBase* battleManager;

  private:
    void RefreshColors();
};
