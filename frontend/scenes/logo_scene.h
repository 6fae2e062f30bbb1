#pragma once

#include <cstdint>

#include "engine/scene/iscene.h"
#include "frontend/scenes/scene_picture.h"

// The first scene: the logo, shown for at least kMinimumFrames and until the system data
// (loader job 1) has loaded and the start-up steps have run; then the title.
class CLogo : public IScene {
  public:
    static constexpr int32_t kMinimumFrames = 180;

    CLogo();
    SceneId Update() override;
    bool Render() override;
    void Enter(SceneId /*previous*/) override {}
    void Leave(SceneId /*next*/) override {}

  private:
    ScenePicture logo_;
    int32_t counter_ = 0;
};
