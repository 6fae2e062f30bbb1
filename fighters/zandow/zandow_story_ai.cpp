// Zandow as a story opponent: no buttons, no commands of its own; the front pattern card
// picks the program that starts the story actions directly. Every hit restarts the pattern,
// but the card is declared once; patterns 248-255 hand the fighter to the CPU program.
#include "engine/core/random.h"
#include "fighters/zandow/zandow_story.h"

namespace {

using namespace zandow;
using fighter_kit::OpponentStanding;
using fighter_kit::StoryIdle;

constexpr std::uint16_t kRockfallLast = 7;
constexpr std::uint16_t kConvergeLast = 11;
constexpr std::uint16_t kPattern740Last = 15;
constexpr std::uint16_t kPattern750Last = 19;
constexpr std::uint16_t kCpuPatternFirst = 248;
constexpr std::uint16_t kCpuPatternLast = 255;

// The stage's edges a walk backs away from.
constexpr float kLeftWall = 180.0f;
constexpr float kRightWall = 1100.0f;

void Start(Zandow& t, std::int16_t action, std::int16_t step) {
    t.SetAction(action);
    t.aiStep() = step;
}

void WalkForward(Zandow& t, float speed) {
    t.storyWalkSpeed = speed;
    t.SetAction(kStoryWalk);
}

// A walk: away from a wall at his back, else forward or back at random.
void Walk(Zandow& t) {
    const bool wallBehind = (t.facing > 0 && t.x < kLeftWall) || (t.facing < 0 && t.x > kRightWall);
    if (wallBehind) {
        WalkForward(t, 5.0f);
        t.aiTimer() = static_cast<std::int16_t>(60 + RandomInt(30));
        return;
    }
    if (RandomInt(100) <= 50) {
        t.storyRunSpeed = -4.0f;
        t.SetAction(kStoryBackWalk);
    } else {
        WalkForward(t, 4.0f);
    }
    t.aiTimer() = static_cast<std::int16_t>(30 + RandomInt(60));
}

// A walk whose time is up ends in the story stand, back at step 1.
void EndWalk(Zandow& t) {
    if ((t.action == kStoryWalk || t.action == kStoryBackWalk) && t.aiTimer() <= 0) {
        Start(t, kStoryStand, 1);
    }
}

// Patterns 0-3: the scatter 710, the ring burst 711 that fires it, a walk; over again.
bool Scatter(Zandow& t) {
    switch (t.aiStep()) {
        case 1:
            Start(t, kStoryScatter, 2);
            return true;
        case 2:
            Start(t, kStoryRingBurst, 3);
            return true;
        case 3:
            t.FaceOpponent();
            Walk(t);
            return true;
        default:
            return false;
    }
}

// Patterns 4-7: a random hop, then the rockfall 720; over again.
bool Rockfall(Zandow& t) {
    switch (t.aiStep()) {
        case 1: {
            t.FaceOpponent();
            t.storyJumpVelocityX = 10.0f - Roll(20);
            t.storyJumpVelocityY = Roll(4) + 10.0f;
            t.storyJumpGravity = 0.5f;
            Start(t, kStoryHop, 2);
            return true;
        }
        case 2:
            t.FaceOpponent();
            Start(t, kStoryRockfall, 1);
            return true;
        default:
            return false;
    }
}

// Patterns 8-11: the converging ring 730, then the swap 732 or a walk.
bool Converge(Zandow& t) {
    switch (t.aiStep()) {
        case 1:
            Start(t, kStoryConverge, 2);
            return true;
        case 2:
            t.FaceOpponent();
            if (RandomInt(100) < 50) {
                Start(t, kStorySwap, 1);
            } else {
                Walk(t);
            }
            return true;
        default:
            return false;
    }
}

// The pattern's step of this frame, taken only when idle (and for the attacking steps only
// while the opponent still stands); true when a step was taken.
bool TakeStep(Zandow& t, std::uint16_t pattern) {
    if (!StoryIdle(t)) return false;
    if (t.aiStep() == 0 && fighter_kit::DeclareStoryCardOnce(t, kStoryDeclaration)) {
        return true;
    }
    if (pattern <= kPattern740Last && pattern > kConvergeLast) {
        if (t.aiStep() != 1) return false;
        Start(t, kStoryPattern740, 2);
        return true;
    }
    if (!OpponentStanding(t)) return false;
    if (pattern <= kScatterPatternLast) return Scatter(t);
    if (pattern <= kRockfallLast) return Rockfall(t);
    return Converge(t);
}

}  // namespace

void Zandow::UpdateStoryAI() {
    fighter_kit::OpenStoryFrame(*this, fighter_kit::StoryKnockOut::kKeepsPhase);
    if (hand.empty()) return;
    const std::uint16_t pattern = hand.front().cardId;
    if (pattern <= kPattern740Last) {
        const bool stepped = TakeStep(*this, pattern);
        const bool walks =
            pattern <= kScatterPatternLast || (pattern > kRockfallLast && pattern <= kConvergeLast);
        if (!stepped && walks) EndWalk(*this);
    } else if (pattern <= kPattern750Last) {
        if (action != kStoryPattern750) commandFlags = kStoryPattern750;
    } else if (pattern >= kCpuPatternFirst && pattern <= kCpuPatternLast) {
        if (action == kStoryStand) SetAction(kStand);
        UpdateAI();
    }
}
