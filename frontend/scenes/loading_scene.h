#pragma once

#include <cstdint>

#include "engine/scene/iscene.h"
#include "frontend/scenes/scene_picture.h"

// The loading screen of a local match: a picture with two meshing gears while loader job 3
// loads the match of the match settings; the battle once it has ended.
class CLoading : public IScene {
  public:
    // Runs on the scene-loader thread and starts the job.
    CLoading();
    SceneId Update() override;
    bool Render() override;
    void Enter(SceneId /*previous*/) override {}
    void Leave(SceneId /*next*/) override {}

  private:
    ScenePicture picture_;
    ScenePicture gear_;
    int32_t counter_ = 0;
};
