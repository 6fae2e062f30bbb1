#pragma once

#include <cstdint>

#include "engine/scene/iscene.h"
#include "frontend/menus/guide_bar.h"
#include "frontend/scenes/loading_art.h"
#include "frontend/scenes/loading_scene.h"

// The host's loading (scene 10): the battle loads locally, then the host's battle (13).
class CLoadingSV : public CLoading {
  public:
    CLoadingSV();
};

// The joining player's loading (scene 11), then its battle (14).
class CLoadingCL : public CLoading {
  public:
    CLoadingCL();
};

// A spectator's waiting and loading screen (scene 12): it asks the host for the match's
// inputs every frame until the host's settings arrive, then loads that match and watches
// it (15). Esc, confirm, cancel or a lost link while it waits return to the title.
class CLoadingWatch : public IScene {
  public:
    enum : uint8_t { kWaiting = 0, kLoading = 1 };

    CLoadingWatch();
    SceneId Update() override;
    bool Render() override;
    void Enter(SceneId previous) override;
    void Leave(SceneId /*next*/) override {}

    uint8_t State() const { return state_; }

  private:
    // Waiting for the host's settings; the next scene.
    SceneId Wait();

    LoadingArt art_;
    GuideBar guide_;
    int32_t counter_ = 0;
    uint8_t state_ = kWaiting;
    BattlePreparation preparation_;
};
