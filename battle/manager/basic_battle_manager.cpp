/*
 * Runs a match of a single round. Start prepares the settings, random seed, fighters and stage,
 * then the phase methods move from intro to fight, match over, win quote and end, mostly by frame
 * count. The fight instead ends through CheckRoundEnd, which shares winner_ with OnKnockOut.
 */
#include "battle/manager/basic_battle_manager.h"

#include "battle/character/character.h"
#include "battle/manager/battle_host.h"
#include "battle/manager/character_manager.h"
#include "battle/match_settings.h"
#include "battle/replay/replay_recorder.h"
#include "battle/stage_services.h"
#include "engine/core/random.h"

void CBasicBattleManager::Start(MatchSettings* settings) {
    winner_ = -1;
    if (settings) {
        // A replay's match replaces the settings; a recorded one starts a new replay.
        IBattleHost& host = GetBattleHost();
        if (host.GetReplayMode() == kReplayModePlayback) {
            GetReplayRecorder()->LoadMatchSettings(0, settings);
        } else if (host.GetReplayMode() == kReplayModeRecording) {
            GetReplayRecorder()->Reset(1, host.GetGameMode());
            GetReplayRecorder()->StoreMatchSettings(0, *settings);
        }
        // Seeding follows the replay step so that playback uses the seed it has just loaded, and
        // precedes the creation of the fighters so that any random draw made there repeats too.
        SeedRandom(settings->seed);
    }
    if (CCharacterManager* characters = GetCharacterManager(); characters && settings) {
        for (int side = 0; side < 2; ++side) {
            // The side is set on a copy, leaving the caller's settings unchanged.
            PlayerSettings player = settings->players[side];
            player.side = static_cast<std::uint8_t>(side);
            characters->CreateCharacter(side, player);
        }
    }
    if (settings) ChangeStage(settings->stage, 0);
    ResetMatch();
}

std::int32_t CBasicBattleManager::Update() {
    // Without both fighters there is no battle to run.
    if (!fighter1 || !fighter2) return kBattleToSelection;
    return CBattleManagerBase::Update();
}

void CBasicBattleManager::IdleFrame() {
    // Cleared before the characters step, so they do not act on input left from an earlier frame.
    ClearInputs();
    StepCharacters();
    StepCounters();
    FinishFrame();
}

std::int32_t CBasicBattleManager::UpdateIntro() {
    IdleFrame();
    // Goes straight to the fight; the round-call phase is not entered from here.
    if (phaseFrameCounter >= kIntroFrames) SetPhase(kPhaseFight);
    return kBattleContinue;
}

std::int32_t CBasicBattleManager::UpdateRoundCall() {
    SetPhase(kPhaseFight);
    return kBattleContinue;
}

std::int32_t CBasicBattleManager::UpdateFight() {
    FightFrame();
    return kBattleContinue;
}

std::int32_t CBasicBattleManager::UpdateRoundOver() {
    SetPhase(kPhaseMatchOver);
    return kBattleContinue;
}

std::int32_t CBasicBattleManager::UpdateMatchOver() {
    IdleFrame();
    if (phaseFrameCounter >= kMatchOverFrames) SetPhase(kPhaseWinQuote);
    return kBattleContinue;
}

std::int32_t CBasicBattleManager::UpdateWinQuote() {
    if (phaseFrameCounter >= kWinQuoteFrames) SetPhase(kPhaseEnd);
    return kBattleContinue;
}

void CBasicBattleManager::OnKnockOut(Character* fighter) {
    // The first knock-out decides and later ones change nothing. The winner is the other side:
    // fighter1 going down gives 1.
    if (winner_ < 0 && fighter) winner_ = fighter == fighter1 ? 1 : 0;
}

// Both fighters are used without a null test; Update returns early when either is missing.
void CBasicBattleManager::CheckRoundEnd() {
    const bool down1 = fighter1->knockOutState != kNotKnockedOut;
    const bool down2 = fighter2->knockOutState != kNotKnockedOut;
    if (!down1 && !down2) return;
    // A winner already noted by OnKnockOut stands. Otherwise one fighter down gives the other side
    // the win, and both down leaves -1, a draw.
    if (winner_ < 0) winner_ = down1 && down2 ? -1 : (down1 ? 1 : 0);
    SetPhase(kPhaseMatchOver);
}

// The order matters: replayed inputs must be in place before the fighters read theirs, and
// recording comes last, once the practice steps have run.
void CBasicBattleManager::UpdateInput() {
    IBattleHost& host = GetBattleHost();
    const std::int32_t replay = host.GetReplayMode();
    if (replay == kReplayModePlayback) PlayFrameInputs();
    host.PlayPracticeRecording();
    fighter1->ReadBattleInput();
    fighter2->ReadBattleInput();
    host.HandlePracticeKeys();
    host.RecordPracticeInput();
    if (replay == kReplayModeRecording) RecordFrameInputs();
}
