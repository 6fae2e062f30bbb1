#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "battle/battle_globals.h"
#include "battle/manager/null_battle_host.h"
#include "engine/input/input_manager.h"
#include "script/scenario/scenario_data.h"
#include "script/scenario/scenario_services.h"

// An input whose button counters the test sets.
class TestScenarioInput : public CInputManager {
  public:
    void Update() override {}
    void SetButton(int index, std::int32_t frames) { buttons_[index] = frames; }
};

// The battle host's answers a scenario asks for: the replay mode and the sounds and music
// it starts.
class ScenarioTestHost : public NullBattleHost {
  public:
    ScenarioTestHost() { SetBattleHost(this); }
    ~ScenarioTestHost() override { SetBattleHost(nullptr); }
    std::int32_t GetReplayMode() override { return replayMode; }
    void PlaySoundEffect(int id) override { sounds.push_back(id); }
    void StartMusicAsync(const char* path) override { music.push_back(path ? path : ""); }
    void StopMusic(std::uint32_t durationMs, std::uint32_t delayMs) override {
        music.push_back("stop " + std::to_string(durationMs) + " " + std::to_string(delayMs));
    }

    std::int32_t replayMode = 0;
    std::vector<int> sounds;
    std::vector<std::string> music;
};

// The front end's scenario services: one folder with a character id.
class ScenarioTestServices : public NullScenarioServices {
  public:
    ScenarioTestServices() { SetScenarioServices(this); }
    ~ScenarioTestServices() override { SetScenarioServices(nullptr); }
    std::uint32_t FindCharacterId(const std::string& folder) override {
        return folder == knownFolder ? knownId : 0;
    }
    void PauseMusic() override { music.push_back("pause"); }
    void FadeMusicVolume(std::uint32_t durationMs, std::int32_t percent) override {
        music.push_back("fade " + std::to_string(durationMs) + " " + std::to_string(percent));
    }
    void CrossFadeMusic(const char* path, std::uint32_t durationMs, bool synchronous) override {
        music.push_back(std::string("cross ") + path + " " + std::to_string(durationMs) + " " +
                        std::to_string(synchronous));
    }

    std::string knownFolder;
    std::uint32_t knownId = 0;
    std::vector<std::string> music;
};

// A scenario player bound to a test input, on a fresh battle state, with no data mounted
// (pictures load as texture 0).
class ScenarioTest : public ::testing::Test {
  protected:
    ScenarioTest() { scenario_->Init(&input_); }

    void Load(const std::string& text) { scenario_->LoadScriptText(text); }
    std::uint8_t Step() { return scenario_->ScenarioStep(); }
    // Steps n frames; returns the last answer.
    std::uint8_t Steps(int n) {
        std::uint8_t result = 0;
        for (int i = 0; i < n; ++i) result = Step();
        return result;
    }
    // One frame with button 1 pressed on it.
    std::uint8_t Press() {
        input_.SetButton(0, 1);
        const std::uint8_t result = Step();
        input_.SetButton(0, 0);
        return result;
    }

    ScopedBattleGlobals globals_;
    ScenarioTestHost host_;
    ScenarioTestServices services_;
    TestScenarioInput input_;
    std::unique_ptr<CScenarioData> scenario_ = std::make_unique<CScenarioData>();
};
