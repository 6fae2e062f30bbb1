// Vindra as a story opponent: no buttons, no commands; the front pattern card picks the
// program that starts the story actions directly. Every pattern opens with its declaration
// 770; 0-3 then alternate a ring with a walk, 4-7 run the burst, the jumping fans, a wait and
// the vanish, 8-11 and 12-15 a story time stop, a wait and the vanish. Being hit starts the
// pattern over, but the card is declared once; patterns 248-255 hand the fighter to the CPU
// program.
#include "engine/core/random.h"
#include "fighters/vindra/vindra_story.h"

namespace {
namespace story_ai {

using namespace vindra;
using fighter_kit::OpponentStanding;
using fighter_kit::StoryIdle;

constexpr std::int16_t kRingsLast = 3;
constexpr std::int16_t kBurstsLast = 7;
constexpr std::int16_t kKnifeWallsLast = 11;
constexpr std::int16_t kKnifeCircleLast = 15;
constexpr std::int16_t kCpuPatternFirst = 248;
constexpr std::int16_t kCpuPatternLast = 255;

// A walk turns away from a wall behind Vindra, and turns round at the stage's ends.
constexpr float kLeftWall = 180.0f;
constexpr float kRightWall = 1100.0f;
constexpr float kRightEnd = 1220.0f;
constexpr float kLeftEnd = 60.0f;
constexpr float kWalkSpeed = 6.0f;

void Start(Vindra& t, std::int16_t action, std::int16_t step) {
    t.SetAction(action);
    t.aiStep() = step;
}

// Step 0, idle: the declaration, once per card.
void Open(Vindra& t) {
    if (t.aiStep() == 0 && StoryIdle(t)) fighter_kit::DeclareStoryCardOnce(t, kStoryDeclaration);
}

// The jump of 711 and 721: a random drift of -3 to 2, a rise of 12 to 14 (drawn in that order).
void StoryJump(Vindra& t, std::int16_t action, std::int16_t step) {
    t.storyJumpVelocityX = static_cast<float>(RandomInt(6)) - 3.0f;
    t.storyJumpVelocityY = static_cast<float>(RandomInt(3)) + 12.0f;
    t.storyJumpGravity = 0.5f;
    Start(t, action, step);
}

// The wait before the vanish, shorter at the harder difficulties.
std::int16_t WaitBeforeVanish() {
    return ByDifficulty<std::int16_t>({30, 20, 15, 10});
}

void Walk(Vindra& t) {
    const bool wallBehind = (t.facing > 0 && t.x < kLeftWall) || (t.facing < 0 && t.x > kRightWall);
    if (wallBehind) {
        t.storyWalkSpeed = kWalkSpeed;
        t.SetAction(kStoryWalk);
        t.aiTimer() = static_cast<std::int16_t>(RandomInt(60) + 60);
        return;
    }
    if (RandomInt(100) > 50) {
        t.storyWalkSpeed = kWalkSpeed;
        t.SetAction(kStoryWalk);
    } else {
        t.storyRunSpeed = -kWalkSpeed;
        t.SetAction(kStoryBackWalk);
    }
    t.aiTimer() = static_cast<std::int16_t>(RandomInt(60) + 90);
}

// Patterns 0-3: a ring standing (710) or from a jump (711), then a walk; over again.
void Rings(Vindra& t) {
    Open(t);
    if (t.aiStep() == 1 && OpponentStanding(t) && StoryIdle(t)) {
        t.FaceOpponent();
        if (RandomInt(100) <= 50) {
            Start(t, kStoryRing, 2);
        } else {
            StoryJump(t, kStoryJumpingRing, 2);
        }
    }
    if (t.aiStep() == 2 && OpponentStanding(t) && StoryIdle(t)) {
        t.FaceOpponent();
        Walk(t);
    }
    if (t.action == kStoryWalk || t.action == kStoryBackWalk) {
        if (t.facing > 0 && t.x > kRightEnd && t.vx > 0.0f) t.facing = -1;
        if (t.facing < 0 && t.x < kLeftEnd && t.vx > 0.0f) t.facing = 1;
        if (t.aiTimer() <= 0) Start(t, kStoryStand, 1);
    }
}

// Patterns 4-7: the burst, the jumping fans, a wait, the vanish; over again.
void Bursts(Vindra& t) {
    Open(t);
    if (t.aiStep() == 1 && StoryIdle(t)) {
        Start(t, kStoryBurst, 2);
        t.FaceOpponent();
    }
    if (t.aiStep() == 2 && StoryIdle(t)) {
        StoryJump(t, kStoryJumpingFans, 3);
        t.FaceOpponent();
    }
    if (t.aiStep() == 3 && StoryIdle(t)) {
        t.aiTimer() = WaitBeforeVanish();
        t.aiStep() = 4;
    }
    if (t.aiStep() == 4 && t.aiTimer() <= 0 && StoryIdle(t)) {
        Start(t, kStoryVanish, 1);
        t.FaceOpponent();
    }
}

// Patterns 8-15: a story time stop (730 or 740), a wait, the vanish; over again.
void TimeStops(Vindra& t, std::int16_t timeStop) {
    Open(t);
    if (t.aiStep() == 1 && StoryIdle(t)) {
        Start(t, timeStop, 2);
        t.FaceOpponent();
    }
    if (t.aiStep() == 2 && StoryIdle(t)) {
        t.aiTimer() = WaitBeforeVanish();
        t.aiStep() = 3;
    }
    if (t.aiStep() == 3 && t.aiTimer() <= 0 && StoryIdle(t)) {
        Start(t, kStoryVanish, 1);
        t.FaceOpponent();
    }
}

}  // namespace story_ai
}  // namespace

void Vindra::UpdateStoryAI() {
    using namespace vindra;
    using namespace story_ai;
    fighter_kit::OpenStoryFrame(*this, fighter_kit::StoryKnockOut::kKeepsPhase);
    if (hand.empty()) return;
    // Pattern ids are signed: a negative one, like any id no group names, leaves her standing.
    const auto pattern = static_cast<std::int16_t>(hand.front().cardId);
    if (pattern < 0) return;
    if (pattern <= kRingsLast) {
        Rings(*this);
    } else if (pattern <= kBurstsLast) {
        Bursts(*this);
    } else if (pattern <= kKnifeWallsLast) {
        TimeStops(*this, kStoryKnifeWalls);
    } else if (pattern <= kKnifeCircleLast) {
        TimeStops(*this, kStoryKnifeCircle);
    } else if (pattern >= kCpuPatternFirst && pattern <= kCpuPatternLast) {
        if (action == kStoryStand) SetAction(kStand);
        UpdateAI();
    }
}
