// The common card actions 690-698: skill and system cards, the resource cards and the two
// card rushes.
#include <algorithm>

#include "battle/character/actions/common_action_ids.h"
#include "battle/character/actions/common_action_steps.h"
#include "battle/character/actions/weather_start.h"
#include "effects/common_sound.h"
#include "effects/weather_globals.h"
#include "engine/core/random.h"

namespace common_action {

namespace {

constexpr float kCardEffectHeight = 100.0f;
constexpr std::int16_t kTopCardLevel = 4;
constexpr std::int16_t kSteadyFrames = 240;
constexpr std::int16_t kSuperModeCount = 3;
constexpr std::int16_t kSuperModeFrames = 420;
constexpr std::int16_t kTimeStopFrames = 50;
constexpr std::int16_t kTimeStopFreeze = 2;
constexpr std::int16_t kGuardCancelFreeze = 10;
constexpr std::int16_t kWeatherCardTimer = 999;
constexpr std::int16_t kWeatherCardInvulnerability = 2;
// Added on each frame of part 1. Over some 33 frames this comes to about 500, which with the 500
// given at the start makes roughly 1000 for a card that is not interrupted.
constexpr std::int32_t kGaugePerFrame = 15;
constexpr std::int32_t kGaugeAtStart = 500;
constexpr std::int32_t kGaugeTicks = 33;
constexpr std::int32_t kHealTicks = 40;
constexpr std::int16_t kHealFrames = 250;
constexpr std::int32_t kSpiritTicks = 20;
constexpr std::int16_t kSpiritMaxFull = 1000;
constexpr std::int16_t kOrbRecoveryAlmostFull = 4799;
constexpr float kSpiritBoostFrames = 360.0f;
constexpr std::int32_t kRushTicks = 25;
constexpr float kRushSpeed = 15.0f;
constexpr float kRushBrake = 0.5f;
constexpr float kGaugeRushSpeed = 10.0f;
constexpr std::int32_t kGaugeRushTheft = 500;
constexpr float kStagePointX = 640.0f;
constexpr float kStagePointY = 480.0f;
constexpr float kObjectAhead = 200.0f;
constexpr float kDropHeight = 1024.0f;
constexpr float kShotHeight = 125.0f;
constexpr int kLayerTimeStop = -2;

// System cards whose action 691 does something.
constexpr std::int16_t kCardTimeStop = 2;
constexpr std::int16_t kCardDefense = 4;
constexpr std::int16_t kCardSpiritRegen = 5;
constexpr std::int16_t kCardFollower = 6;
constexpr std::int16_t kCardShots = 7;
constexpr std::int16_t kCardWalkSpeed = 10;
constexpr std::int16_t kCardWeather = 14;
constexpr std::int16_t kCardVortex = 16;
constexpr std::int16_t kCardSteady = 17;
constexpr std::int16_t kCardAttack = 18;
constexpr std::int16_t kCardSuperMode = 19;
constexpr std::int16_t kCardDrop = 20;

// HitResult values of a hit.
constexpr std::int32_t kHitResultHit = 1;
constexpr std::int32_t kHitResultHitNoStagger = 7;

// CreateObject is told to expect three values, so this array and the one built for the shots must
// keep three entries.
constexpr float kObjectParams[3] = {0.0f, 0.0f, 1.0f};

void LevelEffect(CharacterEx& f, int level) {
    EffectAt(f, kEffectCardLevelBase + level, 0.0f, 0.0f, kLayerFront, 1);
}

// A card level one higher, at most 4, and its effect.
template <typename T>
void RaiseLevel(CharacterEx& f, T& level) {
    // At level 4 the card raises nothing, yet the effect for level 4 is shown again.
    level = std::min<T>(static_cast<T>(level + 1), static_cast<T>(kTopCardLevel));
    LevelEffect(f, static_cast<int>(level));
}

void Spawn(CharacterEx& f, std::int16_t object, float x, float y, int layer) {
    f.CreateObject(object, x, y, f.facing, static_cast<std::int8_t>(layer), kObjectParams, 3);
}

// With an empty hand no card is used and the previous hitResult stays; the action still stops the
// fighter and plays out.
void EnterSkillCard(CharacterEx& f) {
    f.StopMotion();
    if (f.handCount >= 1) {
        f.hitResult = 0;
        f.UseSkillCard();
    }
}

// Counter 0 must hold the card's id before this action starts, and it must stay unchanged, since
// UpdateSystemCard reads it again. Cards handled here work at once. Cards 6, 7, 14, 16 and 20 wait
// for part 1 and card 2 for the end of the action, so an interruption before then loses their
// effect.
void EnterSystemCard(CharacterEx& f) {
    f.hitResult = 0;
    f.StopMotion();
    switch (f.actionCounters[0]) {
        case kCardDefense:
            RaiseLevel(f, f.defenseCardLevel);
            break;
        case kCardSpiritRegen:
            RaiseLevel(f, f.spiritRegenLevel);
            break;
        case kCardWalkSpeed:
            f.walkSpeedLevel = std::min<std::int16_t>(f.walkSpeedLevel + 1, kTopCardLevel);
            Spawn(f, kObjectGrowingMark, f.x, f.y, kLayerFront);
            LevelEffect(f, f.walkSpeedLevel);
            break;
        case kCardSteady:
            f.steadyTimer = kSteadyFrames;
            break;
        case kCardAttack:
            RaiseLevel(f, f.attackCardLevel);
            break;
        case kCardSuperMode:
            // The first and second cards only show their level effect; the third starts the mode
            // with 420 frames.
            ++f.superModeCount;
            if (f.superModeCount < kSuperModeCount) {
                LevelEffect(f, f.superModeCount);
            } else {
                // A fourth card adds the time again.
                f.superModeTimer = static_cast<std::int16_t>(f.superModeTimer + kSuperModeFrames);
                // Putting the count back to 3 keeps it from climbing with further cards: the next
                // one makes it 4, takes this same branch and returns it to 3.
                f.superModeCount = kSuperModeCount;
                EffectAt(f, kEffectSuperMode, 0.0f, 0.0f, kLayerFront, 1);
            }
            break;
        default:
            break;
    }
}

void EnterResourceCard(CharacterEx& f) {
    EffectAt(f, kEffectCardUsed, 0.0f, kCardEffectHeight, kLayerFront);
    f.actionCounters[0] = 0;
    f.actionCounters[1] = 0;
    f.hitResult = 0;
    f.StopMotion();
}

// Arms the action for a single hit and clears the result of the action before it.
void EnterModuleCard(CharacterEx& f) {
    f.hitsLeft = 1;
    f.hitResult = 0;
    f.StopMotion();
}

void EnterRush(CharacterEx& f) {
    f.hitsLeft = 1;
    f.hitResult = 0;
    f.momentumFlag = 0;
    f.StopMotion();
    EffectAt(f, kEffectGuardCancel, 0.0f, kCardEffectHeight, kLayerFront);
}

void EnterGuardCancelAttack(CharacterEx& f) {
    EnterRush(f);
    // Set after the shared rush set-up; this pending freeze is all that separates the entry of 696
    // from that of 697.
    f.freezePending = kGuardCancelFreeze;
}

// Counter 0 marks whether the gauge has been taken. Both it and hitResult must start at 0: a hit
// result left from the previous action would let UpdateGaugeRush take gauge without a new hit.
void EnterGaugeRush(CharacterEx& f) {
    f.actionCounters[0] = 0;
    f.hitsLeft = 1;
    f.hitResult = 0;
    f.momentumFlag = 0;
    f.StopMotion();
}

void UpdateSkillCard(CharacterEx& f) {
    f.FollowFloor();
    StepTo(f, kStand);
}

// With no weather the card brings the forecast at once; during one it runs it down.
void UseWeatherCard(CharacterEx& f) {
    // From the next frame on, UpdateSystemCard sets both timers to 1 for as long as part 1 runs,
    // so the protection is renewed frame by frame.
    f.strikeInvulTimer = kWeatherCardInvulnerability;
    f.projectileInvulTimer = kWeatherCardInvulnerability;
    EffectAt(f, kEffectWeatherCard, 0.0f, 0.0f, kLayerFront);
    if (GetWeatherGlobals().ActiveWeather == kNoWeather) {
        // The timer has to be set here because StartWeather does not touch it. It is set even when
        // there is no forecast to bring into force.
        GetWeatherGlobals().WeatherTimer = kWeatherCardTimer;
        if (GetWeatherGlobals().ForecastWeather != kNoWeather)
            StartWeather(GetWeatherGlobals().ForecastWeather, true);
    } else {
        f.weatherRushFlag = 1;
    }
}

void ApplySystemCardAtPart1(CharacterEx& f) {
    switch (f.actionCounters[0]) {
        case kCardFollower:
            Spawn(f, kObjectFollower, f.x, f.y, kLayerFront);
            break;
        case kCardShots:
            for (int i = 0; i < 3; ++i) {
                // The three shots get -105 and 10, -135 and 13, then -165 and 16 as their first
                // two values, so each starts differently from the same point.
                const float params[3] = {-105.0f - 30.0f * static_cast<float>(i),
                                         10.0f + 3.0f * static_cast<float>(i), 1.0f};
                f.CreateObject(kObjectHomingShot, f.x, f.y + kShotHeight, f.facing, kLayerFront,
                               params, 3);
            }
            break;
        case kCardWeather:
            UseWeatherCard(f);
            break;
        case kCardVortex:
            // Multiplying by facing puts the object 200 units in front of the fighter on either
            // side.
            Spawn(f, kObjectVortex, f.x + kObjectAhead * static_cast<float>(f.facing), f.y,
                  kLayerFront);
            break;
        case kCardDrop:
            Spawn(f, kObjectDroppedSlab, f.x + kObjectAhead * static_cast<float>(f.facing),
                  f.y + kDropHeight, kLayerBack);
            break;
        default:
            break;
    }
}

void UpdateSystemCard(CharacterEx& f) {
    f.FollowFloor();
    if (f.part == 1 && f.actionCounters[0] == kCardWeather) {
        f.strikeInvulTimer = 1;
        f.projectileInvulTimer = 1;
        if (f.partTicks % 7 == 0) EffectAt(f, kEffectInvulnerableGlow, 0.0f, 0.0f, kLayerBack);
        if (f.partTicks % 5 == 0) {
            const float dx = static_cast<float>(RandomInt(200)) - 100.0f;
            EffectAt(f, kEffectInvulnerableSparks, dx, 0.0f, kLayerFront);
        }
    }
    if (StepTo(f, kStand)) {
        // The time stop begins only when the card's animation has given way to standing. Its
        // backdrop sits at a fixed stage point with facing 1, wherever the fighter is.
        if (f.actionCounters[0] == kCardTimeStop) {
            f.timeStopTimer = kTimeStopFrames;
            f.freezePending = kTimeStopFreeze;
            f.CreateObject(kObjectTimeStopBackdrop, kStagePointX, kStagePointY, 1, kLayerTimeStop,
                           kObjectParams, 3);
            PlayCommonSound(kSoundTimeStop);
        }
        // Leaves before the part test below, which would otherwise look at the parts of the new
        // action.
        return;
    }
    if (PartStarted(f, 1)) ApplySystemCardAtPart1(f);
}

// 692-694 hold part 1 for `ticks` ticks, then play out; true when the frame ends there.
bool HoldPart1(CharacterEx& f, std::int32_t ticks) {
    if (f.part != 1 || f.partTicks < ticks) return false;
    f.NextPart();
    return true;
}

void UpdateGaugeCard(CharacterEx& f) {
    f.FollowFloor();
    if (f.part == 1) {
        f.cardGauge = static_cast<std::int16_t>(f.cardGauge + kGaugePerFrame);
        if (f.partTicks % 15 == 0) EffectAt(f, kEffectGauge, 0.0f, 0.0f, kLayerFront);
        if (f.partTicks % 10 == 0) EffectAt(f, kEffectGaugeGround, 0.0f, 0.0f, kLayerBack);
        if (HoldPart1(f, kGaugeTicks)) return;
    }
    if (StepTo(f, kStand)) return;
    // Tested after StepTo, so the 500 arrives in the frame in which part 1 begins, and the gain
    // per frame follows from the next frame.
    if (PartStarted(f, 1)) {
        f.cardGauge = static_cast<std::int16_t>(f.cardGauge + kGaugeAtStart);
        PlayCommonSound(kSoundCardResource);
    }
}

void UpdateHealCard(CharacterEx& f) {
    f.FollowFloor();
    if (HoldPart1(f, kHealTicks)) return;
    if (StepTo(f, kStand)) return;
    if (PartStarted(f, 1)) {
        // The whole regeneration time is given as part 1 starts, so ending the hold of 40 ticks
        // early does not reduce it here.
        f.regenTimer = kHealFrames;
        PlayCommonSound(kSoundCardResource);
    }
}

void UpdateSpiritCard(CharacterEx& f) {
    f.FollowFloor();
    // Written on every frame of part 1 while spiritMax is below 1000, so a recovery count that
    // starts over is pushed back up on the next frame. The boost below is given whatever spiritMax
    // is.
    if (f.part == 1 && f.spiritMax < kSpiritMaxFull) f.orbRecovery = kOrbRecoveryAlmostFull;
    if (HoldPart1(f, kSpiritTicks)) return;
    if (StepTo(f, kStand)) return;
    if (PartStarted(f, 1)) {
        PlayCommonSound(kSoundCardResource);
        f.spiritBoostTimer = kSpiritBoostFrames;
    }
}

void Brake(CharacterEx& f) {
    // Stops at 0 and never reverses the movement: a rush speed of 15 lasts 30 braking frames, the
    // gauge rush's 10 lasts 20.
    f.vx = std::max(f.vx - kRushBrake, 0.0f);
}

void UpdateRush(CharacterEx& f) {
    f.FollowFloor();
    // The fighter holds still for 25 ticks and is then launched. Returning here keeps the brake
    // from taking 0.5 off in the launch frame.
    if (f.part == 1 && f.partTicks >= kRushTicks) {
        f.vx = kRushSpeed;
        f.NextPart();
        return;
    }
    if (f.part >= 2) Brake(f);
    if (StepTo(f, kStand)) return;
    if (PartStarted(f, 1)) {
        PlayCommonSound(kSoundCardRush);
        // Point 2 of the current animation frame places the effect; without a frame a default
        // point is used. Its x is mirrored with facing, and its y is subtracted because it counts
        // downwards while stage heights count upwards.
        const FramePoint point = f.characterFrame ? f.characterFrame->framePoints[2] : FramePoint{};
        f.CreateEffect(kEffectCardRush, f.x + static_cast<float>(f.facing * point.x),
                       f.y - static_cast<float>(point.y), f.facing, kLayerFront);
    }
    if (PartStarted(f, 3)) PlayCommonSound(kSoundStrike);
}

// The gauge rush takes the opponent's gauge once, on its first hit; never a story
// opponent's.
void UpdateGaugeRush(CharacterEx& f) {
    f.FollowFloor();
    if (f.part >= 1) Brake(f);
    // Only these two results count; any other leaves the opponent's gauge alone.
    const bool hit = f.hitResult == kHitResultHit || f.hitResult == kHitResultHitNoStagger;
    // The theft needs part 2, so a hit first reported in a later part takes nothing. The target is
    // checked for null before it is asked whether it is a story opponent.
    if (f.part == 2 && f.actionCounters[0] == 0 && hit && f.target &&
        !f.target->IsStoryOpponent()) {
        f.target->SpendCardGauge(kGaugeRushTheft);
        f.actionCounters[0] = 1;
    }
    if (StepTo(f, kStand)) return;
    // Set after this frame's brake, so the rush starts at its full 10.
    if (PartStarted(f, 1)) f.vx = kGaugeRushSpeed;
    if (PartStarted(f, 2)) PlayCommonSound(kSoundStrike);
}

// Actions 692 to 694 share one entry and differ in their updates. Rows 695 and 696 have a null
// update, so code that runs the table must test for it before calling.
constexpr CommonActionEntry kCardEntries[] = {
    {690, 690, EnterSkillCard, UpdateSkillCard},     {691, 691, EnterSystemCard, UpdateSystemCard},
    {692, 692, EnterResourceCard, UpdateGaugeCard},  {693, 693, EnterResourceCard, UpdateHealCard},
    {694, 694, EnterResourceCard, UpdateSpiritCard}, {695, 695, EnterModuleCard, nullptr},
    {696, 696, EnterGuardCancelAttack, nullptr},     {697, 697, EnterRush, UpdateRush},
    {698, 698, EnterGaugeRush, UpdateGaugeRush},
};

}  // namespace

// Returns a view of the static table, which the caller neither owns nor has to release.
std::span<const CommonActionEntry> CardActions() {
    return kCardEntries;
}

}  // namespace common_action
