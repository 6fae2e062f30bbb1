// Cradda::UpdateStoryAI: the story opponent's program. It presses nothing; the front pattern
// card chooses her loop, each pattern opening with its declaration once a card: 0-3 the
// pillar traps 710 and a jump, 4-7 the bouncing flight 720, 8-11 the hovers 730/731, 12-15
// the leaping quakes 740; 16-19 the final pattern (773, then the glide 759 and the barrage
// 751) with rising rocks under the opponent once her health is down to three quarters;
// 248-255 hand her to the CPU program. Any other card leaves her standing.
#include <array>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/cradda/cradda.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_story.h"

namespace {
namespace cradda_story_ai_local {

using namespace cradda;
using namespace fighter_kit;

constexpr std::uint16_t kPillarPatternLast = 3;
constexpr std::uint16_t kFlightPatternLast = 7;
constexpr std::uint16_t kHoverPatternLast = 11;
constexpr std::uint16_t kQuakePatternLast = 15;
constexpr std::uint16_t kFinalPatternLast = 19;
constexpr std::uint16_t kFirstCpuPattern = 248;
constexpr std::uint16_t kLastCpuPattern = 255;
constexpr std::array<std::int16_t, kStoryDifficultyCount> kRockInterval = {600, 360, 270, 180};

bool Hit(Cradda& t) {
    return t.storyFlag != 0 && t.IsInHitStun();
}

bool Declares(Cradda& t) {
    return t.aiStep() == 0 && t.storyFlag == 0 && StoryIdle(t);
}

// 0-3: the pillar traps and a jump in turn.
void RunPillarPattern(Cradda& t) {
    if (Hit(t)) {
        t.aiStep() = static_cast<std::int16_t>(Roll(2) + 1.0f);
        t.aiTimer() = 600;
        return;
    }
    if (Declares(t)) {
        t.aiFrameRoll() = 0;
        t.aiTimer() = 600;
        t.SetAction(kStoryDeclaration);
        t.aiStep() = 2;
        return;
    }
    if (t.aiStep() == 1 && OpponentStanding(t) && StoryIdle(t)) {
        JumpTowardCentre(t);
        t.aiStep() = 2;
    } else if (t.aiStep() == 2) {
        if (!OpponentStanding(t)) {
            t.aiStep() = 1;
        } else if (StoryIdle(t)) {
            t.FaceOpponent();
            t.SetAction(kStoryPillars);
            t.aiStep() = 1;
        }
    }
}

// 4-15: one attack over and over from the stance.
void RunRepeatingPattern(Cradda& t, std::int16_t attack, std::int16_t nextStep) {
    if (Hit(t)) {
        t.aiStep() = 1;
        t.aiTimer() = 180;
        return;
    }
    if (Declares(t)) {
        t.aiTimer() = 600;
        t.SetAction(kStoryDeclaration);
        t.aiStep() = 1;
        return;
    }
    // A step past 1 has no move of its own: idle there, the pattern starts over at step 1.
    if (t.aiStep() < 1 || !OpponentStanding(t) || !StoryIdle(t)) return;
    t.FaceOpponent();
    t.SetAction(attack);
    t.aiStep() = nextStep;
    t.aiTimer() = 60;
}

float HealthShare(const Cradda& t) {
    return t.maxHp > 0 ? static_cast<float>(t.hp) / static_cast<float>(t.maxHp) : 0.0f;
}

// Under the opponent, a rock rises every few seconds (sooner as her health runs low).
void RaiseRock(Cradda& t) {
    const bool attacking = t.action == kStoryBarrage || t.action == kStoryGlide;
    const float share = HealthShare(t);
    if (!attacking || !OpponentStanding(t) || share > 0.75f || t.hp <= 0 || t.aiTimer() > 0 ||
        t.displayNumber <= 0) {
        return;
    }
    Spawn(t, kObjectRisingRock, t.target->x, -200.0f, kLayerFront, {0.0f, 0.0f, 3.0f});
    float interval = ByDifficulty(kRockInterval);
    if (share <= 0.25f) {
        interval *= 0.33f;
    } else if (share <= 0.5f) {
        interval *= 0.66f;
    }
    t.aiTimer() = static_cast<std::int16_t>(interval);
}

// 16-19: the opening, then the glide whenever she is free.
void RunFinalPattern(Cradda& t) {
    if (Hit(t)) {
        t.aiStep() = static_cast<std::int16_t>(Roll(2) + 1.0f);
        t.aiTimer() = 180;
        return;
    }
    if (Declares(t)) {
        t.SetAction(kStoryFinalOpening);
        t.aiStep() = 1;
        return;
    }
    RaiseRock(t);
    // A hit may leave step 2, which has no move of its own: the glide follows from any step
    // after the opening.
    if (t.aiStep() >= 1 && StoryIdle(t)) t.SetAction(kStoryGlide);
}

}  // namespace cradda_story_ai_local
using namespace cradda_story_ai_local;
}  // namespace

void Cradda::UpdateStoryAI() {
    OpenStoryFrame(*this, StoryKnockOut::kEndsPhase);
    if (hand.empty()) return;
    const std::uint16_t pattern = hand.front().cardId;
    if (pattern <= kPillarPatternLast) {
        RunPillarPattern(*this);
    } else if (pattern <= kFlightPatternLast) {
        RunRepeatingPattern(*this, kStoryWhirlFlight, 1);
    } else if (pattern <= kHoverPatternLast) {
        RunRepeatingPattern(*this, kStoryHoverStones, 2);
    } else if (pattern <= kQuakePatternLast) {
        RunRepeatingPattern(*this, kStoryLeap, 1);
    } else if (pattern <= kFinalPatternLast) {
        RunFinalPattern(*this);
    } else if (pattern >= kFirstCpuPattern && pattern <= kLastCpuPattern) {
        if (action == kStoryStand) SetAction(kStand);
        UpdateAI();
    }
}
