// The shell 815 thrown high by the throw skills: it rises (part 3), falls (part 0) and bursts
// into sparks (part 2) with an afterglow on contact, on the floor or after 120 frames; and
// the debris 850 of the rolling charge and the long roll, swelling as it falls away.
#include <algorithm>

#include "engine/core/random.h"
#include "fighters/zandow/zandow.h"
#include "fighters/zandow/zandow_ids.h"
#include "fighters/zandow/zandow_object.h"
#include "fighters/zandow/zandow_object_steps.h"

namespace {

using namespace zandow;
using namespace object_kit;
using Object = ZandowObject;

// Other code passes these part numbers as plain values: the throw skill spawns shells with 3 and
// the falling shot of the orb bursts into part 2. Renumbering them means changing those calls too.
constexpr std::int16_t kShellFallPart = 0;
constexpr std::int16_t kShellFadePart = 1;
constexpr std::int16_t kShellSparkPart = 2;
constexpr std::int16_t kShellRisePart = 3;
constexpr std::int32_t kShellLife = 120;

void EnterShell(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = 1;
    // Size and angle are drawn for every part, then the sparks replace both below with a fixed
    // size of 1.25 and a new angle.
    SetScale(o, static_cast<float>(RandomInt(40)) * 0.01f + 0.8f);
    o.rotationZ = static_cast<float>(RandomU32() % 360);
    GotoStartPart(o);
    if (o.part == kShellFallPart || o.part == kShellRisePart) {
        o.hitsLeft = 1;
        o.SetVelocityPolar(o.params[0], o.params[1]);
    } else if (o.part == kShellSparkPart) {
        o.SetVelocityPolar(o.params[0], o.params[1]);
        o.rotationZ = static_cast<float>(RandomInt(360));
        SetScale(o, 1.25f);
    }
}

void BurstShell(Object& o) {
    BurstOfEight(o, kObjectShell, BurstSpeed::kSlow, kShellSparkPart);
    // The afterglow receives the shell's last velocity as its first two parameters.
    SpawnHere(o, kObjectAfterglow, o.vx, o.vy, 0.0f);
    Die(o);
}

// Parts 0 and 3; false when the shell ended.
bool Fly(Object& o) {
    // This ending bursts into sparks but leaves no afterglow, unlike BurstShell. The follow-ups
    // and the graze or clash below end the shell with neither.
    if (o.CheckOwnerHit(0, 0, 0)) {
        BurstOfEight(o, kObjectShell, BurstSpeed::kSlow, kShellSparkPart);
        Die(o);
        return false;
    }
    if (o.SpawnFollowUps()) {
        Die(o);
        return false;
    }
    const bool rising = o.part == kShellRisePart;
    // Gravity takes 0.5 per tick down to a limit that depends on the part. A shell falling from
    // rest reaches its limit of -4 after eight ticks.
    o.vy = std::max(rising ? -6.0f : -4.0f, o.vy - 0.5f);
    if (o.CheckGrazed(10) || o.CheckBulletClash(4)) {
        Die(o);
        return false;
    }
    // The top of the flight turns part 3 into part 0. The local flag still says rising, so the
    // floor is first tested on the next tick.
    if (rising && o.vy <= 0.0f) o.GotoPart(kShellFallPart);
    const bool floor = !rising && FloorUnder(o) >= o.y;
    if (o.hitResult != 0 || o.partTicks >= kShellLife || floor) {
        BurstShell(o);
        return false;
    }
    return true;
}

bool RunShellPart(Object& o) {
    switch (o.part) {
        case kShellFallPart:
        case kShellRisePart:
            // Fly sets the velocity and Move applies it. A false result means the shell is dead
            // and must neither move nor step.
            if (!Fly(o)) return false;
            Move(o);
            return true;
        case kShellFadePart:
            return !FadeOut(o, 15);
        case kShellSparkPart:
            return SparkDrift(o);
        default:
            return true;
    }
}

void UpdateShell(Object& o) {
    // Leaving the field by more than the margin removes the shell at once, without sparks or
    // afterglow.
    if (EndedByResult(o) || o.x < -100.0f || o.x > 1380.0f || o.y < -100.0f || o.y > 1360.0f) {
        Die(o);
        return;
    }
    if (RunShellPart(o)) StepOrDie(o);
}

void EnterRollDebris(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    // Only part 1 is thrown and swells. Other parts play their animation in place until StepOrDie
    // ends them.
    if (o.part != 1) return;
    o.rotationZ = static_cast<float>(RandomInt(360));
    o.values[0] = 0.5f;
    o.SetVelocityPolar(o.params[0], o.params[1]);
    SetScale(o, static_cast<float>(RandomInt(10)) * 0.1f + 1.0f);
}

void UpdateRollDebris(Object& o) {
    if (o.part == 1) {
        ScaleUp(o, o.values[0]);
        o.vy -= 0.3f;
        // The growth step shrinks quickly to a small constant: 0.5 on the first tick, 0.2 on the
        // second, then 0.05 from there on.
        o.values[0] = std::max(0.05f, o.values[0] - 0.3f);
        // The fade begins at tick 30. When it is over, the return skips both the move and the
        // step.
        if (o.partTicks >= 30 && FadeOut(o, 15)) return;
        Move(o);
    }
    StepOrDie(o);
}

constexpr ZandowObject::Entry kZandowShellObjects[] = {
    {kObjectShell, kObjectShell, EnterShell, UpdateShell},
    {kObjectRollDebris, kObjectRollDebris, EnterRollDebris, UpdateRollDebris},
};

}  // namespace

namespace zandow {

std::span<const ZandowObject::Entry> ShellObjects() {
    return kZandowShellObjects;
}

}  // namespace zandow
