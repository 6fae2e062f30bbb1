// Halmet's movement below action 300 (standing, crouching, walking, jumps and landing,
// rolls, dashes, high jumps, the flight's landing and the guard cancels): the framework's
// programs with Halmet's numbers. The back steps and the flight have Halmet's own shape
// (halmet_flight.cpp) and are left out here.
#include <algorithm>
#include <vector>

#include "battle/fighter_kit/movement_actions.h"
#include "fighters/halmet/halmet.h"

namespace {

using namespace fighter_kit;

// Halmet's own programs take these ids; 217 (the homing flight) is not Halmet's.
constexpr std::int16_t kOwnShapes[] = {201, 214, 217, 224};

constexpr AirDashNumbers kAirDashForward = {.launch = {1, 0},
                                            .speed = 7.5f,
                                            .vy = 3.5f,
                                            .gravity = 0.45f,
                                            .puffHeight = 110.0f,
                                            .dustFirstPart = 1,
                                            .dustLastPart = 2,
                                            .face = {2, 5}};
constexpr AirDashNumbers kAirDashBack = {.launch = {0, 1},
                                         .speed = -7.5f,
                                         .vy = 3.5f,
                                         .gravity = 0.45f,
                                         .puffHeight = 120.0f,
                                         .dustFirstPart = 0,
                                         .dustLastPart = 1,
                                         .face = {1, 2}};

constexpr MovementNumbers kHalmetMovement = {
    .walkForwardStart = 4.0f,
    .walkBackStart = -4.0f,
    .walkForward = 4.0f,
    .walkBack = -4.0f,
    .standBrake = 0.5f,
    .jump =
        {.speedUp = 0.0f, .speedForward = 4.0f, .speedBack = -4.0f, .vy = 12.0f, .gravity = 0.4f},
    .fallGravity = 0.6f,
    // Launched as part 1 starts, landing into part 3, turning at 3:2.
    .rollForward = {.launch = {1, 0},
                    .landingPart = 3,
                    .speed = 11.5f,
                    .vy = 8.0f,
                    .gravity = 0.5f,
                    .face = {3, 2}},
    .rollBack = {.launch = {1, 0},
                 .landingPart = 3,
                 .speed = 11.5f,
                 .vy = 8.0f,
                 .gravity = 0.5f,
                 .face = {3, 2}},
    .getUpFace = {0, 3},
    .getUpEndsIn = 2,
    // A faster run falls back to 6 by 0.5 a frame; the run stops after 5 counted frames
    // without forward held, or after 60.
    .dash = {.cap = 6.0f,
             .capDecay = 0.5f,
             .launch = {1, 0},
             .speed = 15.0f,
             .releaseFrames = 5,
             .maxFrames = 60},
    .guardCancelDash = {.cap = 0.0f,
                        .capDecay = 0.0f,
                        .launch = {1, 0},
                        .speed = 7.5f,
                        .releaseFrames = 15,
                        .maxFrames = 60},
    .airDashForward = kAirDashForward,
    .airDashBack = kAirDashBack,
    // The air guard cancels: as the air dashes, turning at 0:9 (back) and 2:5 (forward),
    // ending in the fall.
    .airGuardCancelBack = {.launch = {0, 1},
                           .speed = -7.5f,
                           .vy = 3.5f,
                           .gravity = 0.45f,
                           .puffHeight = 120.0f,
                           .dustFirstPart = 0,
                           .dustLastPart = 2,
                           .face = {0, 9}},
    .airGuardCancelForward = kAirDashForward,
    .dashStopBrake = 0.5f,
    .highJumpGravity = 0.5f,
    .highJumpMaxFall = -20.0f,
    .highJumpPeakVy = 4.0f,
    // 208, 209, 210, 211, 212, 220, 221, 222.
    .highJumps = {{0.0f, 18.5f, false, true, 0.55f},
                  {10.0f, 13.5f, false, true, 0.5f},
                  {-10.0f, 13.5f, false, true, 0.5f},
                  {2.0f, 18.5f, false, true, 0.55f},
                  {10.0f, 13.5f, false, true, 0.5f},
                  {0.0f, 18.5f, false, true, 0.55f},
                  {10.0f, 13.5f, false, true, 0.5f},
                  {-10.0f, 13.5f, false, true, 0.5f}},
    .flightLandingBrake = 0.75f,
};

}  // namespace

namespace halmet {

std::span<const Halmet::Entry> MovementActions() {
    static const std::vector<Halmet::Entry> entries = [] {
        std::vector<Halmet::Entry> kept;
        for (const Halmet::Entry& entry : fighter_kit::MovementActions<Halmet, kHalmetMovement>()) {
            if (std::find(std::begin(kOwnShapes), std::end(kOwnShapes), entry.first) ==
                std::end(kOwnShapes)) {
                kept.push_back(entry);
            }
        }
        return kept;
    }();
    return entries;
}

}  // namespace halmet
