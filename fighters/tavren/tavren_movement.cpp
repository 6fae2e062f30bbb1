// Tavren's movement below action 300 (standing, crouching, walking, jumps and landing,
// rolls, dashes, high jumps, flight and guard cancels): the framework's programs with
// Tavren's numbers.
#include "battle/fighter_kit/movement_actions.h"
#include "fighters/tavren/tavren.h"

namespace {

using fighter_kit::MovementNumbers;

constexpr MovementNumbers kMovement = {
    .walkForward = 4.5f,
    .walkBack = -4.5f,
    .standBrake = 0.5f,
    .jump =
        {.speedUp = 0.0f, .speedForward = 4.0f, .speedBack = -4.0f, .vy = 15.0f, .gravity = 0.55f},
    .fallGravity = 0.6f,
    .rollForward = {.groundedUntilFrame = 2,
                    .launchFrame = 3,
                    .speed = 12.5f,
                    .vy = 4.5f,
                    .gravity = 0.35f,
                    .faceFrame = 4},
    .rollBack = {.groundedUntilFrame = 2,
                 .launchFrame = 3,
                 .speed = 12.5f,
                 .vy = 4.5f,
                 .gravity = 0.35f,
                 .faceFrame = 4},
    .getUpFaceFrame = 2,
    .dash = {.cap = 8.0f,
             .capDecay = 0.5f,
             .launchFrame = 3,
             .speed = 15.5f,
             .releaseFrames = 5,
             .maxFrames = 45},
    .guardCancelDash = {.cap = 0.0f,
                        .capDecay = 0.0f,
                        .launchFrame = 3,
                        .speed = 7.5f,
                        .releaseFrames = 12,
                        .maxFrames = 45},
    .backDash =
        {.fall = 0.5f, .speed = -14.0f, .vy = 4.0f, .slideBrake = 3.0f, .puffHeight = 80.0f},
    .guardCancelBackStep =
        {.fall = 0.5f, .speed = -14.0f, .vy = 4.0f, .slideBrake = 2.0f, .puffHeight = 80.0f},
    .airDashLaunchFrame = 3,
    .airDashForward = {.speed = 10.0f, .vy = 4.0f, .gravity = 0.45f, .puffHeight = 110.0f},
    .airDashBack = {.speed = -10.0f, .vy = 4.0f, .gravity = 0.45f, .puffHeight = 120.0f},
    .dashStopBrake = 0.75f,
    .highJumpGravity = 0.65f,
    .highJumpMaxFall = -20.0f,
    .highJumpPeakVy = 4.0f,
    .highJumps = {{0.0f, 20.0f, true, true},
                  {8.0f, 17.5f, false, true},
                  {-8.0f, 17.5f, false, true},
                  {3.0f, 20.0f, true, false},
                  {9.0f, 15.0f, false, false},
                  {0.0f, 20.0f, true, true},
                  {8.0f, 17.5f, true, true},
                  {-8.0f, 17.5f, true, true}},
    .flightGravity = 0.6f,
    .flightPivotY = 95.0f,
    .flightSpeed = 10.0f,
    .flightAcceleration = 0.3f,
    .flightCeiling = 680.0f,
    .flight = {.turn = 1.0f,
               .turnClear = 3.0f,
               .spirit = 10,
               .spiritDelay = 1,
               .spiritClear = 5,
               .spiritDelayClear = 1,
               .releaseFrames = 10},
    .homingFlight = {.turn = 0.7f,
                     .turnClear = 2.8f,
                     .spirit = 15,
                     .spiritDelay = 60,
                     .spiritClear = 5,
                     .spiritDelayClear = 1,
                     .releaseFrames = 20},
    .flightLandingBrake = 0.75f,
};

}  // namespace

namespace tavren {

std::span<const Tavren::Entry> MovementActions() {
    return fighter_kit::MovementActions<Tavren, kMovement>();
}

}  // namespace tavren
