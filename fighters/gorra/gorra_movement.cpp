// Gorra's movement below action 300 (standing, crouching, walking, jumps and landing,
// rolls, dashes, high jumps, both flights and the guard cancels): the framework's programs
// with Gorra's numbers. The rolls and the get-up also light the growing flash 990 as their
// frame 5 begins.
#include <algorithm>
#include <vector>

#include "battle/fighter_kit/movement_actions.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_ids.h"

namespace {

using namespace fighter_kit;
using namespace gorra;

constexpr std::int16_t kRollForward = 197;
constexpr std::int16_t kRollBack = 198;
constexpr std::int16_t kGetUp = 199;
constexpr std::int16_t kFlashFrame = 5;

constexpr AirDashNumbers kAirDashForward = {.launch = {0, 2},
                                            .speed = 12.0f,
                                            .vy = 4.0f,
                                            .gravity = 0.45f,
                                            .puffHeight = 110.0f,
                                            .dustFirstPart = 1,
                                            .dustLastPart = 1,
                                            .face = {2, 0}};

constexpr MovementNumbers kGorraMovement = {
    .walkForwardStart = 5.5f,
    .walkBackStart = -5.5f,
    .walkForward = 5.5f,
    .walkBack = -5.5f,
    .standBrake = 0.5f,
    .crouchClearsMomentumAtRest = false,
    .jump =
        {.speedUp = 0.0f, .speedForward = 8.0f, .speedBack = -8.0f, .vy = 18.0f, .gravity = 0.75f},
    .fallGravity = 0.6f,
    // Launched at 0:5, falling in parts 0 and 1 until the landing into part 2, turned at 2:2.
    .rollForward = {.launch = {0, 5},
                    .landingPart = 2,
                    .speed = 15.0f,
                    .vy = 4.8f,
                    .gravity = 0.4f,
                    .face = {2, 2}},
    .rollBack = {.launch = {0, 5},
                 .landingPart = 2,
                 .speed = 15.0f,
                 .vy = 4.8f,
                 .gravity = 0.4f,
                 .face = {2, 2}},
    .getUpFace = {0, 17},
    .getUpEndsIn = kStand,
    // A faster run falls back to 10 by 0.5 a frame; the run stops after 5 counted frames
    // without forward held, or after 45.
    .dash = {.cap = 10.0f,
             .capDecay = 0.5f,
             .launch = {1, 0},
             .speed = 18.5f,
             .releaseFrames = 5,
             .maxFrames = 45},
    .guardCancelDash = {.cap = 0.0f,
                        .capDecay = 0.0f,
                        .launch = {1, 0},
                        .speed = 7.0f,
                        .releaseFrames = 15,
                        .maxFrames = 45},
    // The hops back: launched once as part 1 starts, falling in parts 0-2 and landing into
    // part 3, where the slide gains 2 a frame back to rest.
    .backDash = {.speed = -17.0f,
                 .vy = 3.5f,
                 .gravity = 0.75f,
                 .fall = 0.0f,
                 .slideBrake = 2.0f,
                 .puffHeight = 80.0f,
                 .landingClearsGravity = false,
                 .launchOnce = true},
    .guardCancelBackStep = {.speed = -17.0f,
                            .vy = 4.0f,
                            .gravity = 0.75f,
                            .fall = 0.0f,
                            .slideBrake = 2.0f,
                            .puffHeight = 80.0f,
                            .landingClearsGravity = false,
                            .launchOnce = true},
    .airDashForward = kAirDashForward,
    .airDashBack = {.launch = {0, 3},
                    .speed = -12.0f,
                    .vy = 4.0f,
                    .gravity = 0.45f,
                    .puffHeight = 120.0f,
                    .dustFirstPart = 1,
                    .dustLastPart = 1,
                    .face = {2, 0}},
    // The air guard cancels kick off as part 1 starts and end in the fall; the back one
    // raises its dust in part 2 and does not turn.
    .airGuardCancelBack = {.launch = {1, 0},
                           .speed = -12.0f,
                           .vy = 4.0f,
                           .gravity = 0.45f,
                           .puffHeight = 120.0f,
                           .dustFirstPart = 2,
                           .dustLastPart = 2,
                           .face = kNever},
    .airGuardCancelForward = {.launch = {1, 0},
                              .speed = 12.0f,
                              .vy = 4.0f,
                              .gravity = 0.45f,
                              .puffHeight = 110.0f,
                              .dustFirstPart = 1,
                              .dustLastPart = 1,
                              .face = {2, 0}},
    .dashStopBrake = 1.5f,
    .dashStopEndsStopped = false,
    .highJumpGravity = 0.85f,
    .highJumpMaxFall = -20.0f,
    .highJumpPeakVy = 4.0f,
    // 208, 209, 210, 211, 212, 220, 221, 222.
    .highJumps = {{0.0f, 22.5f, false, true},
                  {10.0f, 18.0f, false, true},
                  {-10.0f, 18.0f, false, true},
                  {3.0f, 22.5f, false, true},
                  {12.0f, 18.0f, false, true},
                  {0.0f, 22.5f, false, true},
                  {10.0f, 18.0f, false, true},
                  {-10.0f, 18.0f, false, true}},
    .flightGravity = 0.6f,
    .flightPivotY = 95.0f,
    .flightResetsDraw = true,
    .flightSpeed = 12.0f,
    .flightAcceleration = 0.3f,
    .flightCeiling = 680.0f,
    // Turning toward the stick by a full step every frame (never clamped at the target).
    .flight = {.turn = 1.0f,
               .turnClear = 2.0f,
               .clampTurn = false,
               .spirit = 10,
               .spiritDelay = 1,
               .spiritClear = 5,
               .spiritDelayClear = 1,
               .releaseFrames = 10},
    .homingFlight = {.turn = 0.5f,
                     .turnClear = 1.0f,
                     .clampTurn = false,
                     .spirit = 15,
                     .spiritDelay = 60,
                     .spiritClear = 10,
                     .spiritDelayClear = 1,
                     .releaseFrames = 20},
    .flightLandingBrake = 0.75f,
};

std::span<const Gorra::Entry> KitMovement() {
    return fighter_kit::MovementActions<Gorra, kGorraMovement>();
}

const Gorra::Entry& KitEntry(std::int16_t id) {
    const auto kit = KitMovement();
    return *std::find_if(kit.begin(), kit.end(),
                         [id](const Gorra::Entry& entry) { return entry.first == id; });
}

// Seen before the animation step: frame 5 has just begun, in whatever part.
void FlashAtFrame5(Gorra& t) {
    if (t.frame == kFlashFrame && t.frameTimer == 0) {
        Spawn(t, kObjectFlash, t.x, t.y, kLayerFront, {});
    }
}

template <std::int16_t kId>
void UpdateWithFlash(Gorra& t) {
    FlashAtFrame5(t);
    KitEntry(kId).update(t);
}

template <std::int16_t kId>
void EnterAsKit(Gorra& t) {
    KitEntry(kId).enter(t);
}

constexpr Gorra::Entry kFlashingRolls[] = {
    {kRollForward, kRollForward, EnterAsKit<kRollForward>, UpdateWithFlash<kRollForward>},
    {kRollBack, kRollBack, EnterAsKit<kRollBack>, UpdateWithFlash<kRollBack>},
    {kGetUp, kGetUp, nullptr, UpdateWithFlash<kGetUp>},
};

}  // namespace

namespace gorra {

std::span<const Gorra::Entry> MovementActions() {
    static const std::vector<Gorra::Entry> entries = [] {
        std::vector<Gorra::Entry> list(std::begin(kFlashingRolls), std::end(kFlashingRolls));
        for (const Gorra::Entry& entry : KitMovement()) {
            if (entry.first < kRollForward || entry.first > kGetUp) list.push_back(entry);
        }
        return list;
    }();
    return entries;
}

}  // namespace gorra
