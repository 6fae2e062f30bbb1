#pragma once

#include <string>
#include <vector>

#include "battle/character/script_event_services.h"
#include "fighters/tavren/tavren.h"
#include "support/fighter_test_bench.h"

// Records the music the battle asks for.
class RecordingScriptEvents : public IScriptEventServices {
  public:
    RecordingScriptEvents() { SetScriptEventServices(this); }
    ~RecordingScriptEvents() override { SetScriptEventServices(nullptr); }
    void ScreenFadeIn(std::uint32_t, std::int32_t) override {}
    void ScreenFadeOut(std::uint32_t, std::int32_t) override {}
    void StartMusicAsync(const char* path) override { music.push_back(path); }
    void ShowWeather(std::int32_t) override {}
    std::int32_t CurrentStage() override { return 0; }
    std::vector<std::string> music;
};

// Two Tavrens on the shared fighter test bench: the fighter at x 480 facing right, the
// opponent at 800 facing left, both standing with full spirit.
class TavrenFixture : public FighterTestBench<Tavren> {
  protected:
    TavrenFixture() : FighterTestBench<Tavren>(Tavren::kCharacterId, "tavren") {}

    RecordingScriptEvents scriptEvents;
};
