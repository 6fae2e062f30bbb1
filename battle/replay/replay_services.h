#pragma once

#include <cstdint>
#include <string>

// What the replay recorder and the code below the front end need of it: the keyboard
// tracker of the practice function keys, whether a network match runs, and the replay
// files (the spectator writes the match it watched). The front end installs its
// implementation; until then the accessor returns NullReplayServices.
class IReplayServices {
  public:
    virtual ~IReplayServices() = default;
    // True on the frame the key (a DirectInput code) went down.
    virtual bool IsKeyJustPressed(int keyCode) = 0;
    virtual void SetKeyState(int keyCode, std::int32_t value) = 0;
    virtual bool IsNetworked() = 0;
    // A path inside the "replay" folder that no file has yet; empty when none is found.
    virtual std::string ChooseReplayFileName(const char* player1, const char* player2) = 0;
    // The recorder's replay written there; false when nothing was written.
    virtual bool WriteReplayFile(const std::string& path) = 0;
};

// No key is ever pressed, the game is not networked, no file name is chosen and nothing is
// written: the replay services of a game that nothing has wired.
class NullReplayServices : public IReplayServices {
  public:
    bool IsKeyJustPressed(int) override { return false; }
    void SetKeyState(int, std::int32_t) override {}
    bool IsNetworked() override { return false; }
    std::string ChooseReplayFileName(const char*, const char*) override { return {}; }
    bool WriteReplayFile(const std::string&) override { return false; }
};

// Null restores the stand-in.
void SetReplayServices(IReplayServices* services);
IReplayServices& GetReplayServices();
