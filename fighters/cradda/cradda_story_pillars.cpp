// Cradda's pillar traps (patterns 0-3): 710 gathers, then raises a pair of water walls on
// both sides of the opponent that close on it, two to five times by difficulty; then 711
// sends a pair of walls in from both stage ends every three seconds until she is hit.
#include <array>

#include "battle/character/charge_particles.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_story.h"

namespace {
namespace cradda_story_pillars_local {

using namespace cradda;
using namespace fighter_kit;

constexpr int kSoundWalls = 105;
constexpr std::int16_t kGatherPart = 1;
constexpr std::int16_t kRaisePart = 2;
constexpr std::int16_t kHoldPart = 3;
constexpr std::int16_t kTurnPart = 5;

// The numbers of a trap by difficulty: the gathering's length, the rounds of walls, the
// walls' part and speed, and the hold after each round.
struct TrapNumbers {
    std::int16_t gathering;
    std::int16_t rounds;
    float wallPart;
    float wallSpeed;
    std::int16_t hold;
};
constexpr std::array<TrapNumbers, kStoryDifficultyCount> kPillarNumbers = {{
    {120, 2, 8.0f, 0.0f, 60},
    {90, 3, 8.0f, 0.0f, 60},
    {90, 4, 9.0f, 0.0f, 60},
    {90, 5, 9.0f, 0.0f, 60},
}};
constexpr std::array<TrapNumbers, kStoryDifficultyCount> kStageWallNumbers = {{
    {120, 0, 10.0f, 10.0f, 180},
    {120, 0, 10.0f, 10.0f, 180},
    {120, 0, 11.0f, 10.0f, 180},
    {120, 0, 11.0f, 10.0f, 180},
}};

std::int16_t& Gathering(Cradda& t) {
    return t.actionCounters[0];
}
std::int16_t& RoundsLeft(Cradda& t) {
    return t.actionCounters[1];
}
std::int16_t& Hold(Cradda& t) {
    return t.actionCounters[2];
}
std::int16_t& LastHold(Cradda& t) {
    return t.actionCounters[3];
}

void EnterTrap(Cradda& t) {
    t.hitResult = 0;
    t.StopMotion();
}

void TakeNumbers(Cradda& t) {
    const TrapNumbers& n =
        t.action == kStoryPillars ? ByDifficulty(kPillarNumbers) : ByDifficulty(kStageWallNumbers);
    Gathering(t) = n.gathering;
    RoundsLeft(t) = n.rounds;
    t.actionValues[0] = n.wallPart;
    t.actionValues[1] = n.wallSpeed;
    Hold(t) = n.hold;
    LastHold(t) = n.hold;
}

void RaiseWalls(Cradda& t) {
    ShakeCamera(8.0f);
    const auto back = static_cast<std::int8_t>(-t.facing);
    if (t.action == kStoryPillars) {
        const float distance = Roll(180) + 320.0f;
        const float opponentX = t.target ? t.target->x : t.x;
        const float params[4] = {0.0f, distance, t.actionValues[0], 40.0f};
        t.CreateObject(kObjectWaterWall, opponentX - t.facing * distance, -300.0f, t.facing,
                       kLayerFront, params, 4);
        t.CreateObject(kObjectWaterWall, opponentX + t.facing * distance, -300.0f, back,
                       kLayerFront, params, 4);
    } else {
        const float params[4] = {0.0f, 640.0f, t.actionValues[0], t.actionValues[1]};
        t.CreateObject(kObjectWaterWall, 0.0f, 0.0f, t.facing, kLayerFront, params, 4);
        t.CreateObject(kObjectWaterWall, 1280.0f, 0.0f, back, kLayerFront, params, 4);
    }
    t.PlayCharacterSound(kSoundWalls);
}

void StartPart(Cradda& t) {
    if (PartStarted(t, kGatherPart)) TakeNumbers(t);
    if (PartStarted(t, kHoldPart)) RaiseWalls(t);
    if (PartStarted(t, kTurnPart)) t.GotoPart(kRaisePart);
}

void NextPartNow(Cradda& t) {
    t.NextPart();
    StartPart(t);
}

// True when the hold is over (the part moved on or the action changed).
bool HoldEnds(Cradda& t) {
    if (t.action == kStoryPillars && RoundsLeft(t) <= 0) {
        if (t.partTicks < LastHold(t)) return false;
        t.SetAction(kStoryStageWalls);
        return true;
    }
    if (t.partTicks < Hold(t)) return false;
    --RoundsLeft(t);
    NextPartNow(t);
    return true;
}

void UpdateTrap(Cradda& t) {
    if (t.FollowFloor()) return;
    if (t.part == kGatherPart && Sparkles(t, Gathering(t))) {
        StartPart(t);
        return;
    }
    if (t.part == kHoldPart && HoldEnds(t)) return;
    if (StepEndsIn(t, kStand)) return;
    StartPart(t);
}

constexpr Cradda::Entry kStoryPillarEntries[] = {
    {kStoryPillars, kStoryStageWalls, EnterTrap, UpdateTrap},
};

}  // namespace cradda_story_pillars_local
using namespace cradda_story_pillars_local;
}  // namespace

namespace cradda {

bool Sparkles(Cradda& t, std::int32_t limit) {
    SprayChargeParticles(t, limit - 30, {ChargeLook::kRandom, 2});
    if (t.partTicks < limit) return false;
    t.NextPart();
    return true;
}

std::span<const Cradda::Entry> StoryPillarActions() {
    return kStoryPillarEntries;
}

}  // namespace cradda
