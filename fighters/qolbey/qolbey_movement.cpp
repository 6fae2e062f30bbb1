// Qolbey's movement below action 300 (standing, crouching, walking, jumps and landing,
// rolls, dashes, high jumps, flight and guard cancels): the framework's programs with
// Qolbey's numbers.
#include "battle/fighter_kit/movement_actions.h"
#include "fighters/qolbey/qolbey.h"

namespace {

using namespace fighter_kit;

// The back hops fall under gravity.
constexpr BackStepNumbers kBackHop = {.speed = -14.0f,
                                      .vy = 4.0f,
                                      .gravity = 0.5f,
                                      .fall = 0.0f,
                                      .slideBrake = 2.0f,
                                      .puffHeight = 80.0f,
                                      .end = BackStepEnd::kStopMotion};
// The speeds, gravity, brake and puff height repeat kBackHop's one for one; only .end and
// .launchOnce differ. A change to the arc therefore has to be made in both constants if the two
// hops are to stay alike. With gravity taken off vy once a frame, the upward 4.0 is used up after
// 8 frames (4.0 / 0.5). The minus sign on the speed is what sends the hop backward.
constexpr BackStepNumbers kGuardCancelHop = {.speed = -14.0f,
                                             .vy = 4.0f,
                                             .gravity = 0.5f,
                                             .fall = 0.0f,
                                             .slideBrake = 2.0f,
                                             .puffHeight = 80.0f,
                                             .end = BackStepEnd::kStopXAndGravity,
                                             .launchOnce = true};

// This is passed to the framework as a template argument, so every value must be known at compile
// time, and the named members must stay in the order of their declaration. The rows of highJumps
// are matched to their actions by position alone: 210 is the third row, and 220 to 222 repeat the
// rows of 208 to 210. Only 212 gives a fifth value, 0.7; the other rows take that member's
// default. The dash limits have to be passed, not just reached: releaseFrames 5 stops on the sixth
// counted frame and maxFrames 45 on the 46th.
constexpr MovementNumbers kQolbeyMovement = {
    .walkForwardStart = 6.0f,
    .walkBackStart = -5.0f,
    .walkForward = 6.0f,
    .walkBack = -5.0f,
    .standBrake = 0.5f,
    .jump =
        {.speedUp = 0.0f, .speedForward = 5.0f, .speedBack = -4.0f, .vy = 16.0f, .gravity = 0.75f},
    .fallGravity = 0.6f,
    // Grounded up to frame 4 (forward) or 3 (back) of part 0, launched on the next frame.
    .rollForward = {.launch = {0, 5},
                    .landingPart = 2,
                    .speed = 14.5f,
                    .vy = 6.0f,
                    .gravity = 0.5f,
                    .face = {2, 3}},
    .rollBack = {.launch = {0, 4},
                 .landingPart = 2,
                 .speed = 14.5f,
                 .vy = 6.0f,
                 .gravity = 0.5f,
                 .face = {2, 3}},
    .getUpFace = {0, 12},
    // The run stops after 6 counted frames without forward held, or after 46.
    .dash = {.cap = 12.0f,
             .capDecay = 0.5f,
             .launch = {0, 3},
             .speed = 15.0f,
             .releaseFrames = 5,
             .maxFrames = 45},
    // The guard-cancel dash launches as its run begins.
    .guardCancelDash = {.cap = 0.0f,
                        .capDecay = 0.0f,
                        .launch = {1, 0},
                        .speed = 7.5f,
                        .releaseFrames = 15,
                        .maxFrames = 45},
    .backDash = kBackHop,
    .guardCancelBackStep = kGuardCancelHop,
    .airDashForward = {.launch = {0, 2},
                       .speed = 11.0f,
                       .vy = 4.0f,
                       .gravity = 0.5f,
                       .puffHeight = 110.0f,
                       .dustFirstPart = 1,
                       .dustLastPart = 2,
                       .face = {2, 0}},
    // The air back dash hangs until frame 3.
    .airDashBack = {.launch = {0, 3},
                    .speed = -11.0f,
                    .vy = 4.0f,
                    .gravity = 0.5f,
                    .puffHeight = 120.0f,
                    .dustFirstPart = 0,
                    .dustLastPart = 2,
                    .face = {2, 0}},
    .airGuardCancelBack = {.launch = {1, 0},
                           .speed = -11.0f,
                           .vy = 4.0f,
                           .gravity = 0.5f,
                           .puffHeight = 120.0f,
                           .dustFirstPart = 2,
                           .dustLastPart = kAnyLaterPart,
                           .face = kNever,
                           .fallsFromPart = 1},
    .airGuardCancelForward = {.launch = {1, 0},
                              .speed = 11.0f,
                              .vy = 4.0f,
                              .gravity = 0.5f,
                              .puffHeight = 110.0f,
                              .dustFirstPart = 1,
                              .dustLastPart = 1,
                              .face = {2, 0}},
    .dashStopBrake = 0.5f,
    .highJumpGravity = 0.85f,
    .highJumpMaxFall = -20.0f,
    .highJumpPeakVy = 4.0f,
    // 208, 209, 210, 211, 212, 220, 221, 222.
    .highJumps = {{0.0f, 22.5f, false, true},
                  {10.0f, 18.0f, false, true},
                  {-10.0f, 18.0f, false, true},
                  {3.0f, 22.5f, false, true},
                  {10.0f, 16.0f, false, true, 0.7f},
                  {0.0f, 22.5f, false, true},
                  {10.0f, 18.0f, false, true},
                  {-10.0f, 18.0f, false, true}},
    .flightGravity = 0.6f,
    .flightPivotY = 95.0f,
    .flightResetsDraw = true,
    .flightSpeed = 12.0f,
    .flightAcceleration = 0.3f,
    .flightCeiling = 680.0f,
    // Half a degree a frame (a degree and a half in clear weather), never clamped.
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

}  // namespace

namespace qolbey {

// Hands out the entries that the framework's template makes for this fighter type and this set of
// numbers. The numbers are bound when the file is compiled, so tuning them means editing
// kQolbeyMovement and rebuilding. The span owns nothing: it is a view of the entries, not a copy
// of them.
std::span<const Qolbey::Entry> MovementActions() {
    // The fighter_kit:: prefix is required. Inside namespace qolbey the plain name finds this
    // function first, which hides the framework's template of the same name even with the using
    // directive above.
    return fighter_kit::MovementActions<Qolbey, kQolbeyMovement>();
}

}  // namespace qolbey
