/*
 * Stores and returns the current battle HUD through the battle globals.
 */
#include "battle/info_manager_base.h"

#include "battle/battle_globals.h"

void SetInfoManager(CInfoManagerBase* hud) {
    GetBattleGlobals().hud = hud;
}

CInfoManagerBase* GetInfoManager() {
    return GetBattleGlobals().hud;
}
