#pragma once

#include <cstdint>

// The stage backgrounds and the weather as the battle manager drives them (the background
// manager and the weather manager). Their owner implements this and installs it
// (SetBattleScenery); until then the battle runs against NullBattleScenery
// (null_battle_scenery.h): a bare stage without weather changes.
class IBattleScenery {
  public:
    virtual ~IBattleScenery() = default;
    // Battle-system start-up and shutdown: the managers are made and the weather loaded, or
    // released.
    virtual void Create() = 0;
    virtual void Destroy() = 0;
    // Match start: CWeatherManager::Reset, weather timer 0, ActivateWeather(21, shown).
    virtual void ResetWeather() = 0;
    // The weather cycle of a versus frame (run by PostUpdate before the common steps).
    virtual void StepWeatherCycle(bool fightPhase) = 0;
    // The darkening step of this frame (-10 while a spell backdrop shows).
    virtual void RequestDarkening(std::int32_t step) = 0;
    // CBackgroundManager::Update and the three drawing layers.
    virtual void Update() = 0;
    virtual void DrawBack() = 0;
    virtual void DrawMiddle() = 0;
    virtual void DrawFront() = 0;
    // A match's start and the battle data released (loader job 5): CBackgroundManager::Clear.
    // Scenery built ahead stays for the stage change that asks for it.
    virtual void Clear() = 0;
    // Builds the stage's scenery ahead on the calling thread, a loader job's, for the stage
    // change that will ask for it (CBackgroundManager::PrepareStage); below 0 builds none.
    virtual void PrepareStage(std::int32_t stage) = 0;
    // Lets scenery built ahead and never asked for go (the battle data released).
    virtual void DropPreparedStage() = 0;
};

// Null restores the stand-in, NullBattleScenery.
void SetBattleScenery(IBattleScenery* scenery);
IBattleScenery& GetBattleScenery();
