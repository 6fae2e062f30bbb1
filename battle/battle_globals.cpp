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
    return GetBattleGlobals().installed.hud;
}

BattleGlobals& GetBattleGlobals() {
    if (!current) MakeCurrent(&ProgramGlobals());
    return *current;
}

void ResetBattleGlobals() {
    BattleGlobals& globals = GetBattleGlobals();
    auto effects = std::move(globals.effects);
    BattleInstalled installed = std::move(globals.installed);
    globals = BattleGlobals{};
    if (effects) effects->ClearObjects();
    globals.effects = std::move(effects);
    globals.installed = std::move(installed);
}

ScopedBattleGlobals::ScopedBattleGlobals() : previous_(&GetBattleGlobals()) {
    MakeCurrent(&globals_);
}

ScopedBattleGlobals::~ScopedBattleGlobals() {
    // The system's managers unregister themselves from the world that is current.
    globals_.installed.system.reset();
    MakeCurrent(previous_);
}
