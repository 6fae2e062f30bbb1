// Pirrel's movement below action 300: the framework's programs with Pirrel's numbers. The
// forward dash runs from part 1 on (its part 2 is where the fighter fades out) and the back
// dash brakes its hop in part 2: both are Pirrel's own. The aimed flight starts faster than
// the stick's, and the stick's turns to the opponent as it ends.
#include <algorithm>
#include <iterator>
#include <vector>

#include "battle/fighter_kit/movement_actions.h"
#include "fighters/pirrel/pirrel.h"
#include "fighters/pirrel/pirrel_ids.h"

namespace {

using namespace fighter_kit;
using namespace pirrel;

constexpr std::int16_t kFlight = 214;
constexpr std::int16_t kHomingFlight = 217;
constexpr float kHomingFlightStartSpeed = 11.0f;
constexpr std::int32_t kEffectDashTrail = 124;

std::int8_t Reversed(const Pirrel& t) {
    return static_cast<std::int8_t>(-t.facing);
}

constexpr AirDashNumbers kAirDashForward = {.launch = {0, 3},
                                            .speed = 9.0f,
                                            .vy = 4.0f,
                                            .gravity = 0.5f,
                                            .puffHeight = 110.0f,
                                            .dustFirstPart = 1,
                                            .dustLastPart = 2,
                                            .face = {2, 0}};
constexpr AirDashNumbers kAirDashBack = {.launch = {1, 0},
                                         .speed = -9.0f,
                                         .vy = 4.0f,
                                         .gravity = 0.5f,
                                         .puffHeight = 120.0f,
                                         .dustFirstPart = 0,
                                         .dustLastPart = 2,
                                         .face = {2, 0}};
constexpr RollNumbers kRoll = {.launch = {1, 0},
                               .landingPart = 3,
                               .speed = 12.5f,
                               .vy = 4.5f,
                               .gravity = 0.35f,
                               .face = {3, 2}};

constexpr MovementNumbers kPirrelMovement = {
    .walkForwardStart = 4.0f,
    .walkBackStart = -4.0f,
    .walkForward = 4.0f,
    .walkBack = -4.0f,
    .standBrake = 0.5f,
    .jump =
        {.speedUp = 0.0f, .speedForward = 5.0f, .speedBack = -5.0f, .vy = 15.0f, .gravity = 0.6f},
    .fallGravity = 0.6f,
    .rollForward = kRoll,
    .rollBack = kRoll,
    .getUpFace = {0, 11},
    .getUpEndsIn = kStand,
    // The guard-cancel run launches as part 1 starts and stops after 15 counted frames
    // without forward held, or after 45.
    .guardCancelDash = {.cap = 0.0f,
                        .capDecay = 0.0f,
                        .launch = {1, 0},
                        .speed = 4.5f,
                        .releaseFrames = 15,
                        .maxFrames = 45},
    .airDashForward = kAirDashForward,
    .airDashBack = kAirDashBack,
    .airGuardCancelBack = kAirDashBack,
    .airGuardCancelForward = kAirDashForward,
    .dashStopBrake = 0.5f,
    .dashStopEndsStopped = false,
    .highJumpGravity = 0.75f,
    .highJumpMaxFall = -20.0f,
    .highJumpPeakVy = 4.0f,
    // 208, 209, 210, 211, 212, 220, 221, 222.
    .highJumps = {{0.0f, 20.0f, false, true},
                  {8.0f, 17.5f, false, true},
                  {-8.0f, 17.5f, false, true},
                  {2.0f, 20.0f, false, true},
                  {8.5f, 15.5f, false, true, 0.65f},
                  {0.0f, 20.0f, false, true},
                  {8.0f, 17.5f, false, true},
                  {-8.0f, 17.5f, false, true}},
    .flightGravity = 0.6f,
    .flightPivotY = 95.0f,
    .flightResetsDraw = false,
    .flightSpeed = 12.0f,
    .flightStartSpeed = 9.0f,
    .flightAcceleration = 0.3f,
    .flightCeiling = 680.0f,
    // Half a degree a frame (three times that in clear weather), a full step every frame.
    .flight = {.turn = 0.5f,
               .turnClear = 1.5f,
               .clampTurn = false,
               .spirit = 10,
               .spiritDelay = 1,
               .spiritClear = 5,
               .spiritDelayClear = 1,
               .releaseFrames = 10},
    .homingFlight = {.turn = 0.25f,
                     .turnClear = 0.75f,
                     .clampTurn = false,
                     .spirit = 15,
                     .spiritDelay = 60,
                     .spiritClear = 10,
                     .spiritDelayClear = 1,
                     .releaseFrames = 20},
    .flightLandingBrake = 0.75f,
};

const Pirrel::Entry& KitEntry(std::int16_t id) {
    static const auto kit = fighter_kit::MovementActions<Pirrel, kPirrelMovement>();
    return *std::find_if(kit.begin(), kit.end(),
                         [id](const Pirrel::Entry& entry) { return entry.first == id; });
}

// 200: the run counts from part 1 on; up turns it into a dash jump, letting go of forward
// (after 5 counted frames) or 60 counted frames into the dash stop.
void UpdateDash(Pirrel& t) {
    if (t.FollowFloor()) return;
    t.momentumFlag = 1;
    t.StepAnimation();
    if (t.part >= 1) {
        if (EveryFifthTick(t)) Dust(t, kEffectDashTrail, t.facing);
        if (t.stickY < 0) {
            t.SetAction(HoldingForward(t) ? 212 : 211);
            return;
        }
        ++t.actionCounter();
        if ((!HoldingForward(t) && t.actionCounter() > 5) || t.actionCounter() > 60) {
            t.SetAction(kDashStop);
            return;
        }
    }
    if (PartStarted(t, 1)) {
        constexpr float kDashSpeed = 9.0f;
        t.SetWalkVelocity(kDashSpeed);
        LaunchPuff(t, t.facing, t.x + 80.0f * t.facing, t.y + 80.0f, t.x, t.y + 80.0f);
    }
}

// 201 and 224: a hop back launched at 0:2, braked in part 2, landing into part 3.
void UpdateBackDash(Pirrel& t) {
    const bool grounded = (t.part == 0 && t.frame < 2) || t.part == 3;
    if (grounded && t.FollowFloor()) return;
    if (t.part == 2) t.vx = std::min(0.0f, t.vx + 2.0f);
    if (!t.IsOnGround() && EveryFifthTick(t)) Dust(t, kEffectDashTrail, Reversed(t));
    if (t.part <= 2) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.vy = 0.0f;
            t.gravity = 0.0f;
            PutOnFloor(t);
            t.GotoPart(3);
        }
    }
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        t.vx = 0.0f;
        return;
    }
    if (FrameStarted(t, 0, 2)) {
        t.SetWalkVelocity(-12.0f);
        t.vy = 4.0f;
        t.gravity = 0.5f;
        LaunchPuff(t, Reversed(t), t.x, t.y + 80.0f, t.x, t.y + 80.0f);
    }
}

// The flight that runs out turns to the opponent as it falls.
void UpdateFlight(Pirrel& t) {
    KitEntry(kFlight).update(t);
    if (t.action == kFall) t.FaceOpponent();
}
// The aimed flight starts faster than the stick's.
void EnterHomingFlight(Pirrel& t) {
    KitEntry(kHomingFlight).enter(t);
    t.actionParam() = kHomingFlightStartSpeed;
}

// 11, the fall out of the air normals, is the fall 9.
void UpdateAirAttackFall(Pirrel& t) {
    KitEntry(kFall).update(t);
}

constexpr std::int16_t kOwnPrograms[] = {200, 201, 214, 217, 224};

}  // namespace

namespace pirrel {

std::span<const Pirrel::Entry> MovementActions() {
    static const std::vector<Pirrel::Entry> entries = [] {
        std::vector<Pirrel::Entry> kept;
        for (const Pirrel::Entry& entry : fighter_kit::MovementActions<Pirrel, kPirrelMovement>()) {
            if (std::find(std::begin(kOwnPrograms), std::end(kOwnPrograms), entry.first) ==
                std::end(kOwnPrograms)) {
                kept.push_back(entry);
            }
        }
        kept.push_back({kAirAttackFall, kAirAttackFall, nullptr, UpdateAirAttackFall});
        kept.push_back({kForwardDash, kForwardDash, nullptr, UpdateDash});
        kept.push_back({201, 201, nullptr, UpdateBackDash});
        kept.push_back({224, 224, nullptr, UpdateBackDash});
        kept.push_back({kFlight, kFlight, KitEntry(kFlight).enter, UpdateFlight});
        kept.push_back(
            {kHomingFlight, kHomingFlight, EnterHomingFlight, KitEntry(kHomingFlight).update});
        return kept;
    }();
    return entries;
}

}  // namespace pirrel
