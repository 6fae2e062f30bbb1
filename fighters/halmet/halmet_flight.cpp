// Halmet's back steps (201 and the guard cancel 224: a hop back from part 1, falling in
// parts 1-3 and landing into part 4), which the kit's shapes lack, and its flight 214 on the
// kit's eight-part flight.
#include "battle/fighter_kit/eight_part_flight.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/halmet/halmet.h"
#include "fighters/halmet/halmet_ids.h"

namespace {

using namespace fighter_kit;
using namespace halmet;

constexpr std::int32_t kEffectDust = 124;

// The back step.
constexpr std::int16_t kBackStepLandingPart = 4;
constexpr float kBackStepSpeed = -10.0f;
constexpr float kBackStepVy = 2.0f;
constexpr float kBackStepGravity = 0.2f;
constexpr float kBackStepPuffHeight = 80.0f;

void UpdateBackStep(Halmet& t) {
    if ((t.part == 0 || t.part == kBackStepLandingPart) && t.FollowFloor()) return;
    if (!t.IsOnGround() && EveryFifthTick(t))
        Dust(t, kEffectDust, static_cast<std::int8_t>(-t.facing));
    // The hop falls from its launch; part 0 is the crouch before it on the floor.
    if (t.part >= 1 && t.part < kBackStepLandingPart) {
        t.vy -= t.gravity;
        if (LandIn(t, kBackStepLandingPart)) return;
    }
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        t.vx = 0.0f;
        return;
    }
    if (PartStarted(t, 1)) {
        t.SetWalkVelocity(kBackStepSpeed);
        t.vy = kBackStepVy;
        t.gravity = kBackStepGravity;
        LaunchPuff(t, static_cast<std::int8_t>(-t.facing), t.x, t.y + kBackStepPuffHeight, t.x,
                   t.y + kBackStepPuffHeight);
    }
}

// The flight, on the kit's eight parts.
constexpr EightPartFlightNumbers kHalmetFlight = {.gravity = 0.6f,
                                                  .pivotY = 95.0f,
                                                  .speed = 9.0f,
                                                  .ceiling = 680.0f,
                                                  .turn = 5.0f,
                                                  .turnClear = 6.0f,
                                                  .spirit = 8,
                                                  .spiritClear = 4,
                                                  .releaseFrames = 10};

void EnterFlight(Halmet& t) {
    EnterEightPartFlight(t, kHalmetFlight);
}
void UpdateFlight(Halmet& t) {
    UpdateEightPartFlight(t, kHalmetFlight);
}

constexpr Halmet::Entry kHalmetOwnMovement[] = {
    {201, 201, nullptr, UpdateBackStep},
    {kFlight, kFlight, EnterFlight, UpdateFlight},
    {224, 224, nullptr, UpdateBackStep},
};

}  // namespace

namespace halmet {

std::span<const Halmet::Entry> OwnMovementActions() {
    return kHalmetOwnMovement;
}

}  // namespace halmet
