// Cradda's declarations and final pattern: the declaration 770 of patterns 0-15; the final
// pattern (16-19) opening with a white flash (773) or, after her knock-out on the card
// before, the transition 772 with the swell and flood; the declaration 750 with its music and
// a 60-second countdown; then the glide 759 and the rainbow barrage 751 in turn until the
// time is up and she drifts away (758), which ends the stage by time-out. The descent scene
// 771 lets the water rise before a fight.
#include <array>

#include "battle/character/charge_particles.h"
#include "battle/character/script_event_services.h"
#include "battle/character/story_phase.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/manager/battle_host.h"
#include "battle/object/common_object_ids.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_story.h"

namespace {
namespace cradda_story_final_local {

using namespace cradda;
using namespace fighter_kit;

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::int16_t kCountdownSeconds = 60;
constexpr std::int16_t kFramesASecond = 60;
constexpr std::uint32_t kDefeatMusicFadeMs = 3000;
constexpr int kSoundBarrage = 103;
constexpr std::int16_t kOpponentFalling = 9;
constexpr std::int8_t kLayerHud = 2;
constexpr std::int8_t kLayerBackdrop = -2;

void ScreenFadeIn(std::int32_t frames) {
    if (IScriptEventServices* services = GetScriptEventServices()) {
        services->ScreenFadeIn(kWhite, frames);
    }
}
void ScreenFadeOut(std::int32_t frames) {
    if (IScriptEventServices* services = GetScriptEventServices()) {
        services->ScreenFadeOut(kWhite, frames);
    }
}

void Marker(Cradda& t, std::int16_t id, float x, float y, std::int8_t layer, float p0, float p2) {
    const float params[3] = {p0, 0.0f, p2};
    t.CreateObject(id, x, y, 1, layer, params, 3);
}

std::int16_t& Counting(Cradda& t) {
    return t.actionCounters[0];
}

float HealthShare(const Cradda& t) {
    return t.maxHp > 0 ? static_cast<float>(t.hp) / static_cast<float>(t.maxHp) : 0.0f;
}

// 770: the pattern takes effect on 0/4.
void UpdateDeclaration(Cradda& t) {
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 4)) StartStoryPhase(t, kSpellBackdrop.picture);
}

// Both fighters in place for the final pattern, high over the water levels.
void PlaceForFinal(Cradda& t, bool opponentFacesRight) {
    t.SetAction(kStoryFinalDeclaration);
    Counting(t) = 0;
    t.x = 800.0f;
    t.y = 240.0f;
    t.facing = -1;
    if (Character* opponent = t.target) {
        opponent->SetAction(kOpponentFalling);
        opponent->x = 480.0f;
        opponent->y = 240.0f;
        opponent->StopMotion();
        opponent->noFloor = 1;
        if (opponentFacesRight) opponent->facing = 1;
    }
    Marker(t, kObjectStageWater, 0.0f, 0.0f, kLayerBackdrop, 0.0f, kWaterLevels);
    Marker(t, kObjectStageWater, 0.0f, 0.0f, kLayerBackdrop, 0.0f, kWaterSpouts);
}

// 773.
void UpdateFinalOpening(Cradda& t) {
    if (t.StepAnimation()) {
        PlaceForFinal(t, false);
        return;
    }
    if (FrameStarted(t, 0, 4)) ScreenFadeIn(15);
}

void EnterSceneCount(Cradda& t) {
    Counting(t) = 0;
    t.actionValues[0] = 0.0f;
    t.StopMotion();
}

bool OpponentIdle(const Cradda& t) {
    return t.target && (t.target->action == kStand || t.target->action == kStoryStand);
}

// How long 772 waits for the opponent to stand: a player free to move between the cards (a
// computer player crouching or walking into the wall) may never stand, and the stage would
// wait for ever.
constexpr std::int32_t kOpponentWaitLimit = 360;

bool TransitionMayCount(const Cradda& t) {
    return t.partTicks > 59 && (OpponentIdle(t) || t.partTicks > kOpponentWaitLimit);
}

// 772: from her knock-out on the card before, once the opponent stands (or has been waited for
// long enough).
void UpdateFinalTransition(Cradda& t) {
    if (Counting(t) == 0 && TransitionMayCount(t)) Counting(t) = 1;
    if (Counting(t) > 0) {
        if (Counting(t) == 60)
            Marker(t, kObjectStageWater, 0.0f, 0.0f, kLayerBackdrop, 0.0f, kWaterSwell);
        if (Counting(t) == 180) ScreenFadeIn(50);
        if (Counting(t) == 240) {
            t.noFloor = 1;
            if (t.target) t.target->noFloor = 1;
        }
        if (Counting(t) == 270) {
            PlaceForFinal(t, true);
            return;
        }
        ++Counting(t);
    }
    StepEndsIn(t, kStand);
}

void Declare(Cradda& t) {
    if (IScriptEventServices* services = GetScriptEventServices()) {
        services->StartMusicAsync(kFinalMusic);
    }
    t.knockOutState = kNotKnockedOut;
    t.roundReady = 1;
    DeclareStoryPattern(t, kSpellBackdrop.picture);
    t.damageTaken = 0;
    t.storyFlag = 1;
    t.displayNumber = kCountdownSeconds;
    t.displayAux = kFramesASecond;
    Marker(t, kObjectCounter, 180.0f, 130.0f, 3, 0.0f, 0.0f);
}

// 750: the music and the countdown; at its tick 210 the glide and the countdown's keeper.
void UpdateFinalDeclaration(Cradda& t) {
    t.noFloor = 1;
    if (t.part == 0 && Counting(t) == 0) {
        if (t.partTicks == 30) ScreenFadeOut(120);
        if (t.partTicks == 150) Declare(t);
        if (t.partTicks == 210) {
            t.SetAction(kStoryGlide);
            Spawn(t, kObjectFinalCountdown, t.x, t.y, kLayerFront, {0.0f, 0.0f, 0.0f});
            return;
        }
    }
    StepEndsIn(t, kStand);
}

// The time is up: the large "time" display and her defeat. True then.
bool TimeUp(Cradda& t) {
    if (t.displayNumber > 0) return false;
    Marker(t, kObjectCounter, 320.0f, 240.0f, kLayerHud, 0.0f, 5.0f);
    t.SetAction(kStoryDefeat);
    return true;
}

float& TargetX(Cradda& t) {
    return t.actionValues[0];
}
float& TargetY(Cradda& t) {
    return t.actionValues[1];
}

// 759: to a point on the other half of the stage.
void UpdateGlide(Cradda& t) {
    if (TimeUp(t)) return;
    if (t.part == 1) {
        t.vx = t.facing * (TargetX(t) - t.x) * 0.04f;
        t.vy = (TargetY(t) - t.y) * 0.04f;
        if (t.partTicks >= Counting(t) && OpponentStanding(t)) {
            t.SetAction(kStoryBarrage);
            return;
        }
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.FaceOpponent();
        Counting(t) = 90;
        TargetX(t) = t.x > 640.0f ? 640.0f - Roll(320) : 640.0f + Roll(320);
        TargetY(t) = Roll(200) + 200.0f;
    }
}

struct BarrageNumbers {
    std::int16_t gathering;
    std::int16_t interval;
    float spread;
};
constexpr std::array<BarrageNumbers, kStoryDifficultyCount> kBarrages = {{
    {210, 15, 135.0f},
    {180, 10, 180.0f},
    {150, 5, 360.0f},
    {120, 3, 520.0f},
}};
constexpr std::int32_t kBarrageTicks = 180;

std::int16_t& Gathering(Cradda& t) {
    return t.actionCounters[1];
}
std::int16_t& Interval(Cradda& t) {
    return t.actionCounters[2];
}
float& Spread(Cradda& t) {
    return t.actionValues[0];
}

// A ring 100 from (x, y + 100) along its heading.
void Ring(Cradda& t, float angle, float speed, float part) {
    const float x = t.x + t.facing * 100.0f * CosDeg(-angle);
    const float y = t.y + 100.0f + 100.0f * SinDeg(-angle);
    Spawn(t, kObjectRainbowRing, x, y, kLayerFront,
          {angle, speed, part, 6.0f * static_cast<float>(t.partTicks)});
}

// A pair of rings either side of her aim; the first of a pair of low health is slower and
// of its own kind.
void RingPair(Cradda& t, bool lowHealthPair) {
    const float aim = t.aimAngle();
    const float first = aim + Spread(t) + Roll(10) - 5.0f;
    const float firstSpeed = lowHealthPair ? Roll(20) * 0.1f + 2.0f : Roll(50) * 0.1f + 10.0f;
    Ring(t, first, firstSpeed, lowHealthPair ? 4.0f : 0.0f);
    const float second = aim - Spread(t) + Roll(10) - 5.0f;
    const float secondSpeed = Roll(15) * 0.1f + 6.0f;
    Ring(t, second, secondSpeed, 0.0f);
}

void Barrage(Cradda& t) {
    Spread(t) *= 0.98f;
    const float share = HealthShare(t);
    if (Interval(t) > 0 && t.partTicks % Interval(t) == 0) {
        t.PlayCharacterSound(kSoundBarrage);
        RingPair(t, false);
        if (share <= 0.6f) RingPair(t, true);
    }
    const std::int16_t fast = static_cast<std::int16_t>(Interval(t) - 1);
    if (t.partTicks > 59 && share <= 0.3f && fast > 0 && t.partTicks % fast == 0) {
        const float angle = t.aimAngle() + Roll(20) - 10.0f;
        const float speed = Roll(100) * 0.1f + 25.0f;
        Ring(t, angle, speed, 5.0f);
    }
}

void StartBarrage(Cradda& t) {
    if (PartStarted(t, 1)) {
        const BarrageNumbers& n = ByDifficulty(kBarrages);
        float gathering = n.gathering;
        if (HealthShare(t) <= 0.25f) {
            gathering *= 0.5f;
        } else if (HealthShare(t) <= 0.5f) {
            gathering *= 0.75f;
        }
        Gathering(t) = static_cast<std::int16_t>(gathering);
        Interval(t) = n.interval;
        Spread(t) = n.spread;
    }
    if (PartStarted(t, 3)) t.AimAtOpponent(180.0f, -180.0f);
}

// 751.
void UpdateBarrage(Cradda& t) {
    if (TimeUp(t)) return;
    if (t.part == 1 && Sparkles(t, Gathering(t))) {
        t.FaceOpponent();
        return;
    }
    if (t.part == 3 && t.partTicks <= kBarrageTicks) {
        Barrage(t);
        if (t.partTicks == kBarrageTicks) {
            t.NextPart();
            return;
        }
    }
    if (StepEndsIn(t, kStoryGlide)) return;
    StartBarrage(t);
}

// 758: she drifts up and away; after a second the stage ends by time-out.
void EnterDefeat(Cradda& t) {
    t.cardDeclared = 0;
}

void UpdateDefeat(Cradda& t) {
    if (t.part == 1) {
        t.vx *= 0.98f;
        t.vy += 0.1f;
        if (t.partTicks == 60) {
            Marker(t, kObjectScreenPicture, 0.0f, 0.0f, kLayerHud, 1.0f, 0.0f);
            t.knockOutState = kStorySpecialEnd;
            GetBattleHost().FadeMusicVolume(kDefeatMusicFadeMs, 0);
        }
    }
    StepEndsIn(t, kStand);
}

// 771: the descent scene; the water rises, the screen flashes and both fighters stand ready.
void UpdateDescent(Cradda& t) {
    if (t.part == 0 && t.partTicks > 59 && OpponentIdle(t)) {
        t.NextPart();
        return;
    }
    if (t.part == 2 || t.part == 3) {
        t.actionValues[0] += 0.1f;
        if (t.partTicks % 5 == 0) ShakeCamera(t.actionValues[0]);
    }
    if (t.part == 2) {
        if (t.partTicks <= 60 && t.partTicks % 2 == 0) {
            SpawnChargeParticle(t, {ChargeLook::kRandom, 2});
        }
        if (t.partTicks == 90) {
            t.NextPart();
            return;
        }
    }
    if (t.part == 4) {
        if (t.partTicks == 20) {
            if (Character* opponent = t.target) {
                opponent->SetAction(kStand);
                opponent->StopMotion();
                opponent->x = 480.0f;
                opponent->y = opponent->GetFloorHeight();
            }
            t.x = 800.0f;
            t.y = t.GetFloorHeight();
            t.facing = -1;
            Marker(t, kObjectStageWater, 0.0f, 960.0f, kLayerBackdrop, 0.0f, kWaterfall);
            Marker(t, kObjectStageWater, 640.0f, 0.0f, kLayerBack, 0.0f, kWaterFlood);
        }
        if (t.partTicks == 60) ScreenFadeOut(120);
        if (t.partTicks == 180) {
            t.NextPart();
            t.knockOutState = kNotKnockedOut;
            t.roundReady = 1;
            return;
        }
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 2))
        Marker(t, kObjectStageWater, 0.0f, t.y - 200.0f, kLayerFront, 0.0f, kWaterSwell);
    if (PartStarted(t, 4)) {
        ShakeCamera(20.0f);
        ScreenFadeIn(15);
    }
}

constexpr Cradda::Entry kStoryFinalEntries[] = {
    {kStoryFinalDeclaration, kStoryFinalDeclaration, nullptr, UpdateFinalDeclaration},
    {kStoryBarrage, kStoryBarrage, nullptr, UpdateBarrage},
    {kStoryDefeat, kStoryDefeat, EnterDefeat, UpdateDefeat},
    {kStoryGlide, kStoryGlide, nullptr, UpdateGlide},
    {kStoryDeclaration, kStoryDeclaration, nullptr, UpdateDeclaration},
    {kStoryDescent, kStoryDescent, EnterSceneCount, UpdateDescent},
    {kStoryFinalTransition, kStoryFinalTransition, EnterSceneCount, UpdateFinalTransition},
    {kStoryFinalOpening, kStoryFinalOpening, nullptr, UpdateFinalOpening},
};

}  // namespace cradda_story_final_local
using namespace cradda_story_final_local;
}  // namespace

namespace cradda {

std::span<const Cradda::Entry> StoryFinalActions() {
    return kStoryFinalEntries;
}

}  // namespace cradda
