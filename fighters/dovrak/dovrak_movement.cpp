// Dovrak's movement below action 300: the framework's programs with Dovrak's numbers for
// standing, crouching, walking, jumps, falls, rolls, the dash stop, high jumps, the flight's
// landing and the guard-cancel back step; its own hops and air dashes
// and its flight (dovrak_dashes.cpp).
#include <algorithm>
#include <iterator>
#include <vector>

#include "battle/fighter_kit/movement_actions.h"
#include "fighters/dovrak/dovrak.h"

namespace {

using namespace fighter_kit;

constexpr std::int16_t kJumpUp = 6;
constexpr std::int16_t kRollForward = 197;
constexpr std::int16_t kGetUp = 199;

constexpr MovementNumbers kMovement = {
    .walkForwardStart = 6.5f,
    .walkBackStart = -6.5f,
    .walkForward = 6.5f,
    .walkBack = -6.5f,
    .standBrake = 0.5f,
    // The jumps forward and back leave at 18; straight up at 19 (kJumpUpMovement).
    .jump =
        {.speedUp = 0.0f, .speedForward = 7.0f, .speedBack = -7.0f, .vy = 18.0f, .gravity = 0.95f},
    .fallGravity = 0.6f,
    // Launched as part 1 starts, landing into part 3, turned at 3:2.
    .rollForward = {.launch = {1, 0},
                    .landingPart = 3,
                    .speed = 15.5f,
                    .vy = 8.0f,
                    .gravity = 0.75f,
                    .face = {3, 2}},
    .rollBack = {.launch = {1, 0},
                 .landingPart = 3,
                 .speed = 15.5f,
                 .vy = 8.0f,
                 .gravity = 0.75f,
                 .face = {3, 2}},
    .guardCancelBackStep = {.speed = -15.0f,
                            .vy = 4.5f,
                            .gravity = 0.5f,
                            .fall = 0.0f,
                            .slideBrake = 2.0f,
                            .puffHeight = 80.0f,
                            .end = BackStepEnd::kStopXAndGravity,
                            .launchOnce = true},
    .dashStopBrake = 0.5f,
    .highJumpMaxFall = -20.0f,
    .highJumpPeakVy = 4.0f,
    .highJumps = {{0.0f, 23.0f, false, true, 1.0f},
                  {14.0f, 17.5f, false, true, 0.9f},
                  {-14.0f, 17.5f, false, true, 0.9f},
                  {3.0f, 23.0f, false, true, 1.0f},
                  {14.0f, 17.5f, false, true, 0.9f},
                  {0.0f, 22.5f, false, true, 0.85f},
                  {14.0f, 17.5f, false, true, 0.9f},
                  {-14.0f, 17.5f, false, true, 0.9f}},
    .flightLandingBrake = 1.25f,
};

// The jump straight up, which leaves faster than the others.
constexpr MovementNumbers kJumpUpMovement = [] {
    MovementNumbers n = kMovement;
    n.jump.vy = 19.0f;
    return n;
}();

// The get-up 199 is a roll in place: a hop of 6 at 1:0 landing into part 3.
constexpr MovementNumbers kGetUpMovement = [] {
    MovementNumbers n = kMovement;
    n.rollForward.speed = 0.0f;
    n.rollForward.vy = 6.0f;
    return n;
}();

const Dovrak::Entry& KitEntry(std::span<const Dovrak::Entry> entries, std::int16_t id) {
    return *std::find_if(entries.begin(), entries.end(),
                         [id](const Dovrak::Entry& e) { return e.first == id; });
}

std::vector<Dovrak::Entry> BuildEntries() {
    const auto own = dovrak::DashActions();
    const auto ownsId = [&own](std::int16_t id) {
        return id == kJumpUp || id == kGetUp ||
               std::any_of(own.begin(), own.end(),
                           [id](const Dovrak::Entry& e) { return e.first == id; });
    };
    std::vector<Dovrak::Entry> entries;
    for (const Dovrak::Entry& entry : MovementActions<Dovrak, kMovement>()) {
        if (!ownsId(entry.first)) entries.push_back(entry);
    }
    entries.push_back(KitEntry(MovementActions<Dovrak, kJumpUpMovement>(), kJumpUp));
    Dovrak::Entry getUp = KitEntry(MovementActions<Dovrak, kGetUpMovement>(), kRollForward);
    getUp.first = getUp.last = kGetUp;
    entries.push_back(getUp);
    entries.insert(entries.end(), own.begin(), own.end());
    return entries;
}

}  // namespace

namespace dovrak {

std::span<const Dovrak::Entry> MovementActions() {
    static const std::vector<Dovrak::Entry> entries = BuildEntries();
    return entries;
}

}  // namespace dovrak
