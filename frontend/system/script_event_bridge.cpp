#include "frontend/system/script_event_bridge.h"

#include "frontend/system/game_system.h"
#include "frontend/system/screen_overlay.h"
#include "frontend/system/system_music.h"

void SystemScriptEventServices::ScreenFadeIn(std::uint32_t argb, std::int32_t frames) {
    ::ScreenFadeIn(argb, frames);
}

void SystemScriptEventServices::ScreenFadeOut(std::uint32_t argb, std::int32_t frames) {
    ::ScreenFadeOut(argb, frames);
}

void SystemScriptEventServices::StartMusicAsync(const char* path) {
    ::StartMusicAsync(path);
}

// The weather display comes with the weather cycle; until then there is none to change.
void SystemScriptEventServices::ShowWeather(std::int32_t /*weather*/) {}

std::int32_t SystemScriptEventServices::CurrentStage() {
    return GetMatchSettings()->stage;
}
