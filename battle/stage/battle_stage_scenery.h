#pragma once

#include <memory>

#include "battle/manager/battle_scenery.h"
#include "battle/stage/background_manager.h"
#include "battle/weather/weather_manager.h"

// The battle manager's scenery: the background manager and the weather manager, made at
// battle-system start-up and deleted at shutdown, stepped and drawn by the battle frame.
class BattleStageScenery : public IBattleScenery {
  public:
    ~BattleStageScenery() override { Destroy(); }

    void Create() override;
    void Destroy() override;
    void ResetWeather() override;
    void StepWeatherCycle(bool fightPhase) override;
    void RequestDarkening(std::int32_t step) override;
    void Update() override;
    void DrawBack() override;
    void DrawMiddle() override;
    void DrawFront() override;
    void Clear() override;
    void PrepareStage(std::int32_t stage) override;
    void DropPreparedStage() override;

  private:
    std::unique_ptr<CWeatherManager> weather_;
    std::unique_ptr<CBackgroundManager> backgrounds_;
};
