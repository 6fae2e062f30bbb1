// Pirrel's scripted moves: the set-up it gives the story moves 700-709 (their frames are the
// framework's, the dash 707 and the hop back 708 the kit's), the drop 795 behind the opponent
// and the walk-ins 797 (from the left, standing at x 480) and 798 (from the right, into the
// story stand at x 800), which fade the fighter in from invisible as they walk.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/fighter_kit/story_moves.h"
#include "fighters/pirrel/pirrel.h"
#include "fighters/pirrel/pirrel_ids.h"

namespace {

using namespace fighter_kit;
using namespace pirrel;

constexpr int kSoundWalkIn = 9;

// 700-709 -------------------------------------------------------------------------------
// The story stand keeps whatever motion it was entered with (its frame brakes a slide).
void EnterStoryStand(Pirrel&) {}

void EnterStoryHop(Pirrel& t) {
    if (!t.momentumFlag) t.StopMotion();
}

void Stop(Pirrel& t) {
    t.StopMotion();
}

// Stopped, the fall would hang in the air for good: its frame lowers vy by the gravity the
// set-up leaves, so the set-up gives it the common fall's.
void EnterStoryFall(Pirrel& t) {
    constexpr float kStoryFallGravity = 0.5f;
    t.StopMotion();
    t.gravity = kStoryFallGravity;
}

void EnterWalkForward(Pirrel& t) {
    t.vx = 6.0f;
}

void EnterWalkBack(Pirrel& t) {
    t.vx = -6.0f;
}

void EnterHopBack(Pirrel& t) {
    t.vx = 0.0f;
    t.actionCounter() = 0;
}

void ClearStopCount(Pirrel& t) {
    t.actionCounter() = 0;
}

void StepStoryDash(Pirrel& t) {
    UpdateStoryDash(t);
}

void UpdateHopBack(Pirrel& t) {
    UpdateStoryHopBack(t);
}

// 795-798 -------------------------------------------------------------------------------
constexpr float kWalkInSpeed = 3.0f;

void UpdateDropIn(Pirrel& t) {
    UpdateStoryDrop(t, true);
}

void EnterWalkIn(Pirrel& t) {
    t.StopMotion();
    t.vy = 0.0f;
    t.alphaLevel = 0;
    t.actionCounter() = 0;
    t.PlayCharacterSound(kSoundWalkIn);
}

// Walks forward fading in by 3 a frame; true once it reached its line (put there, fully
// visible, stopped, into `next`).
bool WalkIn(Pirrel& t, bool reached, float line, std::int16_t next) {
    t.vx = kWalkInSpeed;
    std::int16_t& fade = t.actionCounter();
    fade = fade < 252 ? static_cast<std::int16_t>(fade + 3) : std::int16_t{255};
    t.alphaLevel = fade;
    if (!reached) return false;
    t.x = line;
    t.alphaLevel = kFullAlpha;
    t.StopMotion();
    t.SetAction(next);
    return true;
}

void UpdateWalkInFromLeft(Pirrel& t) {
    if (WalkIn(t, t.x >= 480.0f, 480.0f, kStand)) return;
    StepEndsIn(t, kStand);
}

void UpdateWalkInFromRight(Pirrel& t) {
    if (WalkIn(t, t.x <= 800.0f, 800.0f, kStoryStance)) return;
    StepEndsIn(t, kStoryStance);
}

constexpr Pirrel::Entry kStoryMovesEntries[] = {
    {700, 700, EnterStoryStand, nullptr},
    {701, 703, EnterStoryHop, nullptr},
    {704, 704, EnterStoryFall, nullptr},
    {705, 705, EnterWalkForward, nullptr},
    {706, 706, EnterWalkBack, nullptr},
    {707, 707, Stop, StepStoryDash},
    {708, 708, EnterHopBack, UpdateHopBack},
    {709, 709, ClearStopCount, nullptr},
    {795, 795, nullptr, UpdateDropIn},
    {797, 797, EnterWalkIn, UpdateWalkInFromLeft},
    {798, 798, EnterWalkIn, UpdateWalkInFromRight},
};

}  // namespace

namespace pirrel {

std::span<const Pirrel::Entry> StoryMoveActions() {
    return kStoryMovesEntries;
}

}  // namespace pirrel
