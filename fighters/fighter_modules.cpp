#include "fighters/fighter_modules.h"

#include "battle/manager/character_factory.h"
#include "fighters/tavren/tavren.h"

void RegisterFighterModules() {
    RegisterCharacterFactory(Tavren::kCharacterId, &Tavren::Create);
}
