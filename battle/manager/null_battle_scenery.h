#pragma once

#include "battle/manager/battle_scenery.h"

// The scenery of a battle that nothing has wired: a bare stage without backgrounds and
// without weather changes. GetBattleScenery returns one while no scenery is installed.
class NullBattleScenery : public IBattleScenery {
  public:
    void Create() override {}
    void Destroy() override {}
    void ResetWeather() override {}
    void StepWeatherCycle(bool) override {}
    void RequestDarkening(std::int32_t) override {}
    void Update() override {}
    void DrawBack() override {}
    void DrawMiddle() override {}
    void DrawFront() override {}
    void Clear() override {}
    void PrepareStage(std::int32_t) override {}
    void DropPreparedStage() override {}
};
