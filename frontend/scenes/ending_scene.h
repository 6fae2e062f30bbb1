#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/iscene.h"
#include "engine/scene/scene_animation.h"

// The ending after a cleared story: the character's ending scenario, then (from the
// scenario's request, alongside it) the staff roll; the scenario waits at the staff roll's
// cues. Once the scenario has ended Esc leaves for the title; the end of the staff roll
// does too.
class Ending : public IScene {
  public:
    Ending();
    ~Ending() override;
    SceneId Update() override;
    bool Render() override;
    void Enter(SceneId previous) override;
    void Leave(SceneId next) override;

    bool IsScenarioRunning() const { return scenarioRunning_ != 0; }
    bool IsStaffRollRunning() const { return staffRollRunning_ != 0; }

  private:
    std::unique_ptr<ISceneAnimation> staffRoll_;
    uint8_t staffRollRunning_ = 0;
    uint8_t scenarioRunning_ = 1;
};
