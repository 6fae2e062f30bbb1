// Vossel's command grab 510: a lunge with a flame at the reaching hand that catches only an
// opponent standing on the floor in a grabbable frame, holds it at the hand, burns it with
// thirteen blows of direct damage and throws it. It costs no spirit and wins no card gauge.
#include <algorithm>

#include "battle/collision/hit_result.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/floor_table.h"
#include "battle/object/frame_point_position.h"
#include "battle/stage_services.h"
#include "effects/common_sound.h"
#include "fighters/vossel/vossel_attack_steps.h"
#include "fighters/vossel/vossel_ids.h"

namespace {
namespace vossel_skills_grab_local {

using namespace vossel;
using fighter_kit::Effect;

constexpr std::int16_t kMissed = 199;
constexpr std::int16_t kHoldPart = 1;
constexpr std::int16_t kWaitPart = 2;
constexpr std::int16_t kBurnPart = 3;
constexpr std::int16_t kThrowPart = 4;
constexpr std::uint32_t kGrabbableFrame = 0x1;
constexpr std::int32_t kEffectBurn = 3;
constexpr std::int32_t kEffectThrow = 4;
constexpr int kCommonSoundBurn = 3;
constexpr int kCommonSoundThrow = 4;
constexpr int kCommonSoundLunge = 22;
constexpr int kSoundReach = 30;
constexpr int kSoundBurn = 31;
constexpr int kSoundThrow = 32;
constexpr std::int32_t kBurnTicks = 60;
constexpr std::int32_t kBurnEnds = 90;
constexpr std::int32_t kWaitTicks = 30;
// The frame's first point: where the reaching hand's flame starts.
constexpr int kReachPoint = 0;
// Weather 4 makes every blow a quarter stronger.
constexpr std::int32_t kStrongWeather = 4;
constexpr float kBurnDamage = 50.0f;
constexpr float kThrowDamage = 1250.0f;

void EnterGrab(Vossel& t) {
    fighter_kit::EnterSkillFrame(t, kGrabIndex, fighter_kit::SkillMotion::kStop);
    t.actionValues[0] = 0.0f;
    t.hitsLeft = 0;
    t.momentumFlag = 0;
    t.holdFlag() = 0;
}

// The opponent put in the pose the frame shown names (its third value).
void PoseOpponent(Vossel& t) {
    if (t.target && t.characterFrame) t.target->SetAction(t.characterFrame->frameParams[2]);
}

WorldPoint Hand(const Vossel& t) {
    return FramePointPosition(t, kEffectPoint);
}

// The hand's reach along the floor, where the opponent is held.
float HoldX(const Vossel& t) {
    return Hand(t).x;
}

// The blows scale with the skill's level and, under weather 4, by a quarter more.
std::int32_t GrabDamage(const Vossel& t, float base) {
    const float level = static_cast<float>(fighter_kit::SkillLevel(t, kGrabIndex));
    const float weather = t.weather == kStrongWeather ? 1.25f : 1.0f;
    return static_cast<std::int32_t>((1.0f + level / 10.0f) * (base * weather));
}

// Only an opponent on the floor whose frame may be grabbed can be caught.
void AimReach(Vossel& t) {
    const Character* foe = t.target;
    if (!foe || foe->y > FloorHeightAt(foe->x)) {
        t.hitsLeft = 0;
    } else {
        t.hitsLeft = foe->TestFrameFlags(kGrabbableFrame) ? 1 : 0;
    }
}

void Catch(Vossel& t) {
    t.NextPart();
    PoseOpponent(t);
    if (!t.target) return;
    Character& foe = *t.target;
    foe.StopMotion();
    foe.stageBound = 0;
    foe.snapToFloor = 0;
    foe.facing = static_cast<std::int8_t>(-t.facing);
}

void CrushAtHand(Vossel& t) {
    Effect(t, kEffectCrush, HoldX(t), t.y, t.facing, kLayerBack);
}

void Burn(Vossel& t) {
    CrushAtHand(t);
    const WorldPoint hand = Hand(t);
    Effect(t, kEffectBurn, hand.x, hand.y);
    ShakeCamera(4.0f);
    PlayCommonSound(kCommonSoundBurn);
    PoseOpponent(t);
    t.DealDirectDamage(GrabDamage(t, kBurnDamage), 990, 1, true);
}

void Throw(Vossel& t) {
    const WorldPoint hand = Hand(t);
    Effect(t, kEffectThrow, hand.x, hand.y);
    ShakeCamera(10.0f);
    PlayCommonSound(kCommonSoundThrow);
    if (t.target) t.target->hitStun = 0;
    t.DealDirectDamage(GrabDamage(t, kThrowDamage), 800, 1, true);
    if (t.target) {
        Character& foe = *t.target;
        foe.facing = static_cast<std::int8_t>(-t.facing);
        foe.knockbackX = 24.5f;
        foe.knockbackY = 12.5f;
        foe.limit = 100;
    }
    PoseOpponent(t);
    t.PlayCharacterSound(kSoundThrow);
    ShakeCamera(10.0f);
    if (t.target) {
        t.target->stageBound = 1;
        t.target->snapToFloor = 1;
    }
}

// The level cuts the lunge's wind-up short: 8, 6 or 4 ticks at levels 2, 3 and 4.
void CutWindUp(Vossel& t) {
    if (t.part != 0 || t.frame != 0) return;
    const int level = fighter_kit::SkillLevel(t, kGrabIndex);
    if (level < 2) return;
    const std::int32_t ticks = level == 4 ? 4 : (level == 3 ? 6 : 8);
    if (t.frameTimer >= ticks) t.NextFrame();
}

// The frame's steps after the animation step.
void RunGrabMoments(Vossel& t) {
    CutWindUp(t);
    if (FrameStarted(t, 0, 1)) {
        fighter_kit::SpawnAt(t, kObjectGrabFlame, FramePointPosition(t, kReachPoint),
                             {0.0f, 0.0f, 0.0f});
        t.vx = 15.0f;
        t.PlayCharacterSound(kSoundReach);
    }
    if (FrameStarted(t, 0, 7)) {
        t.vx = 0.0f;
        Effect(t, kEffectCrush, t.x, t.y, t.facing, kLayerBack);
        ShakeCamera(4.0f);
        PlayCommonSound(kCommonSoundLunge);
    }
    if (t.part == kHoldPart && t.frameTimer == 0) PoseOpponent(t);
    if (FrameStarted(t, kHoldPart, 3)) {
        CrushAtHand(t);
        const WorldPoint hand = Hand(t);
        Effect(t, kEffectThrow, hand.x, hand.y);
        ShakeCamera(8.0f);
        t.vx = 0.0f;
        PlayCommonSound(kCommonSoundThrow);
    }
    if (t.part >= kHoldPart && t.part <= kThrowPart && (t.part < kThrowPart || t.frame <= 1) &&
        t.target) {
        t.target->x = HoldX(t);
        t.target->y = t.y;
    }
    if (t.part == kWaitPart && t.partTicks == kWaitTicks) t.NextPart();
    if (t.part == kBurnPart) {
        if (t.partTicks <= kBurnTicks && t.partTicks % 5 == 0) Burn(t);
        if (t.partTicks <= kBurnTicks && t.partTicks % 10 == 0) t.PlayCharacterSound(kSoundBurn);
        if (t.partTicks == kBurnEnds) t.NextPart();
    }
    if (FrameStarted(t, kThrowPart, 2)) Throw(t);
}

void UpdateGrab(Vossel& t) {
    t.skillSlot = kGrabIndex;
    if (t.part == 0) {
        if (t.FollowFloor()) return;
        AimReach(t);
        if (t.hitResult == kHitStaggered || t.hitResult == kHitNoStagger) {
            Catch(t);
            return;
        }
    }
    if (t.vx > 0.0f) t.vx = std::max(0.0f, t.vx - 0.5f);
    if (fighter_kit::StepSkill(t)) return;
    if (PartStarted(t, kHoldPart)) {
        t.SetAction(kMissed);
        return;
    }
    RunGrabMoments(t);
}

constexpr Vossel::Entry kVosselSkillsGrab[] = {
    {510, 510, EnterGrab, UpdateGrab},
};

}  // namespace vossel_skills_grab_local
using namespace vossel_skills_grab_local;
}  // namespace

namespace vossel {

std::span<const Vossel::Entry> SkillGrabActions() {
    return kVosselSkillsGrab;
}

}  // namespace vossel
