// Vossel's movement below action 300: the framework's programs over Vossel's numbers. The
// homing flight 217 is left out: nothing of Vossel's starts it.
#include <vector>

#include "battle/fighter_kit/movement_actions.h"
#include "fighters/vossel/vossel.h"

namespace {

using namespace fighter_kit;

// MovementActions below compares each framework entry's first action with this id to drop it.
constexpr std::int16_t kHomingFlight = 217;

// The rolls slide along the floor at 15 from part 1 and stop as part 2 begins, turning there.
constexpr RollNumbers SlidingRoll(float speed) {
    // Pairs such as {1, 0} are a part and a frame. With vy and gravity both 0 the roll has no
    // vertical motion, so only the speed carries it between the launch and the stop.
    return {.launch = {1, 0},
            .landingPart = 2,
            .speed = speed,
            .vy = 0.0f,
            .gravity = 0.0f,
            .face = {2, 0},
            .stop = {2, 0}};
}

// The table is a template argument of the framework's MovementActions, so it must stay a
// compile-time constant. Negative speeds in the walk, jump, dash and hop numbers mean backward. A
// ground dash starting at 18.5 comes down to its cap of 12 in 13 frames, since 6.5 / 0.5 = 13; the
// forward air dash, losing 0.35 a frame, needs 19. The highJumps rows are matched to actions by
// position, in the order of the comment above them: the first is 208 and the sixth is 220.
// Inserting or moving a row would give the later actions the wrong numbers.
constexpr MovementNumbers kVosselMovement = {
    .walkForwardStart = 6.0f,
    .walkBackStart = -5.0f,
    .walkForward = 3.0f,
    .walkBack = -3.0f,
    .standBrake = 0.5f,
    .crouchClearsMomentumAtRest = false,
    .jump =
        {.speedUp = 0.0f, .speedForward = 3.0f, .speedBack = -3.0f, .vy = 13.0f, .gravity = 0.3f},
    .fallGravity = 0.6f,
    .rollForward = SlidingRoll(15.0f),
    .rollBack = SlidingRoll(15.0f),
    .getUpFace = {0, 3},
    .getUpEndsIn = 0,
    // Launched as part 1 starts; a run faster than 12 slows by 0.5 a frame.
    .dash = {.cap = 12.0f,
             .capDecay = 0.5f,
             .launch = {1, 0},
             .speed = 18.5f,
             .releaseFrames = 20,
             .maxFrames = 45},
    .guardCancelDash = {.cap = 0.0f,
                        .capDecay = 0.0f,
                        .launch = {1, 0},
                        .speed = 7.5f,
                        .releaseFrames = 15,
                        .maxFrames = 45},
    // The hops back fall from part 0 and slide out in part 3, gaining 2 a frame up to 0; in
    // the air they slow to -12.
    .backDash = {.speed = -18.5f,
                 .vy = 4.0f,
                 .gravity = 0.25f,
                 .fall = 0.0f,
                 .slideBrake = 2.0f,
                 .puffHeight = 80.0f,
                 .end = BackStepEnd::kStopMotion,
                 .airBrake = 0.5f,
                 .airSpeedLimit = -12.0f},
    .guardCancelBackStep = {.speed = -14.0f,
                            .vy = 4.0f,
                            .gravity = 0.5f,
                            .fall = 0.0f,
                            .slideBrake = 2.0f,
                            .puffHeight = 80.0f,
                            .end = BackStepEnd::kStopXAndGravity,
                            .launchOnce = true,
                            .airBrake = 0.5f,
                            .airSpeedLimit = -12.0f},
    .airDashForward = {.launch = {1, 0},
                       .speed = 18.5f,
                       .vy = 6.0f,
                       .gravity = 0.5f,
                       .puffHeight = 110.0f,
                       .dustFirstPart = 1,
                       .dustLastPart = 2,
                       .face = {2, 2},
                       .cap = 12.0f,
                       .capDecay = 0.35f},
    .airDashBack = {.launch = {0, 4},
                    .speed = -18.5f,
                    .vy = 6.0f,
                    .gravity = 0.5f,
                    .puffHeight = 120.0f,
                    .dustFirstPart = 0,
                    .dustLastPart = 2,
                    .face = {2, 2},
                    .cap = 12.0f,
                    .capDecay = 0.5f},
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
                              .face = {2, 2}},
    .dashStopBrake = 0.5f,
    .dashStopEndsStopped = false,
    .highJumpGravity = 0.4f,
    .highJumpMaxFall = -20.0f,
    .highJumpPeakVy = 4.0f,
    // 208, 209, 210, 211, 212, 220, 221, 222.
    .highJumps = {{0.0f, 17.5f, false, true, 0.4f},
                  {10.0f, 16.0f, false, true, 0.5f},
                  {-10.0f, 16.0f, false, true, 0.5f},
                  {3.0f, 17.5f, false, true, 0.4f},
                  {10.0f, 16.0f, false, true, 0.5f},
                  {0.0f, 22.5f, false, true, 0.85f},
                  {10.0f, 18.0f, false, true, 0.85f},
                  {-10.0f, 18.0f, false, true, 0.85f}},
    .flightGravity = 0.6f,
    .flightPivotY = 95.0f,
    .flightResetsDraw = true,
    .flightSpeed = 12.0f,
    .flightAcceleration = 0.3f,
    .flightCeiling = 680.0f,
    // A full step of the turn toward the stick each frame: 0.5 degrees, 1.5 in clear weather.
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

namespace vossel {

// Returns the framework's movement entries without the homing flight. The span only points into
// the vector, so the vector has to outlive each caller's use of it; being static, it lasts until
// the program ends, and nothing changes it after it is built, so its storage does not move.
std::span<const Vossel::Entry> MovementActions() {
    // The lambda runs once, on the first call, and later calls return the same list. Filling the
    // vector inside it lets the finished list be const.
    static const std::vector<Vossel::Entry> entries = [] {
        std::vector<Vossel::Entry> kept;
        // The fighter_kit qualifier is needed: inside namespace vossel the bare name would find
        // this function and not the framework's template.
        for (const Vossel::Entry& entry : fighter_kit::MovementActions<Vossel, kVosselMovement>()) {
            // Only the first action of an entry is compared. An entry whose range started below
            // 217 and ran past it would be kept, and one that started at 217 would be dropped with
            // its whole range, so this relies on 217 having an entry of its own.
            if (entry.first != kHomingFlight) kept.push_back(entry);
        }
        return kept;
    }();
    // The vector converts to a span of its elements without copying them, so a caller that needs a
    // different list must build its own.
    return entries;
}

}  // namespace vossel
