// Luddra::UpdateStoryAI: the story opponent's program. It presses nothing; the front pattern
// card chooses what it does, each pattern opening with the declaration 770 (once a card).
// Patterns 0-3 alternate the drawing vortex 710 and the spraying vortex 711 with jumps
// toward the middle, 4-7 the rock wave 720 with jumps, 8-11 steer the giant 730, 12-15 chase as
// mist (740), 16-19 alternate the rock rain (750, then 751) with jumps; 248-255 hand the
// fighter to the CPU program. The other patterns stand.
#include <cmath>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/common/shared_ai1.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_giant_steps.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_story.h"

namespace {
namespace luddra_story_ai_local {

using namespace fighter_kit;
using namespace luddra;

constexpr std::uint16_t kVortexPatternLast = 3;
constexpr std::uint16_t kRockWavePatternLast = 7;
constexpr std::uint16_t kGiantPatternLast = 11;
constexpr std::uint16_t kMistPatternLast = 15;
constexpr std::uint16_t kRockRainPatternLast = 19;
constexpr std::uint16_t kFirstCpuPattern = 248;
constexpr std::uint16_t kLastCpuPattern = 255;
constexpr std::int32_t kOpaque = 255;
constexpr float kLeftWallZone = 320.0f;
constexpr float kRightWallZone = 960.0f;
constexpr float kStoryJumpGravity = 0.5f;

// A jump toward the middle: away from a wall by `away` + R(5), in the middle anywhere within
// +-`spread`; up by R(4) + `riseWall` near a wall, R(4) + `riseMiddle` in the middle.
struct StoryJump {
    float away;
    std::int32_t spread;
    float riseWall;
    float riseMiddle;
};
constexpr StoryJump kJumpAfterDrawing = {5.0f, 5, 8.0f, 8.0f};
constexpr StoryJump kJumpAfterSpraying = {5.0f, 5, 12.0f, 10.0f};
constexpr StoryJump kJumpAfterRockWave = {10.0f, 10, 10.0f, 12.0f};
constexpr StoryJump kJumpAfterRockRain = {3.0f, 6, 10.0f, 12.0f};

void JumpTowardMiddle(Luddra& t, const StoryJump& jump) {
    t.FaceOpponent();
    const bool nearWall = t.x < kLeftWallZone || t.x > kRightWallZone;
    float vx = 0.0f;
    if (nearWall) {
        const float away = Roll(5) + jump.away;
        // Along the facing, pointing out of the wall's zone.
        const bool awayIsForward = (t.x < kLeftWallZone) == (t.facing > 0);
        vx = awayIsForward ? away : -away;
    } else {
        vx = static_cast<float>(jump.spread) - Roll(static_cast<std::uint32_t>(2 * jump.spread));
    }
    const float rise = Roll(4) + (nearWall ? jump.riseWall : jump.riseMiddle);
    t.storyJumpVelocityX = vx;
    t.storyJumpVelocityY = rise;
    t.storyJumpGravity = kStoryJumpGravity;
    t.SetAction(kStoryJump);
}

// Each step only from the stance, with the opponent still standing.
void RunVortexPattern(Luddra& t) {
    if (!StoryIdle(t)) return;
    if (t.aiStep() == 0) {
        DeclareStoryCardOnce(t, kStoryDeclaration);
        return;
    }
    if (!OpponentStanding(t)) return;
    switch (t.aiStep()) {
        case 1:
            t.FaceOpponent();
            t.SetAction(kStoryDrawingVortex);
            t.aiStep() = 2;
            return;
        case 2:
            JumpTowardMiddle(t, kJumpAfterDrawing);
            t.aiStep() = 3;
            return;
        case 3:
            t.FaceOpponent();
            t.SetAction(kStorySprayingVortex);
            t.aiStep() = 4;
            return;
        default:
            JumpTowardMiddle(t, kJumpAfterSpraying);
            t.aiStep() = 1;
            return;
    }
}

// Each step only from the stance, with the opponent still standing.
void RunRockWavePattern(Luddra& t) {
    if (!StoryIdle(t)) return;
    if (t.aiStep() == 0) {
        DeclareStoryCardOnce(t, kStoryDeclaration);
        return;
    }
    if (!OpponentStanding(t)) return;
    if (t.aiStep() == 1) {
        t.FaceOpponent();
        t.SetAction(kStoryRockWave);
        t.aiStep() = 2;
        return;
    }
    JumpTowardMiddle(t, kJumpAfterRockWave);
    t.aiStep() = 1;
}

// Patterns 8-11, the giant's steps (the AI step): 2 chooses from the stance between a walk
// and a jump at the opponent, 3 walks until the AI timer runs out, 4 waits for the jump to
// land, 5 strikes (C at an opponent high up and near, else A) and goes back to 2.
enum GiantStep : std::int16_t {
    kGiantChoose = 2,
    kGiantWalking = 3,
    kGiantJumping = 4,
    kGiantStriking = 5,
};
constexpr float kHighOpponent = 200.0f;
constexpr float kNearOpponent = 350.0f;

bool InGiantPart(Luddra& t, std::int16_t part) {
    return t.action == kStoryGiant && t.part == part;
}

void GiantJump(Luddra& t) {
    t.GotoPart(kGiantJumpCrouch);
    t.hitResult = 0;
    t.hitsLeft = 1;
    t.aiStep() = kGiantJumping;
}

void GiantWalk(Luddra& t) {
    t.GotoPart(kGiantWalk);
    t.aiStep() = kGiantWalking;
    t.aiTimer() = static_cast<std::int16_t>(Roll(60) + 60.0f);
}

void GiantStrike(Luddra& t) {
    t.FaceOpponent();
    const Character* opponent = t.target;
    const bool highAndNear =
        opponent && opponent->y >= kHighOpponent && std::abs(opponent->x - t.x) <= kNearOpponent;
    const bool strikeHigh = highAndNear && Roll(100) <= 80.0f;
    t.GotoPart(strikeHigh ? kGiantAttackC : kGiantAttackA);
    t.aiStep() = kGiantChoose;
    t.StopMotion();
}

void RunGiantPattern(Luddra& t) {
    if (t.aiStep() <= 1) {
        if (!StoryIdle(t)) return;
        if (t.aiStep() == 0) {
            DeclareStoryCardOnce(t, kStoryDeclaration);
            return;
        }
        t.FaceOpponent();
        t.SetAction(kStoryGiant);
        t.aiStep() = kGiantChoose;
        return;
    }
    switch (t.aiStep()) {
        case kGiantChoose:
            if (!OpponentStanding(t) || !InGiantPart(t, kGiantStance) || t.aiTimer() > 0) return;
            t.FaceOpponent();
            if (Roll(100) < 50.0f) {
                GiantWalk(t);
            } else {
                GiantJump(t);
            }
            return;
        case kGiantWalking:
            if (t.aiTimer() > 0 || !InGiantPart(t, kGiantWalk)) return;
            t.FaceOpponent();
            t.GotoPart(kGiantStance);
            t.vx = 0.0f;
            t.aiStep() = kGiantStriking;
            if (Roll(100) <= 20.0f) GiantJump(t);
            return;
        case kGiantJumping:
            if (!InGiantPart(t, kGiantStance)) return;
            t.aiStep() = kGiantStriking;
            if (Roll(100) < 20.0f) {
                GiantWalk(t);
                return;
            }
            GiantStrike(t);
            return;
        default:
            // Only the giant has the parts to strike with: a fighter that left it waits for
            // its next start.
            if (t.action == kStoryGiant) GiantStrike(t);
            return;
    }
}

// Patterns 12-15: the mist chase whenever the fighter is free.
void RunMistPattern(Luddra& t) {
    if (!StoryIdle(t)) return;
    if (t.aiStep() == 0) {
        DeclareStoryCardOnce(t, kStoryDeclaration);
        return;
    }
    t.SetAction(kStoryMistChase);
}

// Patterns 16-19: the rock rain from the stance even at a knocked-out opponent; the jump
// only at a standing one.
void RunRockRainPattern(Luddra& t) {
    if (!StoryIdle(t)) return;
    if (t.aiStep() == 0) {
        DeclareStoryCardOnce(t, kStoryDeclaration);
        return;
    }
    if (t.aiStep() == 1) {
        t.SetAction(kStoryRising);
        t.aiStep() = 2;
        return;
    }
    if (!OpponentStanding(t)) return;
    JumpTowardMiddle(t, kJumpAfterRockRain);
    t.aiStep() = 1;
}

}  // namespace luddra_story_ai_local
using namespace luddra_story_ai_local;
}  // namespace

void Luddra::UpdateStoryAI() {
    OpenStoryFrame(*this, StoryKnockOut::kKeepsPhase);
    // A hit brings the fighter back out of its mist.
    if (IsInHitStun() && object_kit::Alpha(*this) != kOpaque) object_kit::SetAlpha(*this, kOpaque);
    if (hand.empty()) return;
    const std::uint16_t pattern = hand.front().cardId;
    if (pattern <= kVortexPatternLast) {
        RunVortexPattern(*this);
    } else if (pattern <= kRockWavePatternLast) {
        RunRockWavePattern(*this);
    } else if (pattern <= kGiantPatternLast) {
        RunGiantPattern(*this);
    } else if (pattern <= kMistPatternLast) {
        RunMistPattern(*this);
    } else if (pattern <= kRockRainPatternLast) {
        RunRockRainPattern(*this);
    } else if (pattern >= kFirstCpuPattern && pattern <= kLastCpuPattern) {
        if (action == kStoryStand) SetAction(kStand);
        UpdateSharedAI1(*this);
    }
}
