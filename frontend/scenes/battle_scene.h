#pragma once

#include <cstdint>

#include "engine/scene/iscene.h"
#include "frontend/scenes/next_match_preparation.h"

// The battle of every local mode and of replay playback: hands each frame to the battle
// manager and turns its result into the next scene. Leaving it clears the manager's
// scenario players; its destruction (on the deleter thread) starts the release of the
// battle's data.
class CBattle : public IScene {
  public:
    CBattle() = default;
    ~CBattle() override;

    SceneId Update() override;
    bool Render() override;
    void Enter(SceneId /*previous*/) override {}
    void Leave(SceneId next) override;

  protected:
    // Drawn over the battle, last in each frame.
    virtual void DrawOverlay() {}

  private:
    uint8_t frameSkipToggle_ = 0;
    bool framesBegun_ = false;
    NextMatchPreparation nextMatch_;
};
