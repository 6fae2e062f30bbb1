/*
 * Damps an air shot's motion at its start, then carries it each frame through fall, landing and
 * recovery. EnterAirShot has to run first, and a false from AirShotGoesOn tells the caller to do
 * no more that frame.
 */
#include "fighters/luddra/luddra_air_shot.h"

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/luddra/luddra_ids.h"

namespace luddra {

using namespace fighter_kit;

namespace {

constexpr float kAirShotDrag = 0.2f;
constexpr std::int16_t kRecoveryPart = 2;

}  // namespace

void EnterAirShot(Luddra& t) {
    t.hitResult = 0;
    t.gravity = 0.0f;
    t.vx *= kAirShotDrag;
    t.vy *= kAirShotDrag;
}

bool AirShotGoesOn(Luddra& t) {
    if (t.part == kRecoveryPart && t.FollowFloor()) return false;
    // Gravity is zeroed on entry, so vy holds until gravity is given a value.
    t.vy -= t.gravity;
    if (t.part < kRecoveryPart && t.IsLanding()) {
        t.GotoPart(kRecoveryPart);
        t.airActionCount = 0;
        PutOnFloor(t);
        t.StopMotion();
        return false;
    }
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        return false;
    }
    if (PartStarted(t, 1) || PartStarted(t, kRecoveryPart)) {
        t.SetAction(kFall);
        return false;
    }
    return true;
}

}  // namespace luddra
