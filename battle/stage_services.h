#pragma once

#include <cstdint>

// What fighter and battle code call on the stage: backgrounds and the sky belong to the
// stage and weather managers, which implement this interface and install themselves.
class IStageServices {
  public:
    virtual ~IStageServices() = default;
    // CBackgroundManager::SetStage.
    virtual void SetStage(int stage, int fadeFrames, bool asynchronous) = 0;
    // CBackgroundManager::PrepareStageAhead: the stage's background built on a loader thread
    // for the SetStage that will ask for it.
    virtual void PrepareStageAhead(int stage) = 0;
    // CWeatherManager::UpdateSky.
    virtual void UpdateSky(int stage) = 0;
    // The spell backdrop shown for a side (0 or 1); 0 shows none.
    virtual void SetBackdropTexture(int side, std::uint32_t texture) = 0;
};

// Held by the current BattleGlobals: null (the default) until the stage managers install
// themselves; the calls below then do nothing.
void SetStageServices(IStageServices* services);
IStageServices* GetStageServices();

// Switches the background (asynchronously) and the sky to another stage.
void ChangeStage(int stage, int fadeFrames);
// Has the stage's background built off the game thread for a later ChangeStage to it, which
// then loads nothing. Nothing of the battle depends on whether the build is done in time.
void PrepareStageAhead(int stage);

// The offset that the background manager copies into every live background each frame.
struct BackgroundOffset {
    float x = 0.0f;
    float y = 0.0f;
};
void SetBackgroundOffset(float x, float y);
BackgroundOffset GetBackgroundOffset();

// Shakes the battle camera with the given amplitude in pixels.
void ShakeCamera(float amplitude);
