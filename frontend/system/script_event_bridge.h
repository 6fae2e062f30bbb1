#pragma once

#include "battle/character/script_event_services.h"

// What the fighters' script events ask of the game: the screen overlay and the music of
// the game system, the stage of the current match and the weather display.
class SystemScriptEventServices : public IScriptEventServices {
  public:
    void ScreenFadeIn(std::uint32_t argb, std::int32_t frames) override;
    void ScreenFadeOut(std::uint32_t argb, std::int32_t frames) override;
    void StartMusicAsync(const char* path) override;
    void ShowWeather(std::int32_t weather) override;
    std::int32_t CurrentStage() override;
};
