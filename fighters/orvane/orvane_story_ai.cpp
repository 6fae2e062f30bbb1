// Orvane as a story opponent: no buttons of its own; the front pattern card picks the program
// that starts the story actions directly. A hit sends the program back to its opening step;
// patterns 248-255 hand the fighter to the CPU program.
#include "fighters/common/shared_ai1.h"
#include "fighters/orvane/orvane_story.h"

namespace {

using namespace orvane;
using fighter_kit::ByDifficulty;
using fighter_kit::OpponentStanding;
using fighter_kit::Roll;
using fighter_kit::RollSigned;
using fighter_kit::Spawn;
using fighter_kit::StoryIdle;

constexpr std::uint16_t kRingPatternLast = 3;
constexpr std::uint16_t kDropPatternLast = 7;
constexpr std::uint16_t kWalkPatternLast = 11;
constexpr std::uint16_t kBarragePatternLast = 15;
constexpr std::uint16_t kFinalPatternLast = 19;
constexpr std::uint16_t kCpuPatternFirst = 248;
constexpr std::uint16_t kCpuPatternLast = 255;
constexpr float kStageMiddle = 640.0f;
constexpr float kLowHealthShare = 0.33f;
constexpr int kOwnSoundBarrageLine = 22;
constexpr int kOwnSoundRods = 53;

bool LowOnHealth(const Orvane& t) {
    return static_cast<float>(t.hp) <= kLowHealthShare * static_cast<float>(t.maxHp);
}

// The sixth story word counts the barrage pattern's salvos, to alternate them.
std::int16_t& AlternationCount(Orvane& t) {
    return t.storyAiVars[kStoryAiFrameRoll];
}

// Step 2 of the walking patterns: a hop back from the far half, else forward (or towards
// the middle), under `gravity`; then step 1.
void StoryJump(Orvane& t, float gravity) {
    t.FaceOpponent();
    t.aiIdleRoll() = static_cast<std::int16_t>(RollSigned(3));
    const bool farHalf =
        (t.facing > 0 && t.x >= kStageMiddle) || (t.facing < 0 && t.x <= kStageMiddle);
    std::int16_t jump = kStoryHop + 1;
    if (t.aiIdleRoll() == 0 && farHalf) {
        t.storyJumpVelocityX = -(Roll(3) + 6.0f);
        t.storyJumpVelocityY = Roll(4) + 8.0f;
        jump = kStoryHopBack;
    } else if (t.aiIdleRoll() <= 1) {
        t.storyJumpVelocityY = Roll(4) + 8.0f;
        t.storyJumpVelocityX = Roll(3) + 6.0f;
    } else {
        t.facing = static_cast<std::int8_t>(t.x <= kStageMiddle ? 1 : -1);
        t.storyJumpVelocityX = Roll(3) + 6.0f;
        t.storyJumpVelocityY = Roll(4) + 8.0f;
    }
    t.storyJumpGravity = gravity;
    t.SetAction(jump);
    t.aiStep() = 1;
}

// Patterns 0-3: the ring attack 710 over and over.
void RingPattern(Orvane& t) {
    if (t.aiStep() == 0) {
        if (StoryIdle(t)) fighter_kit::DeclareStoryCardOnce(t, kStoryDeclaration);
        return;
    }
    if (!StoryIdle(t) || !OpponentStanding(t)) return;
    t.FaceOpponent();
    t.SetAction(kStoryRingAttack);
}

// Patterns 4-7: the drop on the opponent 720 and the drop at a random height 721 in turn.
void DropPattern(Orvane& t) {
    if (!StoryIdle(t)) return;
    switch (t.aiStep()) {
        case 0:
            fighter_kit::DeclareStoryCardOnce(t, kStoryDeclaration);
            return;
        case 1:
            t.FaceOpponent();
            t.SetAction(kStoryDropOnOpponent);
            t.aiStep() = 2;
            return;
        default:
            t.FaceOpponent();
            t.SetAction(kStoryDropAtRandom);
            t.aiStep() = 1;
            return;
    }
}

// While the summoning's count runs, gaps that throw pieces open about the fighter.
void SummonedGaps(Orvane& t) {
    if (t.storyTimerA < 1) return;
    if (t.hp < 1) t.storyTimerA = 0;
    if (t.storyTimerA % ByDifficulty<std::int16_t>({10, 9, 8, 6}) == 0) {
        const float dy = 300.0f - static_cast<float>(RollSigned(400));
        const float dx = 100.0f - static_cast<float>(RollSigned(300));
        Spawn(t, kObjectStoryPieceGap, t.x + t.facing * dx, t.y + dy, kLayerBack, {0, 0, 0});
    }
    --t.storyTimerA;
}

// A walk of 30 to 59 frames: forward away from the stage edge behind, else either way.
void StartWalk(Orvane& t) {
    t.FaceOpponent();
    const bool edgeBehind = (t.facing > 0 && t.x < 180.0f) || (t.facing < 0 && t.x > 1100.0f);
    if (edgeBehind) {
        t.storyWalkSpeed = 5.0f;
        t.SetAction(kStoryWalk);
    } else if (RollSigned(100) <= 50) {
        t.storyRunSpeed = -4.0f;
        t.SetAction(kStoryBackWalk);
    } else {
        t.storyWalkSpeed = 4.0f;
        t.SetAction(kStoryWalk);
    }
    t.aiTimer() = static_cast<std::int16_t>(RollSigned(30) + 30);
}

// Patterns 8-11: walks and jumps, and the summoning 730 whenever its delay ran out.
void WalkPattern(Orvane& t) {
    if (t.aiStep() > 0) {
        --t.storyTimerB;
        const bool hopAirborne = t.action >= kStoryHop && t.action <= kStoryHopBack && t.part >= 1;
        const bool moving = t.action == kStoryStance || t.action == 704 || t.action == kStoryWalk ||
                            t.action == kStoryBackWalk;
        if (t.storyTimerB < 1 && (moving || hopAirborne)) {
            t.FaceOpponent();
            t.SetAction(kStorySummoning);
            return;
        }
    }
    SummonedGaps(t);
    switch (t.aiStep()) {
        case 0:
            if (StoryIdle(t)) fighter_kit::DeclareStoryCardOnce(t, kStoryDeclaration);
            return;
        case 1:
            if (OpponentStanding(t) && StoryIdle(t)) {
                StartWalk(t);
                return;
            }
            if ((t.action == kStoryWalk || t.action == kStoryBackWalk) && t.aiTimer() < 1) {
                t.aiStep() = 2;
                t.SetAction(kStoryStance);
            }
            return;
        default:
            if (StoryIdle(t)) StoryJump(t, 0.2f);
            return;
    }
}

// At low health a line gap opens on the opponent every 60 to 70 frames.
void LowHealthGap(Orvane& t) {
    if (!LowOnHealth(t)) return;
    if (t.storyTimerC < 1) {
        t.storyTimerC = ByDifficulty<std::int16_t>({70, 70, 65, 60});
        if (t.target) {
            Spawn(t, kObjectStoryLineGap, t.target->x, t.target->y + 100.0f, kLayerFront,
                  {0, 0, 0});
        }
    }
    --t.storyTimerC;
}

// While the line barrage counts, a column of line warnings every 10 frames from the stage
// side behind, each wider than the last.
void LineBarrage(Orvane& t) {
    if (t.storyTimerD < 1) return;
    if (t.storyTimerD % 10 == 0) {
        t.PlayCharacterSound(kOwnSoundBarrageLine);
        const float x = t.facing < 0 ? 1280.0f : 0.0f;
        const float y = t.y + 100.0f;
        if (t.storyCountE == 0) {
            Spawn(t, kObjectStoryLineGap, x, y, kLayerFront, {0, 40, 1});
        } else {
            const float spread = 75.0f * t.storyCountE;
            Spawn(t, kObjectStoryLineGap, x, y + spread, kLayerFront, {0, 40, 1});
            Spawn(t, kObjectStoryLineGap, x, y - spread, kLayerFront, {0, 40, 1});
        }
        ++t.storyCountE;
    }
    --t.storyTimerD;
}

// Patterns 12-15: the gap salvo 740 and the line barrage 741 in turn (only the barrage at low
// health), a jump between them.
void BarragePattern(Orvane& t) {
    LowHealthGap(t);
    LineBarrage(t);
    if (!StoryIdle(t)) return;
    switch (t.aiStep()) {
        case 0:
            fighter_kit::DeclareStoryCardOnce(t, kStoryDeclaration);
            return;
        case 1: {
            t.FaceOpponent();
            t.aiStep() = 2;
            const bool odd = (AlternationCount(t)++ % 2) != 0;
            t.SetAction(LowOnHealth(t) || odd ? kStoryLineBarrage : kStoryGapSalvo);
            return;
        }
        default:
            StoryJump(t, 0.3f);
            return;
    }
}

// A burst of rods about the fighter every 300 frames of the final phase.
void RodBursts(Orvane& t) {
    if (t.action != kStoryFinalDeclaration || t.part != 2) return;
    if (t.storyCountF % 300 == 0) {
        const int k = ByDifficulty<int>({6, 6, 8, 10});
        const float step = 360.0f / static_cast<float>(k);
        const float base = Roll(360);
        float heading = base;
        for (int i = 0; i < k; ++i) {
            heading = base + static_cast<float>(i) * step;
            Spawn(t, kObjectRod, t.x, t.y + 100.0f, kLayerFront, {heading, step, 1});
        }
        Spawn(t, kObjectRod, t.x, t.y + 100.0f, kLayerFront, {heading, step, 5});
        t.PlayCharacterSound(kOwnSoundRods);
    }
    ++t.storyCountF;
}

// Patterns 16-19: into the final phase 750, whose rods come in bursts.
void FinalPattern(Orvane& t) {
    RodBursts(t);
    if (t.aiStep() == 0 && StoryIdle(t)) {
        t.SetAction(kStoryToFinalPhase);
        t.aiStep() = 1;
    }
}

}  // namespace

void Orvane::UpdateStoryAI() {
    fighter_kit::OpenStoryFrame(*this, fighter_kit::StoryKnockOut::kKeepsPhase,
                                fighter_kit::StoryWordsDropped::kChoiceAndSecondValue);
    if (hand.empty()) return;
    const std::uint16_t pattern = hand.front().cardId;
    if (pattern >= kCpuPatternFirst && pattern <= kCpuPatternLast) {
        if (action == kStoryStance) SetAction(kStand);
        UpdateSharedAI1(*this);
    } else if (pattern <= kRingPatternLast) {
        RingPattern(*this);
    } else if (pattern <= kDropPatternLast) {
        DropPattern(*this);
    } else if (pattern <= kWalkPatternLast) {
        WalkPattern(*this);
    } else if (pattern <= kBarragePatternLast) {
        BarragePattern(*this);
    } else if (pattern <= kFinalPatternLast) {
        FinalPattern(*this);
    }
}
