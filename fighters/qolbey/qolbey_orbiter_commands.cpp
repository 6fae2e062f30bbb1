// The orbiter commands 420-432: the B and C attacks while the orbiters of 615 are out. They
// fire nothing themselves; at s2 f2 they spend spirit and set the orbiters' mode for a while
// (1: one orbiter after another fires at the opponent; 8: they slow and raise shields).
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_attack_steps.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_orbit.h"

namespace {
namespace orbiter_commands_local {

using namespace qolbey;
using namespace fighter_kit;

constexpr std::int16_t kNoPart = -1;
constexpr int kCommandPart = 2;
constexpr int kCommandFrame = 2;
constexpr std::int32_t kShieldCardGauge = 50;

// One command: its mode, where it ends, the parts it holds and for how long.
struct Command {
    std::int16_t mode;
    std::int16_t modeTime;
    std::int16_t spiritDelay;
    std::int32_t cardGauge;    // 0: none
    std::int16_t endsIn;       // the action after its last part
    std::int16_t landingPart;  // air commands land in it (kNoPart: grounded)
    std::int32_t part1From;    // part 1 moves on from this sequence time (-1: never)
    bool part1After;           // ... only once past it (after, not from)
    std::int32_t part3From;    // the same for part 3
};
constexpr Command kFire = {
    Qolbey::kOrbitCommanded, kOrbitFireTime, kShotSpiritDelay, 0, kStand, kNoPart, 2, false, -1};
constexpr Command kFireLow = {
    Qolbey::kOrbitCommanded, kOrbitFireTime, kShotSpiritDelay, 0, kCrouch, kNoPart, -1, false, -1};
constexpr Command kFireAir = {
    Qolbey::kOrbitCommanded, kOrbitFireTime, kShotSpiritDelay, 0, kStand, 3, 2, false, -1};
constexpr Command kShield = {Qolbey::kOrbitSlow,
                             kOrbitShieldTime,
                             kLargeShotSpiritDelay,
                             kShieldCardGauge,
                             kStand,
                             kNoPart,
                             11,
                             false,
                             21};
constexpr Command kShieldLow = {Qolbey::kOrbitSlow,
                                kOrbitShieldTime,
                                kLargeShotSpiritDelay,
                                0,
                                kCrouch,
                                kNoPart,
                                -1,
                                false,
                                11};
constexpr Command kShieldAir = {Qolbey::kOrbitSlow,
                                kOrbitShieldTime,
                                kLargeShotSpiritDelay,
                                kShieldCardGauge,
                                kStand,
                                5,
                                10,
                                true,
                                21};

// Every command clears the mode; the orbiters take the new one at s2 f2.
void EnterFireCommand(Qolbey& t) {
    t.hitResult = kHitNone;
    t.StopMotion();
    t.actionCounter() = t.actionTimer() = t.actionFrames() = 0;
    t.orbitModeTime = 0;
    t.orbitMode = 0;
}
void EnterShieldCommand(Qolbey& t) {
    EnterFireCommand(t);
    t.actionFlag() = 0;
}
void SlowInTheAir(Qolbey& t) {
    t.gravity = 0.0f;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
}
void EnterAirFireCommand(Qolbey& t) {
    EnterFireCommand(t);
    SlowInTheAir(t);
}
void EnterAirShieldCommand(Qolbey& t) {
    EnterShieldCommand(t);
    SlowInTheAir(t);
}

void Order(Qolbey& t, const Command& c) {
    t.hitResult = kHitStaggered;
    t.orbitModeTime = c.modeTime;
    t.orbitMode = c.mode;
    if (c.mode == Qolbey::kOrbitCommanded) t.actionCounter() = 1;
    t.ConsumeSpirit(kShotSpirit, c.spiritDelay);
    if (c.cardGauge != 0) t.GainCardGauge(c.cardGauge);
}

bool HoldEnds(const Qolbey& t, std::int32_t from, bool after) {
    return from >= 0 && (after ? t.partTicks > from : t.partTicks >= from);
}

void UpdateCommand(Qolbey& t, const Command& c) {
    const bool air = c.landingPart != kNoPart;
    if (air) {
        if (t.part == c.landingPart && t.FollowFloor()) return;
        t.vy -= t.gravity;
        if (c.mode == Qolbey::kOrbitSlow && t.part == 1) t.vy -= 0.01f;
        if (AirLandsIn(t, c.landingPart)) return;
    } else if (t.FollowFloor()) {
        return;
    }
    if (StepEndsIn(t, c.endsIn)) return;
    if (air && PartStarted(t, c.landingPart)) {
        t.SetAction(kFall);
        return;
    }
    if ((t.part == 1 && HoldEnds(t, c.part1From, c.part1After)) ||
        (t.part == 3 && HoldEnds(t, c.part3From, false))) {
        t.NextPart();
    }
    if (FrameStarted(t, kCommandPart, kCommandFrame)) {
        if (air && c.mode == Qolbey::kOrbitCommanded) {
            t.vx = -6.0f;
            t.vy = 6.0f;
            t.gravity = 0.5f;
        }
        Order(t, c);
    }
    if (air && c.mode == Qolbey::kOrbitSlow && FrameStarted(t, 4, 5)) t.gravity = 0.6f;
}

void UpdateFire(Qolbey& t) {
    UpdateCommand(t, kFire);
}
void UpdateFireLow(Qolbey& t) {
    UpdateCommand(t, kFireLow);
}
void UpdateFireAir(Qolbey& t) {
    UpdateCommand(t, kFireAir);
}
void UpdateShield(Qolbey& t) {
    UpdateCommand(t, kShield);
}
void UpdateShieldLow(Qolbey& t) {
    UpdateCommand(t, kShieldLow);
}
void UpdateShieldAir(Qolbey& t) {
    UpdateCommand(t, kShieldAir);
}

constexpr Qolbey::Entry kOrbiterCommandEntries[] = {
    {kOrbitFire, kOrbitFire, EnterFireCommand, UpdateFire},
    {kOrbitFireLow, kOrbitFireLow, EnterFireCommand, UpdateFireLow},
    {kOrbitFireAir, kOrbitFireAir, EnterAirFireCommand, UpdateFireAir},
    {kOrbitShield, kOrbitShield, EnterShieldCommand, UpdateShield},
    {kOrbitShieldLow, kOrbitShieldLow, EnterShieldCommand, UpdateShieldLow},
    {kOrbitShieldAir, kOrbitShieldAir, EnterAirShieldCommand, UpdateShieldAir},
};

}  // namespace orbiter_commands_local
}  // namespace

namespace qolbey {

std::span<const Qolbey::Entry> OrbiterCommandActions() {
    return orbiter_commands_local::kOrbiterCommandEntries;
}

}  // namespace qolbey
