// Pennoc's clock card: 750 leaps to the stage centre and lands there; 751 declares the story
// card with the break armour and sends the card clock 940, then holds while the clock counts
// its 60 seconds down; when it runs out 752 ends the stage: the card counts as cleared in the
// player's records (never while a replay plays), the opponent is done through the story
// stage's special end and the music fades away.
#include "battle/character/character_ex.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/fighter_kit/story_moves.h"
#include "battle/frontend_services.h"
#include "battle/manager/battle_host.h"
#include "battle/replay/replay_recorder.h"
#include "effects/common_sound.h"
#include "fighters/pennoc/pennoc_story.h"

namespace {

using namespace pennoc;
using namespace fighter_kit;

constexpr float kStageCentre = 640.0f;
constexpr std::int16_t kClockSeconds = 60;
constexpr std::int16_t kFramesASecond = 60;
constexpr std::int16_t kLandingPart = 4;
constexpr float kClockPart = 5.0f;
constexpr int kOwnSoundClock = 37;
constexpr std::int32_t kClearPictureTick = 60;
constexpr std::int32_t kStageEndTick = 240;
constexpr std::uint32_t kMusicFadeMs = 3000;

void StartClock(Pennoc& t) {
    t.displayNumber = kClockSeconds;
    t.displayAux = kFramesASecond;
}

// 60 frames of flight that end over the centre.
void UpdateLeapToCentre(Pennoc& t) {
    if (t.part >= 1 && t.part < kLandingPart) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            PutOnFloor(t);
            t.GotoPart(kLandingPart);
            t.StopMotion();
            t.x = kStageCentre;
            return;
        }
    }
    if (StepEndsIn(t, kStoryClockCard) || !PartStarted(t, 1)) return;
    StartClock(t);
    t.gravity = 0.5f;
    t.vy = 15.0f;
    t.vx = (kStageCentre - t.x) / 60.0f * t.facing;
}

void DeclareClockCard(Pennoc& t) {
    AnnounceStoryCard(t);
    t.storyPhase() = kStoryPhaseRunning;
    t.moduleCounter = kStoryShowsRunning;
    StartClock(t);
    const float counter[3] = {0.0f, 0.0f, 0.0f};
    t.CreateObject(kObjectCounter, 180.0f, 130.0f, 1, 2, counter, 3);
    const float marker[3] = {0.0f, 0.0f, 1.0f};
    t.CreateObject(kObjectMarker, t.x, t.y + 100.0f, t.facing, kLayerBack, marker, 3);
    const float clock[3] = {0.0f, 0.0f, kClockPart};
    t.CreateObject(kObjectCardClock, t.x, t.y, t.facing, kLayerBack, clock, 3);
    t.PlayCharacterSound(kOwnSoundClock);
}

// Holds (its last part loops) until the clock has run out.
void UpdateClockCard(Pennoc& t) {
    if (t.displayNumber < 1) {
        t.SetAction(kStoryCardCleared);
        return;
    }
    if (t.StepAnimation()) {
        t.SetAction(kStoryClockCard);
        return;
    }
    if (PartStarted(t, 1)) DeclareClockCard(t);
}

// The cleared card in the player's records: a replay shows a fight already counted.
void CountClearedCard(const Pennoc& t) {
    if (GetBattleHost().GetReplayMode() == kReplayModePlayback) return;
    if (!t.target || t.hand.empty()) return;
    GetFrontEndServices().CountCardCleared(t.target->characterId, t.characterId,
                                           t.hand.front().cardId, t.spellTimer);
}

void UpdateCardCleared(Pennoc& t) {
    if (t.part == 1 && t.partTicks == kClearPictureTick) {
        const float picture[3] = {1.0f, 0.0f, 0.0f};
        t.CreateObject(kObjectScreenPicture, 0.0f, 0.0f, 1, 2, picture, 3);
    }
    if (t.part == 1 && t.partTicks == kStageEndTick) {
        CountClearedCard(t);
        t.cardDeclared = 0;
        t.knockOutState = kStorySpecialEnd;
        GetBattleHost().FadeMusicVolume(kMusicFadeMs, 0);
    }
    if (t.StepAnimation()) t.SetAction(kStoryCardCleared);
}

constexpr Pennoc::Entry kStoryClockEntries[] = {
    {kStoryLeapToCentre, kStoryLeapToCentre, nullptr, UpdateLeapToCentre},
    {kStoryClockCard, kStoryClockCard, nullptr, UpdateClockCard},
    {kStoryCardCleared, kStoryCardCleared, nullptr, UpdateCardCleared},
};

}  // namespace

namespace pennoc {

std::span<const Pennoc::Entry> StoryClockActions() {
    return kStoryClockEntries;
}

}  // namespace pennoc
