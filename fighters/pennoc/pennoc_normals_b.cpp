// The B attacks 400-408: the walking unit 803 that fires a fan of shots (from behind the
// fighter, slow or fast), the crouching B's sweeping unit 801 and the dash B's unit 849.
// Each release costs 200 spirit.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_attack_steps.h"
#include "fighters/pennoc/pennoc_ids.h"

namespace {

using namespace pennoc;
using namespace fighter_kit;

constexpr std::int16_t kWalkerReleaseDelay = 45;
constexpr float kBehind = -74.0f;
constexpr float kWalkerHeight = 104.0f;
constexpr float kDashBUnitPart = 19.0f;

// The walking unit: slow (25, starting in its part 7) or fast (40, in part 0).
struct WalkerRelease {
    float speed;
    float startPart;
    std::int32_t part2Ticks;
    std::int32_t part6Ticks;
};
constexpr WalkerRelease kSlowWalker = {25.0f, 7.0f, 20, 40};
constexpr WalkerRelease kFastWalker = {40.0f, 0.0f, 30, 45};

void SendWalker(Pennoc& t, const WalkerRelease& walker) {
    SpawnAt(t, kObjectWalkingUnit, kBehind, kWalkerHeight,
            {kBehind, walker.speed, walker.startPart});
    ReleaseUnit(t, kWalkerReleaseDelay);
}
void TimeWalkerParts(Pennoc& t, const WalkerRelease& walker) {
    PartLasts(t, 2, walker.part2Ticks);
    PartLasts(t, 4, 25);
    PartLasts(t, 6, walker.part6Ticks);
}

void EnterGroundWalker(Pennoc& t) {
    EnterGroundRelease(t, true);
}
// 400 and 401: the walker leaves as part 1 starts; the attack ends as part 4 starts.
void UpdateGroundWalker(Pennoc& t, const WalkerRelease& walker) {
    if (t.FollowFloor()) return;
    TimeWalkerParts(t, walker);
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) SendWalker(t, walker);
    if (PartStarted(t, 4)) t.SetAction(kStand);
}
void UpdateSlowWalker(Pennoc& t) {
    UpdateGroundWalker(t, kSlowWalker);
}
void UpdateFastWalker(Pennoc& t) {
    UpdateGroundWalker(t, kFastWalker);
}

// 402 crouching B: the sweeping unit on frame 4.
void EnterSweeper(Pennoc& t) {
    EnterGroundRelease(t, false);
}
void UpdateSweeper(Pennoc& t) {
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kCrouch)) return;
    if (AtFrame(t, 4)) {
        SpawnAt(t, kObjectSweepUnit, 20.0f, 90.0f, {0.0f, 0.0f, 7.0f});
        ReleaseUnit(t, kWalkerReleaseDelay);
    }
}

// 404-406 in the air: as on the ground, falling in parts 3 and 7, landing into part 8.
void EnterAirWalker(Pennoc& t) {
    EnterAirRelease(t, 0.6f);
}
void UpdateAirWalker(Pennoc& t, const WalkerRelease& walker) {
    constexpr std::int16_t kLandedPart = 8;
    if (t.part == kLandedPart) {
        if (t.FollowFloor()) return;
    } else {
        if (t.part == 3 || t.part == 7) t.vy -= t.gravity;
        if (LandIn(t, kLandedPart)) return;
    }
    TimeWalkerParts(t, walker);
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) SendWalker(t, walker);
    if (PartStarted(t, 4) || PartStarted(t, kLandedPart)) t.SetAction(kFall);
}
void UpdateAirSlowWalker(Pennoc& t) {
    UpdateAirWalker(t, kSlowWalker);
}
void UpdateAirFastWalker(Pennoc& t) {
    // The air form's part 6 runs the slow walker's 40 frames.
    constexpr WalkerRelease kAirFastWalker = {kFastWalker.speed, kFastWalker.startPart,
                                              kFastWalker.part2Ticks, kSlowWalker.part6Ticks};
    UpdateAirWalker(t, kAirFastWalker);
}

// 408 dash B: the dash unit on frame 4, braking from frame 6; no spirit spent.
void EnterDashUnit(Pennoc& t) {
    t.hitResult = 0;
    t.momentumFlag = 0;
    if (t.vx < 7.5f) t.vx = 7.5f;
}
void UpdateUnitDashAttack(Pennoc& t) {
    if (!GroundAttackGoesOn(t, 0)) return;
    if (t.frame >= 6) BrakeToRest(t, 0.5f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 4)) SpawnAt(t, kObjectNormalUnit, 30.0f, 100.0f, {0.0f, 0.0f, kDashBUnitPart});
}

constexpr Pennoc::Entry kPennocNormalsBEntries[] = {
    {400, 400, EnterGroundWalker, UpdateSlowWalker},
    {401, 401, EnterGroundWalker, UpdateFastWalker},
    {402, 402, EnterSweeper, UpdateSweeper},
    {404, 404, EnterAirWalker, UpdateAirSlowWalker},
    {405, 405, EnterAirWalker, UpdateAirFastWalker},
    {406, 406, EnterAirWalker, UpdateAirSlowWalker},
    {408, 408, EnterDashUnit, UpdateUnitDashAttack},
};

}  // namespace

namespace pennoc {

std::span<const Pennoc::Entry> NormalWalkerActions() {
    return kPennocNormalsBEntries;
}

}  // namespace pennoc
