// Luddra's movement below action 300 (standing, crouching, walking, jumps and landing,
// rolls, runs both ways and their stops, air dashes, high jumps, flight and guard cancels):
// the framework's programs with Luddra's numbers.
#include "battle/fighter_kit/movement_actions.h"
#include "fighters/luddra/luddra.h"

namespace {

using namespace fighter_kit;

// The rolls slide on the floor from part 1 and stop as part 2 starts.
constexpr RollNumbers FloorRolls() {
    return {.launch = {1, 0},
            .landingPart = 0,
            .speed = 15.0f,
            .vy = 0.0f,
            .gravity = 0.0f,
            .face = {2, 5},
            .stop = {2, 0}};
}

// Every run launches on frame 3 of its start and runs at most 61 counted frames; the
// forward dash stops as soon as forward is let go, the others after ten counted frames.
constexpr DashNumbers Run(float speed, std::int16_t releaseFrames) {
    return {.cap = 0.0f,
            .capDecay = 0.0f,
            .launch = {0, 3},
            .speed = speed,
            .releaseFrames = releaseFrames,
            .maxFrames = 60};
}

// The air dashes launch on frame 2 of their first part; the back ones puff behind.
constexpr AirDashNumbers AirDash(float speed, float puffHeight, std::int16_t dustFirstPart,
                                 ActionPoint face) {
    return {.launch = {0, 2},
            .speed = speed,
            .vy = 4.0f,
            .gravity = 0.5f,
            .puffHeight = puffHeight,
            .dustFirstPart = dustFirstPart,
            .dustLastPart = static_cast<std::int16_t>(dustFirstPart + 1),
            .face = face};
}

constexpr MovementNumbers kLuddraMovement = {
    .walkForwardStart = 5.5f,
    .walkBackStart = -5.5f,
    .walkForward = 5.5f,
    .walkBack = -5.5f,
    .standBrake = 0.5f,
    .jump =
        {.speedUp = 0.0f, .speedForward = 8.0f, .speedBack = -8.0f, .vy = 16.0f, .gravity = 0.75f},
    .fallGravity = 0.6f,
    .rollForward = FloorRolls(),
    .rollBack = FloorRolls(),
    .getUpFace = {0, 11},
    .getUpEndsIn = 0,
    .dash = Run(10.0f, 0),
    .guardCancelDash = Run(5.0f, 9),
    .backRun = Run(-10.0f, 9),
    .guardCancelBackRun = Run(-10.0f, 9),
    // The air parts of 202 and 203 last 16 frames, then turn to the opponent.
    .airDashForward = AirDash(11.0f, 110.0f, 1, {2, 0}),
    .airDashBack = AirDash(-11.0f, 120.0f, 0, {3, 0}),
    .airGuardCancelBack = AirDash(-11.0f, 120.0f, 0, {3, 0}),
    .airGuardCancelForward = AirDash(11.0f, 110.0f, 1, {2, 0}),
    .dashStopBrake = 0.5f,
    .dashStopEndsStopped = false,
    // 208, 209, 210, 211, 212, 220, 221, 222: no fall limit; the pose past the top as the
    // rise slows below 4.
    .highJumpPeakVy = 4.0f,
    .highJumps = {{0.0f, 21.0f, false, true, 0.75f, true},
                  {10.0f, 16.0f, false, true, 0.7f, true},
                  {-10.0f, 16.0f, false, true, 0.7f, true},
                  {3.0f, 19.0f, false, true, 0.75f, true},
                  {10.0f, 16.0f, false, true, 0.7f, true},
                  {0.0f, 21.0f, false, true, 0.75f, true},
                  {10.0f, 16.0f, false, true, 0.7f, true},
                  {-10.0f, 16.0f, false, true, 0.7f, true}},
    .flightGravity = 0.6f,
    .flightPivotY = 72.0f,
    .flightResetsDraw = false,
    .flightSpeed = 12.0f,
    .flightStartSpeed = 9.0f,
    .flightAcceleration = 0.3f,
    .flightCeiling = 680.0f,
    // A full step a frame, never clamped; a landing keeps the gravity.
    .flight = {.turn = 0.5f,
               .turnClear = 1.5f,
               .clampTurn = false,
               .spirit = 10,
               .spiritDelay = 1,
               .spiritClear = 5,
               .spiritDelayClear = 1,
               .releaseFrames = 10,
               .landingClearsGravity = false},
    .homingFlight = {.turn = 0.25f,
                     .turnClear = 0.75f,
                     .clampTurn = false,
                     .spirit = 15,
                     .spiritDelay = 60,
                     .spiritClear = 10,
                     .spiritDelayClear = 1,
                     .releaseFrames = 20,
                     .landingClearsGravity = false},
    .flightLandingBrake = 0.75f,
};

}  // namespace

namespace luddra {

std::span<const Luddra::Entry> MovementActions() {
    return fighter_kit::MovementActions<Luddra, kLuddraMovement>();
}

std::span<const Luddra::Entry> BackRunStopActions() {
    return fighter_kit::BackRunStopActions<Luddra, kLuddraMovement>();
}

}  // namespace luddra
