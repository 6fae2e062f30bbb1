// Cradda's hovers (patterns 8-11): she glides to a point high over the stage, gathers while
// stones circle below her (730) or far below her (731), throws them, the near ones anywhere
// downward and the far ones at the opponent, and glides on into the other hover, until a hit
// brings her down. Where a stone lands a water column rises.
#include <array>

#include "battle/character/charge_particles.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_story.h"

namespace {
namespace cradda_story_hover_local {

using namespace cradda;
using namespace fighter_kit;

constexpr std::int16_t kGatherPart = 1;
constexpr std::int16_t kHoldPart = 3;
constexpr std::int16_t kTurnPart = 5;
constexpr std::int16_t kLandingPart = 6;
constexpr std::int32_t kHoldTicks = 120;
constexpr float kGlide = 0.05f;
constexpr std::array<std::int16_t, kStoryDifficultyCount> kNearStones = {3, 5, 8, 10};
constexpr std::array<std::int16_t, kStoryDifficultyCount> kFarStones = {2, 3, 4, 6};

std::int16_t& Gathering(Cradda& t) {
    return t.actionCounters[0];
}
std::int16_t& StonesLeft(Cradda& t) {
    return t.actionCounters[1];
}
float& TargetY(Cradda& t) {
    return t.actionValues[0];
}
float& TargetX(Cradda& t) {
    return t.actionValues[1];
}

bool Near(const Cradda& t) {
    return t.action == kStoryHoverStones;
}

// A new point to glide to, faced.
void EnterHover(Cradda& t) {
    t.hitResult = 0;
    t.StopMotion();
    TargetY(t) = Roll(100) + 150.0f;
    TargetX(t) = Roll(1080) + 100.0f;
    t.facing = t.x <= TargetX(t) ? 1 : -1;
}

void StartPart(Cradda& t) {
    if (PartStarted(t, kGatherPart)) {
        Gathering(t) = Near(t) ? 120 : 90;
        StonesLeft(t) = ByDifficulty(Near(t) ? kNearStones : kFarStones);
    }
    if (PartStarted(t, kTurnPart)) t.SetAction(Near(t) ? kStoryHoverStonesLow : kStoryHoverStones);
}

void PlaceStone(Cradda& t) {
    const float angle = Roll(360);
    const float distance = Roll(150) + 100.0f;
    const float below = Near(t) ? 100.0f : 300.0f;
    const float x = t.x + t.facing * distance * CosDeg(-angle);
    const float y = t.y + below + 0.2f * distance * SinDeg(-angle);
    const std::int8_t layer = SinDeg(angle) > 0.0f ? kLayerBack : kLayerFront;
    Spawn(t, kObjectStoneColumn, x, y, layer, {angle, distance, Near(t) ? 6.0f : 7.0f});
    --StonesLeft(t);
}

// True when the gathering ended.
bool Gather(Cradda& t) {
    SprayChargeParticles(t, Gathering(t) - 30, {ChargeLook::kRandom, 2});
    if (t.partTicks % 10 == 0 && StonesLeft(t) > 0) PlaceStone(t);
    if (t.partTicks < Gathering(t) || !OpponentStanding(t)) return false;
    t.FaceOpponent();
    t.NextPart();
    return true;
}

void UpdateHover(Cradda& t) {
    if (t.part == kLandingPart && t.FollowFloor()) return;
    if (t.part <= kGatherPart) {
        t.vx = t.facing * (TargetX(t) - t.x) * kGlide;
        t.vy = (TargetY(t) - t.y) * kGlide;
    }
    if (t.part == 4 || t.part == kTurnPart) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.airActionCount = 0;
            PutOnFloor(t);
            t.GotoPart(kLandingPart);
            return;
        }
    }
    if (t.part == kGatherPart && Gather(t)) return;
    if (t.part == kHoldPart && t.partTicks >= kHoldTicks) {
        t.NextPart();
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    StartPart(t);
}

constexpr Cradda::Entry kStoryHoverEntries[] = {
    {kStoryHoverStones, kStoryHoverStonesLow, EnterHover, UpdateHover},
};

}  // namespace cradda_story_hover_local
using namespace cradda_story_hover_local;
}  // namespace

namespace cradda {

std::span<const Cradda::Entry> StoryHoverActions() {
    return kStoryHoverEntries;
}

}  // namespace cradda
