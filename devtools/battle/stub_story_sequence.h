#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "battle/story/story_sequence.h"

// A story sequence for tests and tools: stages given as opponents with their stage values,
// scenes that run a fixed number of frames and then stop, and a log of every call.
class StubStorySequence : public IStorySequence {
  public:
    struct Stage {
        std::uint32_t opponent = 0;
        std::deque<std::uint16_t> deck;  // the opponent's pattern and spell cards
        std::vector<std::int8_t> values;
        std::int32_t scenery = -1;  // the stage its opening scene sets
    };

    void Start(std::uint32_t characterId, CInputManager* input, std::uint32_t difficulty) override;
    bool ReadNextStage(PlayerSettings* opponent) override;
    void StartNextStageScript() override;
    std::int32_t NextOpeningStage() const override;
    std::int8_t Update() override;
    bool GotoLabel(const char* name) override;
    std::int8_t PopStageValue() override;
    std::uint8_t GetStageIndex() const override;
    std::uint8_t GetStageCount() const override;
    void RestoreStageValues() override;
    void ResetScenario() override;
    void ClearScenario() override;
    void Draw() override;
    void AddResultScores(std::int32_t score, std::int32_t expiredTimers,
                         std::int32_t missedCaptures) override;
    void StartEnding() override;

    std::vector<Stage> stages;
    // Labels that GotoLabel finds; every other label is missing.
    std::set<std::string> labels = {"Win", "Lose", "Timeout", "Continue"};
    // Frames a scene plays before Update reports that it stopped (0).
    int sceneFrames = 3;
    std::vector<std::string> log;
    // The input the scenes were given at Start.
    CInputManager* input = nullptr;

  private:
    int stageIndex_ = -1;
    int sceneLeft_ = 0;
    std::vector<std::int8_t> values_;
    std::vector<std::int8_t> savedValues_;
};
