// Kestal's movement below action 300 (standing, crouching, walking, jumps and landing,
// rolls, dashes, high jumps, flight and guard cancels): the framework's programs with
// Kestal's numbers, but for its runs, which leave afterimages, and its back dash, which
// slides along the floor instead of hopping.
#include <algorithm>
#include <vector>

#include "battle/fighter_kit/movement_actions.h"
#include "fighters/kestal/kestal.h"
#include "fighters/kestal/kestal_ids.h"

namespace {

using namespace fighter_kit;
using namespace kestal;

constexpr std::int16_t kDash = 200;
constexpr std::int16_t kBackDash = 201;
constexpr std::int16_t kDashStop = 204;
constexpr std::int16_t kDashJumpUp = 211;
constexpr std::int16_t kDashJumpForward = 212;
constexpr std::int16_t kGuardCancelDash = 223;
constexpr std::int32_t kEffectDust = 124;

constexpr MovementNumbers kKestalMovement = {
    .walkForwardStart = 4.0f,
    .walkBackStart = -4.0f,
    .walkForward = 4.0f,
    .walkBack = -4.0f,
    .standBrake = 0.5f,
    .crouchClearsMomentumAtRest = false,
    .jump =
        {.speedUp = 0.0f, .speedForward = 6.5f, .speedBack = -6.5f, .vy = 16.0f, .gravity = 0.8f},
    .fallGravity = 0.6f,
    // Launched as part 1 starts, landing into part 3, turned on its frame 2.
    .rollForward = {.launch = {1, 0},
                    .landingPart = 3,
                    .speed = 13.5f,
                    .vy = 8.0f,
                    .gravity = 0.5f,
                    .face = {3, 2}},
    .rollBack = {.launch = {1, 0},
                 .landingPart = 3,
                 .speed = 13.5f,
                 .vy = 8.0f,
                 .gravity = 0.5f,
                 .face = {3, 2}},
    .getUpFace = {0, 6},
    .getUpEndsIn = kStand,
    // The runs are Kestal's own (below); these numbers are theirs too.
    .dash = {.cap = 0.0f,
             .capDecay = 0.0f,
             .launch = {1, 0},
             .speed = 15.0f,
             .releaseFrames = 5,
             .maxFrames = 60},
    .guardCancelDash = {.cap = 0.0f,
                        .capDecay = 0.0f,
                        .launch = {1, 0},
                        .speed = 7.5f,
                        .releaseFrames = 15,
                        .maxFrames = 60},
    // The guard-cancel back step hops from part 1 and slides to a stop in part 3.
    .guardCancelBackStep = {.speed = -15.0f,
                            .vy = 5.0f,
                            .gravity = 0.75f,
                            .fall = 0.0f,
                            .slideBrake = 2.0f,
                            .puffHeight = 80.0f},
    .airDashForward = {.launch = {0, 1},
                       .speed = 10.0f,
                       .vy = 5.0f,
                       .gravity = 0.5f,
                       .puffHeight = 110.0f,
                       .dustFirstPart = 1,
                       .dustLastPart = 2,
                       .face = {2, 0}},
    .airDashBack = {.launch = {1, 0},
                    .speed = -10.0f,
                    .vy = 5.0f,
                    .gravity = 0.5f,
                    .puffHeight = 120.0f,
                    .dustFirstPart = 0,
                    .dustLastPart = 2,
                    .face = {2, 0}},
    .airGuardCancelBack = {.launch = {1, 0},
                           .speed = -10.0f,
                           .vy = 5.0f,
                           .gravity = 0.5f,
                           .puffHeight = 120.0f,
                           .dustFirstPart = 0,
                           .dustLastPart = 2,
                           .face = {2, 0}},
    .airGuardCancelForward = {.launch = {0, 1},
                              .speed = 10.0f,
                              .vy = 5.0f,
                              .gravity = 0.5f,
                              .puffHeight = 110.0f,
                              .dustFirstPart = 1,
                              .dustLastPart = 2,
                              .face = {2, 0}},
    .dashStopBrake = 0.75f,
    .dashStopEndsStopped = false,
    .highJumpGravity = 0.75f,
    .highJumpMaxFall = -20.0f,
    .highJumpPeakVy = 4.0f,
    // 208, 209, 210, 211, 212, 220, 221, 222: all stop falling faster at -20.
    .highJumps = {{0.0f, 23.0f, false, true, 0.75f},
                  {11.0f, 17.5f, false, true, 0.8f},
                  {-11.0f, 17.5f, false, true, 0.8f},
                  {3.0f, 23.0f, false, true, 0.75f},
                  {11.0f, 17.5f, false, true, 0.8f},
                  {0.0f, 23.0f, false, true, 0.75f},
                  {11.0f, 17.5f, false, true, 0.8f},
                  {-11.0f, 17.5f, false, true, 0.8f}},
    .flightGravity = 0.6f,
    .flightPivotY = 95.0f,
    .flightResetsDraw = false,
    .flightSpeed = 14.5f,
    .flightAcceleration = 0.0f,
    .flightCeiling = 680.0f,
    .flightPuffAtFeet = true,
    // A quarter degree a frame toward the stick (a full degree in clear weather), never
    // clamped at the target.
    .flight = {.turn = 0.25f,
               .turnClear = 1.0f,
               .clampTurn = false,
               .spirit = 12,
               .spiritDelay = 1,
               .spiritClear = 6,
               .spiritDelayClear = 1,
               .releaseFrames = 10},
    .flightLandingBrake = 0.75f,
};

// The launch puffs of the runs: 30 ahead and at the feet, 80 up.
constexpr float kRunPuffAhead = 30.0f;
constexpr float kPuffHeight = 80.0f;
constexpr std::int32_t kAfterimageFrames = 3;
constexpr std::uint8_t kAfterimageInterval = 4;
constexpr std::uint32_t kAfterimageMask = 0xFFFF00;
constexpr float kBackDashSpeed = -25.0f;
constexpr float kBackDashBrake = 1.75f;

// 200 and 223: afterimages all along, a launch as part 1 starts, the run of part 1 ending in
// 204 (and, for 200 only, the stick up turning it into a high jump).
void RunDash(Kestal& t, const DashNumbers& dash, bool jumps) {
    if (t.FollowFloor()) return;
    t.StartAfterimages(kAfterimageFrames, kAfterimageInterval, kAfterimageMask);
    t.momentumFlag = 1;
    t.StepAnimation();
    if (t.part == 1) {
        if (EveryFifthTick(t)) Dust(t, kEffectDust, t.facing);
        if (jumps && t.stickY < 0) {
            t.SetAction(HoldingForward(t) ? kDashJumpForward : kDashJumpUp);
            return;
        }
        const std::int16_t count = ++t.actionCounter();
        if (count > dash.maxFrames || (count > dash.releaseFrames && !HoldingForward(t))) {
            t.SetAction(kDashStop);
            return;
        }
    }
    if (PartStarted(t, dash.launch.part)) {
        t.SetWalkVelocity(dash.speed);
        LaunchPuff(t, t.facing, t.x + kRunPuffAhead * t.facing, t.y + kPuffHeight, t.x,
                   t.y + kPuffHeight);
    }
}
void UpdateDash(Kestal& t) {
    RunDash(t, kKestalMovement.dash, true);
}
void UpdateGuardCancelDash(Kestal& t) {
    RunDash(t, kKestalMovement.guardCancelDash, false);
}

// 201: a slide back along the floor, launched on frame 1 and braking to a stop.
void UpdateBackDash(Kestal& t) {
    if (t.FollowFloor()) return;
    t.vx = std::min(0.0f, t.vx + kBackDashBrake);
    const auto behind = static_cast<std::int8_t>(-t.facing);
    if (EveryFifthTick(t)) Dust(t, kEffectDust, behind);
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        t.vx = 0.0f;
        return;
    }
    if (AtFrame(t, 1)) {
        t.SetWalkVelocity(kBackDashSpeed);
        LaunchPuff(t, behind, t.x, t.y + kPuffHeight, t.x, t.y + kPuffHeight);
    }
}

constexpr Kestal::Entry kOwnRuns[] = {
    {kDash, kDash, nullptr, UpdateDash},
    {kBackDash, kBackDash, nullptr, UpdateBackDash},
    {kGuardCancelDash, kGuardCancelDash, nullptr, UpdateGuardCancelDash},
};

// Kestal has no homing flight: 217 stays the common action.
constexpr std::int16_t kHomingFlight = 217;

bool ReplacedOrAbsent(std::int16_t id) {
    return id == kHomingFlight ||
           std::any_of(std::begin(kOwnRuns), std::end(kOwnRuns),
                       [id](const Kestal::Entry& entry) { return entry.first == id; });
}

}  // namespace

namespace kestal {

std::span<const Kestal::Entry> MovementActions() {
    static const std::vector<Kestal::Entry> entries = [] {
        std::vector<Kestal::Entry> list(std::begin(kOwnRuns), std::end(kOwnRuns));
        for (const Kestal::Entry& entry : fighter_kit::MovementActions<Kestal, kKestalMovement>()) {
            if (!ReplacedOrAbsent(entry.first)) list.push_back(entry);
        }
        return list;
    }();
    return entries;
}

}  // namespace kestal
