/*
 * Passes stage requests from battle code to the services object held in the current battle
 * globals, and keeps the background offset in those same globals.
 */
#include "battle/stage_services.h"

#include "battle/battle_globals.h"

void SetStageServices(IStageServices* services) {
    GetBattleGlobals().installed.stageServices = services;
}

IStageServices* GetStageServices() {
    return GetBattleGlobals().installed.stageServices;
}

void ChangeStage(int stage, int fadeFrames) {
    IStageServices* services = GetStageServices();
    if (!services) return;
    services->SetStage(stage, fadeFrames, true);
    services->UpdateSky(stage);
}

void PrepareStageAhead(int stage) {
    if (IStageServices* services = GetStageServices()) services->PrepareStageAhead(stage);
}

void SetBackgroundOffset(float x, float y) {
    GetBattleGlobals().backgroundOffset = {x, y};
}

BackgroundOffset GetBackgroundOffset() {
    return GetBattleGlobals().backgroundOffset;
}

// Goes straight to the battle camera, so it works without installed stage services.
void ShakeCamera(float amplitude) {
    GetBattleCamera().SetShake(amplitude);
}
