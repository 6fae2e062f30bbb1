#pragma once

#include <memory>

#include "engine/scene/scene_animation.h"
#include "frontend/scenes/scene_base.h"

// The opening animation; it ends in the title, and a confirm press skips it. The title
// plays the same animation as its intro, so the game itself never asks for this scene.
class Opening : public CSceneBase {
  public:
    Opening();
    ~Opening() override;
    SceneId Update() override;
    bool Render() override;

  private:
    std::unique_ptr<ISceneAnimation> animation_;
};

// The opening animation's file, also the title's intro.
constexpr char kOpeningAnimationPath[] = "data/scene/opening/opening.txt";
