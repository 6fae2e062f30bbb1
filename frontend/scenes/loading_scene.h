#pragma once

#include <cstdint>

#include "engine/scene/iscene.h"
#include "frontend/scenes/battle_preparation.h"
#include "frontend/scenes/loading_art.h"

// The loading screen of a local match: a picture with two meshing gears while loader job 3
// loads the match of the match settings; the battle once it has ended. Its first frame
// also prepares the draw states the battle meets, while the job runs; the first after the
// job prepares the draw states that depend on what the job loaded.
class CLoading : public IScene {
  public:
    // Runs on the scene-loader thread and starts the job.
    CLoading();
    SceneId Update() override;
    bool Render() override;
    void Enter(SceneId /*previous*/) override {}
    void Leave(SceneId /*next*/) override {}

  protected:
    // The scene's own id while the job runs, and the battle scene that follows.
    CLoading(SceneId stay, SceneId next);

  private:
    LoadingArt art_;
    SceneId stay_;
    SceneId next_;
    int32_t counter_ = 0;
    BattlePreparation preparation_;
};
