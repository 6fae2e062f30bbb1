#include "script/story/story_sequence.h"

#include <algorithm>
#include <cstdio>

#include "battle/frontend_services.h"
#include "battle/player_settings.h"
#include "battle/story/story_table_check.h"
#include "script/scenario/scenario_opening_stage.h"
#include "script/scenario/scenario_services.h"

namespace {

constexpr int kDifficultyColumns = 4;

}  // namespace

StorySequence::~StorySequence() {
    player.Clear();
}

void StorySequence::Start(std::uint32_t characterId, CInputManager* inputManager,
                          std::uint32_t storyDifficulty) {
    folderName = GetFrontEndServices().GetCharacterFolderName(characterId);
    input = inputManager;
    difficulty = std::min<std::uint32_t>(storyDifficulty, kDifficultyColumns - 1);
    stageCounter = 0;
    stagesRead_ = 0;
    stageValues.clear();
    pendingStageValues.clear();
    const std::string path = "data/csv/" + folderName + "/story.csv";
    // A missing table reads as an empty one; so does a damaged one, which would give an
    // opponent a stage it cannot lose.
    const bool loaded = stageTable.Load(path);
    std::string problem;
    const bool sound = loaded && CheckStoryTable(stageTable, &problem);
    if (!sound) stageTable.Parse("");
    stageTable.Rewind();
    stageCount = static_cast<std::uint8_t>(stageTable.ReadInt());
    stageTable.NextRow();
    // The battle leaves a story without stages for the title.
    if (!loaded) {
        std::fprintf(stderr, "velmora: story: %s cannot be read\n", path.c_str());
    } else if (!sound) {
        std::fprintf(stderr, "velmora: story: %s: %s\n", path.c_str(), problem.c_str());
    } else if (stageCount == 0) {
        std::fprintf(stderr, "velmora: story: %s holds no stages\n", path.c_str());
    }
    player.Init(input);
}

bool StorySequence::ReadNextStage(PlayerSettings* opponent) {
    if (stagesRead_ >= stageCount) return false;
    ++stagesRead_;
    stageTable.ReadInt();  // not used
    std::string opponentFolder;
    stageTable.ReadString(&opponentFolder);
    const std::int32_t patterns = stageTable.ReadInt();
    bool rowsLeft = stageTable.NextRow();
    if (opponent) {
        opponent->character = GetScenarioServices().FindCharacterId(opponentFolder);
        opponent->deck.clear();
    }
    stageValues.clear();
    // A damaged count reads no further than the table goes.
    for (std::int32_t i = 0; i < patterns && rowsLeft; ++i) {
        std::int32_t cards[kDifficultyColumns] = {};
        for (std::int32_t& card : cards) card = stageTable.ReadInt();
        if (opponent) opponent->deck.push_back(static_cast<std::uint16_t>(cards[difficulty]));
        stageValues.push_back(stageTable.ReadInt());
        rowsLeft = stageTable.NextRow();
    }
    pendingStageValues = stageValues;
    return true;
}

void StorySequence::PlayScript(const std::string& path) {
    if (!player.LoadScript(path)) {
        std::fprintf(stderr, "velmora: story: cannot read the scenario %s\n", path.c_str());
    }
    player.RunUntilWait();
}

std::string StorySequence::NextStageScriptPath() const {
    char name[16];
    std::snprintf(name, sizeof(name), "%03u.txt", static_cast<unsigned>(stageCounter));
    return "data/scenario/" + folderName + "/" + name;
}

void StorySequence::StartNextStageScript() {
    PlayScript(NextStageScriptPath());
    ++stageCounter;
}

std::int32_t StorySequence::NextOpeningStage() const {
    return ReadOpeningStage(NextStageScriptPath());
}

void StorySequence::StartEnding() {
    GetScenarioServices().SetStoryCleared(GetScenarioServices().FindCharacterId(folderName),
                                          difficulty);
    PlayScript("data/scenario/" + folderName + "/ed.txt");
}

std::int8_t StorySequence::Update() {
    // The ending scene ends a wait on the staff roll's cue by clearing waitingForCue.
    if (publishedWait_ && waitingForCue == 0) player.waiting = 0;
    const std::uint8_t result = player.ScenarioStep();
    staffRollRequested = player.staffRollRequest != 0 ? 1 : 0;
    waitingForCue = publishedWait_ = player.waiting;
    return static_cast<std::int8_t>(result);
}

bool StorySequence::GotoLabel(const char* name) {
    // A scene that ended with End would end the next one at once: the battle leaves a scene
    // on End's first answer, before the player has reset itself.
    if (player.ended) player.Reset();
    return player.GotoLabel(name ? name : "");
}

std::int8_t StorySequence::PopStageValue() {
    // Past the stage's patterns there is nothing to pop: 0.
    if (pendingStageValues.empty()) return 0;
    const std::int32_t value = pendingStageValues.front();
    pendingStageValues.erase(pendingStageValues.begin());
    return static_cast<std::int8_t>(value);
}

std::uint8_t StorySequence::GetStageIndex() const {
    return static_cast<std::uint8_t>(stagesRead_ == 0 ? 0 : stagesRead_ - 1);
}

void StorySequence::AddResultScores(std::int32_t score, std::int32_t expiredTimers,
                                    std::int32_t missedCaptures) {
    player.resultScreen.AddScores(score, expiredTimers, missedCaptures);
}
