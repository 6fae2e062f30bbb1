#pragma once

#include "engine/scene/scene_animation.h"
#include "script/timeline_animation.h"

// The scenes' animation played by the timeline player: the opening, the title's intro and
// the staff rolls.
class TimelineSceneAnimation : public ISceneAnimation {
  public:
    bool Load(const char* path) override;
    bool Update() override { return timeline_.UpdateTimeline(); }
    void Draw() override { timeline_.Draw(); }
    void Unload() override { timeline_.Unload(); }
    bool CueFired() const override { return timeline_.notify != 0; }

  private:
    TimelineAnimation timeline_;
};
