#include "fighters/qolbey/qolbey_orbiter_parts.h"

#include <algorithm>
#include <cmath>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_object.h"

namespace qolbey {

namespace {

using namespace object_kit;

constexpr float kShieldAhead = 50.0f;
constexpr std::int32_t kShieldReArm = 5;
constexpr float kOrbitHeight = 100.0f;
constexpr std::int16_t kLaunchWait = 45;
constexpr std::int16_t kSlowing = 0;
constexpr std::int16_t kWaiting = 1;
constexpr std::int16_t kReturning = 2;
constexpr float kGlowGone = 0.05f;

// The orbiter a shield or glow belongs to, while it lives.
const QolbeyObject* Orbiter(const QolbeyObject& o) {
    return o.parent && o.parent->alive ? o.parent : nullptr;
}

// A shield or glow stays up while its command's time runs (and its orbiter lives); once it
// lets go (`counters`[1]) it never takes hold again, even when a new command starts.
bool CommandHolds(QolbeyObject& o) {
    const Qolbey& owner = o.Owner();
    if (o.counters[1] == 0 && owner.orbitModeTime > 0 &&
        owner.orbitMode != Qolbey::kOrbitLaunched && Orbiter(o)) {
        return true;
    }
    o.counters[1] = 1;
    return false;
}

}  // namespace

float OrbiterAngle(const QolbeyObject& orbiter) {
    return orbiter.params[0] + orbiter.Owner().orbitAngle;
}

void EnterShield(QolbeyObject& o) {
    o.scaleX = 2.0f;
    o.hitsLeft = 1;
    o.hitResult = 0;
    o.scaleY = 0.1f;
}

void EnterShieldGlow(QolbeyObject& o) {
    o.values[0] = 1.0f;  // its size before the pulse
    SetAlpha(o, 0);
}

void EnterOrbitSpark(QolbeyObject& o) {
    o.rotationZ = DrawF(360);
    ScaleUp(o, DrawF(10) * 0.1f);
}

bool UpdateShield(QolbeyObject& o) {
    if (const QolbeyObject* orbiter = Orbiter(o)) {
        o.x = orbiter->x + o.Owner().facing * kShieldAhead;
        o.y = orbiter->y;
        o.rotationZ = SinDeg(-OrbiterAngle(*orbiter)) * -4.0f;
    }
    if (CommandHolds(o)) {
        o.scaleY = std::min(1.0f, o.scaleY + 0.1f);
        o.CheckGrazed(0);
        if (ReArm(o, kShieldReArm - 1, o.counters[0])) o.hitsLeft = 1;
        return true;
    }
    o.hitsLeft = 0;
    o.scaleX *= 0.9f;
    return !FadeOut(o, 10);
}

// Ends with its orbiter, and once its command is over when it has shrunk away (it would
// otherwise hold its pool slot for good).
bool UpdateShieldGlow(QolbeyObject& o) {
    const QolbeyObject* orbiter = Orbiter(o);
    if (!orbiter || o.values[0] < kGlowGone) {
        Die(o);
        return false;
    }
    o.x = orbiter->x;
    o.y = orbiter->y;
    if (!CommandHolds(o)) o.values[0] *= 0.98f;
    SetScale(o, o.values[0] * (1.0f + SinDeg(3.0f * static_cast<float>(o.partTicks)) * 0.2f));
    SetAlpha(o, std::min(255, Alpha(o) + 10));
    return true;
}

// It slows to a stop along its aim, waits, then flies back to the fighter's chest faster
// and faster; the orbiters circle where it is.
bool UpdateLaunchedOrbiter(QolbeyObject& o) {
    Qolbey& owner = o.Owner();
    owner.launchedOrbiterActive = 1;
    const bool opponentDown = owner.target && owner.target->hp < 1;
    if (owner.hp < 1 || opponentDown || owner.orbitTime < 1) {
        owner.launchedOrbiterActive = 0;
        Die(o);
        return false;
    }
    float& speed = o.params[1];
    float heading = o.params[0];
    std::int16_t& phase = o.counters[0];
    if (phase == kSlowing) {
        speed = std::max(0.0f, speed - 0.15f);
        if (speed <= 0.0f) phase = kWaiting;
    } else if (phase == kWaiting) {
        if (++o.counters[1] >= kLaunchWait) phase = kReturning;
    } else {
        speed += 0.2f;
        const float dx = owner.x - o.x;
        const float dy = owner.y + kOrbitHeight - o.y;
        if (std::hypot(dx, dy) < speed) {
            owner.launchedOrbiterActive = 0;
            owner.orbitMode = Qolbey::kOrbitCircling;
            Die(o);
            return false;
        }
        heading = -Atan2Deg(dy, o.facing * dx);
        o.params[0] = heading;
    }
    o.SetVelocityPolar(heading, speed);
    Move(o);
    owner.launchedOrbiterX = o.x;
    owner.launchedOrbiterY = o.y;
    return true;
}

bool UpdateOrbitTrail(QolbeyObject& o) {
    ScaleBy(o, 0.98f);
    return !FadeOut(o, 25);
}

bool UpdateOrbitSpark(QolbeyObject& o) {
    ScaleBy(o, 0.99f);
    if (FadeOut(o, 5)) return false;
    o.vy -= 0.1f;
    Move(o);
    return true;
}

}  // namespace qolbey
