/*
 * Plays a prepared list of stages as a story sequence, each scene reduced to a countdown, and
 * notes the calls that start or change something in `log`. Start puts the index before the first
 * stage, ReadNextStage moves it on, and StartNextStageScript loads that stage's values and starts
 * the countdown that Update runs down. PopStageValue uses up the working values, while a saved
 * copy lets RestoreStageValues bring them back.
 */
#include "devtools/battle/stub_story_sequence.h"

#include "battle/player_settings.h"

void StubStorySequence::Start(std::uint32_t characterId, CInputManager* sceneInput,
                              std::uint32_t difficulty) {
    stageIndex_ = -1;
    input = sceneInput;
    log.push_back("start " + std::to_string(characterId) + " " + std::to_string(difficulty));
}

bool StubStorySequence::ReadNextStage(PlayerSettings* opponent) {
    // Tested before the index moves, so a call past the last stage logs nothing and leaves the
    // current stage in place.
    if (stageIndex_ + 1 >= static_cast<int>(stages.size())) return false;
    ++stageIndex_;
    const Stage& stage = stages[static_cast<std::size_t>(stageIndex_)];
    // A null opponent still advances the stage; only the settings are skipped.
    if (opponent) {
        opponent->character = stage.opponent;
        opponent->side = 1;
        opponent->control = kControllerStory;
        opponent->binding = nullptr;
        opponent->deck = stage.deck;
    }
    log.push_back("read stage " + std::to_string(stageIndex_));
    return true;
}

std::int32_t StubStorySequence::NextOpeningStage() const {
    if (stageIndex_ < 0 || stageIndex_ >= static_cast<int>(stages.size())) return -1;
    return stages[static_cast<std::size_t>(stageIndex_)].scenery;
}

void StubStorySequence::StartNextStageScript() {
    // Before any stage is read the old values stay, yet the scene still starts and the values are
    // still saved.
    if (stageIndex_ >= 0 && stageIndex_ < static_cast<int>(stages.size())) {
        values_ = stages[static_cast<std::size_t>(stageIndex_)].values;
    }
    savedValues_ = values_;
    sceneLeft_ = sceneFrames;
    log.push_back("stage script " + std::to_string(stageIndex_));
}

// With sceneFrames at 3, the calls after a scene starts return 1, 1, 1 and then 0 until another
// scene starts.
std::int8_t StubStorySequence::Update() {
    if (sceneLeft_ <= 0) return 0;
    --sceneLeft_;
    return 1;
}

// A missing label leaves the running countdown as it was; a known one restarts it in full.
bool StubStorySequence::GotoLabel(const char* name) {
    if (!labels.count(name)) {
        log.push_back(std::string("missing ") + name);
        return false;
    }
    sceneLeft_ = sceneFrames;
    log.push_back(std::string("goto ") + name);
    return true;
}

std::int8_t StubStorySequence::PopStageValue() {
    // An exhausted list reads as 0, which a caller cannot tell from a stored 0.
    if (values_.empty()) return 0;
    const std::int8_t value = values_.front();
    values_.erase(values_.begin());
    return value;
}

std::uint8_t StubStorySequence::GetStageIndex() const {
    // The index is -1 before the first read, which would wrap to 255 in the unsigned result.
    return static_cast<std::uint8_t>(stageIndex_ < 0 ? 0 : stageIndex_);
}

std::uint8_t StubStorySequence::GetStageCount() const {
    return static_cast<std::uint8_t>(stages.size());
}

void StubStorySequence::RestoreStageValues() {
    values_ = savedValues_;
    log.push_back("restore values");
}

void StubStorySequence::ResetScenario() {
    log.push_back("reset scenario");
}

void StubStorySequence::ClearScenario() {
    log.push_back("clear scenario");
}

void StubStorySequence::Draw() {}

void StubStorySequence::StartEnding() {
    log.push_back("ending");
}

void StubStorySequence::AddResultScores(std::int32_t score, std::int32_t expiredTimers,
                                        std::int32_t missedCaptures) {
    log.push_back("scores " + std::to_string(score) + " " + std::to_string(expiredTimers) + " " +
                  std::to_string(missedCaptures));
}
