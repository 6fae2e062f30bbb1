// Dovrak as a story opponent: no buttons of its own; the front pattern card picks the program
// that starts the story actions directly. A hit sends the program back to its opening step;
// patterns 248-255 hand the fighter to the CPU program.
#include "engine/core/random.h"
#include "fighters/common/shared_ai1.h"
#include "fighters/dovrak/dovrak_story.h"

namespace {

using namespace dovrak;
using fighter_kit::OpponentStanding;
using fighter_kit::Roll;
using fighter_kit::StoryIdle;

constexpr std::uint16_t kJumpChainsLast = 3;
constexpr std::uint16_t kDropLast = 7;
constexpr std::uint16_t kBarrageLast = 11;
constexpr std::uint16_t kOrbStormLast = 15;
constexpr std::uint16_t kCpuPatternFirst = 248;
constexpr std::uint16_t kCpuPatternLast = 255;
constexpr std::int32_t kBarrageLowAbove = 50;

void Start(Dovrak& t, std::int16_t action, std::int16_t step) {
    t.SetAction(action);
    t.aiStep() = step;
}

// The jump of patterns 0-7: a random hop toward or away from the opponent.
void StoryJump(Dovrak& t, std::int16_t step) {
    t.FaceOpponent();
    t.storyJumpVelocityX = 15.0f - Roll(30);
    t.storyJumpVelocityY = Roll(4) + 15.0f;
    t.storyJumpGravity = 0.75f;
    Start(t, kStoryJump, step);
}

// Patterns 0-3: jump, then the chain volleys 710; over again.
void JumpAndChains(Dovrak& t) {
    if (t.aiStep() == 1) {
        if (OpponentStanding(t) && StoryIdle(t)) StoryJump(t, 2);
    } else if (t.aiStep() == 2) {
        if (!OpponentStanding(t)) {
            t.aiStep() = 1;
        } else if (StoryIdle(t)) {
            t.FaceOpponent();
            Start(t, kStoryChains, 1);
        }
    }
}

// Patterns 4-7: the drop 720 and the backflip dash 721 in turn; the jump of step 2 comes
// only with a step left over from patterns 0-3.
void DropAndDash(Dovrak& t) {
    if (!StoryIdle(t)) return;
    switch (t.aiStep()) {
        case 1:
            t.FaceOpponent();
            Start(t, kStoryDrop, 3);
            break;
        case 2:
            if (OpponentStanding(t)) StoryJump(t, 3);
            break;
        case 3:
            t.FaceOpponent();
            Start(t, kStoryBackflip, 1);
            break;
        default:
            break;
    }
}

// Patterns 8-11: facing the opponent all the while, the fading barrage 730 or 731.
void Barrage(Dovrak& t) {
    if (t.aiStep() != 1) return;
    t.FaceOpponent();
    if (!StoryIdle(t)) return;
    const bool low = static_cast<std::int32_t>(RandomInt(100)) > kBarrageLowAbove;
    t.SetAction(low ? kStoryBarrage : kStoryBarrageLow);
}

}  // namespace

void Dovrak::UpdateStoryAI() {
    fighter_kit::OpenStoryFrame(*this, fighter_kit::StoryKnockOut::kKeepsPhase,
                                fighter_kit::StoryWordsDropped::kChoiceAndSecondValue);
    if (hand.empty()) return;
    const std::uint16_t pattern = hand.front().cardId;
    if (pattern >= kCpuPatternFirst && pattern <= kCpuPatternLast) {
        if (action == kStoryStand) SetAction(kStand);
        UpdateSharedAI1(*this);
        return;
    }
    if (pattern > kOrbStormLast) return;
    // The orb storm repeats itself once the leap has taken it (the leap declares the card,
    // once): idle again, after a hit or without one, the pattern starts over with the leap.
    if (pattern > kBarrageLast) {
        if (StoryIdle(*this)) Start(*this, kStoryLeap, 1);
        return;
    }
    // A hit sends the step back to 0: the pattern opens again, a declared card going straight
    // on at step 1.
    if (aiStep() == 0) {
        if (StoryIdle(*this)) fighter_kit::DeclareStoryCardOnce(*this, kStoryDeclaration);
        return;
    }
    if (pattern <= kJumpChainsLast) {
        JumpAndChains(*this);
    } else if (pattern <= kDropLast) {
        DropAndDash(*this);
    } else if (pattern <= kBarrageLast) {
        Barrage(*this);
    }
}
