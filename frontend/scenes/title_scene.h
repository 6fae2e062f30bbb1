#pragma once

#include <cstdint>
#include <memory>

#include "engine/layout/design_base.h"
#include "engine/scene/scene_animation.h"
#include "engine/sprite/tile.h"
#include "frontend/menus/menu_cursor.h"
#include "frontend/scenes/scene_base.h"
#include "frontend/scenes/scene_picture.h"
#include "frontend/scenes/title_backdrop.h"

// The title: after the logo it plays the opening as its intro, then slides in the main
// menu of 12 entries over the layered backdrop. It starts the game modes, opens the title
// menus, carries out the scene requests those menus post, and after the ending opens the
// end menu. What start-up found for the player (player_notices.h) it shows as the menu
// appears.
class CTitle : public CSceneBase {
  public:
    enum IntroState : uint8_t {
        kIntroPlaying = 0,
        kIntroOver = 1,  // waiting for confirm
        kMenuShown = 2,
    };
    // The menu slides in over this many frames and takes input after them.
    static constexpr int32_t kSlideInFrames = 16;
    // After the ending the end menu opens by itself after this many frames.
    static constexpr int32_t kEndMenuDelay = 300;

    CTitle();
    ~CTitle() override;
    SceneId Update() override;
    bool Render() override;
    void Enter(SceneId previous) override;
    void Leave(SceneId next) override;

    int CursorEntry() const { return cursor_.index; }
    uint8_t GetIntroState() const { return introState_; }
    bool IsEndMenuArmed() const { return endMenuArmed_ != 0; }
    float GetGearOffset() const { return gearOffset_; }
    bool IsNoticeShown() const { return noticeShown_; }

  private:
    void Animate();
    // The scene a menu asked for, or kSceneTitle.
    SceneId CarryOutRequest();
    SceneId UpdateMenu();
    // True while a start-up notice takes the frame.
    bool UpdateNotice();
    SceneId CarryOutEntry(int entry);
    void ShowDecorations();
    void OffsetObject(int32_t id, float x);
    void DrawMenu();

    std::unique_ptr<ISceneAnimation> intro_;
    TitleBackdrop backdrop_;
    ScenePicture gear_;
    TextureHandle menuTextures_[2] = {};
    CTile menuRows_[2];
    float rowHeight_ = 0.0f;
    CDesignBase layout_;
    MenuCursor cursor_;
    int32_t frame_ = 0;
    uint8_t introState_ = kIntroPlaying;
    int32_t slideIn_ = 0;
    uint8_t endMenuArmed_ = 0;
    // The first frame, drawn under the fade's full black, prepares TitleDrawStates.
    bool drawStatesPrepared_ = false;
    int32_t endMenuCounter_ = 0;
    bool noticeShown_ = false;
    // Where the gear rides beside the menu; it rolls in from far below.
    float gearOffset_ = 65535.0f;
};
