// The versus manager's input: replay playback and recording, the practice dummy's recorder
// (the front end's practice options) and the pause buttons.
#include "battle/character/character.h"
#include "battle/manager/battle_host.h"
#include "battle/manager/battle_manager.h"
#include "battle/replay/replay_recorder.h"

namespace {

constexpr std::int32_t kInputPracticeMode = 8;
constexpr int kInputPauseSound = 41;
constexpr int kPauseButton = 6;  // button 7

}  // namespace

// Order matters here: replay and practice playback run before the fighters read their input, and
// both recorders run after those reads. The replay mode is read once, so one frame either plays
// back or records and never does both, even if a later step changes the mode.
void CBattleManager::UpdateInput() {
    IBattleHost& host = GetBattleHost();
    const std::int32_t replay = host.GetReplayMode();
    if (replay == kReplayModePlayback) PlayFrameInputs();
    host.PlayPracticeRecording();
    if (fighter1) fighter1->ReadBattleInput();
    if (fighter2) fighter2->ReadBattleInput();
    CheckPauseButtons();
    host.HandlePracticeKeys();
    if (replay == kReplayModeRecording) RecordFrameInputs();
    host.RecordPracticeInput();
}

void CBattleManager::CheckPauseButtons() {
    IBattleHost& host = GetBattleHost();
    // In a network session or during playback the buttons are not looked at, so neither the sound
    // nor the menu can come from here.
    if (host.HasNetworkSession() || host.GetReplayMode() == kReplayModePlayback) return;
    for (const Character* fighter : {fighter1, fighter2}) {
        if (!fighter || !fighter->binding || !fighter->binding->manager) continue;
        if (fighter->binding->manager->GetButton(kPauseButton) != 1) continue;
        host.PlaySoundEffect(kInputPauseSound);
        host.PushPauseMenu(*this, host.GetGameMode() == kInputPracticeMode);
    }
}
