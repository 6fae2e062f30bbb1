// Tavren's movement below action 300 (standing, crouching, walking, jumps and landing,
// rolls, dashes, high jumps, flight and guard cancels): the framework's programs with
// Tavren's numbers.
#include "battle/fighter_kit/movement_actions.h"
#include "fighters/tavren/tavren.h"

namespace {

using fighter_kit::MovementNumbers;

using fighter_kit::kNever;
using fighter_kit::kOnEntry;

// Must stay a constant expression, because it is passed as a template argument below. Designated
// fields have to follow the declaration order of their struct, and a field left out takes its
// default, as landingClearsGravity does in homingFlight but not in flight. Signs are not uniform:
// walkBack, jump.speedBack and backDash.speed are negative, while rollBack repeats rollForward's
// numbers, positive speed included, so nothing here tells the two rolls apart. The highJumps rows
// have no names and are told apart by position, so inserting or sorting rows changes which jump
// gets which numbers, even though the first and sixth are equal.
constexpr MovementNumbers kMovement = {
    .walkForwardStart = 4.5f,
    .walkBackStart = -4.5f,
    .walkForward = 4.5f,
    .walkBack = -4.5f,
    .standBrake = 0.5f,
    .jump =
        {.speedUp = 0.0f, .speedForward = 4.0f, .speedBack = -4.0f, .vy = 15.0f, .gravity = 0.55f},
    .fallGravity = 0.6f,
    .rollForward = {.launch = {0, 3},
                    .landingPart = 2,
                    .speed = 12.5f,
                    .vy = 4.5f,
                    .gravity = 0.35f,
                    .face = {2, 4}},
    .rollBack = {.launch = {0, 3},
                 .landingPart = 2,
                 .speed = 12.5f,
                 .vy = 4.5f,
                 .gravity = 0.35f,
                 .face = {2, 4}},
    .getUpFace = {2, 2},
    .dash = {.cap = 8.0f,
             .capDecay = 0.5f,
             .launch = {0, 3},
             .speed = 15.5f,
             .releaseFrames = 5,
             .maxFrames = 45},
    // The guard-cancel run counts its launch as its first frame.
    .guardCancelDash = {.cap = 0.0f,
                        .capDecay = 0.0f,
                        .launch = {0, 3},
                        .speed = 7.5f,
                        .releaseFrames = 12,
                        .maxFrames = 45,
                        .countsLaunch = true},
    .backDash = {.speed = -14.0f,
                 .vy = 4.0f,
                 .gravity = 0.0f,
                 .fall = 0.5f,
                 .slideBrake = 3.0f,
                 .puffHeight = 80.0f},
    // Its landing only stops the fall: it keeps its place and gravity.
    .guardCancelBackStep = {.speed = -14.0f,
                            .vy = 4.0f,
                            .gravity = 0.0f,
                            .fall = 0.5f,
                            .slideBrake = 2.0f,
                            .puffHeight = 80.0f,
                            .landingClearsGravity = false,
                            .landingOnFloor = false,
                            .launchOnce = true},
    .airDashForward = {.launch = {0, 3},
                       .speed = 10.0f,
                       .vy = 4.0f,
                       .gravity = 0.45f,
                       .puffHeight = 110.0f,
                       .dustFirstPart = 1,
                       .dustLastPart = 1,
                       .face = {2, 0}},
    .airDashBack = {.launch = kOnEntry,
                    .speed = -10.0f,
                    .vy = 4.0f,
                    .gravity = 0.45f,
                    .puffHeight = 120.0f,
                    .dustFirstPart = 1,
                    .dustLastPart = 1,
                    .face = {2, 0}},
    .airGuardCancelBack = {.launch = {1, 0},
                           .speed = -10.0f,
                           .vy = 4.0f,
                           .gravity = 0.45f,
                           .puffHeight = 120.0f,
                           .dustFirstPart = 2,
                           .dustLastPart = 2,
                           .face = kNever,
                           .fallsFromPart = 1},
    .airGuardCancelForward = {.launch = {1, 0},
                              .speed = 10.0f,
                              .vy = 4.0f,
                              .gravity = 0.45f,
                              .puffHeight = 110.0f,
                              .dustFirstPart = 2,
                              .dustLastPart = 2,
                              .face = {3, 0}},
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
    // The flight's landing keeps its gravity; both flights turn back forward only once vx
    // is above 0.
    .flight = {.turn = 1.0f,
               .turnClear = 3.0f,
               .spirit = 10,
               .spiritDelay = 1,
               .spiritClear = 5,
               .spiritDelayClear = 1,
               .releaseFrames = 10,
               .landingClearsGravity = false,
               .returnsAtZeroVx = false},
    .homingFlight = {.turn = 0.7f,
                     .turnClear = 2.8f,
                     .spirit = 15,
                     .spiritDelay = 60,
                     .spiritClear = 5,
                     .spiritDelayClear = 1,
                     .releaseFrames = 20,
                     .returnsAtZeroVx = false},
    .flightLandingBrake = 0.75f,
};

}  // namespace

namespace tavren {

// The fighter type and the numbers are both template arguments, so the programs are built for this
// pair at compile time. A changed number therefore takes effect after a rebuild and cannot be
// tuned while the game runs. The numbers are the same for all Tavren instances; anything that
// differs between two fighters in a match has to live in the fighter, not in kMovement.
std::span<const Tavren::Entry> MovementActions() {
    return fighter_kit::MovementActions<Tavren, kMovement>();
}

}  // namespace tavren
