// Tavren as a story opponent: no buttons, no commands; the front pattern card picks the
// program that starts the story actions directly. Patterns 248-255 hand the fighter to the
// CPU AI.
#include "engine/core/random.h"
#include "fighters/tavren/tavren_story.h"

namespace {

using namespace tavren;

constexpr std::int16_t kHopAndFanLast = 3;
constexpr std::int16_t kPatternLast = 15;
constexpr std::int16_t kCpuPatternFirst = 248;
constexpr std::int16_t kCpuPatternLast = 255;
constexpr std::int16_t kDeclaredTimer = 600;
constexpr std::int16_t kFansBeforeLeap = 3;
constexpr float kStageCentre = 640.0f;
constexpr float kLongHop = 5.0f;
constexpr float kLeapSpeedY = 20.0f;
constexpr float kLeapGravity = 0.5f;

void Declare(Tavren& t) {
    AiTimer(t) = kDeclaredTimer;
    t.SetAction(kStoryDeclaration);
    StoryStep(t) = 1;
}

// A hop toward the stage centre, its speed along the facing.
void Hop(Tavren& t) {
    t.FaceOpponent();
    const bool rightOfCentre = t.facing > 0 ? t.x > kStageCentre : t.x >= kStageCentre;
    const float roll = Roll(12);
    // Facing the centre, the hop goes forward; facing away, back.
    const bool towardCentre = (t.facing > 0) != rightOfCentre;
    t.storyJumpVelocityX = towardCentre ? roll - 2.0f : 2.0f - roll;
    t.storyJumpVelocityY = Roll(6) + 10.0f;
    t.storyJumpGravity = Roll(15) * 0.01f + 0.35f;
    if (t.storyJumpVelocityX >= kLongHop) {
        t.SetAction(kStoryHopForward);
    } else if (t.storyJumpVelocityX <= -kLongHop) {
        t.SetAction(kStoryHopBack);
    } else {
        t.SetAction(kStoryHopUp);
    }
    StoryStep(t) = 2;
}

// Patterns 0-3: hop, fan, hop, fan, hop, fan, hop, leap, and over again.
void HopAndFan(Tavren& t) {
    if (t.storyFlag && t.IsInHitStun()) {
        StoryStep(t) = static_cast<std::int16_t>(RandomInt(2) + 1);
        AiTimer(t) = kDeclaredTimer;
    }
    if (StoryStep(t) == 0 && !t.storyFlag && StoryIdle(t)) {
        AiValue(t) = 0;
        Declare(t);
        return;
    }
    if (StoryStep(t) == 1 && OpponentStanding(t) && StoryIdle(t)) {
        Hop(t);
        return;
    }
    if (StoryStep(t) != 2) return;
    if (!OpponentStanding(t)) {
        StoryStep(t) = 1;
        return;
    }
    if (!StoryIdle(t)) return;
    if (AiValue(t) < kFansBeforeLeap) {
        ++AiValue(t);
        t.FaceOpponent();
        t.SetAction(kStoryFanShot);
    } else {
        AiValue(t) = 0;
        t.storyJumpVelocityX = 2.0f - Roll(4);
        t.storyJumpVelocityY = kLeapSpeedY;
        t.storyJumpGravity = kLeapGravity;
        t.FaceOpponent();
        t.SetAction(kStoryLeap);
    }
    StoryStep(t) = 1;
}

// Patterns 4-15: one action over and over, each group its own.
struct RepeatedPattern {
    std::int16_t action;
    std::int16_t timer;
};
constexpr RepeatedPattern kRepeatedPatterns[] = {
    {kStoryBarrage, 60}, {kStoryWrapDash, 60}, {kStoryOrbitVolleys, 480}};
constexpr std::int16_t kRecoveredTimer = 180;

void Repeat(Tavren& t, const RepeatedPattern& pattern) {
    if (t.storyFlag && t.IsInHitStun()) {
        StoryStep(t) = 1;
        AiTimer(t) = kRecoveredTimer;
    }
    if (StoryStep(t) == 0 && !t.storyFlag && StoryIdle(t)) {
        Declare(t);
        return;
    }
    if (StoryStep(t) == 1 && StoryIdle(t)) {
        t.FaceOpponent();
        t.SetAction(pattern.action);
        StoryStep(t) = 1;
        AiTimer(t) = pattern.timer;
    }
}

}  // namespace

void Tavren::UpdateStoryAI() {
    using namespace tavren;
    fighter_kit::OpenStoryFrame(*this, fighter_kit::StoryKnockOut::kEndsPhase);
    if (hand.empty()) return;
    const std::uint16_t pattern = hand.front().cardId;
    if (pattern <= kHopAndFanLast) {
        HopAndFan(*this);
    } else if (pattern <= kPatternLast) {
        Repeat(*this, kRepeatedPatterns[pattern / 4 - 1]);
    } else if (pattern >= kCpuPatternFirst && pattern <= kCpuPatternLast) {
        if (action == kStoryStand) SetAction(kStand);
        UpdateAI();
    }
}
