// Waits the player passes and the fighter events of Action, both kept in step with
// replays: recording stores the battle frame of each, playback passes them on that frame;
// and the scenery the scene's next scenery event will ask for, built ahead.
#include <chrono>
#include <cstdio>
#include <thread>

#include "battle/battle_globals.h"
#include "battle/character/character.h"
#include "battle/character/script_event_services.h"
#include "battle/manager/battle_host.h"
#include "battle/manager/character_manager.h"
#include "battle/replay/replay_recorder.h"
#include "battle/stage_services.h"
#include "engine/input/input_manager.h"
#include "script/scenario/scenario_data.h"
#include "script/script_commands.h"

namespace {

constexpr std::int32_t kReplayRecording = 1;
constexpr std::int32_t kReplayPlayback = 2;
constexpr int kAdvanceButton = 0;  // button 1: pressed this frame
constexpr int kSkipButton = 2;     // button 3: held
constexpr auto kLoaderWait = std::chrono::milliseconds(16);

std::uint16_t FrameNumber() {
    return static_cast<std::uint16_t>(GetBattleGlobals().BattleFrameCounter & 0xFFFFu);
}

// In playback: the recording passed a wait on this frame; its word is taken.
bool TakeRecordedFrame() {
    ReplayRecorder* recorder = GetReplayRecorder();
    if (!recorder || recorder->GetPendingInputCount() == 0) return false;
    std::uint16_t word = 0;
    recorder->PeekInput(&word);
    if (word != FrameNumber()) return false;
    recorder->PopInput(&word);
    return true;
}

void RecordFrame() {
    if (GetBattleHost().GetReplayMode() != kReplayRecording) return;
    if (ReplayRecorder* recorder = GetReplayRecorder()) recorder->PushInput(FrameNumber());
}

}  // namespace

bool CScenarioData::CheckAdvance() {
    if (GetBattleHost().GetReplayMode() == kReplayPlayback) return TakeRecordedFrame();
    if (!input) return false;
    const bool advance =
        input->GetButton(kAdvanceButton) == 1 || input->GetButton(kSkipButton) != 0;
    if (advance) RecordFrame();
    return advance;
}

bool CScenarioData::HandlePendingEvent() {
    ScenarioCharacter* pending = nullptr;
    for (auto& [name, character] : characters) {
        if (character.actionPending) {
            pending = &character;
            break;
        }
    }
    if (!pending) return false;
    ScenarioCharacter& character = *pending;
    const int slot = character.fighterSlot;
    CCharacterManager* manager = GetCharacterManager();
    const bool active = manager && manager->IsCharacterActive(slot);
    bool failed = false;
    if (GetBattleHost().GetReplayMode() == kReplayPlayback) {
        if (!TakeRecordedFrame()) return true;
        // The recording had the fighter by now: wait for the loader thread to catch up.
        while (!active && !ActivateFighter(slot, &failed) && !failed) {
            std::this_thread::sleep_for(kLoaderWait);
        }
    } else {
        if (!active && !ActivateFighter(slot, &failed) && !failed) return true;
        if (!failed) RecordFrame();
    }
    if (failed) {
        std::fprintf(stderr,
                     "velmora: scenario: the fighter of slot %d could not be loaded; "
                     "event %d skipped\n",
                     slot, character.actionEvent);
        EndEvent(character);
        return true;
    }
    if (!SendEvent(character)) {
        EndEvent(character);
        return true;
    }
    // A fighter that never answers done must not hold the scene for ever.
    if (++character.actionFrames >= kEventFrameLimit) {
        std::fprintf(stderr,
                     "velmora: scenario: the fighter of slot %d did not finish event %d in %d "
                     "frames; the scene goes on\n",
                     slot, character.actionEvent, kEventFrameLimit);
        EndEvent(character);
    }
    return true;
}

bool CScenarioData::SendEvent(ScenarioCharacter& character) {
    CCharacterManager* manager = GetCharacterManager();
    Character* fighter = manager ? manager->GetCharacter(character.fighterSlot) : nullptr;
    // Nobody to wait for.
    if (!fighter) return false;
    const auto kind = static_cast<std::uint32_t>(character.actionEvent);
    const bool busy = fighter->OnScriptEvent(kind);
    // The scenery this event asked for came built ahead, if it could; now the next one.
    if (SceneryEventStage(kind) >= 0) PrepareNextScenery();
    return busy;
}

void CScenarioData::PrepareNextScenery() {
    for (std::size_t ahead = 0;; ++ahead) {
        const CCommandBase* command = script.CommandAhead(ahead);
        if (!command || command->id == kEnd || command->id == kLabel) return;
        if (command->id != kAction) continue;
        const auto kind = static_cast<const TCommand2<std::string, std::int32_t>*>(command)->arg1;
        const std::int32_t stage = SceneryEventStage(static_cast<std::uint32_t>(kind));
        if (stage >= 0) {
            PrepareStageAhead(stage);
            return;
        }
    }
}

bool CScenarioData::ActivateFighter(int slot, bool* failed) {
    CCharacterManager* manager = GetCharacterManager();
    if (!manager || slot < 0 || slot >= kCharacterSlotCount) {
        *failed = true;
        return false;
    }
    if (!manager->ActivateCharacter(slot, failed)) {
        // An empty slot will never load either.
        if (manager->GetSlotState(slot) == CharacterSlotState::kEmpty) *failed = true;
        return false;
    }
    if (Character* fighter = manager->GetCharacter(slot)) {
        fighter->ResetForRound();
        if (Character* opponent = manager->GetCharacter(0)) fighter->SetOpponent(opponent);
    }
    return true;
}

void CScenarioData::EndEvent(ScenarioCharacter& character) {
    character.actionPending = 0;
    character.actionFrames = 0;
    waiting = 0;
}
