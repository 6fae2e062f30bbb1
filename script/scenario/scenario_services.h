#pragma once

#include <cstdint>
#include <string>

class CInputManager;

// What the scenario player asks of the front end beyond the battle host (which answers the
// replay mode, the system sounds and the music starts and stops): the character table, the
// menu input, the story's progress, and the music calls only scripts make. The application
// installs the front end's; without one NullScenarioServices answers.
class IScenarioServices {
  public:
    virtual ~IScenarioServices() = default;
    // The character id of a folder name; 0 when none has it.
    virtual std::uint32_t FindCharacterId(const std::string& folder) = 0;
    // The input whose counters advance the win quotes' pages.
    virtual CInputManager* GetMenuInput() = 0;
    // Progress: the character's story cleared at the difficulty (nothing during replay
    // playback or netplay).
    virtual void SetStoryCleared(std::uint32_t character, std::uint32_t difficulty) = 0;
    virtual void PauseMusic() = 0;
    virtual void FadeMusicVolume(std::uint32_t durationMs, std::int32_t percent) = 0;
    virtual void CrossFadeMusic(const char* path, std::uint32_t durationMs, bool synchronous) = 0;
    // The front end's gear decoration behind the story result screen.
    virtual void DrawMenuGears(std::uint8_t alpha) = 0;
};

// No characters, no input, no music.
class NullScenarioServices : public IScenarioServices {
  public:
    std::uint32_t FindCharacterId(const std::string&) override { return 0; }
    CInputManager* GetMenuInput() override { return nullptr; }
    void SetStoryCleared(std::uint32_t, std::uint32_t) override {}
    void PauseMusic() override {}
    void FadeMusicVolume(std::uint32_t, std::int32_t) override {}
    void CrossFadeMusic(const char*, std::uint32_t, bool) override {}
    void DrawMenuGears(std::uint8_t) override {}
};

// Null restores the stand-in.
void SetScenarioServices(IScenarioServices* services);
IScenarioServices& GetScenarioServices();
