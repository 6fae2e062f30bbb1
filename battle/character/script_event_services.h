#pragma once

#include <cstdint>

// What the fighters' script events ask of the rest of the game: the screen overlay and the
// music (front end), the weather display and the stage of the match (battle managers).
// The application installs an implementation; without one the events change only the
// fighters, and the stage reads as none.
class IScriptEventServices {
  public:
    virtual ~IScriptEventServices() = default;
    // The overlay turns to `argb` over `frames`.
    virtual void ScreenFadeIn(std::uint32_t argb, std::int32_t frames) = 0;
    // The overlay clears from `argb` over `frames`.
    virtual void ScreenFadeOut(std::uint32_t argb, std::int32_t frames) = 0;
    virtual void StartMusicAsync(const char* path) = 0;
    // The weather display shows a weather (21 none).
    virtual void ShowWeather(std::int32_t weather) = 0;
    // The stage number of the match.
    virtual std::int32_t CurrentStage() = 0;
};

void SetScriptEventServices(IScriptEventServices* services);
IScriptEventServices* GetScriptEventServices();

// The stage a script event of this kind changes the scenery to, or -1: the kind changes
// none, or it would change nothing on the match's stage.
std::int32_t SceneryEventStage(std::uint32_t kind);
