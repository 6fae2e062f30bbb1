/*
 * Owns the weather and background managers and forwards the battle's calls to them. Create comes
 * first; before it and after Destroy, the calls forwarded to the backgrounds do nothing.
 */
#include "battle/stage/battle_stage_scenery.h"

#include "battle/weather_cycle.h"
#include "effects/weather_globals.h"

void BattleStageScenery::Create() {
    // Each manager is made only if absent, so a repeated Create keeps the existing ones and does
    // not load the weather again.
    if (!weather_) {
        weather_ = std::make_unique<CWeatherManager>();
        weather_->LoadWeather();
    }
    if (!backgrounds_) backgrounds_ = std::make_unique<CBackgroundManager>();
}

void BattleStageScenery::Destroy() {
    // The backgrounds go first: their update and draws reach the weather manager.
    if (backgrounds_) backgrounds_->Clear();
    backgrounds_.reset();
    weather_.reset();
}

void BattleStageScenery::ResetWeather() {
    if (weather_) weather_->Reset();
    // The timer and the active weather are global state, so they are reset even when no weather
    // manager exists.
    GetWeatherGlobals().WeatherTimer = 0;
    ActivateWeather(kNoWeather, true);
}

// The leading :: selects the free function; without it this method would call itself endlessly.
void BattleStageScenery::StepWeatherCycle(bool fightPhase) {
    ::StepWeatherCycle(fightPhase);
}

void BattleStageScenery::RequestDarkening(std::int32_t step) {
    if (backgrounds_) backgrounds_->RequestDarkening(step);
}

void BattleStageScenery::Update() {
    if (backgrounds_) backgrounds_->Update();
}

void BattleStageScenery::DrawBack() {
    if (backgrounds_) backgrounds_->DrawBack();
}

void BattleStageScenery::DrawMiddle() {
    if (backgrounds_) backgrounds_->DrawMiddle();
}

void BattleStageScenery::DrawFront() {
    if (backgrounds_) backgrounds_->DrawFront();
}

void BattleStageScenery::Clear() {
    if (backgrounds_) backgrounds_->Clear();
}

void BattleStageScenery::PrepareStage(std::int32_t stage) {
    if (backgrounds_) backgrounds_->PrepareStage(stage);
}

void BattleStageScenery::DropPreparedStage() {
    if (backgrounds_) backgrounds_->DropPreparedStage();
}
