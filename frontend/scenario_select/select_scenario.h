#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/layout/design_base.h"
#include "engine/sprite/tile.h"
#include "frontend/menus/guide_bar.h"
#include "frontend/menus/menu_cursor.h"
#include "frontend/menus/wheel_swing.h"
#include "frontend/scenes/scene_base.h"
#include "frontend/scenes/scene_picture.h"

class CInputManager;
struct MatchSettings;

// The one-player selection of story and arcade: player 1 turns a wheel of character names
// beside a large standing picture, confirms, sets the difficulty and one of four decks on
// a small panel and confirms again; the match is set up and loading begins. Cancel on the
// wheel returns to the title. A story whose table is not there, or is damaged, is not
// started: a notice says which.
class CSelectScenario : public CSceneBase {
  public:
    enum Step : uint8_t { kChoosingCharacter = 0, kChoosingOptions = 1 };
    enum PanelRow : int { kDifficultyRow = 0, kDeckRow = 1 };

    CSelectScenario();
    ~CSelectScenario() override;
    SceneId Update() override;
    bool Render() override;
    void Enter(SceneId previous) override;
    void Leave(SceneId next) override;
    virtual SceneId HandleInput();
    // Shows the character's standing picture (nothing for the random choice).
    void SetStandPicture(int character);

    const std::vector<int>& Roster() const { return roster_; }
    uint8_t GetStep() const { return step_; }
    bool IsNoticeShown() const { return noticeShown_; }
    int CharacterCursor() const { return characterCursor_.index; }
    int PanelRowCursor() const { return rowCursor_.index; }
    const WheelSwing& Swing() const { return swing_; }

  private:
    void DrawNameWheel();
    void DrawPanel();
    void ShowObject(int32_t id, bool shown);
    bool Pressed(int button) const;

    MatchSettings* match_ = nullptr;
    const CInputManager* input_ = nullptr;
    std::vector<int> roster_;
    uint8_t step_ = kChoosingCharacter;
    bool noticeShown_ = false;
    MenuCursor characterCursor_;
    MenuCursor rowCursor_;
    MenuCursor difficultyCursor_;
    MenuCursor deckCursor_;
    WheelSwing swing_;
    // One name per roster entry, in roster order.
    std::vector<std::unique_ptr<ScenePicture>> names_;
    ScenePicture stand_;
    GuideBar guides_[2];
    ScenePicture star_;
    ScenePicture seat_;
    ScenePicture panelTitle_;
    ScenePicture difficultyLabels_[4];
    TextureHandle deckIconTexture_ = 0;
    CTile deckIcons_;
    CDesignBase layout_;
};
