// The B attacks 400-408: shards fired from the hand. The standing and jumping B charge a
// spread (the longer the charge, the more and faster shards), the forward B a piercing
// shard, the crouching and jumping down B a block that falls and shatters; the dash B
// sweeps arcs of mist. Each shot costs 200 spirit.
#include <algorithm>

#include "battle/fighter_kit/action_steps.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/random.h"
#include "fighters/ostlin/ostlin.h"
#include "fighters/ostlin/ostlin_attack_steps.h"
#include "fighters/ostlin/ostlin_ids.h"

namespace {
namespace normals_b {

using namespace ostlin;
using namespace fighter_kit;

constexpr int kSoundShot = 0;
constexpr int kSoundSweep = 53;
constexpr std::int32_t kEffectCharge = 62;
constexpr std::int16_t kShotDelay = 45;
constexpr std::int32_t kShotCardGain = 30;
constexpr int kChargePart = 1;
constexpr int kFirePart = 2;
// Charges of at least 15 fire the heavy spread; 60 or more add the light one.
constexpr std::int16_t kHeavyCharge = 15;
constexpr std::int16_t kFullCharge = 60;

void Fire(Ostlin& t) {
    t.PlayCharacterSound(kSoundShot);
    PayShot(t, kShotDelay, kShotCardGain);
}

// The shards leave the hand at m.
float MuzzleX(const Ostlin& t) {
    return t.x + 71.0f * t.facing;
}
float MuzzleY(const Ostlin& t) {
    return t.y + 107.0f;
}

// How the charge of one attack ends: by release after `minTicks`, or after `maxTicks`.
struct Charge {
    std::int32_t minTicks;
    std::int32_t maxTicks;
    bool glows;
};
constexpr Charge kSpreadCharge{15, 75, true};
constexpr Charge kPierceCharge{15, 60, false};

// A charge released before it began skips to the firing part.
void RunCharge(Ostlin& t, const Charge& charge) {
    if (PartStarted(t, kChargePart)) {
        if (!t.holdFlag()) {
            t.GotoPart(kFirePart);
            return;
        }
        if (charge.glows) Effect(t, kEffectCharge, t.x + 7.0f * t.facing, t.y + 110.0f);
    }
    if (t.part != kChargePart) return;
    ++t.actionCounter();
    const bool released = !t.holdFlag() && t.partTicks >= charge.minTicks;
    if (released || t.partTicks >= charge.maxTicks) t.NextPart();
}

// Light shards: slower, wider; heavy shards: faster, tighter. Angle then speed, shard by
// shard.
void LightShards(Ostlin& t, int count) {
    for (int i = 0; i < count; ++i) {
        const float angle = t.aimAngle() + 5.0f * i - 9.0f + Roll(30) * 0.1f;
        const float speed = 10.0f + Roll(50) * 0.1f;
        Spawn(t, kObjectSpreadShard, MuzzleX(t), MuzzleY(t), kLayerFront, {angle, speed, 0.0f});
    }
}
void HeavyShards(Ostlin& t, int count) {
    for (int i = 0; i < count; ++i) {
        const float angle = t.aimAngle() + 4.0f * i - 11.0f + Roll(20) * 0.1f;
        const float speed = 12.5f + Roll(50) * 0.1f;
        Spawn(t, kObjectSpreadShard, MuzzleX(t), MuzzleY(t), kLayerFront, {angle, speed, 0.0f});
    }
}

void FireSpread(Ostlin& t) {
    Fire(t);
    Spawn(t, kObjectSpreadShard, MuzzleX(t), MuzzleY(t), kLayerFront, {0.0f, 0.0f, 1.0f});
    t.AimAtOpponent(15.0f, -15.0f);
    const std::int16_t charge = t.actionCounter();
    if (charge >= kFullCharge) {
        HeavyShards(t, 5);
        LightShards(t, 4);
    } else if (charge >= kHeavyCharge) {
        HeavyShards(t, 6);
    } else {
        LightShards(t, 4);
    }
}

void FirePierce(Ostlin& t) {
    Fire(t);
    const std::int16_t charge = t.actionCounter();
    if (charge != 0 && charge < kHeavyCharge) return;
    t.AimAtOpponent(10.0f, -10.0f);
    Spawn(t, kObjectPierceShard, MuzzleX(t), MuzzleY(t), kLayerFront, {t.aimAngle(), 20.0f, 0.0f});
}

void FireBlock(Ostlin& t, float ahead, float up) {
    Fire(t);
    Spawn(t, kObjectFallingBlock, t.x + ahead * t.facing, t.y + up, kLayerFront,
          {60.0f, 27.5f, 7.0f});
}

// Set-ups -------------------------------------------------------------------------------
void EnterSpread(Ostlin& t) {
    t.hitResult = 0;
    t.StopMotion();
    t.actionCounter() = 0;
    t.holdFlag() = 1;
}
void EnterPierce(Ostlin& t) {
    t.hitResult = 0;
    t.StopMotion();
    t.actionCounters[0] = t.actionCounters[1] = t.actionCounters[3] = 0;
    t.holdFlag() = 1;
}
void EnterLowBlock(Ostlin& t) {
    t.hitResult = 0;
    t.StopMotion();
}
void SlowInAir(Ostlin& t) {
    t.vx *= 0.2f;
    t.vy *= 0.2f;
}
void EnterAirShot(Ostlin& t) {
    t.hitResult = 0;
    t.gravity = 0.05f;
    t.actionCounter() = 0;
    t.holdFlag() = 1;
    SlowInAir(t);
}
void EnterAirBlock(Ostlin& t) {
    t.hitResult = 0;
    t.actionCounters[0] = t.actionCounters[1] = t.actionCounters[3] = 0;
    t.holdFlag() = 1;
    t.gravity = 0.0f;
    SlowInAir(t);
}
void EnterDashB(Ostlin& t) {
    t.hitResult = 0;
    t.vx = 12.0f;
    t.vy = 0.0f;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
    t.hitsLeft = 6;
}

// Ground programs -----------------------------------------------------------------------
void UpdateGroundCharged(Ostlin& t, const Charge& charge, void (*fire)(Ostlin&)) {
    if (t.FollowFloor()) return;
    ReleaseClearsHold(t, kButtonB);
    if (StepEndsIn(t, kStand)) return;
    RunCharge(t, charge);
    if (FrameStarted(t, kFirePart, 1)) fire(t);
}
void UpdateStandingB(Ostlin& t) {
    UpdateGroundCharged(t, kSpreadCharge, FireSpread);
}
void UpdateForwardB(Ostlin& t) {
    UpdateGroundCharged(t, kPierceCharge, FirePierce);
}

void UpdateCrouchingB(Ostlin& t) {
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kCrouch)) return;
    if (FrameStarted(t, 0, 5)) FireBlock(t, 51.0f, 36.0f);
}

// The dash B sweeps arcs ahead while it slides and hits every fifth frame of contact.
void UpdateDashB(Ostlin& t) {
    if (t.FollowFloor()) return;
    if (t.part >= 1) t.vx = std::max(0.0f, t.vx - 0.35f);
    if (StepEndsIn(t, kStand)) return;
    if (t.part != 1) return;
    if (t.partTicks % 3 == 0) {
        const float heading = Roll(90) - 45.0f;
        Spawn(t, kObjectMist, t.x + 58.0f * t.facing, t.y + 107.0f, kLayerFront,
              {heading, Roll(5) + 20.0f, 1.0f});
    }
    if (t.partTicks % 6 == 0) t.PlayCharacterSound(kSoundSweep);
    if (t.hitResult != 0 && ++t.actionCounter() > 4 && t.hitsLeft > 0) {
        t.actionCounter() = 0;
        t.hitResult = 0;
    }
}

// Air programs ---------------------------------------------------------------------------
// Gravity until the landing part `landing`, which follows the floor; a landing clears the
// air moves. True when the frame is over.
bool AirShotFalls(Ostlin& t, int landing) {
    if (t.part == landing) return t.FollowFloor();
    if (!FallAndLand(t, landing)) return false;
    t.airActionCount = 0;
    return true;
}

void UpdateAirCharged(Ostlin& t, const Charge& charge, void (*fire)(Ostlin&)) {
    ReleaseClearsHold(t, kButtonB);
    if (AirShotFalls(t, 3)) return;
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 3)) {
        t.SetAction(kFall);
        return;
    }
    RunCharge(t, charge);
    if (FrameStarted(t, kFirePart, 1)) fire(t);
    if (FrameStarted(t, kFirePart, 6)) t.gravity = 0.5f;
}
void UpdateJumpingB(Ostlin& t) {
    UpdateAirCharged(t, kSpreadCharge, FireSpread);
}
void UpdateJumpingForwardB(Ostlin& t) {
    UpdateAirCharged(t, kPierceCharge, FirePierce);
}

void UpdateJumpingDownB(Ostlin& t) {
    if (AirShotFalls(t, 1)) return;
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 5)) FireBlock(t, 43.0f, 96.0f);
    if (FrameStarted(t, 0, 7)) t.gravity = 0.5f;
}

constexpr Ostlin::Entry kNormalsB[] = {
    {400, 400, EnterSpread, UpdateStandingB},
    {401, 401, EnterPierce, UpdateForwardB},
    {402, 402, EnterLowBlock, UpdateCrouchingB},
    {404, 404, EnterAirShot, UpdateJumpingB},
    {405, 405, EnterAirShot, UpdateJumpingForwardB},
    {406, 406, EnterAirBlock, UpdateJumpingDownB},
    {408, 408, EnterDashB, UpdateDashB},
};

}  // namespace normals_b
}  // namespace

namespace ostlin {

std::span<const Ostlin::Entry> NormalBActions() {
    return normals_b::kNormalsB;
}

}  // namespace ostlin
