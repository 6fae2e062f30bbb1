#include "battle/stage_services.h"

#include "effects/battle_camera.h"

namespace {

IStageServices* stageServices = nullptr;
BackgroundOffset backgroundOffset;

}  // namespace

void SetStageServices(IStageServices* services) {
    stageServices = services;
}

IStageServices* GetStageServices() {
    return stageServices;
}

void ChangeStage(int stage, int fadeFrames) {
    if (!stageServices) return;
    stageServices->SetStage(stage, fadeFrames, true);
    stageServices->UpdateSky(stage);
}

void SetBackgroundOffset(float x, float y) {
    backgroundOffset = {x, y};
}

BackgroundOffset GetBackgroundOffset() {
    return backgroundOffset;
}

void ShakeCamera(float amplitude) {
    GetBattleCamera().SetShake(amplitude);
}
