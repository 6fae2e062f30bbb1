#pragma once

#include <map>
#include <set>
#include <string>

#include "battle/replay/replay_services.h"

// The front end as the replay recorder sees it: the keys a test presses this frame, the
// key counters playback sets, and a network switch. Installs itself for its lifetime.
class FakeReplayServices : public IReplayServices {
  public:
    FakeReplayServices() { SetReplayServices(this); }
    ~FakeReplayServices() override { SetReplayServices(nullptr); }
    FakeReplayServices(const FakeReplayServices&) = delete;
    FakeReplayServices& operator=(const FakeReplayServices&) = delete;

    bool IsKeyJustPressed(int keyCode) override { return pressed.count(keyCode) != 0; }
    void SetKeyState(int keyCode, std::int32_t value) override { states[keyCode] = value; }
    bool IsNetworked() override { return networked; }
    std::string ChooseReplayFileName(const char*, const char*) override { return {}; }
    bool WriteReplayFile(const std::string&) override { return false; }

    std::set<int> pressed;
    std::map<int, std::int32_t> states;
    bool networked = false;
};
