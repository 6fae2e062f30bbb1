// Jaspet as a story opponent: no buttons; the front pattern card picks the program that
// starts the story actions directly. Patterns 0-3 choose among the rushes and fans by the
// distance, avoiding the attack chosen last; 4-7 alternate the two volleys; 248-255 hand the
// fighter to the CPU program.
#include <cmath>
#include <cstdlib>

#include "engine/core/random.h"
#include "fighters/common/shared_ai2.h"
#include "fighters/jaspet/jaspet_story.h"

namespace {

using namespace jaspet;
using fighter_kit::OpponentStanding;
using fighter_kit::StoryIdle;

constexpr std::uint16_t kPatternALast = 3;
constexpr std::uint16_t kPatternBLast = 7;
constexpr std::uint16_t kCpuPatternFirst = 248;
constexpr std::uint16_t kCpuPatternLast = 255;

constexpr std::int16_t kPhaseStartTimer = 600;
constexpr std::int16_t kVolleyTimer = 60;
constexpr std::int16_t kResumeTimer = 180;
constexpr int kNear = 300;
constexpr int kMiddle = 600;

// The steps of pattern A: the three attacks (their action is 700 + the step), the back hop
// and the dash.
constexpr std::int16_t kStepRisingRush = 10;
constexpr std::int16_t kStepJumpFan = 11;
constexpr std::int16_t kStepBodyRush = 12;
constexpr std::int16_t kStepBackHop = 20;
constexpr std::int16_t kStepDash = 21;

int Distance(const Jaspet& t) {
    if (!t.target) return 0;
    return static_cast<int>(std::fabs(t.target->x - t.x));
}

// A draw of 100 at most `chance`, or at most `lowered` when the attack chosen last was
// `repeat` (a repeat is less likely).
bool Chance(Jaspet& t, int chance, std::int16_t repeat, int lowered) {
    const int limit = t.aiFrameRoll() == repeat ? lowered : chance;
    return static_cast<int>(RandomInt(100)) <= limit;
}
bool Chance(int chance) {
    return static_cast<int>(RandomInt(100)) <= chance;
}

void Choose(Jaspet& t, std::int16_t step) {
    t.aiStep() = step;
    if (step >= kStepRisingRush && step <= kStepBodyRush) t.aiFrameRoll() = step;
}

void ChooseDash(Jaspet& t, float least, std::uint32_t spread) {
    Choose(t, kStepDash);
    t.storyDashLength = least + Roll(spread);
}

// Step 1: a move or an attack by the distance; true when the choice starts its attack in
// the same call (the far body rush).
bool ChooseFirst(Jaspet& t, int d) {
    if (d <= kNear) {
        if (Chance(25)) {
            Choose(t, kStepBackHop);
        } else if (Chance(t, 35, kStepRisingRush, 25)) {
            Choose(t, kStepRisingRush);
        } else if (Chance(t, 35, kStepBodyRush, 25)) {
            Choose(t, kStepBodyRush);
        } else {
            Choose(t, kStepJumpFan);
        }
        return false;
    }
    if (d <= kMiddle) {
        if (Chance(10)) {
            Choose(t, kStepBackHop);
        } else if (Chance(20)) {
            ChooseDash(t, 20.0f, 10);
        } else if (Chance(t, 25, kStepBodyRush, 15)) {
            Choose(t, kStepBodyRush);
        } else if (Chance(t, 25, kStepRisingRush, 15)) {
            Choose(t, kStepRisingRush);
        } else {
            Choose(t, kStepJumpFan);
        }
        return false;
    }
    if (Chance(40)) {
        ChooseDash(t, 40.0f, 20);
    } else if (Chance(t, 25, kStepRisingRush, 15)) {
        Choose(t, kStepRisingRush);
    } else if (Chance(t, 25, kStepJumpFan, 15)) {
        Choose(t, kStepJumpFan);
    } else {
        Choose(t, kStepBodyRush);
        return true;
    }
    return false;
}

// Step 2, after a move: always an attack.
bool ChooseAttack(Jaspet& t, int d) {
    if (d <= kNear) {
        if (Chance(t, 30, kStepRisingRush, 20)) {
            Choose(t, kStepRisingRush);
        } else if (Chance(t, 40, kStepBodyRush, 30)) {
            Choose(t, kStepBodyRush);
        } else {
            Choose(t, kStepJumpFan);
        }
        return false;
    }
    if (d <= kMiddle) {
        if (Chance(t, 30, kStepBodyRush, 20)) {
            Choose(t, kStepBodyRush);
        } else if (Chance(t, 30, kStepRisingRush, 20)) {
            Choose(t, kStepRisingRush);
        } else {
            Choose(t, kStepJumpFan);
        }
        return false;
    }
    if (Chance(t, 30, kStepRisingRush, 20)) {
        Choose(t, kStepRisingRush);
    } else if (Chance(t, 25, kStepJumpFan, 15)) {
        Choose(t, kStepJumpFan);
    } else {
        Choose(t, kStepBodyRush);
        return true;
    }
    return false;
}

void StartPhase(Jaspet& t) {
    t.aiTimer() = kPhaseStartTimer;
    t.SetAction(kStoryPhaseStart);
}

// The chosen step's action, once ready; with the opponent down the pattern goes back to
// choosing.
void TakeChosenStep(Jaspet& t) {
    const std::int16_t step = t.aiStep();
    if (!OpponentStanding(t)) {
        t.aiStep() = 1;
        return;
    }
    if (!StoryIdle(t)) return;
    t.FaceOpponent();
    if (step == kStepBackHop) {
        t.storyJumpVelocityX = -10.0f - Roll(5);
        t.storyJumpVelocityY = 5.0f + Roll(15) * 0.1f;
        t.storyJumpGravity = 0.5f;
        t.SetAction(kStoryBackHop);
        t.aiStep() = 2;
    } else if (step == kStepDash) {
        t.SetAction(kStoryDash);
        t.aiStep() = 2;
    } else {
        t.SetAction(static_cast<std::int16_t>(kStoryStand + step));
        t.aiStep() = 1;
    }
}

bool ChosenStep(std::int16_t step) {
    return (step >= kStepRisingRush && step <= kStepBodyRush) || step == kStepBackHop ||
           step == kStepDash;
}

// Patterns 0-3: the rushes and fans, a back hop or dash between them.
void PatternA(Jaspet& t, int d) {
    if (t.storyFlag && t.IsInHitStun()) {
        t.aiStep() = 1;
        t.aiTimer() = 0;
    }
    if (t.aiStep() == 0 && !t.storyFlag && StoryIdle(t)) {
        StartPhase(t);
        t.aiStep() = 1;
        return;
    }
    if ((t.aiStep() == 1 || t.aiStep() == 2) && OpponentStanding(t) && StoryIdle(t)) {
        const bool goesOn = t.aiStep() == 1 ? ChooseFirst(t, d) : ChooseAttack(t, d);
        if (!goesOn) return;
    }
    if (ChosenStep(t.aiStep())) TakeChosenStep(t);
}

std::int16_t OneOrTwo() {
    return static_cast<std::int16_t>(1 + RandomInt(2));
}

// Patterns 4-7: the rising and the ground volley by turns.
void PatternB(Jaspet& t) {
    if (t.storyFlag && t.IsInHitStun()) {
        t.aiStep() = OneOrTwo();
        t.aiTimer() = kResumeTimer;
    }
    if (!StoryIdle(t)) return;
    if (t.aiStep() == 0 && !t.storyFlag) {
        StartPhase(t);
        t.aiStep() = OneOrTwo();
        return;
    }
    if (!OpponentStanding(t)) return;
    if (t.aiStep() == 1) {
        t.FaceOpponent();
        t.SetAction(kStoryRisingVolley);
        t.aiTimer() = kVolleyTimer;
        t.aiStep() = 2;
    } else if (t.aiStep() == 2) {
        t.FaceOpponent();
        t.SetAction(kStoryGroundVolley);
        t.aiStep() = 1;
        t.aiTimer() = kVolleyTimer;
    }
}

}  // namespace

void Jaspet::UpdateStoryAI() {
    const int d = Distance(*this);
    fighter_kit::OpenStoryFrame(*this, fighter_kit::StoryKnockOut::kEndsPhase);
    if (hand.empty()) return;
    const std::uint16_t pattern = hand.front().cardId;
    if (pattern <= kPatternALast) {
        PatternA(*this, d);
    } else if (pattern <= kPatternBLast) {
        PatternB(*this);
    } else if (pattern >= kCpuPatternFirst && pattern <= kCpuPatternLast) {
        if (action == kStoryStand) SetAction(kStand);
        UpdateSharedAI2(*this);
    }
}
