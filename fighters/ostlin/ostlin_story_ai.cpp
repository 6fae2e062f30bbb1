// Ostlin as a story opponent: no buttons, no commands; the front pattern card picks the
// pattern that starts the story actions directly. Patterns 248-255 hand the fighter to the
// CPU program.
#include "engine/core/random.h"
#include "fighters/ostlin/ostlin_ids.h"
#include "fighters/ostlin/ostlin_story.h"

namespace {
namespace story_ai {

using namespace ostlin;

constexpr std::uint16_t kPatternALast = 3;
constexpr std::uint16_t kPatternCLast = 7;
constexpr std::uint16_t kPatternBLast = 11;
constexpr std::uint16_t kCpuPatternFirst = 248;
constexpr std::uint16_t kCpuPatternLast = 255;
constexpr std::int16_t kPhaseTimer = 600;
constexpr std::int16_t kRecoveredTimer = 180;
constexpr std::int16_t kHoverTimer = 60;
constexpr float kStageCentre = 640.0f;

void TurnToCentre(Ostlin& t) {
    t.facing = t.x > kStageCentre ? -1 : 1;
}

void Start(Ostlin& t, std::int16_t action, std::int16_t step) {
    t.SetAction(action);
    StoryStep(t) = step;
}

void StoryJump(Ostlin& t, std::int16_t action, float vx, float vy, float gravity) {
    t.storyJumpVelocityX = vx;
    t.storyJumpVelocityY = vy;
    t.storyJumpGravity = gravity;
    Start(t, action, 2);
}

// The opening of every pattern: the phase start, once per story flag (the flag goes when a
// knock-out ends the phase).
bool StartPhase(Ostlin& t) {
    if (StoryStep(t) != 0 || t.storyFlag || !StoryIdle(t)) return false;
    StoryTimer(t) = kPhaseTimer;
    Start(t, kPhaseStart, 1);
    return true;
}

// With the opponent down, steps 2 go back to 1; true when the step may go on.
bool OpponentStillUp(Ostlin& t) {
    if (OpponentStanding(t)) return true;
    StoryStep(t) = 1;
    return false;
}

// Pattern A: glide, ground barrage, jump to the centre, and again; the air barrage and
// the storm come from the glide's end.
void PatternA(Ostlin& t) {
    if (t.storyFlag && t.IsInHitStun()) {
        StoryStep(t) = static_cast<std::int16_t>(RandomInt(3) + 1);
        StoryTimer(t) = kPhaseTimer;
    }
    if (StartPhase(t)) return;
    const bool ready = StoryIdle(t);
    if (StoryStep(t) == 2 && OpponentStillUp(t)) {
        if (ready) Start(t, kSpikeBarrage, 3);
        return;
    }
    if (!OpponentStanding(t) || !ready) return;
    switch (StoryStep(t)) {
        case 1:
            t.FaceOpponent();
            Start(t, kGlide, 2);
            break;
        case 3:
            TurnToCentre(t);
            StoryJump(t, kStoryJump, Roll(8) + 5.0f, 12.5f, 0.4f);
            break;
        case 4:
            Start(t, kAirSpikeBarrage, 3);
            break;
        default:
            break;
    }
}

void StartPose(Ostlin& t) {
    t.FaceOpponent();
    Start(t, RandomInt(100) < 50 ? kPoseFirst : kPoseThird, 3);
}

// Pattern B: a back jump, a pose, a jump to the centre, a pose, and so on. Gated like A and
// C: a hit goes back to the back jump, never to a second phase start (that would restore full
// health and make new gauges after every hit, so the pattern could not be beaten).
void PatternB(Ostlin& t) {
    if (t.storyFlag && t.IsInHitStun()) StoryStep(t) = 1;
    if (StartPhase(t)) return;
    const bool ready = StoryIdle(t);
    if (StoryStep(t) == 2 && OpponentStillUp(t)) {
        if (ready) StartPose(t);
        return;
    }
    if (!OpponentStanding(t) || !ready) return;
    switch (StoryStep(t)) {
        case 1:
            t.FaceOpponent();
            StoryJump(t, kStoryBackJump, -Roll(10) - 10.0f, 12.0f, 0.5f);
            break;
        case 3:
            TurnToCentre(t);
            StoryJump(t, kStoryJump, Roll(5) + 5.0f, 12.5f, 0.4f);
            break;
        case 4:
            StartPose(t);
            break;
        default:
            break;
    }
}

// Pattern C: hover, and the bomb volleys each time the hover's timer runs out.
void PatternC(Ostlin& t) {
    if (t.storyFlag && t.IsInHitStun()) {
        StoryStep(t) = 1;
        StoryTimer(t) = kRecoveredTimer;
    }
    if (StartPhase(t)) return;
    if (StoryStep(t) == 1) {
        if (t.action == kHover) StoryStep(t) = 2;
        if (StoryIdle(t)) {
            t.FaceOpponent();
            Start(t, kHover, 2);
            StoryTimer(t) = kHoverTimer;
            return;
        }
    }
    if (StoryStep(t) == 2 && OpponentStanding(t) && t.action == kHover && StoryTimer(t) <= 0) {
        t.SetAction(kBombVolleys);
    }
}

}  // namespace story_ai
}  // namespace

void Ostlin::UpdateStoryAI() {
    using namespace ostlin;
    using namespace story_ai;
    fighter_kit::OpenStoryFrame(*this, fighter_kit::StoryKnockOut::kEndsPhase);
    if (hand.empty()) return;
    const std::uint16_t pattern = hand.front().cardId;
    if (pattern <= kPatternALast) {
        PatternA(*this);
    } else if (pattern <= kPatternCLast) {
        PatternC(*this);
    } else if (pattern <= kPatternBLast) {
        PatternB(*this);
    } else if (pattern >= kCpuPatternFirst && pattern <= kCpuPatternLast) {
        if (action == kStoryStand) SetAction(kStand);
        UpdateAI();
    }
}
