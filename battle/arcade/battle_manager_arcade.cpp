/*
 * Runs a chain of matches along a drawn route, on top of the versus battle manager. Start draws
 * the route and sets up the first opponent. After a win the next opponent is written into the
 * match settings and a loader job is started, and UpdateWinQuote waits for the fade and the loader
 * before StartNextMatch brings that fighter in. The front of the route is the next opponent and is
 * removed only once its match is being started. Rewards add up over the run and are paid out in
 * the end phase.
 */
#include "battle/arcade/battle_manager_arcade.h"

#include "battle/battle_globals.h"
#include "battle/character/character.h"
#include "battle/character/script_event_services.h"
#include "battle/frontend_services.h"
#include "battle/hud/info_manager_base.h"
#include "battle/manager/battle_host.h"
#include "battle/manager/battle_scenery.h"
#include "battle/manager/character_manager.h"
#include "battle/match_settings.h"
#include "battle/replay/replay_recorder.h"
#include "battle/stage_services.h"
#include "engine/core/random.h"

namespace {

constexpr std::int32_t kLoadNextOpponentJob = 4;
constexpr std::int32_t kBannerMatchOver = 17;
constexpr std::uint32_t kFadeColour = 0xFF000000;
constexpr std::int32_t kFadeFrames = 60;
constexpr std::uint32_t kMusicFadeMs = 1000;

}  // namespace

CBattleManagerArcade::~CBattleManagerArcade() {
    route.clear();
}

// Needs a route that is not empty, and leaves its front in place for the caller to remove. Start
// has just drawn nine opponents; PrepareNextOpponent checks first.
void CBattleManagerArcade::SetUpOpponent(MatchSettings& settings) {
    IFrontEndServices& frontEnd = GetFrontEndServices();
    PlayerSettings& opponent = settings.players[1];
    opponent.character = static_cast<std::uint32_t>(route.front());
    opponent.palette =
        OpponentPalette(route.front(), static_cast<std::int32_t>(settings.players[0].character));
    frontEnd.LoadDefaultDeck(&opponent.deck, opponent.character);
    settings.stage = static_cast<std::int8_t>(frontEnd.GetCharacterStage(opponent.character));
    // Comes after the stage is assigned, as that assignment would overwrite any change this rule
    // makes to it.
    ApplyCard6StageRule(&settings);
    settings.music = static_cast<std::int8_t>(frontEnd.GetCharacterMusic(opponent.character));
}

void CBattleManagerArcade::Start(MatchSettings* settings) {
    if (!settings) return;
    // The route comes from the match's own seed: a replay's first match (loaded here ahead
    // of the versus start, which loads it again) gives the run it was recorded from.
    if (GetBattleHost().GetReplayMode() == kReplayModePlayback) {
        GetReplayRecorder()->LoadMatchSettings(0, settings);
    }
    // Seeding must come directly before the draw: a random number taken in between would change
    // the route for the same seed.
    SeedRandom(settings->seed);
    route = DrawArcadeRoute(GetFrontEndServices().IsLimitedDataMode());
    SetUpOpponent(*settings);
    route.pop_front();
    transition = 0;
    rewardCount = 0;
    GetFrontEndServices().ClearPendingCards();
    // Runs last because the settings must already hold the opponent, stage and music.
    CBattleManager::Start(settings);
}

// When both fighters are knocked out together, each is set to one win, whatever the score was, and
// the round number jumps to the final round. Other results follow the versus rules.
void CBattleManagerArcade::CheckRoundEnd() {
    if (fighter1->knockOutState != kNotKnockedOut && fighter2->knockOutState != kNotKnockedOut) {
        fighter1->roundWins = 1;
        fighter2->roundWins = 1;
        roundNumber = kFinalRound;
        SetPhase(kPhaseRoundOver);
        return;
    }
    CBattleManager::CheckRoundEnd();
}

// The two closing phases call CBattleManagerBase directly and so bypass what CBattleManager does
// for them; the other phases go through CBattleManager. The frame counter restarts in either case.
void CBattleManagerArcade::SetPhase(std::int32_t newPhase) {
    IFrontEndServices& frontEnd = GetFrontEndServices();
    switch (newPhase) {
        case kPhaseMatchOver:
            CBattleManagerBase::SetPhase(newPhase);
            if (CInfoManagerBase* hud = GetInfoManager()) hud->ShowBanner(kBannerMatchOver);
            if (fighter2->matchLost) {
                frontEnd.AwardCharacterCard(fighter2->characterId);
                // Adds 2 for a win without losing a round, else 1, so nine such wins in a row
                // bring 18 random cards at the end.
                rewardCount += ArcadeMatchReward(fighter2->roundWins);
                // Loading starts here so that it can go on while the win quote is shown.
                PrepareNextOpponent();
            } else if (fighter1->matchLost) {
                frontEnd.AwardCharacterCard(fighter1->characterId);
            }
            break;
        case kPhaseEnd:
            CBattleManagerBase::SetPhase(newPhase);
            frontEnd.AwardCardsFromList(fighter1->characterId, fighter1->usedCards);
            for (std::int32_t i = 0; i < rewardCount; ++i) frontEnd.AwardRandomCard();
            GetBattleHost().PushEndMenu(*this);
            break;
        default:
            CBattleManager::SetPhase(newPhase);
            break;
    }
    phaseFrameCounter = 0;
}

void CBattleManagerArcade::PrepareNextOpponent() {
    // Empty once the last opponent has been beaten; UpdateWinQuote then ends the run.
    if (route.empty()) return;
    IBattleHost& host = GetBattleHost();
    MatchSettings* settings = host.GetMatchSettings();
    if (!settings) return;
    // The settings are filled before the job starts, so that it cannot find the previous opponent
    // in them.
    SetUpOpponent(*settings);
    host.StartLoaderJob(kLoadNextOpponentJob);
}

std::int32_t CBattleManagerArcade::UpdateWinQuote() {
    IBattleHost& host = GetBattleHost();
    IScriptEventServices* overlay = GetScriptEventServices();
    // While the transition lasts, the early returns keep characters and counters from stepping.
    // The match changes only when the fade-in has ended and the loader is idle, and the screen is
    // uncovered after that.
    if (transition) {
        if (host.IsScreenFadingIn() || host.IsLoaderBusy()) return kBattleContinue;
        StartNextMatch();
        if (overlay) overlay->ScreenFadeOut(kFadeColour, kFadeFrames);
        transition = 0;
        return kBattleContinue;
    }
    UpdateInput();
    ClearInputs();
    if (CInfoManagerBase* hud = GetInfoManager();
        hud && hud->slideOut < CInfoManagerBase::kMaxSlideOut) {
        ++hud->slideOut;
    }
    // Without a quote player the step counts as 0, which is treated as a finished quote.
    const std::int8_t step = winQuotePlayer ? winQuotePlayer->ScenarioStep() : 0;
    if (step <= 0) {
        // The run ends when no opponent is left or the player has lost. Otherwise the fade starts,
        // and from the next call the branch at the top takes over.
        if (route.empty() || fighter1->matchLost) {
            SetPhase(kPhaseEnd);
        } else {
            host.StopMusic(kMusicFadeMs, 0);
            if (overlay) overlay->ScreenFadeIn(kFadeColour, kFadeFrames);
            transition = 1;
        }
    }
    StepCharacters();
    StepCounters();
    FinishFrame();
    return kBattleContinue;
}

void CBattleManagerArcade::StartNextMatch() {
    MatchSettings* settings = GetBattleHost().GetMatchSettings();
    CCharacterManager* characters = GetCharacterManager();
    if (!settings || !characters) return;
    GetBattleScenery().Clear();
    ChangeStage(settings->stage, 0);
    SetMatchMusic(settings->music);
    // The collision lists of the last frame still name the leaving opponent's objects.
    lists.Clear();
    // The next fighter waits in slot 2. The leaving opponent is released first, and the swap then
    // moves the new one into slot 1.
    characters->ReleaseCharacter(1);
    characters->SwapSlots(1, 2);
    roundNumber = 0;
    ResetMatch();
    // The opponent now fighting leaves the route only here, so the front again names the one after
    // it. After the last opponent the route is empty.
    route.pop_front();
}
