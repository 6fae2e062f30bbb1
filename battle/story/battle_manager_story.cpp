/*
 * Runs a story battle as a chain of phases. Start readies the settings, story, recorder and
 * fighters; Update then runs the current phase's handler, and handlers move on through SetPhase,
 * which does the entry work of the new phase. A stage goes from intro to round call and fight,
 * returns to the fight through round over or intermission after a lost life or a beaten card, and
 * leaves through match over and the closing scene. NextStage then brings in the opponent that a
 * loader job built meanwhile. The stage value popped from the story picks several of these
 * branches.
 */
#include "battle/story/battle_manager_story.h"

#include <cstdio>

#include "battle/battle_globals.h"
#include "battle/character/character.h"
#include "battle/frontend_services.h"
#include "battle/manager/battle_host.h"
#include "battle/manager/battle_scenery.h"
#include "battle/manager/battle_system.h"
#include "battle/manager/character_manager.h"
#include "battle/match_settings.h"
#include "battle/replay/replay_recorder.h"
#include "battle/stage/current_stage_id.h"
#include "battle/stage_services.h"
#include "battle/story/info_manager_story.h"
#include "battle/story/story_rules.h"
#include "battle/story/story_sequence.h"
#include "effects/battle_effects.h"
#include "engine/core/random.h"
#include "engine/input/input_manager.h"

namespace {

constexpr std::int32_t kGameModeStory = 0;
constexpr std::int32_t kGameModeStoryStage = 7;
constexpr int kPauseSound = 41;
constexpr int kPauseButton = 6;  // button 7
constexpr int kCancelButton = 2;
constexpr std::int32_t kLoadNextOpponentJob = 4;
constexpr std::uint32_t kMatchOverSlowFrames = 180;
constexpr std::uint32_t kMatchOverFrames = 300;
constexpr std::uint32_t kSlowMotionPeriod = 4;
constexpr float kMusicBannerY = 480.0f;
// Ten minutes of scenes played at once in replay playback.
constexpr int kMaxSkippedSceneFrames = 36000;

// Hit effects of story knock-outs.
constexpr std::int32_t kEffectCardBroken = 64;
constexpr std::int32_t kEffectLastCardBroken = 66;
constexpr std::int32_t kEffectPlayerDown = 67;

// A single stage of the character with id 6 is fought on stage 16.
constexpr std::uint32_t kStageRuleCharacter = 6;
constexpr std::int8_t kStageRuleStage = 16;

// The replay-saving setting.
constexpr std::int32_t kSaveAtOnce = 1;
constexpr std::int32_t kAskAtEndMenu = 4;

// Any state but kNotKnockedOut counts, so a fighter in kStorySpecialEnd is down too.
bool KnockedOut(const Character* fighter) {
    return fighter->knockOutState != kNotKnockedOut;
}

// The player starts each stage on its floor and within its bounds: a stage's opponent may
// have lifted it off the floor (a flooded stage fought in the air) when the stage ended, and
// a player left floating would fight every later stage in the air.
void PutBackOnTheFloor(Character& player) {
    player.noFloor = 0;
    player.snapToFloor = 1;
    player.stageBound = 1;
    player.castsShadow = true;
}

// Music 7 gives data/bgm/st07.ogg. Even the longest int, 11 characters, fits: 11 + 11 + 4 and the
// closing zero make 27 of the 32 bytes.
void MusicPath(char (&path)[32], int music) {
    std::snprintf(path, sizeof(path), "data/bgm/st%02d.ogg", music);
}

}  // namespace

IStorySequence* CBattleManagerStory::Story() const {
    return GetStorySequence();
}

// The lives are kept in the player's round win count and handed out by reference, so callers
// assign or lower them in place. The count is an unsigned byte: test it for 0 before lowering it,
// or it wraps to 255. Needs a non-null fighter1.
std::uint8_t& CBattleManagerStory::Lives() {
    return fighter1->roundWins;
}

bool CBattleManagerStory::PlayerLost() const {
    return fighter1->matchLost != 0;
}

// Without a story the stage counts as the last one, so a single stage never starts a loader job
// for a next opponent. The answer is stored at Start and again at NextStage, not asked anew in
// between.
void CBattleManagerStory::TakeStagePosition() {
    IStorySequence* story = Story();
    lastStage_ = !story || !HasStagesLeft(*story);
}

// The order matters: the replay mode is settled first because the settings and the recorder depend
// on it, and the settings must be complete before the seed and the characters are taken from them.
void CBattleManagerStory::Start(MatchSettings* settings) {
    IBattleHost& host = GetBattleHost();
    // Story battles are always recorded.
    if (host.GetGameMode() == kGameModeStory && host.GetReplayMode() == 0) {
        host.SetReplayMode(kReplayModeRecording);
    }
    // Playback overwrites the settings before anything below reads them; done later, the fight
    // would start from the caller's characters and seed instead of the recorded ones.
    if (host.GetReplayMode() == kReplayModePlayback) {
        GetReplayRecorder()->LoadMatchSettings(0, settings);
    }
    storyHud = dynamic_cast<CInfoManagerStory*>(GetInfoManager());
    IStorySequence* story = Story();
    if (story) {
        const PlayerSettings& player = settings->players[0];
        // The scenes read player 1's device itself: the fighter's binding is only read in
        // the fighting phases, so a scene waiting on it would never see a press.
        story->Start(player.character, host.GetPlayerInput(0), settings->difficulty);
        // Fills in the opponent's settings, so it has to come before they are recorded and before
        // the characters are requested.
        story->ReadNextStage(&settings->players[1]);
    }
    TakeStagePosition();
    if (host.GetReplayMode() == kReplayModeRecording) {
        // The recorder is told the number of stages, or 1 without a story. The first stage's
        // settings go in at index 0; NextStage stores the later ones under the story's stage
        // index.
        GetReplayRecorder()->Reset(story ? story->GetStageCount() : 1, host.GetGameMode());
        GetReplayRecorder()->StoreMatchSettings(0, *settings);
    }
    SeedRandom(settings->seed);
    GetBattleScenery().Clear();
    if (CCharacterManager* characters = GetCharacterManager()) {
        for (int side = 0; side < 2; ++side) {
            // Works on a copy, so that setting the side leaves the caller's settings as they were.
            PlayerSettings player = settings->players[side];
            player.side = static_cast<std::uint8_t>(side);
            characters->RequestCharacter(side, player, false);
        }
    }
    ResetMatch();
    if (!fighter1 || !fighter2) return;  // Update leaves the battle at once
    if (story) {
        // Behind the loading screen: the opening scene's stage change then takes it at once.
        GetBattleScenery().PrepareStage(story->NextOpeningStage());
        story->StartNextStageScript();
    } else {
        StartSingleStage(*settings);
    }
    GetFrontEndServices().ClearPendingCards();
    continues = kStartContinues;
    continued = 0;
    Lives() = kStartLives;
    GetBattleCamera().Step();
}

void CBattleManagerStory::StartSingleStage(const MatchSettings& settings) {
    IFrontEndServices& frontEnd = GetFrontEndServices();
    const std::uint32_t opponent = settings.players[1].character;
    // The rule looks at the player's character, not the opponent's: player 6 against opponent 3
    // fights on stage 16, but to the music of opponent 3.
    const int stage = settings.players[0].character == kStageRuleCharacter
                          ? kStageRuleStage
                          : frontEnd.GetCharacterStage(opponent);
    ChangeStage(stage, 0);
    char path[32];
    MusicPath(path, frontEnd.GetCharacterMusic(opponent));
    GetBattleHost().StartMusicAsync(path);
    // There is no scene to show without a story, so the intro phase is passed over.
    SetPhase(kPhaseRoundCall);
}

void CBattleManagerStory::Unload() {
    if (IStorySequence* story = Story()) story->ClearScenario();
}

// Plays the scenes of a replay through inside one call and comes back when a phase without a scene
// is reached, so that the caller can run its normal steps in the same frame. Each pass raises
// phaseFrameCounter just as a normal step would.
std::int32_t CBattleManagerStory::SkipScriptedPhases() {
    IBattleHost& host = GetBattleHost();
    // A scene that never stops would otherwise hold the game thread for good.
    for (int frame = 0; frame < kMaxSkippedSceneFrames; ++frame) {
        if (host.IsPlaybackFinished() || host.GetMenuButtonCounter(kCancelButton) == 2) {
            return kBattleToTitle;
        }
        if (phase == kPhaseIntro) {
            ++phaseFrameCounter;
            UpdateIntro();
        } else if (phase == kPhaseWinQuote) {
            ++phaseFrameCounter;
            // The returned exit code is not needed here: on the last stage closingSceneEnded_
            // stays true, so the normal step that follows calls UpdateWinQuote again and gets
            // kBattleToEnding from it.
            UpdateWinQuote();
            // The scene has ended: the next opponent (or the story's end) is for the frame.
            if (closingSceneEnded_) return kBattleContinue;
        } else if (phase == kPhaseIntermission) {
            ++phaseFrameCounter;
            UpdateIntermission();
        } else {
            return kBattleContinue;
        }
        // A closing scene can end the story or the battle; nothing is left to play then.
        if (!fighter1 || !fighter2) return kBattleToTitle;
    }
    // At the frame limit the phase is left as it stands, and the next Update takes up the scene
    // where it stopped.
    return kBattleContinue;
}

std::int32_t CBattleManagerStory::Update() {
    if (!fighter1 || !fighter2) return kBattleToSelection;
    // A story whose table has no stages (missing or damaged) has nothing to fight.
    if (IStorySequence* story = Story(); story && story->GetStageCount() == 0) {
        return kBattleToTitle;
    }
    IBattleHost& host = GetBattleHost();
    // While a menu is open nothing is stepped, and exitRequest is the whole answer: a request set
    // in the meantime ends the battle, otherwise it waits.
    if (host.IsMenuOpen()) return exitRequest;
    const bool playback = host.GetReplayMode() == kReplayModePlayback;
    if (host.IsEscJustPressed()) {
        if (playback) return kBattleToTitle;
        host.PlaySoundEffect(kPauseSound);
        host.PushPauseMenu(*this, false);
        return kBattleContinue;
    }
    int steps = 1;
    if (playback) {
        const std::int32_t exit = SkipScriptedPhases();
        if (exit != kBattleContinue) return exit;
        steps = ReplaySpeed();
    }
    // A replay speed of 4 runs four full steps in one frame. Each step raises the phase counter by
    // one, so phase timing stays the same at any speed. The fighters are tested after each step
    // because NextStage can leave fighter2 null.
    for (int i = 0; i < steps; ++i) {
        ++phaseFrameCounter;
        const std::int32_t result =
            phase == kPhaseIntermission ? UpdateIntermission() : RunPhaseHandler();
        if (result != kBattleContinue) return result;
        if (!fighter1 || !fighter2) return kBattleToSelection;
    }
    return kBattleContinue;
}

// Leaves out the CollisionPass that the round-over and match-over handlers run.
void CBattleManagerStory::ScriptedFrame() {
    StepCharacters();
    SeparatePushBoxes();
    StepCounters();
    FinishFrame();
}

// slideOut moves by one per call between 0 and kMaxSlideOut. SlideOut works on the same counter,
// so a change of direction half way carries on from the current position.
void CBattleManagerStory::SlideIn() {
    if (CInfoManagerBase* hud = GetInfoManager(); hud && hud->slideOut > 0) --hud->slideOut;
}

void CBattleManagerStory::SlideOut() {
    if (CInfoManagerBase* hud = GetInfoManager();
        hud && hud->slideOut < CInfoManagerBase::kMaxSlideOut) {
        ++hud->slideOut;
    }
}

// Unlike ScriptedFrame, this does not separate the push boxes. The characters are stepped even in
// the frame that hands over to the round call.
std::int32_t CBattleManagerStory::UpdateIntro() {
    ClearInputs();
    // A scene that ends (below 0) instead of stopping also hands over to the round call.
    if (IStorySequence* story = Story(); story && story->Update() <= 0) SetPhase(kPhaseRoundCall);
    StepCharacters();
    StepCounters();
    FinishFrame();
    return kBattleContinue;
}

std::int32_t CBattleManagerStory::UpdateRoundCall() {
    SlideIn();
    // Called although no input may act yet: it also records or plays back the frame's inputs and
    // watches the pause button.
    UpdateInput();
    ClearPresses();
    ScriptedFrame();
    if (readyFlag) SetPhase(kPhaseFight);
    return kBattleContinue;
}

std::int32_t CBattleManagerStory::UpdateFight() {
    SlideIn();
    FightFrame();
    return kBattleContinue;
}

// Until slowUntil only one tick in four moves the fighters: with a limit of 60, ticks 4, 8 and so
// on to 56 step, and from 60 on they all do. FinishFrame runs on the skipped ticks too.
std::int32_t CBattleManagerStory::UpdateRoundOver() {
    const std::uint32_t slowUntil = StoryRoundOverSlowFrames(stageValue);
    if (phaseFrameCounter >= slowUntil || phaseFrameCounter % kSlowMotionPeriod == 0) {
        UpdateInput();
        // Comes after UpdateInput, so the inputs are still recorded before they are dropped.
        if (stageValue == 2 && phaseFrameCounter > slowUntil) ClearInputs();
        // Has to be taken before StepCharacters, in which a fighter may get up; HealThoseUp
        // compares the state before and after.
        const Down before = WhoIsDown();
        StepCharacters();
        HealThoseUp(before);
        CollisionPass();
        SeparatePushBoxes();
        StepCounters();
    }
    FinishFrame();
    if (DecideTimeOut()) return kBattleContinue;
    // SetPhase cleared roundReady for a fighter that was down on entry, so the fight waits here
    // until that flag is set again.
    if (fighter1->roundReady && fighter2->roundReady) SetPhase(kPhaseFight);
    return kBattleContinue;
}

CBattleManagerStory::Down CBattleManagerStory::WhoIsDown() const {
    return {KnockedOut(fighter1), KnockedOut(fighter2)};
}

// Acts on the change from down to up, so a fighter that stayed on its feet keeps its hp. The
// opponent is refilled only if it is a story opponent.
void CBattleManagerStory::HealThoseUp(Down before) {
    if (before.player && !KnockedOut(fighter1)) fighter1->hp = fighter1->maxHp;
    if (before.opponent && !KnockedOut(fighter2) && fighter2->IsStoryOpponent()) {
        fighter2->hp = fighter2->maxHp;
    }
}

// True means that the phase has already been changed, and the caller must not go on to start the
// fight. The player is looked at first, so the loss wins if both are in the special end.
bool CBattleManagerStory::DecideTimeOut() {
    if (fighter1->knockOutState == kStorySpecialEnd && Lives() == 0) {
        PlayerOutOfLives();
        return true;
    }
    if (fighter2->knockOutState == kStorySpecialEnd && !fighter2->holdsStageEnd) {
        OnOpponentKnockedOut();
        return true;
    }
    return false;
}

std::int32_t CBattleManagerStory::UpdateIntermission() {
    ClearInputs();
    SlideOut();
    // The scene's script may get a fighter up too.
    const Down before = WhoIsDown();
    IStorySequence* story = Story();
    // Once set, the flag keeps the script from being updated again while the fighters are still
    // getting ready; without it the script could run on past its stop.
    if (!intermissionOver_ && (!story || story->Update() <= 0)) intermissionOver_ = true;
    // A scene skipped at once must not leave the opponent down from its beaten card when the
    // fight resumes: the fight's check would take its next card too.
    if (intermissionOver_ && fighter1->roundReady && fighter2->roundReady) SetPhase(kPhaseFight);
    StepCharacters();
    HealThoseUp(before);
    SeparatePushBoxes();
    StepCounters();
    FinishFrame();
    return kBattleContinue;
}

std::int32_t CBattleManagerStory::UpdateMatchOver() {
    IBattleHost& host = GetBattleHost();
    IStorySequence* story = Story();
    // Playback that ends here leaves before the tick's frame, which would be the one frame
    // of the match it ran otherwise than the recorded game (there it leads on).
    if (phaseFrameCounter > kMatchOverFrames && host.GetReplayMode() == kReplayModePlayback &&
        (!story || PlayerLost() || IsLastStage())) {
        return kBattleToTitle;
    }
    // Ticks 4, 8 and so on to 180 step the fighters, then all of them from 181 on. An opponent in
    // the special end is not slowed at all. Inputs are dropped from tick 180.
    if (phaseFrameCounter > kMatchOverSlowFrames || phaseFrameCounter % kSlowMotionPeriod == 0 ||
        fighter2->knockOutState == kStorySpecialEnd) {
        UpdateInput();
        if (phaseFrameCounter >= kMatchOverSlowFrames) ClearInputs();
        StepCharacters();
        CollisionPass();
        SeparatePushBoxes();
        StepCounters();
    }
    FinishFrame();
    if (phaseFrameCounter <= kMatchOverFrames) return kBattleContinue;

    // Only the single-stage mode ends here; otherwise the closing scene follows, and SetPhase
    // itself moves on to the end phase if there is no scene to play.
    if (host.GetGameMode() != kGameModeStoryStage) {
        SetPhase(kPhaseWinQuote);
        return kBattleContinue;
    }
    // Settings 0 and kSaveAtOnce both save and leave. kAskAtEndMenu stays in this phase under the
    // end menu, where Update only reports exitRequest. Any other value leaves without saving.
    const std::int32_t saving = host.GetReplaySaving();
    if (saving == 0 || saving == kSaveAtOnce) {
        host.SaveReplayIfRecording();
        return kBattleToTitle;
    }
    if (saving == kAskAtEndMenu) {
        GetFrontEndServices().ClearPendingCards();
        host.PushEndMenu(*this);
        return kBattleContinue;
    }
    return kBattleToTitle;
}

// closingSceneEnded_ can stay true over many frames while the loader is busy: the scene is then
// not updated again and the fighters are not stepped. EndClosingScene clears the flag when it
// moves on, so testing it after the call tells waiting from a new phase or stage, which gets its
// first frame below.
std::int32_t CBattleManagerStory::UpdateWinQuote() {
    if (!closingSceneEnded_) {
        ClearInputs();
        SlideOut();
        IStorySequence* story = Story();
        closingSceneEnded_ = !story || story->Update() <= 0;
    }
    if (closingSceneEnded_) {
        const std::int32_t exit = EndClosingScene();
        if (exit != kBattleContinue) return exit;
        if (closingSceneEnded_) return kBattleContinue;  // the next opponent is not ready
    }
    ScriptedFrame();
    return kBattleContinue;
}

std::int32_t CBattleManagerStory::EndClosingScene() {
    // A player beaten in the special end is not treated as a loser here and goes on to the next
    // stage or the ending. SetPhase starts the loader job under the matching condition, so the two
    // must be changed together.
    if (PlayerLost() && fighter1->knockOutState != kStorySpecialEnd) {
        closingSceneEnded_ = false;
        SetPhase(kPhaseEnd);
        return kBattleContinue;
    }
    if (IsLastStage()) return kBattleToEnding;
    // The next opponent is built on the loader thread and the stage cannot go on without
    // it: until it is ready each frame ends here, changing nothing, rather than holding the
    // game thread.
    if (GetBattleHost().IsLoaderBusy()) return kBattleContinue;
    closingSceneEnded_ = false;
    NextStage();
    return fighter2 ? kBattleContinue : kBattleToSelection;
}

void CBattleManagerStory::OnKnockOut(Character* fighter) {
    if (!fighter) return;
    fighter->knockOutState = kKnockedOutInStory;
    if (fighter->IsStoryOpponent()) {
        // A held end loses no card yet: the banner and the reward wait for its end.
        if (fighter->holdsStageEnd) return;
        // With 3 cards in hand the effect is that of a broken card; with 1 it is the last, which
        // also brings a random card.
        if (fighter->handCount > 1) {
            SpawnHitEffect(kEffectCardBroken, fighter->facing);
        } else {
            GetFrontEndServices().AwardRandomCard();
            SpawnHitEffect(kEffectLastCardBroken, fighter->facing);
        }
        return;
    }
    SpawnHitEffect(kEffectPlayerDown, fighter->facing);
}

// The player is judged first, so falling with no lives left loses the match even if the opponent
// falls on the same tick. Lives are tested before they are lowered, so 0 means that the last life
// is in play: starting from 2, the third fall is the one that ends it.
void CBattleManagerStory::CheckRoundEnd() {
    bool lifeLostNow = false;
    if (KnockedOut(fighter1)) {
        lifeLost = 1;
        if (Lives() == 0) {
            PlayerOutOfLives();
            return;
        }
        --Lives();
        // If both are down, the life is still paid, but OnOpponentKnockedOut chooses the phase and
        // lifeLost keeps the card from counting as captured. Only when the opponent's end is held
        // or it is still up does the round end for the lost life alone.
        lifeLostNow = true;
    }
    if (KnockedOut(fighter2)) {
        if (fighter2->holdsStageEnd) {
            heldKnockOut_ = true;
        } else {
            // The knock-out whose end was held shows and rewards now that it ends the card.
            if (heldKnockOut_) OnKnockOut(fighter2);
            heldKnockOut_ = false;
            OnOpponentKnockedOut();
            return;
        }
    } else {
        heldKnockOut_ = false;
    }
    if (lifeLostNow) SetPhase(kPhaseRoundOver);
}

// matchLost, the stage value and the special end must be in place before SetPhase, which reads
// them to choose the banner and to decide whether the next opponent is loaded.
void CBattleManagerStory::PlayerOutOfLives() {
    IStorySequence* story = Story();
    fighter1->matchLost = 1;
    fighter2->DeclareCard(0);
    fighter2->spellTimer = -1;
    if (story) {
        stageValue = story->PopStageValue();
        if (IsSpecialEndValue(stageValue)) fighter1->knockOutState = kStorySpecialEnd;
    }
    GetFrontEndServices().AwardCharacterCard(fighter1->characterId);
    SetPhase(kPhaseMatchOver);
}

void CBattleManagerStory::OnOpponentKnockedOut() {
    IFrontEndServices& frontEnd = GetFrontEndServices();
    IStorySequence* story = Story();
    // Both tallies count downwards from 0, and only for cards with a preset time. One card can
    // lower both: beaten after a lost life with the timer at 0, it takes 1 from each.
    if (fighter2->spellTimerPreset > 0) {
        // A card beaten while the player lost a life during it is not captured.
        if (!fighter2->cardDeclared || lifeLost) {
            fighter2->cardDeclared = 0;
            --missedCaptureTally;
        }
        if (fighter2->spellTimer == 0) --expiredTimerTally;
    }
    // Cleared only after the capture test above, so that the next card starts afresh.
    lifeLost = 0;
    if (fighter2->knockOutState == kStorySpecialEnd) {
        resultScore = StoryResultScore(fighter1->damageTaken, resultScore);
        if (story) story->AddResultScores(resultScore, expiredTimerTally, missedCaptureTally);
        SetPhase(kPhaseMatchOver);
        return;
    }
    // True while another card follows. The stage value has to be popped first: it picks the phase
    // here, and SetPhase builds the scene label or the banner from it.
    if (fighter2->AdvanceStoryCard()) {
        if (story) stageValue = story->PopStageValue();
        SetPhase(StartsIntermission(stageValue) ? kPhaseIntermission : kPhaseRoundOver);
        if (storyHud) storyHud->RefreshOpponentGauges();
        return;
    }
    resultScore = StoryResultScore(fighter1->damageTaken, resultScore);
    fighter2->matchLost = 1;
    if (story) story->AddResultScores(resultScore, expiredTimerTally, missedCaptureTally);
    // A player who fell on the same tick as the last card still wins: the knock-out is cleared
    // before SetPhase asks who lost.
    fighter1->knockOutState = kNotKnockedOut;
    fighter1->matchLost = 0;
    frontEnd.AwardCharacterCard(fighter2->characterId);
    SetPhase(kPhaseMatchOver);
}

void CBattleManagerStory::ShowBanner(std::int32_t effect) {
    if (storyHud && effect != kNoBanner) storyHud->ShowBanner(effect);
}

// The base class changes the phase first; the entry work follows and needs both fighters. Several
// cases read state that the caller must have set already, such as stageValue, matchLost and
// knockOutState.
void CBattleManagerStory::SetPhase(std::int32_t newPhase) {
    CBattleManagerBase::SetPhase(newPhase);
    if (!fighter1 || !fighter2) return;
    IStorySequence* story = Story();
    IFrontEndServices& frontEnd = GetFrontEndServices();
    switch (newPhase) {
        case kPhaseIntro:
            heldKnockOut_ = false;
            resultScore = 0;
            expiredTimerTally = 0;
            missedCaptureTally = 0;
            lifeLost = 0;
            fighter1->damageTaken = 0;
            break;
        case kPhaseRoundCall:
            heldKnockOut_ = false;
            fighter1->RestoreSpirit();
            fighter2->RestoreSpirit();
            ShowBanner(kStoryBannerRoundCall);
            if (storyHud) storyHud->ShowMusicBanner(kMusicBannerY);
            break;
        case kPhaseFight:
            fighter1->roundReady = 0;
            fighter2->roundReady = 0;
            break;
        case kPhaseRoundOver:
        case kPhaseIntermission:
            fighter1->roundReady = KnockedOut(fighter1) ? 0 : 1;
            fighter2->roundReady = KnockedOut(fighter2) ? 0 : 1;
            if (newPhase == kPhaseIntermission) {
                intermissionOver_ = false;
                if (story) story->GotoLabel(IntermissionLabel(stageValue).c_str());
                ShowBanner(kBannerCardBeaten);
            } else if (KnockedOut(fighter2)) {
                ShowBanner(StoryCardBeatenBanner(stageValue));
            } else if (KnockedOut(fighter1)) {
                // Drops the value of an earlier card, so that UpdateRoundOver does not take its
                // slow motion or its input cut from it.
                stageValue = 0;
                ShowBanner(kBannerLifeLost);
            }
            break;
        case kPhaseMatchOver:
            if (PlayerLost()) {
                // The job starts now so that the opponent is built while this phase and the
                // closing scene play; EndClosingScene waits for whatever time is still missing.
                if (fighter1->knockOutState == kStorySpecialEnd && !IsLastStage()) {
                    GetBattleHost().StartLoaderJob(kLoadNextOpponentJob);
                } else if (story) {
                    frontEnd.AwardCardsFromList(fighter1->characterId, fighter1->usedCards);
                }
                ShowBanner(kBannerStageDecided);
            } else {
                if (story) {
                    if (!IsLastStage()) {
                        GetBattleHost().StartLoaderJob(kLoadNextOpponentJob);
                    } else {
                        frontEnd.AwardCardsFromList(fighter1->characterId, fighter1->usedCards);
                    }
                }
                if (fighter2->knockOutState != kStorySpecialEnd) ShowBanner(kBannerStageDecided);
            }
            break;
        case kPhaseWinQuote: {
            closingSceneEnded_ = false;
            const char* label =
                StoryClosingLabel(PlayerLost(), fighter1->knockOutState == kStorySpecialEnd,
                                  fighter2->knockOutState == kStorySpecialEnd, GetCurrentStageId());
            if (!label) {
                // The nested call has already entered the end phase, hence the return without
                // touching the script.
                SetPhase(kPhaseEnd);
                return;
            }
            if (story) story->GotoLabel(label);
            break;
        }
        case kPhaseEnd:
            if (continues > 0) {
                GetBattleHost().PushContinueMenu(*this);
            } else {
                GetBattleHost().PushEndMenu(*this);
            }
            break;
        default:
            break;
    }
}

// Puts the opponent waiting in slot 2 into slot 1 and starts its stage. The effects and the
// collision lists must let go of the old opponent before ReleaseCharacter. The player keeps its
// lives but gets full hp.
void CBattleManagerStory::NextStage() {
    IBattleHost& host = GetBattleHost();
    IStorySequence* story = Story();
    TakeStagePosition();
    const int stageIndex = story ? story->GetStageIndex() : 0;
    if (MatchSettings* settings = host.GetMatchSettings()) {
        if (host.GetReplayMode() == kReplayModePlayback) {
            GetReplayRecorder()->LoadMatchSettings(stageIndex, settings);
        } else if (host.GetReplayMode() == kReplayModeRecording) {
            GetReplayRecorder()->StoreMatchSettings(stageIndex, *settings);
        }
    }
    if (auto* effects = GetBattleEffects()) effects->DetachParent(fighter2);
    // The collision lists of the last frame still name the leaving opponent's objects.
    lists.Clear();
    CCharacterManager* characters = GetCharacterManager();
    characters->ReleaseCharacter(1);
    characters->SwapSlots(1, 2);
    fighter2 = characters->GetCharacter(1);
    // Stored before the null test, so the globals do not keep pointing at the released opponent
    // when no new one is there; EndClosingScene then leaves the battle.
    GetBattleGlobals().fighters = {fighter1, fighter2};
    if (!fighter2) {
        fighter1->SetOpponent(nullptr);
        return;
    }
    if (!characters->IsCharacterActive(1)) {
        fighter2->SetOpponent(fighter1);
        fighter2->ResetForRound();
        characters->ActivateCharacter(1);
    }
    fighter1->SetOpponent(fighter2);
    GetBattleCamera().SetTargets(fighter1->x, fighter1->y, fighter2->x, fighter2->y);
    phaseFrameCounter = 0;
    readyFlag = 0;
    fighter1->hp = fighter1->maxHp;
    PutBackOnTheFloor(*fighter1);
    if (storyHud) storyHud->RebindOpponent();
    // The script has to be started before the intro phase, whose handler runs it.
    if (story) story->StartNextStageScript();
    SetPhase(kPhaseIntro);
}

// Fights the current stage again with the same opponent. The story's stage values are restored
// because beaten cards popped them one by one, and the next attempt has to meet them from the
// start.
void CBattleManagerStory::Continue() {
    GetBattleHost().SetReplayMode(0);  // a continued run is not saved
    fighter1->ResetForRound();
    fighter2->ResetForRound();
    BattleCamera& camera = GetBattleCamera();
    camera.Step();
    camera.Snap();
    IStorySequence* story = Story();
    if (story) {
        story->RestoreStageValues();
        story->ResetScenario();
    }
    if (auto* effects = GetBattleEffects()) effects->ClearObjects();
    ResetHitRegion();
    exitRequest = kBattleContinue;
    GetBattleGlobals().BattleFrameCounter = 0;
    phaseFrameCounter = 0;
    readyFlag = 0;
    GetFrontEndServices().ClearPendingCards();
    ResetFloorTable();
    if (storyHud) storyHud->BindCharacters(fighter1, fighter2);
    Lives() = kStartLives;
    // The continue scene runs to its stop at once; one that ends instead also stops it.
    if (story && story->GotoLabel("Continue")) {
        while (story->Update() > 0) {
        }
    }
    // Enters at the round call, so the stage's intro scene is not played again.
    SetPhase(kPhaseRoundCall);
}

// The scene is drawn after the battle, so it lies on top. The end phase is included, which keeps
// the last scene picture behind the menu.
void CBattleManagerStory::Draw() {
    CBattleManagerBase::Draw();
    if (phase == kPhaseIntro || phase == kPhaseIntermission || phase == kPhaseWinQuote ||
        phase == kPhaseEnd) {
        if (IStorySequence* story = Story()) story->Draw();
    }
}

// Zeroed before the base class's part, so that it finds the weather timer at 0.
void CBattleManagerStory::PostUpdate() {
    GetWeatherGlobals().WeatherTimer = 0;
    CBattleManagerBase::PostUpdate();
}

// Played-back inputs must be in place before the fighters read them. Recording comes after the
// reading but before the clearing at the end, so a replay holds the raw inputs and playback drops
// the same ones by phase.
void CBattleManagerStory::UpdateInput() {
    IBattleHost& host = GetBattleHost();
    const std::int32_t replay = host.GetReplayMode();
    if (replay == kReplayModePlayback) PlayFrameInputs();
    fighter1->ReadBattleInput();
    fighter2->ReadBattleInput();
    if (!host.HasNetworkSession() && replay != kReplayModePlayback) {
        for (Character* fighter : {fighter1, fighter2}) {
            if (!fighter->binding || !fighter->binding->manager) continue;
            if (fighter->binding->manager->GetButton(kPauseButton) == 1) {
                host.PlaySoundEffect(kPauseSound);
                host.PushPauseMenu(*this, false);
                // One pause menu is enough when both sides press on the same frame.
                break;
            }
        }
    }
    host.HandlePracticeKeys();
    if (replay == kReplayModeRecording) RecordFrameInputs();
    switch (phase) {
        case kPhaseRoundCall:
            ClearInputs();
            break;
        case kPhaseFight:
        case kPhaseRoundOver:
            break;
        default:
            ClearPresses();
            break;
    }
}
