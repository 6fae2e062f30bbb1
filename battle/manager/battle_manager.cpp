/*
 * Runs a best-of-three match as a state machine over the base tick: the handler of the current
 * phase steps one frame, and SetPhase both switches the phase and does the work of entering the
 * new one. A knock-out during a frame only marks the fighter; CheckRoundEnd, run after the frame,
 * turns the marks into round wins and picks the next phase. Start has to come first, since
 * ResetMatch binds the fighters that the handlers use.
 */
#include "battle/manager/battle_manager.h"

#include <cstdio>

#include "battle/character/character.h"
#include "battle/frontend_services.h"
#include "battle/hud/info_effect_object.h"
#include "battle/hud/info_manager_base.h"
#include "battle/manager/battle_host.h"
#include "battle/manager/battle_scenery.h"
#include "battle/manager/character_manager.h"
#include "battle/match_settings.h"
#include "battle/replay/replay_recorder.h"
#include "battle/stage_services.h"
#include "engine/core/random.h"

namespace {

constexpr std::int32_t kPracticeMode = 8;
constexpr std::int32_t kFullSpirit = 1000;
constexpr std::uint8_t kWinsForMatch = 2;

// Game modes whose finished match awards cards (versus the computer, versus a second player,
// network host and client).
constexpr std::int32_t kVersusComputer = 2;
constexpr std::int32_t kVersusPlayer = 3;
constexpr std::int32_t kNetworkHost = 4;
constexpr std::int32_t kNetworkClient = 5;

bool KnockedOut(const Character& fighter) {
    return fighter.knockOutState != kNotKnockedOut;
}

// Health is not refilled here; the round-call case of SetPhase restores it.
void RefillForRound(Character& fighter) {
    fighter.spirit = kFullSpirit;
    fighter.spiritMax = kFullSpirit;
    fighter.spiritDelay = 0;
    fighter.orbRecovery = 0;
    fighter.spellBackgroundTimer = 0;
}

}  // namespace

CBattleManager::CBattleManager() = default;

CBattleManager::~CBattleManager() = default;

// The order matters: the replay branch may replace the settings, so seed, stage, music and players
// are read after it, and the characters are requested before ResetMatch binds them from their
// slots. Null settings fall back to a default MatchSettings.
void CBattleManager::Start(MatchSettings* settings) {
    IBattleHost& host = GetBattleHost();
    MatchSettings fallback;
    MatchSettings& m = settings ? *settings : fallback;
    // A replay's first match replaces the settings; a recorded match starts a new replay.
    if (host.GetReplayMode() == kReplayModePlayback) {
        // When the caller passed settings, m is the caller's own object, so playback overwrites it
        // in place.
        GetReplayRecorder()->LoadMatchSettings(0, &m);
    } else if (host.GetReplayMode() == kReplayModeRecording) {
        GetReplayRecorder()->Reset(1, host.GetGameMode());
        GetReplayRecorder()->StoreMatchSettings(0, m);
    }
    SeedRandom(m.seed);
    GetBattleScenery().Clear();
    ChangeStage(m.stage, 0);
    SetMatchMusic(m.music);
    if (CCharacterManager* characters = GetCharacterManager()) {
        for (int side = 0; side < 2; ++side) {
            // Works on a copy, so forcing the side to match the slot leaves the match settings as
            // they were.
            PlayerSettings player = m.players[side];
            player.side = static_cast<std::uint8_t>(side);
            characters->RequestCharacter(side, player, false);
        }
    }
    ResetMatch();
    // ResetMatch does not touch this; a leftover value would make the first round call show a
    // later round's banner.
    roundNumber = 0;
    // Every match queues 2 to 4 random cards, which the end menu grants.
    IFrontEndServices& frontEnd = GetFrontEndServices();
    frontEnd.ClearPendingCards();
    const std::uint32_t awards = RandomInt(3) + 2;
    for (std::uint32_t i = 0; i < awards; ++i) frontEnd.AwardRandomCard();
    winQuotePlayer = host.CreateWinQuotePlayer();
    if (winQuotePlayer) winQuotePlayer->Init();
}

void CBattleManager::SetMatchMusic(int music) {
    // Prepared now (on the loader thread at a battle start), started as the intro ends.
    char path[32];
    // Music 5 gives "data/bgm/st05.ogg". The buffer holds any int: 11 characters before the
    // number, at most 11 for it, 4 after and the terminator make 27 of 32 bytes.
    std::snprintf(path, sizeof(path), "data/bgm/st%02d.ogg", music);
    GetBattleHost().LoadMusic(path);
}

void CBattleManager::Unload() {
    if (winQuotePlayer) winQuotePlayer->Clear();
}

std::int32_t CBattleManager::Update() {
    // SlowMotionFrame and other handler code dereference both fighters without a test and rely on
    // this check.
    if (!fighter1 || !fighter2) return kBattleToSelection;
    return CBattleManagerBase::Update();
}

std::int32_t CBattleManager::UpdateIntro() {
    StepCharacters();
    SeparatePushBoxes();
    StepCounters();
    FinishFrame();
    // Update raises the counter before the handler runs, so the first run sees 1 and the intro
    // ends on run 61.
    if (phaseFrameCounter > kIntroFrames) {
        GetBattleHost().StartMusicAsync(nullptr);
        SetPhase(kPhaseRoundCall);
    }
    return kBattleContinue;
}

std::int32_t CBattleManager::UpdateRoundCall() {
    UpdateInput();
    // Only some buttons and the command flags are cleared, so the stick still reaches the fighters
    // during the round call.
    ClearPresses();
    StepCharacters();
    SeparatePushBoxes();
    StepCounters();
    FinishFrame();
    // FinishFrame zeroes the flag before it updates the HUD, so a nonzero value here was raised
    // later in this same frame.
    if (readyFlag != 0) SetPhase(kPhaseFight);
    return kBattleContinue;
}

std::int32_t CBattleManager::UpdateFight() {
    FightFrame();
    return kBattleContinue;
}

// Runs the world on every fourth frame up to slowFrames and on every frame after that, while
// FinishFrame keeps effects, HUD and camera at full speed. With slowFrames 120 the world steps on
// frames 4, 8 ... 120, which is 30 times, and then on 121, 122 and so on.
void CBattleManager::SlowMotionFrame(std::uint32_t slowFrames, bool clearAllInput) {
    const bool worldRuns =
        phaseFrameCounter > slowFrames || phaseFrameCounter % kSlowMotionStep == 0;
    if (worldRuns) {
        UpdateInput();
        if (clearAllInput) {
            // Match over clears all input from frame 180 itself; round over, in the branch below,
            // clears presses only from frame 121, so frame 120 still takes them.
            if (phaseFrameCounter >= slowFrames) ClearInputs();
        } else if (phaseFrameCounter > slowFrames) {
            ClearPresses();
        }
        StepCharacters();
        const bool bothReady = fighter1->roundReady != 0 && fighter2->roundReady != 0;
        // Round over skips collision once both fighters are ready; match over never does.
        if (clearAllInput || !bothReady) CollisionPass();
        SeparatePushBoxes();
        StepCounters();
    }
    FinishFrame();
}

std::int32_t CBattleManager::UpdateRoundOver() {
    SlowMotionFrame(kRoundOverSlowFrames, false);
    // SetPhase marks a standing fighter ready on entry, so in practice this waits for the one that
    // was knocked out.
    if (fighter1->roundReady != 0 && fighter2->roundReady != 0) SetPhase(kPhaseRoundCall);
    return kBattleContinue;
}

std::int32_t CBattleManager::UpdateMatchOver() {
    // A replay (or a spectator) leaves on the tick the players' battle moves on to the win
    // quote, before that tick's frame: run here, it would be the one frame of the match
    // that differs from theirs, and it is never drawn.
    if (phaseFrameCounter > kMatchOverFrames &&
        GetBattleHost().GetReplayMode() == kReplayModePlayback) {
        return kBattleToTitle;
    }
    SlowMotionFrame(kMatchOverSlowFrames, true);
    // Frame 361 is stepped in full before the phase changes.
    if (phaseFrameCounter > kMatchOverFrames) SetPhase(kPhaseWinQuote);
    return kBattleContinue;
}

std::int32_t CBattleManager::UpdateWinQuote() {
    UpdateInput();
    // Input is still read each frame and then zeroed, so the fighters are stepped without any.
    ClearInputs();
    if (CInfoManagerBase* hud = GetInfoManager()) {
        if (hud->slideOut < CInfoManagerBase::kMaxSlideOut) ++hud->slideOut;
    }
    // Without a player there is no quote to wait for.
    if (!winQuotePlayer || winQuotePlayer->ScenarioStep() <= 0) SetPhase(kPhaseEnd);
    StepCharacters();
    SeparatePushBoxes();
    StepCounters();
    FinishFrame();
    return kBattleContinue;
}

// Only marks the fighter. Scoring waits for CheckRoundEnd, so two knock-outs in one frame are seen
// together as a double.
void CBattleManager::OnKnockOut(Character* fighter) {
    // Nobody is knocked out in practice.
    if (!fighter || GetBattleHost().GetGameMode() == kPracticeMode) return;
    fighter->knockOutState = kKnockedOut;
}

// From 0 wins the winner goes to 1 and the next round is called; from 1 it reaches 2, which ends
// the match.
void CBattleManager::ScoreKnockOut(Character& loser, Character& winner) {
    ++winner.roundWins;
    if (winner.roundWins >= kWinsForMatch) {
        loser.matchLost = 1;
        roundNumber = kFinalRound;
        SetPhase(kPhaseMatchOver);
    } else {
        ++roundNumber;
        SetPhase(kPhaseRoundOver);
    }
}

void CBattleManager::CheckRoundEnd() {
    if (!fighter1 || !fighter2) return;
    const bool down1 = KnockedOut(*fighter1);
    const bool down2 = KnockedOut(*fighter2);
    if (down1 && down2) {
        // A double knock-out gives both a win. From 0-0 or 1-1 they stay level and are set to 1-1
        // for a final round; from 1-0 it becomes 2-1, and the fighter with two wins takes the
        // match although also down.
        ++fighter1->roundWins;
        ++fighter2->roundWins;
        roundNumber = kFinalRound;
        if (fighter1->roundWins == fighter2->roundWins) {
            // Level again: one final round at one win each.
            fighter1->roundWins = 1;
            fighter2->roundWins = 1;
            SetPhase(kPhaseRoundOver);
        } else {
            (fighter1->roundWins >= kWinsForMatch ? fighter2 : fighter1)->matchLost = 1;
            SetPhase(kPhaseMatchOver);
        }
    } else if (down1) {
        ScoreKnockOut(*fighter1, *fighter2);
    } else if (down2) {
        ScoreKnockOut(*fighter2, *fighter1);
    }
}

// The base call comes first, so the phase and its zeroed counter are in place before the entry
// work. That work runs once per change, which keeps cards, banners and menus from repeating every
// frame.
void CBattleManager::SetPhase(std::int32_t newPhase) {
    CBattleManagerBase::SetPhase(newPhase);
    CInfoManagerBase* hud = GetInfoManager();
    switch (newPhase) {
        case kPhaseRoundCall:
            for (Character* fighter : {fighter1, fighter2}) {
                if (fighter) RefillForRound(*fighter);
            }
            if (hud) {
                // The round number is an offset from the first round-call banner, so 0, 1 and 2
                // pick three consecutive ids.
                hud->ShowBanner(kInfoRoundCallFirst + roundNumber);
                if (roundNumber == 0) hud->ShowMusicBanner(kMusicBannerY);
            }
            for (Character* fighter : {fighter1, fighter2}) {
                if (fighter) fighter->hp = fighter->maxHp;
            }
            break;
        case kPhaseFight:
            for (Character* fighter : {fighter1, fighter2}) {
                // Clears what the last round left, since round over would otherwise find both
                // fighters ready too early.
                if (fighter) fighter->roundReady = 0;
            }
            break;
        case kPhaseRoundOver:
            for (Character* fighter : {fighter1, fighter2}) {
                if (fighter) fighter->roundReady = KnockedOut(*fighter) ? 0 : 1;
            }
            if (hud) hud->ShowBanner(kInfoRoundOver);
            break;
        case kPhaseMatchOver:
            for (Character* fighter : {fighter1, fighter2}) {
                // Only the winner's flag is set, and after a double knock-out the winner is down
                // too and gets 0.
                if (fighter && fighter->roundWins >= kWinsForMatch) {
                    fighter->roundReady = KnockedOut(*fighter) ? 0 : 1;
                }
            }
            if (hud) hud->ShowBanner(kInfoMatchOver);
            break;
        case kPhaseWinQuote:
            AwardMatchCards();
            ChooseWinQuote();
            break;
        case kPhaseEnd:
            // While a menu is open Update returns before any handler, so UpdateEnd runs only once
            // it has closed.
            GetBattleHost().PushEndMenu(*this);
            break;
        default:
            break;
    }
}

// The loser's character card is awarded in every mode. The used cards go through two different
// calls: modes 2 and 4 use the list call for fighter 1 and the copies call for fighter 2, mode 5
// swaps them, and mode 3 uses the list call for both.
void CBattleManager::AwardMatchCards() {
    if (!fighter1 || !fighter2) return;
    IFrontEndServices& frontEnd = GetFrontEndServices();
    for (const Character* fighter : {fighter1, fighter2}) {
        if (fighter->matchLost) frontEnd.AwardCharacterCard(fighter->characterId);
    }
    switch (GetBattleHost().GetGameMode()) {
        case kVersusComputer:
        case kNetworkHost:
            frontEnd.AwardCardsFromList(fighter1->characterId, fighter1->usedCards);
            frontEnd.AwardCardCopies(fighter2->characterId, fighter2->usedCards);
            break;
        case kVersusPlayer:
            frontEnd.AwardCardsFromList(fighter1->characterId, fighter1->usedCards);
            frontEnd.AwardCardsFromList(fighter2->characterId, fighter2->usedCards);
            break;
        case kNetworkClient:
            frontEnd.AwardCardCopies(fighter1->characterId, fighter1->usedCards);
            frontEnd.AwardCardsFromList(fighter2->characterId, fighter2->usedCards);
            break;
        default:
            break;
    }
}

void CBattleManager::Draw() {
    CBattleManagerBase::Draw();
    // Drawn after the base, so the quote lies over the whole battle picture and stays there
    // through the end phase.
    if ((phase == kPhaseWinQuote || phase == kPhaseEnd) && winQuotePlayer) winQuotePlayer->Draw();
}

void CBattleManager::PostUpdate() {
    // Runs ahead of the base, whose scenery update then works with this frame's weather step. The
    // cycle is told whether a fight is on.
    GetBattleScenery().StepWeatherCycle(phase == kPhaseFight);
    CBattleManagerBase::PostUpdate();
}

// Has to run before Start reads the stage. Null settings, another character or a deck that holds
// the card leave the stage alone.
void CBattleManager::ApplyCard6StageRule(MatchSettings* settings) {
    constexpr std::uint32_t kCard6Character = 6;
    constexpr std::uint16_t kCard6 = 6;
    if (!settings || settings->players[0].character != kCard6Character) return;
    for (std::uint16_t card : settings->players[0].deck) {
        if (card == kCard6) return;
    }
    const std::int8_t stage = settings->stage;
    // A stage already in the set is kept, and no random number is drawn.
    if (stage == 14 || stage == 16 || stage == 34) return;
    constexpr std::int8_t kStages[] = {14, 16, 34};
    settings->stage = kStages[RandomInt(3)];
}
