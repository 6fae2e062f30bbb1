#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/character/script_event_services.h"

// The scenario's services for a test, installed while it lives: it records the screen fades
// in, the music asked for and the weather banners shown, and answers the match's stage.
class RecordedScriptEvents : public IScriptEventServices {
  public:
    RecordedScriptEvents() { SetScriptEventServices(this); }
    ~RecordedScriptEvents() override { SetScriptEventServices(nullptr); }
    void ScreenFadeIn(std::uint32_t argb, std::int32_t frames) override {
        fades.push_back({argb, frames});
    }
    void ScreenFadeOut(std::uint32_t, std::int32_t) override {}
    void StartMusicAsync(const char* path) override { music.push_back(path); }
    void ShowWeather(std::int32_t weather) override { weathers.push_back(weather); }
    std::int32_t CurrentStage() override { return stage; }

    struct Fade {
        std::uint32_t argb;
        std::int32_t frames;
    };
    std::vector<Fade> fades;
    std::vector<std::string> music;
    std::vector<std::int32_t> weathers;
    std::int32_t stage = 0;
};
