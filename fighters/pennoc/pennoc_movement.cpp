// Pennoc's movement below action 300 (standing, crouching, walking, jumps and landing,
// rolls, dashes, high jumps, flight and guard cancels): the framework's programs with
// Pennoc's numbers.
#include "battle/fighter_kit/movement_actions.h"
#include "fighters/pennoc/pennoc.h"

namespace {

using namespace fighter_kit;

constexpr JumpNumbers kPennocJump = {
    .speedUp = 0.0f, .speedForward = 5.0f, .speedBack = -5.0f, .vy = 15.0f, .gravity = 0.65f};

// The rolls slide on the floor from their set-up, stop on frame 8 and turn on frame 13.
constexpr RollNumbers kPennocRoll = {.launch = kOnEntry,
                                     .landingPart = 0,
                                     .speed = 15.0f,
                                     .vy = 0.0f,
                                     .gravity = 0.0f,
                                     .face = {0, 13},
                                     .stop = {0, 8}};

// The hops back launch on frame 2 of part 0; 201 keeps to the floor before it, 224 only on
// its first frame.
constexpr BackStepNumbers PennocBackStep(ActionPoint groundedUntil) {
    return {.speed = -10.0f,
            .vy = 4.5f,
            .gravity = 0.6f,
            .fall = 0.0f,
            .slideBrake = 2.0f,
            .puffHeight = 80.0f,
            .landingClearsGravity = false,
            .end = BackStepEnd::kStopX,
            .launch = {0, 2},
            .groundedUntil = groundedUntil};
}

constexpr AirDashNumbers PennocAirDash(ActionPoint launch, float speed, float puffHeight,
                                       std::int16_t dustFirstPart, ActionPoint face) {
    return {.launch = launch,
            .speed = speed,
            .vy = 5.0f,
            .gravity = 0.6f,
            .puffHeight = puffHeight,
            .dustFirstPart = dustFirstPart,
            .dustLastPart = 2,
            .face = face};
}

constexpr HighJumpNumbers kHighJumpUp = {0.0f, 19.0f, false, false};
constexpr HighJumpNumbers kHighJumpForward = {9.0f, 15.0f, false, false};
constexpr HighJumpNumbers kHighJumpBack = {-9.0f, 15.0f, false, false};
constexpr HighJumpNumbers kDashJumpUp = {2.0f, 19.0f, false, false};

constexpr MovementNumbers kPennocMovement = {
    .walkForwardStart = 6.0f,
    .walkBackStart = -6.0f,
    .walkForward = 6.0f,
    .walkBack = -6.0f,
    .standBrake = 0.5f,
    .jump = kPennocJump,
    .fallGravity = 0.6f,
    .rollForward = kPennocRoll,
    .rollBack = kPennocRoll,
    .getUpFace = {0, 5},
    .getUpEndsIn = 0,
    // Launched on frame 2 of part 0 (the guard cancel's on frame 4); the runs end from their
    // sixth (thirteenth) frame without forward held, or at their 46th.
    .dash = {.cap = 9.0f,
             .capDecay = 0.5f,
             .launch = {0, 2},
             .speed = 10.0f,
             .releaseFrames = 5,
             .maxFrames = 45},
    .guardCancelDash = {.cap = 0.0f,
                        .capDecay = 0.0f,
                        .launch = {0, 4},
                        .speed = 5.0f,
                        .releaseFrames = 12,
                        .maxFrames = 45},
    .backDash = PennocBackStep({0, 2}),
    .guardCancelBackStep = PennocBackStep({0, 1}),
    .airDashForward = PennocAirDash({0, 2}, 8.5f, 110.0f, 1, {2, 0}),
    .airDashBack = PennocAirDash({0, 1}, -8.5f, 120.0f, 0, {2, 0}),
    // The air guard cancels launch as part 1 starts and end in a fall.
    .airGuardCancelBack = PennocAirDash({1, 0}, -8.5f, 120.0f, 1, kNever),
    .airGuardCancelForward = PennocAirDash({1, 0}, 8.5f, 110.0f, 1, {3, 0}),
    .dashStopBrake = 0.5f,
    .highJumpGravity = 0.65f,
    .highJumpMaxFall = -20.0f,
    .highJumpPeakVy = 0.0f,
    .highJumps = {kHighJumpUp, kHighJumpForward, kHighJumpBack, kDashJumpUp, kHighJumpForward,
                  kHighJumpUp, kHighJumpForward, kHighJumpBack},
    .flightGravity = 0.6f,
    .flightPivotY = 95.0f,
    .flightResetsDraw = true,
    .flightSpeed = 12.0f,
    .flightAcceleration = 0.3f,
    .flightCeiling = 680.0f,
    // A full half degree a frame (a degree and a half in clear weather) toward the target.
    .flight = {.turn = 0.5f,
               .turnClear = 1.5f,
               .clampTurn = false,
               .spirit = 10,
               .spiritDelay = 1,
               .spiritClear = 5,
               .spiritDelayClear = 1,
               .releaseFrames = 10},
    .flightLandingBrake = 0.75f,
};

}  // namespace

namespace pennoc {

std::span<const Pennoc::Entry> MovementActions() {
    return fighter_kit::MovementActions<Pennoc, kPennocMovement>();
}

}  // namespace pennoc
