#pragma once

#include <chrono>
#include <cstdint>

#include "engine/scene/iscene.h"

// The battle of every local mode and of replay playback: hands each frame to the battle
// manager and turns its result into the next scene. Its destruction (on the deleter
// thread) starts the release of the battle's data.
class CBattle : public IScene {
  public:
    CBattle();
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
};

// True once no battle scene is left and the loader is idle, so the release a battle's
// destruction starts has ended. The deleter thread destroys a battle some time after the
// next scene has entered, and the release clears the story's scenario player: the ending
// waits for this before it starts its own scenario on that player.
bool IsBattleReleased();
// Waits (at most `limit`) until IsBattleReleased; false when the limit passed first.
bool WaitUntilBattleReleased(std::chrono::milliseconds limit);
