// The final battle's actions: its entrance 771 (the card declared, then the fighter fades out
// and comes back as the hovering boss 750), the boss 750 (its arrival over the broken floor
// on stage 6, the fight, and the fade-in of the first stage) and the knock-out 99, whose last
// card does not get up: once the marker 997 has landed the ground rumbles for 300 ticks, the
// floor breaks into the pieces 962, they rise until one reaches 1000, and the fight moves to
// stage 6.
#include <algorithm>

#include "battle/character/script_event_services.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/hud/info_manager_base.h"
#include "battle/stage_services.h"
#include "battle/weather_cycle.h"
#include "effects/common_sound.h"
#include "fighters/wirrac/wirrac.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_story.h"

namespace {
namespace wirrac_story_final_local {

using namespace wirrac;
using namespace fighter_kit;

constexpr int kSoundDeclare = 23;
constexpr int kSoundRumble = 18;
constexpr int kSoundBreak = 54;
constexpr int kSoundBreaking = 56;
constexpr std::int16_t kKnockedOut = 99;
constexpr int kGetUpPart = 2;
constexpr int kAwaitingBreak = 4;
constexpr int kFloorRising = 5;
constexpr int kArrival = 0;
constexpr int kFighting = 1;
constexpr int kFadingIn = 2;
constexpr float kBossX = 800.0f;
constexpr float kHover = 200.0f;
constexpr float kSegmentWidth = 160.0f;
constexpr float kBrokenFloorTop = 1000.0f;
constexpr int kSecondStage = 6;
constexpr std::int32_t kFinalWeather = 20;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr float kMusicBannerY = 480.0f;

void FadeBy(Wirrac& t, int step) {
    const int alpha = std::clamp(static_cast<int>(t.color >> 24) + step, 0, 255);
    t.color = (t.color & 0x00FFFFFFu) | (static_cast<std::uint32_t>(alpha) << 24);
}

int AlphaOf(const Wirrac& t) {
    return static_cast<int>(t.color >> 24);
}

// 771: declared as part 1 begins (with the story weather's banner on the lifting stage),
// then the fighter fades out by 3 a tick and comes back as the boss.
void UpdateFinalEntrance(Wirrac& t) {
    if (t.part == 1) {
        FadeBy(t, -3);
        if (AlphaOf(t) < 3) {
            FadeBy(t, -255);
            t.SetAction(kStoryBoss);
            t.GotoPart(kFadingIn);
            return;
        }
    }
    if (StepEndsIn(t, kStoryStand)) return;
    if (!PartStarted(t, 1)) return;
    DeclarePatternCard(t);
    if (CurrentStoryStage() == kLiftingStage) ShowWeatherBanner(kStoryWeather);
    // The last card outlives its first knock-out: the floor breaks and the fight goes on on
    // the second stage, whose knock-out ends the stage.
    t.holdsStageEnd = t.hand.size() == 1 ? 1 : 0;
}

void EnterBoss(Wirrac& t) {
    PhaseCooldown(t) = 0.0f;
    ScriptedCounter(t) = 0;
    StoryStage(t) = 0;
    LandingSegment(t) = 0;
    BossPhase(t) = 0;
    AttackMode(t) = 0;
    SpawnAt(t, kObjectBossCore, 30.0f, 120.0f, {0.0f, 0.0f, kCorePart});
}

void Hover(Wirrac& t) {
    t.x = kBossX;
    t.y = t.GetFloorHeight() + kHover;
}

// Part 0 on stage 6: the broken floor stands at 200 with the opponent on it; after 120 ticks
// the white screen clears, the second stage's music starts, and the floor and background
// settle by 1 a tick. True once the fight begins (the next tick is part 1's first).
bool Arrive(Wirrac& t) {
    std::int16_t& counter = ScriptedCounter(t);
    if (counter == 0) {
        t.segmentHeights.fill(kHover);
        t.backgroundLift = kHover;
        if (t.target) {
            t.target->y = kHover;
            t.target->vy = 0.0f;
            t.target->SetAction(kStand);
        }
    }
    Hover(t);
    ++counter;
    if (counter == 120) {
        if (IScriptEventServices* services = GetScriptEventServices()) {
            services->ScreenFadeOut(kWhite, 90);
            services->StartMusicAsync(kSecondStageMusic);
        }
        if (CInfoManagerBase* hud = GetInfoManager()) hud->ShowMusicBanner(kMusicBannerY);
    }
    if (counter < 120) return false;
    for (float& height : t.segmentHeights) height -= 1.0f;
    t.backgroundLift = std::max(t.segmentHeights[0], 0.0f);
    SetBackgroundOffset(0.0f, -t.backgroundLift);
    if (t.segmentHeights[0] > 0.0f) return false;
    t.segmentHeights.fill(0.0f);
    t.NextPart();
    t.backgroundLift = 0.0f;
    SetBackgroundOffset(0.0f, 0.0f);
    counter = 0;
    return true;
}

// Part 1's first tick: the card declared again with the final weather and full health, the
// boss steps from step 1.
void StartFighting(Wirrac& t) {
    t.DeclareCard(-1);
    t.cardDeclared = 1;
    ActivateWeather(kFinalWeather, true);
    t.RestoreFullHealth();
    t.aiStep() = 1;
    StoryCounter(t) = 0;
    StoryLatch(t) = 0;
    t.knockOutState = kNotKnockedOut;
    t.roundReady = 1;
    t.aiState() = 0;
    t.aiFrameRoll() = 0;
    t.aiTimer() = 120;
    PlayCommonSound(kSoundDeclare);
    BossPhase(t) = 1;
    // On the second stage the next knock-out ends the stage.
    if (t.storyDefeatStage != 0) t.holdsStageEnd = 0;
}

void UpdateBoss(Wirrac& t) {
    if (AttackMode(t) == kModeTurret && t.partTicks % 5 == 0) ShakeCamera(5.0f);
    switch (t.part) {
        case kArrival:
            if (Arrive(t)) return;
            break;
        case kFighting:
            if (PhaseCooldown(t) > 0.0f) PhaseCooldown(t) -= 1.0f;
            if (t.partTicks == 0) StartFighting(t);
            Hover(t);
            break;
        case kFadingIn:
            t.aiTimer() = 240;
            t.aiStep() = 0;
            AttackMode(t) = 0;
            Hover(t);
            FadeBy(t, 3);
            if (AlphaOf(t) > 252) {
                FadeBy(t, 255);
                t.GotoPart(kFighting);
                return;
            }
            break;
        default:
            break;
    }
    StepEndsIn(t, kStoryStand);
}

bool HoldsFinalCard(const Wirrac& t) {
    const std::int32_t pattern = FrontPattern(t);
    return t.IsStoryOpponent() && t.hand.size() == 1 && pattern >= kFirstFinalPattern &&
           pattern <= kLastFinalPattern;
}

// Part 4: once the marker has landed, 300 ticks of rumbling (the story stage tells the
// marker how hard), then the white flash and the floor's eight pieces.
void AwaitBreak(Wirrac& t) {
    if (t.storyDefeatStage != kDefeatMarkerLanded) return;
    std::int16_t& counter = ScriptedCounter(t);
    ++counter;
    if (counter >= 60 && counter < 180) {
        StoryStage(t) = 1;
        if (counter % 10 == 0) {
            t.PlayCharacterSound(kSoundRumble);
            ShakeCamera(2.0f);
        }
    } else if (counter >= 180 && counter < 280) {
        StoryStage(t) = 2;
        if (counter % 10 == 0) {
            t.PlayCharacterSound(kSoundRumble);
            ShakeCamera(4.0f);
        }
    } else if (counter >= 280) {
        StoryStage(t) = 3;
        t.PlayCharacterSound(kSoundBreaking);
    }
    if (counter != 300) return;
    if (IScriptEventServices* services = GetScriptEventServices()) {
        services->ScreenFadeIn(kWhite, 20);
    }
    ShakeCamera(10.0f);
    t.PlayCharacterSound(kSoundBreak);
    for (int k = 0; k < Wirrac::kFloorSegments; ++k) {
        Spawn(t, kObjectBrokenSegment, kSegmentWidth * k + 80.0f, 0.0f, kLayerBack,
              {0.0f, 0.0f, static_cast<float>(k)});
    }
    t.NextPart();
    counter = 0;
}

// The stage changes under the risen floor: the opponent on stage 6's floor at 480, the
// fighter high at 800 facing it.
void MoveToSecondStage(Wirrac& t) {
    t.SetAction(kStoryBoss);
    ChangeStage(kSecondStage, 0);
    if (t.target) {
        Character& opponent = *t.target;
        opponent.x = 480.0f;
        opponent.y = opponent.GetFloorHeight();
        opponent.facing = 1;
        opponent.StopMotion();
        opponent.SetAction(kStand);
    }
    t.y = t.GetFloorHeight() + 150.0f;
    t.x = kBossX;
    t.facing = -1;
    t.StopMotion();
}

// Part 5: the pieces rise by 40 a tick, in order; the first to reach 1000 changes the stage.
void RaiseBrokenFloor(Wirrac& t) {
    std::int16_t& counter = ScriptedCounter(t);
    if (counter % 10 == 0) ShakeCamera(10.0f);
    ++counter;
    for (float& height : t.segmentHeights) {
        height += 40.0f;
        if (height >= kBrokenFloorTop) {
            MoveToSecondStage(t);
            return;
        }
    }
}

// 99: the common knock-out, but the final battle's last card never gets up: it waits in part 4
// for the floor to break.
void UpdateKnockedOut(Wirrac& t) {
    if (t.part < kAwaitingBreak) {
        const bool finalCard = HoldsFinalCard(t);
        if (finalCard) t.keepKnockedOut = 1;
        t.UpdateCommonAction();
        if (finalCard && t.action == kKnockedOut && PartStarted(t, kGetUpPart)) {
            t.GotoPart(kAwaitingBreak);
            // Hundreds of ticks before the floor breaks: the second stage is built off the
            // game thread meanwhile, and its change then loads nothing.
            PrepareStageAhead(kSecondStage);
        }
        return;
    }
    t.FollowFloor();
    if (t.part == kAwaitingBreak) {
        AwaitBreak(t);
    } else if (t.part == kFloorRising) {
        RaiseBrokenFloor(t);
        if (t.action != kKnockedOut) return;
    }
    t.StepAnimation();
}

constexpr Wirrac::Entry kStoryFinalEntries[] = {
    {kKnockedOut, kKnockedOut, nullptr, UpdateKnockedOut},
    {kStoryBoss, kStoryBoss, EnterBoss, UpdateBoss},
    {kStoryFinalEntrance, kStoryFinalEntrance, nullptr, UpdateFinalEntrance},
};

}  // namespace wirrac_story_final_local
}  // namespace

std::span<const Wirrac::Entry> wirrac::StoryFinalActions() {
    return wirrac_story_final_local::kStoryFinalEntries;
}
