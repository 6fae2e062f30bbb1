// Wirrac::UpdateStoryAI: the story opponent's program. The front pattern card picks a
// pattern; each declares its card first (770, once per card), then repeats its moves
// whenever the fighter is idle (the story stand 700 or the stand 0): the rolling orb after a
// hop (patterns 0-3), the leap with its floor wave (4-7), the anchor volley while pieces fall
// from above (8-11), the raised floor and a hop (12-15); the final battle (16-19,
// wirrac_story_boss_ai.cpp). Pattern cards 248-255 hand the
// fighter to the CPU program for the frame.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/common/shared_ai1.h"
#include "fighters/wirrac/wirrac.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_story.h"

namespace {
namespace wirrac_story_ai_local {

using namespace wirrac;
using fighter_kit::ByDifficulty;
using fighter_kit::OpponentStanding;
using fighter_kit::Roll;
using fighter_kit::Spawn;
using fighter_kit::StoryIdle;

constexpr std::uint16_t kFirstCpuPattern = 248;
constexpr std::uint16_t kLastCpuPattern = 255;
constexpr std::int16_t kFirstHit = 50;
constexpr std::int16_t kFirstAttack = 200;
constexpr float kStageMiddle = 640.0f;

// The hop of the rolling-orb pattern: random reach toward the stage's middle.
void HopAcross(Wirrac& t) {
    t.FaceOpponent();
    const float reach = Roll(12) * t.facing;
    t.storyJumpVelocityX = t.x > kStageMiddle ? -reach : reach;
    t.storyJumpVelocityY = 12.0f + Roll(4);
    t.storyJumpGravity = 0.35f;
    t.SetAction(kStoryHop);
}

// The hop of the raised-floor pattern: always ahead.
void HopAhead(Wirrac& t) {
    t.FaceOpponent();
    t.storyJumpVelocityX = 5.0f + Roll(8);
    t.storyJumpVelocityY = 12.0f + Roll(4);
    t.storyJumpGravity = 0.5f;
    t.SetAction(kStoryHop);
}

// Patterns 0-3: the orb from idle, then a hop, and again.
void RunRollingOrb(Wirrac& t) {
    std::int16_t& step = t.aiStep();
    if (!StoryIdle(t)) return;
    if (step == 1) {
        if (!OpponentStanding(t)) return;
        t.FaceOpponent();
        step = 2;
        t.SetAction(kStoryRollingOrb);
    } else if (step == 2) {
        HopAcross(t);
        step = 1;
    }
}

// Patterns 8-11: while the fighter is busy its count runs, and a piece falls from above at
// every multiple of the interval (also on the call that finds it idle, before the volley).
void RunFallingPieces(Wirrac& t) {
    if (!StoryIdle(t)) ++t.storyAiCounter;
    const int interval = ByDifficulty<int>({120, 80, 60, 50});
    if (t.storyAiCounter % interval == 0) {
        const float size = 70.0f + Roll(40);
        const float x = 120.0f + Roll(1000);
        Spawn(t, kObjectAnchor, x, 900.0f, kLayerFront, {size, 6.0f, kAnchorFallingPiece});
    }
    if (StoryIdle(t)) t.SetAction(kStoryVolley);
}

void RunPattern(Wirrac& t, int group) {
    std::int16_t& step = t.aiStep();
    // A hit or a guard leaves the fighter standing (0), where the pattern must go on too.
    if (step == 0) {
        if (StoryIdle(t)) fighter_kit::DeclareStoryCardOnce(t, kStoryDeclaration);
        return;
    }
    switch (group) {
        case 0:
            RunRollingOrb(t);
            break;
        case 1:
            if (StoryIdle(t)) t.SetAction(kStoryFloorWave);
            break;
        case 2:
            if (step == 1) RunFallingPieces(t);
            break;
        case 3:
            if (!StoryIdle(t)) break;
            if (step == 1) {
                step = 2;
                t.SetAction(kStoryRaisedFloor);
            } else {
                HopAhead(t);
                step = 1;
            }
            break;
        default:
            break;
    }
}

}  // namespace wirrac_story_ai_local
}  // namespace

void Wirrac::UpdateStoryAI() {
    using namespace wirrac_story_ai_local;
    fighter_kit::OpenStoryFrame(*this, fighter_kit::StoryKnockOut::kKeepsPhase);
    if (target && target->hp <= 0) return;
    // Guarding (and being hit) starts the pattern over.
    if (action >= kFirstHit && action < kFirstAttack) {
        aiStep() = 0;
        wirrac::StoryCounter(*this) = 0;
    }
    if (hand.empty()) return;
    const std::uint16_t pattern = hand.front().cardId;
    if (pattern >= kFirstCpuPattern && pattern <= kLastCpuPattern) {
        if (action == wirrac::kStoryStand) SetAction(wirrac::kStand);
        UpdateAI();
        return;
    }
    if (pattern < wirrac::kFirstFinalPattern) {
        RunPattern(*this, pattern / 4);
    } else if (pattern <= wirrac::kLastFinalPattern) {
        wirrac::RunFinalBattle(*this);
    }
}
