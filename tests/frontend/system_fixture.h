#pragma once

#include <memory>

#include "engine/input/direct_input.h"
#include "engine/input/scripted_input_source.h"
#include "frontend/system/game_system.h"
#include "frontend/system/system_input.h"

// Scripted devices (the keyboard and the given number of joysticks) behind the game
// system's input managers, for tests of the front end's state.
class ScriptedSystemInput {
  public:
    explicit ScriptedSystemInput(int joysticks = 0) {
        auto source = std::make_unique<ScriptedInputSource>();
        keys_ = source.get();
        for (int i = 0; i < joysticks; ++i) keys_->AddJoystick(8);
        CDirectInput& input = GetDirectInput();
        input.SetDeviceSource(std::move(source));
        input.Create();
        input.CreateKeyboard();
        input.EnumJoysticks();
        InitSystemInput();
        // The input managers outlive the devices: a key the test before left held would
        // still count as held (or as just pressed) until a poll saw it let go.
        Tick();
    }
    ~ScriptedSystemInput() {
        ReleaseSystemInput();
        GetDirectInput().Release();
        GetDirectInput().SetDeviceSource(nullptr);
    }
    ScriptedSystemInput(const ScriptedSystemInput&) = delete;
    ScriptedSystemInput& operator=(const ScriptedSystemInput&) = delete;

    // One tick of device polling and the system's input step.
    void Tick() {
        GetDirectInput().Poll();
        UpdateSystemInput();
    }
    // Presses and releases a key over two ticks, so that the keyboard is the device that
    // gave the last menu input.
    void TapKey(int key) {
        keys_->SetKey(key, true);
        Tick();
        keys_->SetKey(key, false);
        Tick();
    }
    void TapJoystickButton(int joystick, int button) {
        keys_->SetJoystickButton(joystick, button, true);
        Tick();
        keys_->SetJoystickButton(joystick, button, false);
        Tick();
    }
    ScriptedInputSource* keys() { return keys_; }

  private:
    ScriptedInputSource* keys_;
};
