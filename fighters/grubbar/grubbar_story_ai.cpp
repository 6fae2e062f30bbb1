// Grubbar's story program: no buttons of its own; the front pattern card picks the attack it
// starts whenever it is idle. A hit sends a declared pattern back to its attack (an
// undeclared one to its declaration); patterns 248-255 hand the boss to its CPU slot.
#include <algorithm>
#include <cstdlib>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/grubbar/grubbar_story.h"

namespace {
namespace grubbar_story_ai_local {

using namespace grubbar;
using fighter_kit::Roll;
using fighter_kit::RollSigned;
using fighter_kit::StoryIdle;

constexpr std::uint16_t kLeapPatternLast = 3;
constexpr std::uint16_t kBurrowPatternLast = 7;
constexpr std::uint16_t kChargePatternLast = 11;
constexpr std::uint16_t kBarragePatternLast = 15;
constexpr std::uint16_t kCpuPatternLast = 255;
constexpr std::int16_t kRestartTimer = 300;
constexpr std::int32_t kHighLeapReach = 400;
constexpr float kStageCentre = 640.0f;

// The hop between two barrages: toward the stage centre at 2 to 4, or away at the same,
// up at 4 to 7.9 under gravity 0.2.
void HopBetweenBarrages(Grubbar& t) {
    t.FaceOpponent();
    const bool facesCentre =
        (t.x >= kStageCentre && t.facing < 0) || (t.x < kStageCentre && t.facing > 0);
    t.storyJumpVelocityX = facesCentre ? Roll(3) + 2.0f : -2.0f - Roll(3);
    t.storyJumpVelocityY = Roll(40) * 0.1f + 4.0f;
    t.storyJumpGravity = 0.2f;
    t.SetAction(kStoryNeutralJump);
}

// The attack of step 1 of the patterns 8-11: close by the wall charge or the high leap at
// about even odds, from afar the wall charge.
std::int16_t ChargeOrLeap(std::int32_t distance) {
    if (distance > kHighLeapReach) return kStoryWallCharge;
    return RollSigned(100) < 51 ? kStoryWallCharge : kStoryHighLeap;
}

// The patterns 0-19 once idle: the declaration at step 0, then the pattern's attack.
void RunPattern(Grubbar& t, std::uint16_t pattern, std::int32_t distance) {
    if (!StoryIdle(t)) return;
    const bool final = pattern > kBarragePatternLast;
    switch (t.aiStep()) {
        case 0:
            t.SetAction(final ? kStoryFinalDeclaration : kStoryDeclaration);
            t.aiStep() = 1;
            return;
        case 1:
            if (pattern <= kLeapPatternLast) {
                t.SetAction(kStoryLeapAndSlam);
            } else if (pattern <= kBurrowPatternLast) {
                t.SetAction(kStoryBurrow);
            } else if (pattern <= kChargePatternLast) {
                t.SetAction(ChargeOrLeap(distance));
            } else if (pattern <= kBarragePatternLast) {
                t.SetAction(kStoryOrbBarrage);
                t.aiStep() = 2;
                return;
            } else {
                t.SetAction(kStoryCrashA);
            }
            t.aiStep() = 1;
            return;
        case 2:
            if (pattern > kChargePatternLast && !final && t.target && t.target->hp >= 1) {
                HopBetweenBarrages(t);
                t.aiStep() = 1;
            }
            return;
        default:
            return;
    }
}

// A declared pattern whose boss was hit goes back to its attack: for the barrages a random
// one of the barrage and the hop (a draw of 2 at the generator's top counts as the hop).
void BackToTheAttack(Grubbar& t, std::uint16_t pattern) {
    if (pattern > kBarragePatternLast || pattern <= kChargePatternLast) {
        t.aiStep() = 1;
    } else {
        t.aiStep() = static_cast<std::int16_t>(std::min<std::int32_t>(RollSigned(2) + 1, 2));
    }
    t.aiTimer() = kRestartTimer;
}

}  // namespace grubbar_story_ai_local
using namespace grubbar_story_ai_local;
}  // namespace

void Grubbar::UpdateStoryAI() {
    fighter_kit::OpenStoryFrame(*this, fighter_kit::StoryKnockOut::kEndsPhase);
    if (action < 200) aiState() = 0;
    if (hand.empty()) return;
    const std::uint16_t pattern = hand.front().cardId;
    if (pattern >= kFirstCpuPattern && pattern <= kCpuPatternLast) {
        if (action == kStoryStand) SetAction(kStand);
        UpdateAI();
        return;
    }
    if (pattern > kLastFoughtPattern) return;
    const std::int32_t distance = target ? static_cast<std::int32_t>(std::abs(target->x - x)) : 0;
    if (storyFlag && IsInHitStun()) BackToTheAttack(*this, pattern);
    RunPattern(*this, pattern, distance);
}
