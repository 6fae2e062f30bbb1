#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/story/story_sequence.h"
#include "engine/io/csv_table.h"
#include "script/scenario/scenario_data.h"

// Story mode for the character the player chose: its stage table "story.csv" read one
// stage at a time (the opponent, its pattern cards for the difficulty and a value per
// pattern for the story battle manager), the stage scripts "%03d.txt" and the ending
// "ed.txt", all played by its own scenario player.
class StorySequence : public IStorySequence {
  public:
    StorySequence() = default;
    ~StorySequence() override;

    void Start(std::uint32_t characterId, CInputManager* input, std::uint32_t difficulty) override;
    bool ReadNextStage(PlayerSettings* opponent) override;
    void StartNextStageScript() override;
    std::int32_t NextOpeningStage() const override;
    std::int8_t Update() override;
    bool GotoLabel(const char* name) override;
    std::int8_t PopStageValue() override;
    std::uint8_t GetStageIndex() const override;
    std::uint8_t GetStageCount() const override { return stageCount; }
    void RestoreStageValues() override { pendingStageValues = stageValues; }
    void ResetScenario() override { player.Reset(); }
    void ClearScenario() override { player.Clear(); }
    void Draw() override { player.Draw(); }
    void AddResultScores(std::int32_t score, std::int32_t expiredTimers,
                         std::int32_t missedCaptures) override;
    void StartEnding() override;

    std::string folderName;
    CCsvTable stageTable;
    CScenarioData player;
    CInputManager* input = nullptr;
    std::uint32_t difficulty = 0;
    std::uint8_t stageCounter = 0;
    std::uint8_t stageCount = 0;
    std::vector<std::int32_t> stageValues;
    std::vector<std::int32_t> pendingStageValues;

  private:
    void PlayScript(const std::string& path);
    // The script StartNextStageScript plays next.
    std::string NextStageScriptPath() const;

    // Stages read from the table so far.
    std::uint32_t stagesRead_ = 0;
    // The wait last shown in waitingForCue.
    std::uint8_t publishedWait_ = 0;
};
