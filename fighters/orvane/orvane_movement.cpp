// Orvane's movement below action 300 (standing, crouching, walking, jumps and landing,
// dashes, air dashes, high jumps, flight and guard cancels): the framework's programs with
// Orvane's numbers. The rolls and the back dash are its own (orvane_rolls.cpp).
#include <algorithm>
#include <iterator>
#include <vector>

#include "battle/fighter_kit/movement_actions.h"
#include "fighters/orvane/orvane.h"

namespace {

using namespace fighter_kit;

constexpr BackStepNumbers kBackStep = {.speed = -10.0f,
                                       .vy = 5.0f,
                                       .gravity = 0.6f,
                                       .fall = 0.0f,
                                       .slideBrake = 2.0f,
                                       .puffHeight = 80.0f};

}  // namespace

namespace orvane {

constexpr MovementNumbers kOrvaneMovement = {
    .walkForwardStart = 4.5f,
    .walkBackStart = -4.5f,
    .walkForward = 4.5f,
    .walkBack = -4.5f,
    .standBrake = 0.5f,
    .jump =
        {.speedUp = 0.0f, .speedForward = 4.0f, .speedBack = -4.0f, .vy = 12.5f, .gravity = 0.55f},
    .fallGravity = 0.6f,
    // The runs launch at 0:3; the run stops after 5 counted frames without forward held, or
    // after 60. A faster run sheds 0.5 a frame down to 8.
    .dash = {.cap = 8.0f,
             .capDecay = 0.5f,
             .launch = {0, 3},
             .speed = 11.0f,
             .releaseFrames = 5,
             .maxFrames = 60},
    .guardCancelDash = {.cap = 0.0f,
                        .capDecay = 0.0f,
                        .launch = {0, 3},
                        .speed = 5.5f,
                        .releaseFrames = 13,
                        .maxFrames = 60},
    .backDash = kBackStep,
    .guardCancelBackStep = kBackStep,
    .airDashForward = {.launch = {0, 3},
                       .speed = 9.0f,
                       .vy = 5.0f,
                       .gravity = 0.45f,
                       .puffHeight = 110.0f,
                       .dustFirstPart = 1,
                       .dustLastPart = 2,
                       .face = {2, 3}},
    .airDashBack = {.launch = {0, 1},
                    .speed = -9.0f,
                    .vy = 5.0f,
                    .gravity = 0.45f,
                    .puffHeight = 120.0f,
                    .dustFirstPart = 0,
                    .dustLastPart = 2,
                    .face = {0, 9}},
    // Part 0 of 225 holds its first eight frames: the dust of its text's frames 0-7.
    .airGuardCancelBack = {.launch = {0, 2},
                           .speed = -9.0f,
                           .vy = 5.0f,
                           .gravity = 0.45f,
                           .puffHeight = 120.0f,
                           .dustFirstPart = 0,
                           .dustLastPart = 0,
                           .face = kNever},
    .airGuardCancelForward = {.launch = {0, 3},
                              .speed = 9.0f,
                              .vy = 5.0f,
                              .gravity = 0.45f,
                              .puffHeight = 110.0f,
                              .dustFirstPart = 1,
                              .dustLastPart = 2,
                              .face = {2, 3}},
    .dashStopBrake = 0.5f,
    .dashStopEndsStopped = false,
    .highJumpGravity = 0.65f,
    .highJumpMaxFall = -20.0f,
    .highJumpPeakVy = 4.0f,
    // 208, 209, 210, 211, 212, 220, 221, 222.
    .highJumps = {{0.0f, 20.0f, false, true},
                  {9.0f, 15.0f, false, true},
                  {-9.0f, 15.0f, false, true},
                  {1.0f, 18.5f, false, true},
                  {10.0f, 15.0f, false, true},
                  {0.0f, 20.0f, false, true},
                  {9.0f, 15.0f, false, true},
                  {-9.0f, 15.0f, false, true}},
    .flightGravity = 0.6f,
    .flightPivotY = 115.0f,
    .flightResetsDraw = true,
    .flightSpeed = 10.0f,
    .flightAcceleration = 0.3f,
    .flightCeiling = 680.0f,
    // A degree a frame (three in clear weather).
    .flight = {.turn = 1.0f,
               .turnClear = 3.0f,
               .spirit = 10,
               .spiritDelay = 1,
               .spiritClear = 5,
               .spiritDelayClear = 1,
               .releaseFrames = 10},
    .flightLandingBrake = 0.75f,
};

// The framework's movement but the rolls and the back dash, which Orvane plays itself.
std::span<const Orvane::Entry> MovementActions() {
    static const std::vector<Orvane::Entry> entries = [] {
        constexpr std::int16_t kOwn[] = {197, 198, 199, 201};
        std::vector<Orvane::Entry> kept;
        for (const Orvane::Entry& entry : fighter_kit::MovementActions<Orvane, kOrvaneMovement>()) {
            if (std::find(std::begin(kOwn), std::end(kOwn), entry.first) == std::end(kOwn)) {
                kept.push_back(entry);
            }
        }
        return kept;
    }();
    return entries;
}

// The framework's program of one movement action with Orvane's numbers.
void RunKitMovement(Orvane& t, std::int16_t id) {
    for (const Orvane::Entry& entry : fighter_kit::MovementActions<Orvane, kOrvaneMovement>()) {
        if (entry.first == id) {
            entry.update(t);
            return;
        }
    }
}

}  // namespace orvane
