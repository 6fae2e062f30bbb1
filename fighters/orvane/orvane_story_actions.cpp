// Orvane's story actions: the set-ups of the stance and hops, the opening declaration 770, the
// way into the final phase 771 and the final declaration 750, the summoning pose 730 and the
// gap salvo 740 and line barrage 741.
#include <algorithm>

#include "battle/character/story_phase.h"
#include "battle/floor_table.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/random.h"
#include "fighters/orvane/orvane_story.h"

namespace {

using namespace orvane;
using namespace fighter_kit;

constexpr int kStoryBackdrop = 2;
constexpr int kOwnSoundSalvoGap = 21;
constexpr std::int16_t kStoryFall = 704;
constexpr float kFinalX = 640.0f;
constexpr float kFinalY = 200.0f;

// 700, 701 and 708 ------------------------------------------------------------------------
void EnterStance(Orvane& t) {
    StoryCounter(t, 0) = StoryCounter(t, 1) = 0;
    t.hitResult = 1;
    t.StopMotion();
    t.gravity = 0.25f;
}

void EnterStoryDash(Orvane& t) {
    StoryCounter(t, 0) = StoryCounter(t, 1) = StoryCounter(t, 2) = 0;
    t.hitResult = 1;
    t.StopMotion();
}

// 770 -------------------------------------------------------------------------------------
void UpdateDeclaration(Orvane& t) {
    if (StepEndsIn(t, kStoryStance)) return;
    if (FrameStarted(t, 0, 4)) DeclareStoryCard(t);
}

// 771 and 750 -------------------------------------------------------------------------------
constexpr std::int32_t kAlphaStep = 5;
constexpr std::int16_t kDeclareAfter = 60;

void UpdateToFinalPhase(Orvane& t) {
    const std::int32_t alpha = object_kit::Alpha(t);
    if (alpha >= kAlphaStep) {
        object_kit::SetAlpha(t, alpha - kAlphaStep);
        StepEndsIn(t, kStoryStance);
        return;
    }
    object_kit::SetAlpha(t, 0);
    t.x = kFinalX;
    t.y = kFinalY;
    t.facing = 1;
    t.SetAction(kStoryFinalDeclaration);
}

void EnterFinalOrSalvo(Orvane& t) {
    t.hitResult = 0;
    t.StopMotion();
    for (int n = 0; n < 4; ++n) StoryCounter(t, n) = 0;
}

// Fades in over the middle, declaring its card 60 frames on (once a card: declared again
// after a hit it would restore full health every time), then after another 60 frames opens
// the phase of the rods (part 2).
void UpdateFinalDeclaration(Orvane& t) {
    t.x = kFinalX;
    t.y = kFinalY;
    if (StoryCounter(t, 0) == 0) {
        if (t.part == 0) t.GotoPart(1);
        ++StoryCounter(t, 1);
        if (StoryCounter(t, 1) == kDeclareAfter && !t.cardDeclared) DeclareStoryCard(t);
        if (StoryCounter(t, 1) >= kDeclareAfter) {
            const std::int32_t alpha = object_kit::Alpha(t) + kAlphaStep;
            if (alpha > 250) {
                object_kit::SetAlpha(t, 255);
                StoryCounter(t, 0) = 1;
                StoryCounter(t, 1) = 0;
            } else {
                object_kit::SetAlpha(t, alpha);
            }
        }
    } else {
        ++StoryCounter(t, 1);
    }
    if (StepEndsIn(t, kStand)) return;
    if (t.part == 1 && t.frame == 0 && StoryCounter(t, 0) == 1 &&
        StoryCounter(t, 1) >= kDeclareAfter) {
        t.NextPart();
    }
}

// 730 -------------------------------------------------------------------------------------
constexpr std::int32_t kSummonTicks = 119;

void EnterSummoning(Orvane& t) {
    StoryCounter(t, 0) = StoryCounter(t, 4) = 0;
    t.hitResult = 0;
}

std::int16_t NextSummoningDelay() {
    return static_cast<std::int16_t>(RollSigned(60) + 120);
}

// Drifts to a halt; the summoned gaps come while storyTimerA counts (the story program).
void UpdateSummoning(Orvane& t) {
    t.vx *= 0.98f;
    t.vy *= 0.98f;
    if (t.part == 1 && t.partTicks > kSummonTicks) t.NextPart();
    if (t.StepAnimation()) {
        t.storyTimerB = NextSummoningDelay();
        t.SetAction(kStoryFall);
        return;
    }
    if (PartStarted(t, 1)) t.storyTimerA = ByDifficulty<std::int16_t>({180, 210, 240, 270});
    if (PartStarted(t, 3) && t.y <= FloorHeightAt(t.x)) {
        t.StopMotion();
        t.SetAction(kStoryStance);
        t.storyTimerB = NextSummoningDelay();
    }
}

// 740 and 741 -----------------------------------------------------------------------------
// The salvo's and the barrage's end: part 1 is the stand.
bool SalvoEnded(Orvane& t) {
    t.FollowFloor();
    if (StepEndsIn(t, kStoryStance)) return true;
    if (!PartStarted(t, 1)) return false;
    t.SetAction(kStand);
    return true;
}

float Clamped(float v, float low, float high) {
    return std::clamp(v, low, high);
}

// Up to 3 to 5 gaps by difficulty, five frames apart: the first on the opponent, the others
// about the stage.
void UpdateGapSalvo(Orvane& t) {
    if (SalvoEnded(t)) return;
    if (FrameStarted(t, 0, 5)) StoryCounter(t, 0) = 1;
    if (StoryCounter(t, 0) != 1) return;
    const int n = ByDifficulty<int>({3, 3, 4, 5});
    if (StoryCounter(t, 1) % 5 == 0 && StoryCounter(t, 2) < n && t.target) {
        t.PlayCharacterSound(kOwnSoundSalvoGap);
        float x = t.target->x;
        float y = t.target->y + 100.0f;
        if (StoryCounter(t, 2) > 0) {
            x = Clamped(t.target->x + static_cast<float>(RollSigned(640)), 80.0f, 1200.0f);
            y = Clamped(static_cast<float>(RollSigned(480) - 140), -50.0f, 680.0f);
        }
        Spawn(t, kObjectStoryLineGap, x, y, kLayerFront, {0, 0, 0});
        ++StoryCounter(t, 2);
    }
    ++StoryCounter(t, 1);
}

// Starts the line barrage's count, which the story program fires by.
void UpdateLineBarrage(Orvane& t) {
    if (SalvoEnded(t)) return;
    if (FrameStarted(t, 0, 6)) {
        t.storyTimerD = ByDifficulty<std::int16_t>({45, 80, 115, 150});
        t.storyCountE = 0;
    }
}

constexpr Orvane::Entry kStoryActionEntries[] = {
    {kStoryStance, kStoryHop, EnterStance, nullptr},
    {708, 708, EnterStoryDash, nullptr},
    {kStorySummoning, kStorySummoning, EnterSummoning, UpdateSummoning},
    {kStoryGapSalvo, kStoryGapSalvo, EnterFinalOrSalvo, UpdateGapSalvo},
    {kStoryLineBarrage, kStoryLineBarrage, EnterFinalOrSalvo, UpdateLineBarrage},
    {kStoryFinalDeclaration, kStoryFinalDeclaration, EnterFinalOrSalvo, UpdateFinalDeclaration},
    {kStoryDeclaration, kStoryDeclaration, nullptr, UpdateDeclaration},
    {kStoryToFinalPhase, kStoryToFinalPhase, nullptr, UpdateToFinalPhase},
};

}  // namespace

namespace orvane {

void DeclareStoryCard(Orvane& t) {
    DeclareStoryPattern(t, kStoryBackdrop);
}

std::span<const Orvane::Entry> StoryActions() {
    return kStoryActionEntries;
}

}  // namespace orvane
