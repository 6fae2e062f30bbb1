// Vossel::UpdateStoryAI: the story opponent's program. It presses nothing; the front pattern
// card picks what it starts whenever it is free (standing or in the story stand). Patterns
// 0-3 alternate jumps toward the middle with the rings of shots 710, 4-7 rush (720), 8-11
// jump or glide into the star rings 730, 12-15 cast the final spell 740; 248-255 hand the
// fighter to its CPU program. A hit on a declared pattern sends the program back into it.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/common/shared_ai2.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_story.h"

namespace {
namespace vossel_story_ai_local {

using namespace vossel;
using fighter_kit::OpponentStanding;
using fighter_kit::RollSigned;
using fighter_kit::StoryIdle;

constexpr std::uint16_t kRingPatternLast = 3;
constexpr std::uint16_t kRushPatternLast = 7;
constexpr std::uint16_t kStarPatternLast = 11;
constexpr std::uint16_t kFinalPatternLast = 15;
constexpr std::uint16_t kCpuPatternFirst = 248;
constexpr std::uint16_t kCpuPatternLast = 255;
constexpr std::int16_t kDeclarationTimer = 600;
constexpr std::int16_t kAttackTimer = 60;
constexpr std::int16_t kAfterHitTimer = 180;

// Step 0 of a pattern with the story flag clear: the declaration, then step `next`.
void Declare(Vossel& t, std::int16_t next) {
    t.aiTimer() = kDeclarationTimer;
    t.SetAction(kStoryDeclaration);
    t.aiStep() = next;
}

void StartFacing(Vossel& t, std::int16_t action, std::int16_t step) {
    t.FaceOpponent();
    t.SetAction(action);
    t.aiStep() = step;
}

// A jump toward the middle of the stage, then step 2.
void JumpTowardMiddle(Vossel& t) {
    JumpTowardCentre(t);
    t.aiStep() = 2;
}

// 0-3: the declaration, then a jump and the rings in turn.
void RunRingPattern(Vossel& t) {
    if (t.storyFlag && t.IsInHitStun()) {
        t.aiStep() = static_cast<std::int16_t>(RollSigned(2) + 1);
        t.aiTimer() = kDeclarationTimer;
    }
    switch (t.aiStep()) {
        case 0:
            if (t.storyFlag || !StoryIdle(t)) return;
            t.aiFrameRoll() = 0;
            Declare(t, 2);
            return;
        case 1:
            if (OpponentStanding(t) && StoryIdle(t)) JumpTowardMiddle(t);
            return;
        case 2:
            if (!OpponentStanding(t)) {
                t.aiStep() = 1;
            } else if (StoryIdle(t)) {
                StartFacing(t, kStoryRings, 1);
            }
            return;
        default:
            return;
    }
}

// 4-7: the declaration, then the rush over and over.
void RunRushPattern(Vossel& t) {
    if (t.storyFlag && t.IsInHitStun()) {
        t.aiStep() = 1;
        t.aiTimer() = kAfterHitTimer;
    }
    if (!StoryIdle(t)) return;
    if (t.aiStep() == 0) {
        if (!t.storyFlag) Declare(t, 1);
        return;
    }
    if (t.aiStep() == 1 && OpponentStanding(t)) {
        StartFacing(t, kStoryRush, 1);
        t.aiTimer() = kAttackTimer;
    }
}

// 8-11: the declaration, then the jump into the star rings, or the glide once it has been.
void RunStarPattern(Vossel& t) {
    if (t.storyFlag && t.IsInHitStun()) {
        t.aiStep() = static_cast<std::int16_t>(RollSigned(2) + 1);
        t.aiTimer() = kAfterHitTimer;
    }
    if (!StoryIdle(t)) return;
    if (t.aiStep() == 0) {
        if (!t.storyFlag) Declare(t, 1);
        return;
    }
    if (!OpponentStanding(t)) return;
    if (t.aiStep() == 1) {
        StartFacing(t, kStoryStarJump, 2);
    } else if (t.aiStep() == 2) {
        StartFacing(t, kStoryStarGlide, 2);
    } else {
        return;
    }
    t.aiTimer() = kAttackTimer;
}

// 12-15: the final spell, which declares itself the first time.
void RunFinalPattern(Vossel& t) {
    if (t.storyFlag && t.IsInHitStun()) t.aiTimer() = kAfterHitTimer;
    t.aiStep() = 1;
    if (!OpponentStanding(t) || !StoryIdle(t)) return;
    StartFacing(t, kStoryFinalSpell, 1);
    t.aiTimer() = kAttackTimer;
}

}  // namespace vossel_story_ai_local
using namespace vossel_story_ai_local;
}  // namespace

void Vossel::UpdateStoryAI() {
    fighter_kit::OpenStoryFrame(*this, fighter_kit::StoryKnockOut::kEndsPhase);
    if (action < 200) aiState() = 0;
    if (hand.empty()) return;
    const std::uint16_t pattern = hand.front().cardId;
    if (pattern <= kRingPatternLast) {
        RunRingPattern(*this);
    } else if (pattern <= kRushPatternLast) {
        RunRushPattern(*this);
    } else if (pattern <= kStarPatternLast) {
        RunStarPattern(*this);
    } else if (pattern <= kFinalPatternLast) {
        RunFinalPattern(*this);
    } else if (pattern >= kCpuPatternFirst && pattern <= kCpuPatternLast) {
        if (action == kStoryStand) SetAction(kStand);
        UpdateSharedAI2(*this);
    }
}
