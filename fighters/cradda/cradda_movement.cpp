// Cradda's movement that follows the framework's programs: standing, crouching, the fall, the
// get-up, the dash brake, the air dashes, the guard-cancel run and the air guard cancels, over
// Cradda's numbers. Its walks, jumps, rolls and runs are its own (cradda_steps.cpp), and so
// are its hops and dives (cradda_hops.cpp).
#include <algorithm>
#include <iterator>
#include <vector>

#include "battle/fighter_kit/movement_actions.h"
#include "fighters/cradda/cradda.h"
#include "fighters/cradda/cradda_ids.h"

namespace {

using namespace fighter_kit;

constexpr std::int16_t kKitPrograms[] = {0, 1, 3, 9, 199, 202, 203, 204, 223, 225, 226};

}  // namespace

namespace cradda {

// Only the members the kept programs read are given.
constexpr MovementNumbers kCraddaMovement = {
    .standBrake = 0.5f,
    .fallGravity = 0.6f,
    .getUpFace = {0, 5},
    .getUpEndsIn = 0,
    // 223 launches as its run starts and ends once 16 frames ran without forward, or 46.
    .guardCancelDash = {.cap = 0.0f,
                        .capDecay = 0.0f,
                        .launch = {1, 0},
                        .speed = 6.0f,
                        .releaseFrames = 15,
                        .maxFrames = 45},
    .airDashForward = {.launch = {1, 0},
                       .speed = 10.0f,
                       .vy = 3.0f,
                       .gravity = 0.35f,
                       .puffHeight = 110.0f,
                       .dustFirstPart = 1,
                       .dustLastPart = 2,
                       .face = {2, 0}},
    .airDashBack = {.launch = {1, 0},
                    .speed = -10.0f,
                    .vy = 3.0f,
                    .gravity = 0.35f,
                    .puffHeight = 120.0f,
                    .dustFirstPart = 1,
                    .dustLastPart = 2,
                    .face = {2, 0}},
    // 225 falls from part 1 and raises its dust after it.
    .airGuardCancelBack = {.launch = {1, 0},
                           .speed = -9.0f,
                           .vy = 3.0f,
                           .gravity = 0.35f,
                           .puffHeight = 120.0f,
                           .dustFirstPart = 2,
                           .dustLastPart = kAnyLaterPart,
                           .face = kNever,
                           .fallsFromPart = 1},
    .airGuardCancelForward = {.launch = {1, 0},
                              .speed = 9.0f,
                              .vy = 3.0f,
                              .gravity = 0.35f,
                              .puffHeight = 110.0f,
                              .dustFirstPart = 1,
                              .dustLastPart = 1,
                              .face = {2, 0}},
    .dashStopBrake = 0.5f,
    .dashStopEndsStopped = false,
};

namespace {

const MovementProgramEntry& KitProgram(std::int16_t id) {
    std::size_t i = 0;
    while (MovementProgram(i).first != id) ++i;
    return MovementProgram(i);
}

// Crouching (the kit's program) goes on into the stand-up as soon as the stick leaves down,
// before the framework's neutral step could turn it into a walk or a jump: the stand-up's
// crouched frames let the pond's moves start as she rises.
void UpdateCrouching(Cradda& t) {
    static const MovementProgramEntry& kit = KitProgram(kCrouch);
    kit.update(t, kCraddaMovement);
    if (t.action == kCrouch && t.stickY <= 0) t.SetAction(kStandUp);
}

}  // namespace

std::span<const Cradda::Entry> MovementActions() {
    static const std::vector<Cradda::Entry> entries = [] {
        std::vector<Cradda::Entry> kept{{kCrouch, kCrouch, nullptr, UpdateCrouching}};
        for (const Cradda::Entry& entry : fighter_kit::MovementActions<Cradda, kCraddaMovement>()) {
            if (std::find(std::begin(kKitPrograms), std::end(kKitPrograms), entry.first) !=
                std::end(kKitPrograms)) {
                kept.push_back(entry);
            }
        }
        return kept;
    }();
    return entries;
}

}  // namespace cradda
