#pragma once

#include <cstdint>

// The stage backgrounds and the weather as the battle manager drives them (the background
// manager and the weather manager). Their owner implements this and installs it
// (SetBattleScenery); until then the stand-in does nothing, so a battle runs on a bare stage
// without weather changes.
class IBattleScenery {
  public:
    virtual ~IBattleScenery() = default;
    // Battle-system start-up and shutdown: the managers are made and the weather loaded, or
    // released.
    virtual void Create() {}
    virtual void Destroy() {}
    // Match start: CWeatherManager::Reset, weather timer 0, ActivateWeather(21, shown).
    virtual void ResetWeather() {}
    // The weather cycle of a versus frame (run by PostUpdate before the common steps).
    virtual void StepWeatherCycle(bool fightPhase) { (void)fightPhase; }
    // The darkening step of this frame (-10 while a spell backdrop shows).
    virtual void RequestDarkening(std::int32_t step) { (void)step; }
    // CBackgroundManager::Update and the three drawing layers.
    virtual void Update() {}
    virtual void DrawBack() {}
    virtual void DrawMiddle() {}
    virtual void DrawFront() {}
    // Battle data released (loader job 5): CBackgroundManager::Clear.
    virtual void Clear() {}
};

// Null restores the stand-in.
void SetBattleScenery(IBattleScenery* scenery);
IBattleScenery& GetBattleScenery();
