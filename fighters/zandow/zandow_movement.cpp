// Zandow's movement below action 300 (standing, crouching, walking, jumps and landing,
// rolls, dashes, high jumps, flight and guard cancels): the framework's programs with
// Zandow's numbers.
#include "battle/fighter_kit/movement_actions.h"
#include "fighters/zandow/zandow.h"

namespace {

using namespace fighter_kit;

// The back steps fall under gravity and keep it on landing.
constexpr BackStepNumbers kBackStep = {.speed = -12.0f,
                                       .vy = 4.0f,
                                       .gravity = 0.4f,
                                       .fall = 0.0f,
                                       .slideBrake = 2.0f,
                                       .puffHeight = 80.0f,
                                       .landingClearsGravity = false};
// The same hop as kBackStep, but slower across the ground and with launchOnce set, which kBackStep
// leaves at its default. With vy 4 and gravity 0.4 the rise lasts 4 / 0.4 = 10 frames and the fall
// back to the same height about 10 more, so at speed 10 the step covers roughly 200 px against 240
// for the plain one. A change to vy or gravity therefore changes the distance as well as the
// height.
constexpr BackStepNumbers kGuardCancelStep = {.speed = -10.0f,
                                              .vy = 4.0f,
                                              .gravity = 0.4f,
                                              .fall = 0.0f,
                                              .slideBrake = 2.0f,
                                              .puffHeight = 80.0f,
                                              .landingClearsGravity = false,
                                              .launchOnce = true};

// Speeds are pixels a frame and a negative one moves backward, except that rollForward and
// rollBack hold identical numbers, so this table does not tell their directions apart. A jump at
// vy 15 under gravity 0.6 peaks after 25 frames, near 187 px, and at 4.5 forward crosses about 225
// px before it is back at its starting height. The highJumps rows are matched to actions by
// position, so their order must stay. Rows 209 to 212 end in an extra true, and they are the ones
// outside the -20 fall limit; a row without it falls under the limit.
constexpr MovementNumbers kZandowMovement = {
    // The first step of a walk is faster than the walk, which sets 4.5 every frame.
    .walkForwardStart = 6.0f,
    .walkBackStart = -5.0f,
    .walkForward = 4.5f,
    .walkBack = -4.5f,
    .standBrake = 0.5f,
    .jump =
        {.speedUp = 0.0f, .speedForward = 4.5f, .speedBack = -4.5f, .vy = 15.0f, .gravity = 0.6f},
    .fallGravity = 0.6f,
    // Launched as part 1 starts, landing into part 3.
    .rollForward = {.launch = {1, 0},
                    .landingPart = 3,
                    .speed = 12.5f,
                    .vy = 6.0f,
                    .gravity = 0.35f,
                    .face = {3, 1}},
    .rollBack = {.launch = {1, 0},
                 .landingPart = 3,
                 .speed = 12.5f,
                 .vy = 6.0f,
                 .gravity = 0.35f,
                 .face = {3, 1}},
    .getUpFace = {0, 12},
    // The runs launch as part 1 starts; the run stops after 10 counted frames without
    // forward held, or after 46.
    .dash = {.cap = 0.0f,
             .capDecay = 0.0f,
             .launch = {1, 0},
             .speed = 10.0f,
             .releaseFrames = 9,
             .maxFrames = 45},
    .guardCancelDash = {.cap = 0.0f,
                        .capDecay = 0.0f,
                        .launch = {1, 0},
                        .speed = 5.0f,
                        .releaseFrames = 15,
                        .maxFrames = 45},
    .backDash = kBackStep,
    .guardCancelBackStep = kGuardCancelStep,
    .airDashForward = {.launch = {1, 0},
                       .speed = 11.0f,
                       .vy = -1.0f,
                       .gravity = 0.5f,
                       .puffHeight = 110.0f,
                       .dustFirstPart = 1,
                       .dustLastPart = 2,
                       .face = {2, 0}},
    .airDashBack = {.launch = {1, 0},
                    .speed = -11.0f,
                    .vy = 4.0f,
                    .gravity = 0.5f,
                    .puffHeight = 120.0f,
                    .dustFirstPart = 0,
                    .dustLastPart = 2,
                    .face = {2, 3}},
    .airGuardCancelBack = {.launch = {1, 0},
                           .speed = -11.0f,
                           .vy = 4.0f,
                           .gravity = 0.5f,
                           .puffHeight = 120.0f,
                           .dustFirstPart = 2,
                           .dustLastPart = kAnyLaterPart,
                           .face = {3, 0},
                           .fallsFromPart = 1},
    .airGuardCancelForward = {.launch = {1, 0},
                              .speed = 11.0f,
                              .vy = -1.0f,
                              .gravity = 0.5f,
                              .puffHeight = 110.0f,
                              .dustFirstPart = 1,
                              .dustLastPart = 1,
                              .face = {3, 0}},
    .dashStopBrake = 0.5f,
    .dashStopEndsStopped = true,
    .highJumpGravity = 0.6f,
    .highJumpMaxFall = -20.0f,
    .highJumpPeakVy = 4.0f,
    // 208, 209, 210, 211, 212, 220, 221, 222; only 208 and the guard cancels stop falling
    // faster at -20.
    .highJumps = {{0.0f, 20.0f, false, true, 0.65f},
                  {8.0f, 16.0f, false, true, 0.6f, true},
                  {-8.0f, 16.0f, false, true, 0.6f, true},
                  {2.0f, 20.0f, false, true, 0.65f, true},
                  {8.0f, 16.0f, false, true, 0.6f, true},
                  {0.0f, 20.0f, false, true, 0.65f},
                  {8.0f, 16.0f, false, true, 0.6f},
                  {-8.0f, 16.0f, false, true, 0.6f}},
    .flightGravity = 0.6f,
    .flightPivotY = 95.0f,
    .flightResetsDraw = true,
    .flightSpeed = 12.0f,
    .flightAcceleration = 0.3f,
    .flightCeiling = 680.0f,
    // A full half degree a frame (a degree and a half in clear weather), never clamped.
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

namespace zandow {

// The descriptor's ScriptedActions does not collect this group, so an action added here is not
// entered through that list as an attack would be. The attacks depend on it all the same: they
// finish by setting kStand, kCrouch, kFall or kLanding, ids below 300 whose programs come from
// here, so those ids must keep their meaning.
std::span<const Zandow::Entry> MovementActions() {
    // The numbers are a template argument, so kZandowMovement has to remain a constant expression
    // and cannot be tuned while the game runs. Another fighter with its own numbers gets its own
    // instantiation, and an edit to the table above touches Zandow alone. The span returned is a
    // view that owns no entries.
    return fighter_kit::MovementActions<Zandow, kZandowMovement>();
}

}  // namespace zandow
