// Jaspet's movement below action 300 (standing, crouching, walking, jumps and landing,
// rolls, dashes, high jumps, flight and guard cancels): the framework's programs with
// Jaspet's numbers.
#include "battle/fighter_kit/movement_actions.h"
#include "fighters/jaspet/jaspet.h"

namespace {

using namespace fighter_kit;

// Supplies the constants from which the shared movement programs are built for this fighter; no
// movement logic runs here. Speeds are written relative to facing, so walking, jumping and dashing
// backwards use negative values, yet both rolls hold the same positive 14.5 and their direction is
// not set by sign. The highJumps rows are positional, so their order matters, and only the fifth
// gives a last value, 0.85, where the others take the default. Named fields must stay in the order
// of their declaration, and an omitted field takes its default. The whole table must remain a
// constant expression because it is a template argument.
constexpr MovementNumbers kJaspetMovement = {
    // The walk starts at 6 (back -5), then sets 7 along the facing every frame.
    .walkForwardStart = 6.0f,
    .walkBackStart = -5.0f,
    .walkForward = 7.0f,
    .walkBack = -7.0f,
    .standBrake = 0.5f,
    .jump =
        {.speedUp = 0.0f, .speedForward = 6.0f, .speedBack = -6.0f, .vy = 17.5f, .gravity = 0.85f},
    .fallGravity = 0.6f,
    // Launched as part 1 starts, landing into part 3.
    .rollForward = {.launch = {1, 0},
                    .landingPart = 3,
                    .speed = 14.5f,
                    .vy = 6.0f,
                    .gravity = 0.5f,
                    .face = {3, 1}},
    .rollBack = {.launch = {1, 0},
                 .landingPart = 3,
                 .speed = 14.5f,
                 .vy = 6.0f,
                 .gravity = 0.5f,
                 .face = {3, 1}},
    .getUpFace = {0, 7},
    // The runs launch as part 1 starts.
    .dash = {.cap = 13.5f,
             .capDecay = 0.5f,
             .launch = {1, 0},
             .speed = 15.0f,
             .releaseFrames = 5,
             .maxFrames = 45},
    .guardCancelDash = {.cap = 0.0f,
                        .capDecay = 0.0f,
                        .launch = {1, 0},
                        .speed = 7.5f,
                        .releaseFrames = 15,
                        .maxFrames = 45},
    // The back hops fall under gravity.
    .backDash = {.speed = -15.0f,
                 .vy = 5.0f,
                 .gravity = 0.5f,
                 .fall = 0.0f,
                 .slideBrake = 2.0f,
                 .puffHeight = 80.0f,
                 .end = BackStepEnd::kStopMotion},
    .guardCancelBackStep = {.speed = -15.0f,
                            .vy = 5.0f,
                            .gravity = 0.5f,
                            .fall = 0.0f,
                            .slideBrake = 2.0f,
                            .puffHeight = 80.0f,
                            .end = BackStepEnd::kStopXAndGravity,
                            .launchOnce = true},
    // Every air dash launches as its part 1 starts.
    .airDashForward = {.launch = {1, 0},
                       .speed = 10.0f,
                       .vy = 4.0f,
                       .gravity = 0.45f,
                       .puffHeight = 110.0f,
                       .dustFirstPart = 1,
                       .dustLastPart = 2,
                       .face = {2, 0}},
    .airDashBack = {.launch = {1, 0},
                    .speed = -10.0f,
                    .vy = 4.0f,
                    .gravity = 0.45f,
                    .puffHeight = 120.0f,
                    .dustFirstPart = 0,
                    .dustLastPart = 2,
                    .face = {2, 0}},
    .airGuardCancelBack = {.launch = {1, 0},
                           .speed = -10.0f,
                           .vy = 4.0f,
                           .gravity = 0.45f,
                           .puffHeight = 120.0f,
                           .dustFirstPart = 2,
                           .dustLastPart = kAnyLaterPart,
                           .face = kNever,
                           .fallsFromPart = 1},
    .airGuardCancelForward = {.launch = {1, 0},
                              .speed = 10.0f,
                              .vy = 4.0f,
                              .gravity = 0.45f,
                              .puffHeight = 110.0f,
                              .dustFirstPart = 1,
                              .dustLastPart = 1,
                              .face = {2, 0}},
    .dashStopBrake = 0.5f,
    .highJumpGravity = 0.8f,
    .highJumpMaxFall = -20.0f,
    .highJumpPeakVy = 4.0f,
    .highJumps = {{0.0f, 22.5f, false, true},
                  {10.0f, 18.0f, false, true},
                  {-10.0f, 18.0f, false, true},
                  {3.0f, 22.5f, false, true},
                  {10.0f, 17.5f, false, true, 0.85f},
                  {0.0f, 22.5f, false, true},
                  {10.0f, 18.0f, false, true},
                  {-10.0f, 18.0f, false, true}},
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
    .flightLandingBrake = 0.75f,
};

}  // namespace

namespace jaspet {

// The table is passed as a template argument, so its numbers are fixed when this is compiled and
// changing them at run time is not possible. The fighter type is the other argument, which gives
// the returned entries the same type as the fighter's attack tables. The span is only a view and
// owns none of the entries, so a caller must not try to free or extend them. A movement change
// that a number can express belongs in the table above; one that needs different steps needs a
// different entry function or update function.
std::span<const Jaspet::Entry> MovementActions() {
    return fighter_kit::MovementActions<Jaspet, kJaspetMovement>();
}

}  // namespace jaspet
