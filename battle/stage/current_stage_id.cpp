/*
 * Reads and writes the stage id in the battle globals' installed block, so both functions share
 * one value.
 */
#include "battle/stage/current_stage_id.h"

#include "battle/battle_globals.h"

std::uint8_t GetCurrentStageId() {
    return GetBattleGlobals().installed.stageId;
}

void SetCurrentStageId(std::uint8_t stage) {
    GetBattleGlobals().installed.stageId = stage;
}
