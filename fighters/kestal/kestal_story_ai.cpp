// Kestal::UpdateStoryAI: the story opponent's program. The front pattern card picks a
// pattern; each declares its card first (770, once per card), then repeats its moves
// whenever the fighter is idle (the story stand 700 or the stand 0): the blade lines after a hop,
// the dash with star bombs, the runner or the held blade after a hop, the companion's turret
// (over and over).
// Pattern cards 248-255 hand the fighter to the CPU program for the frame.
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/random.h"
#include "fighters/common/shared_ai1.h"
#include "fighters/kestal/kestal.h"
#include "fighters/kestal/kestal_ids.h"
#include "fighters/kestal/kestal_story.h"

namespace {

using namespace kestal;
using fighter_kit::OpponentStanding;
using fighter_kit::StoryIdle;

constexpr std::uint16_t kFirstCpuPattern = 248;
constexpr std::uint16_t kLastCpuPattern = 255;

// A hop to a new place: facing the opponent, the story hop 701 with a random reach.
void Reposition(Kestal& t) {
    t.FaceOpponent();
    t.storyJumpVelocityX = static_cast<float>(RandomInt(20));
    t.storyJumpVelocityY = static_cast<float>(RandomInt(4)) + 10.0f;
    t.storyJumpGravity = 0.5f;
    t.SetAction(kStoryHop);
}

// The attack after the hop of the patterns 0-3 and 8-11.
void Attack(Kestal& t, std::uint16_t pattern) {
    t.FaceOpponent();
    if (pattern <= 3) {
        t.SetAction(kStoryBladeLines);
    } else {
        t.SetAction(RandomInt(100) <= 50 ? kStoryHeldBlade : kStoryRunner);
    }
}

void RunPattern(Kestal& t, std::uint16_t pattern) {
    std::int16_t& step = t.aiStep();
    if (step == 0 && (!StoryIdle(t) || fighter_kit::DeclareStoryCardOnce(t, kStoryDeclaration))) {
        return;
    }
    const int group = pattern / 4;
    if (group == 1) {
        if (StoryIdle(t)) t.SetAction(kStoryStarBombs);
        return;
    }
    if (group == 3) {
        // Step 2 has no move of its own: idle again after the turret, the pattern starts over
        // with the turret (its step 1).
        if (StoryIdle(t)) {
            step = 2;
            t.SetAction(kStoryTurret);
        }
        return;
    }
    if (step == 1) {
        if (OpponentStanding(t) && StoryIdle(t)) {
            Reposition(t);
            step = 2;
        }
        return;
    }
    if (!OpponentStanding(t)) {
        step = 1;
    } else if (StoryIdle(t)) {
        Attack(t, pattern);
        step = 1;
    }
}

}  // namespace

void Kestal::UpdateStoryAI() {
    fighter_kit::OpenStoryFrame(*this, fighter_kit::StoryKnockOut::kKeepsPhase,
                                fighter_kit::StoryWordsDropped::kChoiceAndSecondValue);
    if (hand.empty()) return;
    const std::uint16_t pattern = hand.front().cardId;
    if (pattern >= kFirstCpuPattern && pattern <= kLastCpuPattern) {
        if (action == kStoryStand) SetAction(kStand);
        UpdateSharedAI1(*this);
        return;
    }
    if (pattern <= 15) RunPattern(*this, pattern);
}
