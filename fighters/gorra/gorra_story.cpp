// Gorra's story program: the front pattern card picks the loop. Cards 0-3 hop back and ride
// the carrier 710 in turn, 4-7 alternate the volleys 721 and 720 (721 never twice in a row),
// 8-11 send the walker 730 between hops, 12-15 run the barrage 740 over and over; 16-19 hold the
// pose 750 and 248-255 hand the fighter to its CPU program. Every loop opens with the declaration
// 770.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_ids.h"

namespace {
namespace gorra_story_local {

using namespace fighter_kit;
using namespace gorra;

constexpr std::uint16_t kCarrierPatternLast = 3;
constexpr std::uint16_t kVolleyPatternLast = 7;
constexpr std::uint16_t kWalkerPatternLast = 11;
constexpr std::uint16_t kBarragePatternLast = 15;
constexpr std::uint16_t kPosePatternLast = 19;
constexpr std::uint16_t kCpuPatternFirst = 248;
constexpr std::uint16_t kCpuPatternLast = 255;
constexpr std::int16_t kStoryJump = 701;
constexpr std::int16_t kStoryHopForward = 702;
constexpr std::int16_t kStoryHopBack = 703;
constexpr std::int16_t kStoryPose = 750;
constexpr float kStageMiddle = 640.0f;

void StoryJump(Gorra& t, std::int16_t jump, float vx, float vy, float gravity) {
    t.storyJumpVelocityX = vx;
    t.storyJumpVelocityY = vy;
    t.storyJumpGravity = gravity;
    t.SetAction(jump);
}

void Start(Gorra& t, std::int16_t action, std::int16_t step) {
    t.SetAction(action);
    t.aiStep() = step;
}

// A hop back, then the carried dash, while the opponent stands.
void RunCarrierPattern(Gorra& t) {
    switch (t.aiStep()) {
        case 0:
            if (StoryIdle(t)) DeclareStoryCardOnce(t, kStoryDeclaration);
            return;
        case 1: {
            if (!OpponentStanding(t) || !StoryIdle(t)) return;
            t.FaceOpponent();
            const auto vx = static_cast<float>(-RollSigned(20));
            const float vy = Roll(4) + 10.0f;
            StoryJump(t, kStoryJump, vx, vy, 0.5f);
            t.aiStep() = 2;
            return;
        }
        default:
            if (!OpponentStanding(t)) {
                t.aiStep() = 1;
            } else if (StoryIdle(t)) {
                Start(t, kStoryCarriedDash, 1);
            }
            return;
    }
}

// The air volley about half of the time (never twice in a row), else a jump toward the
// opponent and the ground volley.
void RunVolleyPattern(Gorra& t) {
    const std::int16_t step = t.aiStep();
    if (step == 0) {
        if (StoryIdle(t)) DeclareStoryCardOnce(t, kStoryDeclaration);
        return;
    }
    if (!StoryIdle(t)) return;
    if (step == 2) {
        Start(t, kStoryGroundVolley, 1);
        return;
    }
    t.FaceOpponent();
    const float r = Roll(100);
    if (r <= 50.0f && step == 1) {
        Start(t, kStoryAirVolley, 3);
        return;
    }
    const float toward = t.target ? t.facing * (t.target->x - t.x) / 80.0f : 0.0f;
    StoryJump(t, kStoryJump, toward, 16.0f, 0.4f);
    t.aiStep() = 2;
}

// A hop forward: its height drawn before its reach.
void HopForward(Gorra& t) {
    const float vy = Roll(4) + 8.0f;
    const float vx = Roll(8) + 10.0f;
    StoryJump(t, kStoryHopForward, vx, vy, 0.5f);
}

// Between walkers a hop: back when facing out of the stage's half it stands in, forward,
// or toward the middle.
void Hop(Gorra& t) {
    t.FaceOpponent();
    t.aiIdleRoll() = static_cast<std::int16_t>(RollSigned(3));
    switch (t.aiIdleRoll()) {
        case 0: {
            const bool facingOut =
                (t.x >= kStageMiddle && t.facing == 1) || (t.x <= kStageMiddle && t.facing == -1);
            if (!facingOut) {
                HopForward(t);
                break;
            }
            const auto vx = static_cast<float>(-RollSigned(8) - 10);
            const float vy = Roll(4) + 8.0f;
            StoryJump(t, kStoryHopBack, vx, vy, 0.5f);
            break;
        }
        case 1:
            HopForward(t);
            break;
        case 2: {
            t.facing = static_cast<std::int8_t>(t.x > kStageMiddle ? -1 : 1);
            const float vx = Roll(12) + 8.0f;
            const float vy = Roll(4) + 8.0f;
            StoryJump(t, kStoryHopForward, vx, vy, 0.5f);
            break;
        }
        default:
            return;  // drawn again next frame
    }
    t.aiStep() = 1;
}

// The barrage, and once it has ended and the fighter is idle (step 2 has no move of its own)
// the barrage again, so the fighter never stands for good.
void RunBarragePattern(Gorra& t) {
    if (!StoryIdle(t)) return;
    if (t.aiStep() == 0) {
        DeclareStoryCardOnce(t, kStoryDeclaration);
    } else {
        Start(t, kStoryBarrage, 2);
    }
}

void RunWalkerPattern(Gorra& t) {
    switch (t.aiStep()) {
        case 0:
            if (StoryIdle(t)) DeclareStoryCardOnce(t, kStoryDeclaration);
            return;
        case 1:
            if (!StoryIdle(t)) return;
            t.FaceOpponent();
            Start(t, kStoryWalker, 2);
            return;
        default:
            if (StoryIdle(t)) Hop(t);
            return;
    }
}

}  // namespace gorra_story_local
using namespace gorra_story_local;
}  // namespace

void Gorra::UpdateStoryAI() {
    OpenStoryFrame(*this, StoryKnockOut::kKeepsPhase);
    if (hand.empty()) return;
    const std::uint16_t pattern = hand.front().cardId;
    if (pattern <= kCarrierPatternLast) {
        RunCarrierPattern(*this);
    } else if (pattern <= kVolleyPatternLast) {
        RunVolleyPattern(*this);
    } else if (pattern <= kWalkerPatternLast) {
        RunWalkerPattern(*this);
    } else if (pattern <= kBarragePatternLast) {
        RunBarragePattern(*this);
    } else if (pattern <= kPosePatternLast) {
        if (action != kStoryPose) commandFlags = kStoryPose;
    } else if (pattern >= kCpuPatternFirst && pattern <= kCpuPatternLast) {
        if (action == kStoryStand) SetAction(kStand);
        UpdateAI();
    }
}
