/*
 * Gives the attack programs their common steps: arming a hit, carrying an action through its frame
 * to its end, and spawning the pieces an attack throws off. The two steps that can end an action
 * answer in opposite senses: EndsOrPlayedOut is true when it is over, AirShotGoesOn is false.
 * Spawned objects get three floats, the last being the part they start in.
 */
#include "fighters/zandow/zandow_attack_steps.h"

#include <utility>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/zandow/zandow_ids.h"

namespace zandow {

void Arm(Zandow& t) {
    t.hitResult = 0;
    t.hitsLeft = 1;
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

bool AirShotGoesOn(Zandow& t, int button, bool landingResetsAirMoves) {
    if (t.part == kAirRecoveryPart && t.FollowFloor()) return false;
    ReleaseClearsHold(t, button);
    t.vy -= t.gravity;
    // Only the shot parts 0 and 1 look for a landing, so a recovery already under way is not sent
    // back to its start.
    if (t.part < kAirRecoveryPart && t.IsLanding()) {
        t.GotoPart(kAirRecoveryPart);
        if (landingResetsAirMoves) t.airActionCount = 0;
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

float ThrowRing(Zandow& t, float x, float y, int count, int spread, float speed) {
    constexpr float kChipPart = 2.0f;
    // The step is in whole degrees, so count must divide 360. A count of 8 steps by 45, from 30 to
    // 345 before the random turn; 7 would step by 51 and make 8 chips.
    const int step = 360 / count;
    float angle = 0.0f;
    for (int k = 0; k < 360; k += step) {
        angle = static_cast<float>(k + 30 + RandomInt(static_cast<std::uint32_t>(spread)));
        const std::int8_t layer = angle >= 0.0f && angle <= 180.0f ? kLayerFront : kLayerBack;
        fighter_kit::Spawn(t, kObjectDebris, x, y, layer, {angle, speed, kChipPart});
    }
    return angle;
}

namespace {

// Reads t.target without a test, so the caller must have made sure there is an opponent, as
// SwapPlaces does.
void MarkBoth(Zandow& t, std::int16_t marker, float part) {
    const Character& opponent = *t.target;
    fighter_kit::Spawn(t, marker, t.x, t.y + 100.0f, kLayerFront, {0.0f, 0.0f, part});
    fighter_kit::Spawn(t, marker, opponent.x, opponent.y + 100.0f, kLayerFront, {0.0f, 1.0f, part});
}

}  // namespace

bool SwapPlaces(Zandow& t, std::int16_t marker) {
    constexpr std::int16_t kFirstSpellAction = 600;
    Character* opponent = t.target;
    if (!opponent || opponent->action >= kFirstSpellAction) return false;
    // Markers and rings go out before the swap, while x, y and the ground tests still tell where
    // each fighter stood.
    MarkBoth(t, marker, 1.0f);
    MarkBoth(t, marker, 2.0f);
    if (t.IsOnGround()) ThrowRing(t, t.x, t.y, 8, 40, 13.0f);
    if (opponent->IsOnGround()) ThrowRing(t, opponent->x, opponent->y, 8, 40, 13.0f);
    std::swap(t.x, opponent->x);
    std::swap(t.y, opponent->y);
    return true;
}

void ThrowDebris(Zandow& t, std::int16_t id, int spread, int base, float speed, float part) {
    // With spread 40 and base 30 the heading runs from -30 to -69.
    const float heading = static_cast<float>(-fighter_kit::RollSigned(spread) - base);
    const float p1 = static_cast<float>(RandomInt(5)) + speed;
    fighter_kit::Spawn(t, id, t.x + 80.0f * t.facing, t.y, kLayerFront, {heading, p1, part});
}

// Handles only the fall and the landing; moving and stepping the action are left to the caller.
void HopFrame(Zandow& t, std::int16_t landing) {
    t.vy -= t.gravity;
    if (!t.IsLanding()) return;
    t.StopMotion();
    t.y = t.GetFloorHeight();
    t.GotoPart(landing);
}

void SpawnBlade(Zandow& t) {
    const float angle = static_cast<float>(RandomInt(360));
    const float radius = static_cast<float>(RandomInt(150) + 250);
    fighter_kit::Spawn(t, kObjectBlade, t.x, t.y, kLayerFront, {angle, radius, 0.0f});
}

void ReleaseFlash(Zandow& t) {
    constexpr float kFlashAhead = 84.0f;
    constexpr float kFlashPart = 4.0f;
    const float x = t.x + kFlashAhead * t.facing;
    fighter_kit::Spawn(t, kObjectShot, x, t.y, kLayerBack, {0.0f, 88.0f, kFlashPart});
    for (int i = 0; i < 2; ++i) {
        const float tiltY = static_cast<float>(fighter_kit::RollSigned(80) - 40);
        const float tiltX = static_cast<float>(fighter_kit::RollSigned(80) - 40);
        fighter_kit::Spawn(t, kObjectShot, x, t.y, kLayerFront, {tiltY, tiltX, kFlashPart});
    }
}

// Facing mirrors both the reach and dx, while the height is the same either way. A negative angle
// aims up: -30 with no offsets starts about 130 ahead and 75 above the fighter's y.
float AimedSpawnX(const Zandow& t, float angle, float dx) {
    return t.x + t.facing * (CosDeg(-angle) * kAimedReach + dx);
}
float AimedSpawnY(const Zandow& t, float angle, float dy) {
    return t.y + dy + SinDeg(-angle) * kAimedReach;
}

}  // namespace zandow
