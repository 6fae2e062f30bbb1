// The C attacks: shells 801 that burst into a ring of rocks, thrown on the ground (410, 411,
// 412) and in the air (414, 415), and the leaping kick out of a dash 418, which rebounds off
// whatever it touches.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_air_shot.h"
#include "fighters/luddra/luddra_attack_steps.h"
#include "fighters/luddra/luddra_ids.h"

namespace {

using namespace fighter_kit;
using namespace luddra;

constexpr int kStoneThrowSound = 2;
constexpr std::int32_t kThrowSpirit = 200;
constexpr std::int16_t kThrowSpiritDelay = 60;
constexpr std::int32_t kThrowGauge = 50;

// One throw of each C attack: where, when, the shell's first velocity and how it ends.
struct Throw {
    std::int16_t action;
    int frame;
    float dx, dy;
    float vx, vy;
    std::int16_t end;
};
constexpr Throw kThrows[] = {
    {410, 6, 85.0f, 100.0f, 10.0f, 8.0f, kStand},  {411, 6, 85.0f, 100.0f, 30.0f, 8.0f, kStand},
    {412, 3, 18.0f, 88.0f, 10.0f, 17.5f, kCrouch}, {414, 6, 50.0f, 100.0f, 10.0f, 8.0f, kStand},
    {415, 6, 50.0f, 100.0f, 30.0f, 8.0f, kStand},
};

const Throw& ThrowOf(std::int16_t action) {
    for (const Throw& each : kThrows) {
        if (each.action == action) return each;
    }
    return kThrows[0];
}

void ThrowShell(Luddra& t, const Throw& shell) {
    if (!FrameStarted(t, 0, shell.frame)) return;
    SpawnFrom(t, kObjectRingShell, shell.dx, shell.dy, kLayerFront, {shell.vx, shell.vy, 0.0f});
    SpendShot(t, kThrowSpirit, kThrowSpiritDelay, kThrowGauge);
    t.hitResult = 1;
    t.PlayCharacterSound(kStoneThrowSound);
}

void EnterGroundThrow(Luddra& t) {
    t.hitResult = 0;
    t.StopMotion();
}

void UpdateGroundThrow(Luddra& t) {
    if (t.FollowFloor()) return;
    const Throw& shell = ThrowOf(t.action);
    if (EndsOrPlayedOut(t, shell.end)) return;
    ThrowShell(t, shell);
}

void UpdateAirThrow(Luddra& t) {
    if (!AirShotGoesOn(t)) return;
    ThrowShell(t, ThrowOf(t.action));
    if (FrameStarted(t, 0, 9)) t.gravity = 0.5f;
}

// 418: from a dash it keeps its speed.
void EnterDashKick(Luddra& t) {
    t.vx = 10.0f;
    KeepMomentum(t);
    Arm(t);
}

// 418: leaps as part 1 starts; touching the opponent in parts 1-2 rebounds (part 3), a miss
// lands into part 5 and brakes.
void UpdateDashKick(Luddra& t) {
    if ((t.part == 0 || t.part == 5) && t.FollowFloor()) return;
    if (t.part == 0) Brake(t, 0.5f, false);
    if (t.part == 2 && t.partTicks % 15 == 0) PlayCommonSound(kSoundHeavySwing);
    if (t.part <= 4) {
        t.vy -= t.gravity;
        const bool touched = t.hitResult != 0 && t.hitResult != 3;
        if ((t.part == 1 || t.part == 2) && touched) {
            t.GotoPart(3);
            t.vx = -3.0f;
            t.vy = 13.0f;
            t.gravity = 0.75f;
            t.hitResult = 1;
            return;
        }
        if (t.IsLanding()) {
            t.vy = 0.0f;
            t.gravity = 0.0f;
            PutOnFloor(t);
            t.GotoPart(5);
            return;
        }
    }
    if (t.part == 5) {
        if (t.vx > 0.0f) t.vx = std::max(0.0f, t.vx - 1.0f);
        if (t.vx < 0.0f) t.vx = std::min(0.0f, t.vx + 1.0f);
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.vx = 12.0f;
        t.vy = 9.0f;
        t.gravity = 0.5f;
    }
}

constexpr Luddra::Entry kThrowAttackEntries[] = {
    {410, 412, EnterGroundThrow, UpdateGroundThrow},
    {414, 415, EnterAirShot, UpdateAirThrow},
    {418, 418, EnterDashKick, UpdateDashKick},
};

}  // namespace

namespace luddra {

std::span<const Luddra::Entry> ThrowAttackActions() {
    return kThrowAttackEntries;
}

}  // namespace luddra
