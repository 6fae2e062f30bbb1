#include "fighters/zandow/zandow_attack_steps.h"

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/zandow/zandow_ids.h"

namespace zandow {

bool AtFrame(const Zandow& t, int frame) {
    return fighter_kit::FrameStarted(t, t.part, frame);
}

void Arm(Zandow& t) {
    t.hitResult = 0;
    t.hitsLeft = 1;
}

void ReleaseClearsHold(Zandow& t, int button) {
    if (t.heldCounts[button] == 0) t.holdFlag() = 0;
}

namespace {
constexpr std::int16_t kAirRecoveryPart = 2;
constexpr float kAimedReach = 150.0f;
}  // namespace

bool EndsOrPlayedOut(Zandow& t) {
    if (fighter_kit::StepEndsIn(t, kStand)) return true;
    if (!fighter_kit::PartStarted(t, 1)) return false;
    t.SetAction(kStand);
    return true;
}

bool AirShotGoesOn(Zandow& t, int button) {
    if (t.part == kAirRecoveryPart && t.FollowFloor()) return false;
    ReleaseClearsHold(t, button);
    t.vy -= t.gravity;
    if (t.part < kAirRecoveryPart && t.IsLanding()) {
        t.GotoPart(kAirRecoveryPart);
        t.airActionCount = 0;
        t.y = t.GetFloorHeight();
        t.StopMotion();
    }
    if (fighter_kit::StepEndsIn(t, kStand)) return false;
    if (fighter_kit::PartStarted(t, 1) || fighter_kit::PartStarted(t, kAirRecoveryPart)) {
        t.SetAction(kFall);
        return false;
    }
    return true;
}

float AimedSpawnX(const Zandow& t, float angle, float dx) {
    return t.x + t.facing * (CosDeg(-angle) * kAimedReach + dx);
}
float AimedSpawnY(const Zandow& t, float angle, float dy) {
    return t.y + dy + SinDeg(-angle) * kAimedReach;
}

}  // namespace zandow
