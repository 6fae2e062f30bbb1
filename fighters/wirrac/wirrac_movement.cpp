// Wirrac's movement below action 300: the framework's programs over Wirrac's numbers.
#include "battle/fighter_kit/movement_actions.h"
#include "fighters/wirrac/wirrac.h"
#include "fighters/wirrac/wirrac_ids.h"

namespace {

using namespace fighter_kit;
using namespace wirrac;

// The rolls leave the floor at 0:2 and land into part 2, turning on its frame 2.
constexpr RollNumbers kRoll = {.launch = {0, 2},
                               .landingPart = 2,
                               .speed = 14.5f,
                               .vy = 6.0f,
                               .gravity = 0.5f,
                               .face = {2, 2}};

// The hops back launch as part 1 starts, fall from part 0 by the gravity they set and land
// into part 3, sliding out 1 a frame up to 0.
constexpr BackStepNumbers BackStep(float speed, float gravity) {
    // Both hops share these numbers and differ in the two arguments. The speed must come in
    // negative to move back, and as vy is 4 for both, the gravity decides how long a hop stays up:
    // taken off once a tick, 0.5 uses up the 4 in 8 ticks, while 0.3 needs 14. The brake is shared
    // too, so a slide that still has the full -12 lasts 12 frames and one with -10 lasts 10. The
    // function must stay constexpr because the movement table below is built from its result at
    // compile time.
    return {.speed = speed,
            .vy = 4.0f,
            .gravity = gravity,
            .fall = 0.0f,
            .slideBrake = 1.0f,
            .puffHeight = 80.0f,
            .landingClearsGravity = false};
}

// Launches at 0:3. The forward air guard cancel in the table below repeats these values instead of
// using this constant, and differs just in ending its dust with part 1, so a change to the dash's
// speed or arc has to be made there as well if the two are to stay alike.
constexpr AirDashNumbers kAirDashForward = {.launch = {0, 3},
                                            .speed = 11.0f,
                                            .vy = 4.0f,
                                            .gravity = 0.5f,
                                            .puffHeight = 110.0f,
                                            .dustFirstPart = 1,
                                            .dustLastPart = 2,
                                            .face = {2, 0}};
// The launch waits for part 1, but the dust range already opens with part 0, before the fighter
// has its speed. The backward air guard cancel repeats the launch, speed and arc below with its
// own dust range and its own first falling part, so it does not follow a change made here.
constexpr AirDashNumbers kAirDashBack = {.launch = {1, 0},
                                         .speed = -11.0f,
                                         .vy = 4.0f,
                                         .gravity = 0.5f,
                                         .puffHeight = 120.0f,
                                         .dustFirstPart = 0,
                                         .dustLastPart = 2,
                                         .face = {2, 0}};

// Speeds are relative to the facing: positive is forward and negative is back, whichever side the
// fighter stands on. Both rolls take the same kRoll, so a change to it alters the two together.
// The high jump rows are matched to their actions by position alone, so a row added or moved
// shifts the numbers of those after it. The row for 212 is the one that gives a fifth value, 0.7;
// the others leave that member to its default. Homing flight turns at half the rate of free
// flight, 0.25 against 0.5 and 0.75 against 1.5 in clear weather.
constexpr MovementNumbers kWirracMovement = {
    .walkForwardStart = 4.5f,
    .walkBackStart = -4.5f,
    .walkForward = 4.5f,
    .walkBack = -4.5f,
    .standBrake = 0.5f,
    .crouchClearsMomentumAtRest = true,
    .jump =
        {.speedUp = 0.0f, .speedForward = 6.0f, .speedBack = -6.0f, .vy = 16.5f, .gravity = 0.7f},
    .fallGravity = 0.6f,
    .rollForward = kRoll,
    .rollBack = kRoll,
    .getUpFace = {0, 10},
    .getUpEndsIn = kStand,
    .dash = {.cap = 0.0f,
             .capDecay = 0.0f,
             .launch = {0, 4},
             .speed = 11.0f,
             .releaseFrames = 1,
             .maxFrames = 45},
    .guardCancelDash = {.cap = 0.0f,
                        .capDecay = 0.0f,
                        .launch = {0, 5},
                        .speed = 5.5f,
                        .releaseFrames = 11,
                        .maxFrames = 45},
    .backDash = BackStep(-12.0f, 0.5f),
    .guardCancelBackStep = BackStep(-10.0f, 0.3f),
    .airDashForward = kAirDashForward,
    .airDashBack = kAirDashBack,
    // The guard cancels fall only from part 1 (225) and raise dust in part 1 (226) or from
    // part 2 on (225).
    .airGuardCancelBack = {.launch = {1, 0},
                           .speed = -11.0f,
                           .vy = 4.0f,
                           .gravity = 0.5f,
                           .puffHeight = 120.0f,
                           .dustFirstPart = 2,
                           .dustLastPart = kAnyLaterPart,
                           .face = {2, 0},
                           .fallsFromPart = 1},
    .airGuardCancelForward = {.launch = {0, 3},
                              .speed = 11.0f,
                              .vy = 4.0f,
                              .gravity = 0.5f,
                              .puffHeight = 110.0f,
                              .dustFirstPart = 1,
                              .dustLastPart = 1,
                              .face = {2, 0}},
    .dashStopBrake = 0.5f,
    .dashStopEndsStopped = false,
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
    .flightResetsDraw = false,
    .flightSpeed = 12.0f,
    .flightAcceleration = 0.3f,
    .flightCeiling = 680.0f,
    // A full step every frame: 1.5 degrees in clear weather, 0.5 in any other.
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

namespace wirrac {

std::span<const Wirrac::Entry> MovementActions() {
    // The table goes in as a template argument, so its numbers must be constant expressions and
    // cannot be changed during play; a value that depends on the fighter's state needs another
    // route.
    return fighter_kit::MovementActions<Wirrac, kWirracMovement>();
}

}  // namespace wirrac
