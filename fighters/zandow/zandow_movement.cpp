// Zandow's movement below action 300 (standing, crouching, walking, jumps and landing,
// rolls, dashes, high jumps, flight and guard cancels): the framework's programs with
// Zandow's numbers, and a walk that starts with a faster first step.
#include <vector>

#include "battle/fighter_kit/movement_actions.h"
#include "fighters/zandow/zandow.h"

namespace {

using namespace fighter_kit;

constexpr MovementNumbers kZandowMovement = {
    // The walk sets 4.5 along the facing every frame.
    .walkForward = 4.5f,
    .walkBack = -4.5f,
    .standBrake = 0.5f,
    .jump =
        {.speedUp = 0.0f, .speedForward = 4.5f, .speedBack = -4.5f, .vy = 15.0f, .gravity = 0.6f},
    .fallGravity = 0.6f,
    .rollForward = {.groundedUntilFrame = 1,
                    .launchFrame = 2,
                    .speed = 12.5f,
                    .vy = 6.0f,
                    .gravity = 0.35f,
                    .faceFrame = 1},
    .rollBack = {.groundedUntilFrame = 1,
                 .launchFrame = 2,
                 .speed = 12.5f,
                 .vy = 6.0f,
                 .gravity = 0.35f,
                 .faceFrame = 1},
    .getUpFacePart = 0,
    .getUpFaceFrame = 12,
    // The run stops after 10 counted frames without forward held, or after 46.
    .dash = {.cap = 0.0f,
             .capDecay = 0.0f,
             .launchFrame = 2,
             .speed = 10.0f,
             .releaseFrames = 9,
             .maxFrames = 45},
    .guardCancelDash = {.cap = 0.0f,
                        .capDecay = 0.0f,
                        .launchFrame = 2,
                        .speed = 5.0f,
                        .releaseFrames = 15,
                        .maxFrames = 45},
    .backDash =
        {.fall = 0.4f, .speed = -12.0f, .vy = 4.0f, .slideBrake = 2.0f, .puffHeight = 80.0f},
    .guardCancelBackStep =
        {.fall = 0.4f, .speed = -10.0f, .vy = 4.0f, .slideBrake = 2.0f, .puffHeight = 80.0f},
    .airDashLaunchFrame = 2,
    .airDashForward = {.speed = 11.0f,
                       .vy = -1.0f,
                       .gravity = 0.5f,
                       .puffHeight = 110.0f,
                       .dustFirstPart = 1,
                       .dustLastPart = 2},
    .airDashBack = {.speed = -11.0f,
                    .vy = 4.0f,
                    .gravity = 0.5f,
                    .puffHeight = 120.0f,
                    .dustFirstPart = 0,
                    .dustLastPart = 2},
    .dashStopBrake = 0.5f,
    .highJumpGravity = 0.6f,
    .highJumpMaxFall = -20.0f,
    .highJumpPeakVy = 4.0f,
    // 208, 209, 210, 211, 212, 220, 221, 222.
    .highJumps = {{0.0f, 20.0f, false, true, 0.65f},
                  {8.0f, 16.0f, false, true, 0.6f},
                  {-8.0f, 16.0f, false, true, 0.6f},
                  {2.0f, 20.0f, false, true, 0.65f},
                  {8.0f, 16.0f, false, true, 0.6f},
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

constexpr std::int16_t kWalkForward = 4;
constexpr std::int16_t kWalkBack = 5;
// The first step of a walk is faster than the walk itself.
constexpr float kWalkForwardStart = 6.0f;
constexpr float kWalkBackStart = -5.0f;

void EnterWalkForward(Zandow& t) {
    t.vx = kWalkForwardStart;
}
void EnterWalkBack(Zandow& t) {
    t.vx = kWalkBackStart;
}

std::vector<Zandow::Entry> BuildEntries() {
    std::vector<Zandow::Entry> entries;
    for (const Zandow::Entry& entry : MovementActions<Zandow, kZandowMovement>()) {
        if (entry.first == kWalkForward || entry.first == kWalkBack) {
            const bool forward = entry.first == kWalkForward;
            entries.push_back({entry.first, entry.last, forward ? EnterWalkForward : EnterWalkBack,
                               entry.update});
            continue;
        }
        entries.push_back(entry);
    }
    return entries;
}

}  // namespace

namespace zandow {

std::span<const Zandow::Entry> MovementActions() {
    static const std::vector<Zandow::Entry> entries = BuildEntries();
    return entries;
}

}  // namespace zandow
