#include "battle/battle_globals.h"

#include <utility>

#include "battle/battle_hud.h"

namespace {

BattleGlobals* current = nullptr;

BattleGlobals& ProgramGlobals() {
    static BattleGlobals globals;
    return globals;
}

void MakeCurrent(BattleGlobals* globals) {
    current = globals;
    SetCurrentBattleEffectGlobals(globals);
}

// The program's object is current from static initialisation on, so that effect code that
// runs before any battle accessor already shares it.
const bool programGlobalsInstalled = [] {
    MakeCurrent(&ProgramGlobals());
    return true;
}();

}  // namespace

IBattleHud* GetBattleHud() {
    return GetBattleGlobals().hud;
}

BattleGlobals& GetBattleGlobals() {
    if (!current) MakeCurrent(&ProgramGlobals());
    return *current;
}

void ResetBattleGlobals() {
    BattleGlobals& globals = GetBattleGlobals();
    auto effects = std::move(globals.effects);
    IStageServices* stage = globals.stageServices;
    IBattleHud* hud = globals.hud;
    IWeatherSky* weatherSky = globals.weatherSky;
    globals = BattleGlobals{};
    if (effects) effects->ClearObjects();
    globals.effects = std::move(effects);
    globals.stageServices = stage;
    globals.hud = hud;
    globals.weatherSky = weatherSky;
}

ScopedBattleGlobals::ScopedBattleGlobals() : previous_(&GetBattleGlobals()) {
    MakeCurrent(&globals_);
}

ScopedBattleGlobals::~ScopedBattleGlobals() {
    MakeCurrent(previous_);
}
