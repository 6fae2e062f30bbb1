// The shots of Nebbit's spells: the aimed shot 856 of spell 606 (flying 30 frames, then
// pausing and aiming at the opponent three times), the spiral shots 860 of spells 610 and
// 660 (spiralling out around where they started for 450 frames) and the star 861 of spells
// 611 and 661 (five points circling a drifting centre, each spanning a beam to the next).
#include <algorithm>
#include <cmath>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/nebbit/nebbit_attack_steps.h"
#include "fighters/nebbit/nebbit_ids.h"
#include "fighters/nebbit/nebbit_object_steps.h"

namespace {
namespace nebbit_spell_shot_objects_local {

using namespace nebbit;
using namespace object_kit;
using Object = NebbitObject;

constexpr float kFlarePart = 7.0f;

// The green and red of a trail fall by 10 a frame; once green is nearly gone, the trail
// fades by 10.
bool RunTrailFade(Object& o) {
    const std::uint32_t red = (o.color >> 16) & 0xFFu;
    const std::uint32_t green = (o.color >> 8) & 0xFFu;
    if (green < 10) {
        o.color &= ~0x00FFFF00u;
        return Fade(o, 10, 10);
    }
    o.color = (o.color & ~0x00FFFF00u) | ((red - std::min(red, 10u)) << 16) | ((green - 10) << 8);
    return false;
}

// 856: 0 the shot, 1 a flash, 2 a trail, 3 the aimed shot, 4 a spark, 5 a glint.
constexpr std::int16_t kShot = 0;
constexpr std::int16_t kFlash = 1;
constexpr std::int16_t kTrail = 2;
constexpr std::int16_t kAimed = 3;
constexpr std::int16_t kSpark = 4;
constexpr int kSoundAim = 13;
constexpr int kAims = 2;  // aims after the first

void EnterAimedShot(Object& o) {
    o.rotationZ = o.Param(0);
    o.hitsLeft = 1;
    GotoStartPart(o);
    if (o.part == kShot) SpawnHere(o, kObjectAimedShot, DrawF(360), 0.0f, kFlash);
}

void TrailAndSparks(Object& o) {
    if (o.partTicks % 5 == 0) SpawnHere(o, kObjectAimedShot, o.Param(0), 0.0f, kTrail);
    if (o.partTicks % 2 == 0) {
        const float angle = DrawF(360);
        const float speed = DrawF(10) + 2.0f;
        SpawnHere(o, kObjectAimedShot, angle, speed, kSpark);
    }
}

void MaybeFlare(Object& o) {
    if (Draw(100) <= 10) SpawnHere(o, kObjectChargedShot, 0.0f, 0.0f, kFlarePart);
}

// Stopped and disarmed in a fresh aimed part.
void Pause(Object& o) {
    o.hitsLeft = 0;
    o.hitResult = 0;
    o.GotoPart(kAimed);
    o.clashCount = 0;
    o.vx = 0.0f;
    o.vy = 0.0f;
}

// True when the frame's program stops there.
bool RunShot(Object& o) {
    o.CheckGrazed(0);
    o.CheckBulletClash(3);
    TrailAndSparks(o);
    MaybeFlare(o);
    if (o.partTicks >= 30) {
        Pause(o);
        return true;
    }
    PolarVelocity(o);
    Move(o);
    return false;
}

void Aim(Object& o) {
    o.Owner().PlayCharacterSound(kSoundAim);
    const Character* target = o.Owner().target;
    EnsureParams(o, 3);
    if (target) {
        o.params[0] = -Atan2Deg(target->y + 100.0f - o.y, (target->x - o.x) * o.facing);
    }
    o.hitsLeft = 1;
    SpawnHere(o, kObjectAimedShot, DrawF(360), 0.0f, kFlash);
}

// True when the object ended or its frame's program stops there.
bool RunAimed(Object& o) {
    if (o.partTicks >= 180) {
        Die(o);
        return true;
    }
    o.CheckGrazed(0);
    o.CheckBulletClash(3);
    MaybeFlare(o);
    if (o.partTicks < 5) o.hitsLeft = 0;
    if (o.partTicks == 5) Aim(o);
    if (o.partTicks > 5) {
        PolarVelocity(o);
        TrailAndSparks(o);
    }
    if (o.partTicks >= 30 && o.counters[0] < kAims) {
        ++o.counters[0];
        Pause(o);
        return true;
    }
    Move(o);
    return false;
}

void UpdateAimedShot(Object& o) {
    if (EndedByClash(o)) return;
    switch (o.part) {
        case kShot:
            if (RunShot(o)) return;
            break;
        case kFlash:
            ScaleUp(o, 0.01f);
            break;
        case kTrail:
            if (o.partTicks >= 20 && RunTrailFade(o)) return;
            break;
        case kAimed:
            if (RunAimed(o)) return;
            break;
        case kSpark:
            EnsureParams(o, 3);
            o.params[1] *= 0.9f;
            PolarVelocity(o);
            o.scaleX += 0.1f;
            o.scaleY *= 0.9f;
            if (o.partTicks >= 25 && FadeWithGreenAndRed(o, 5, 5)) return;
            Move(o);
            break;
        default:
            if (o.partTicks >= 6 && FadeWithGreenAndRed(o, 10, 10)) return;
            break;
    }
    if (StepOrDie(o)) return;
    if (EnteredPart(o, kTrail) || EnteredPart(o, kAimed)) Die(o);
}

// 860: 0 a spiral shot, 1 a flash, 2 a trail, 3 a spark, 4 the centre piece, 5 a glint, 6 a
// hit flash.
constexpr std::int16_t kSpiral = 0;
constexpr std::int16_t kSpiralFlash = 1;
constexpr std::int16_t kSpiralTrail = 2;
constexpr std::int16_t kSpiralSpark = 3;
constexpr std::int16_t kCentre = 4;
constexpr std::int16_t kGlint = 5;
constexpr std::int32_t kSpiralLife = 450;
constexpr float kOutward = 1.5f;
constexpr float kAround = 7.0f;

void EnterSpiralShot(Object& o) {
    o.rotationZ = o.Param(0);
    GotoStartPart(o);
    switch (o.part) {
        case kSpiral:
            o.values[0] = o.x;
            o.values[1] = o.y;
            o.values[2] = 45.0f;
            o.values[3] = o.Param(0);
            PolarVelocity(o);
            break;
        case kSpiralTrail:
            o.hitsLeft = 1;
            break;
        case kSpiralSpark:
            SetScale(o, 0.5f + DrawF(10) * 0.1f);
            break;
        case kCentre:
            o.scaleX = 0.0f;
            o.scaleY = 0.0f;
            break;
        case kGlint:
            break;
        default:
            o.hitsLeft = 1;
            break;
    }
}

// The spiral's velocity: 1.5 outward and 7 around the centre (the sense by the facing).
void SteerSpiral(Object& o) {
    const float dx = o.x - o.values[0];
    const float dy = o.y - o.values[1];
    const float r = std::sqrt(dx * dx + dy * dy);
    if (r <= 0.0f) return;
    const auto facing = static_cast<float>(o.facing);
    o.vx = (kOutward * dx + kAround * facing * dy) / r;
    o.vy = (kOutward * dy - kAround * facing * dx) / r;
    EnsureParams(o, 3);
    o.params[0] = -Atan2Deg(o.vy, o.vx * facing);
}

// The spiral shots move by their velocity as it is, not along the facing.
void MoveUnfaced(Object& o) {
    o.x += o.vx;
    o.y += o.vy;
}

bool RunSpiral(Object& o) {
    if (o.counters[0] != 0) {
        ScaleBy(o, 0.99f);
        if (FadeWithGreenAndRed(o, 10, 10)) return true;
        MoveUnfaced(o);
        return false;
    }
    if (o.partTicks >= 2) SteerSpiral(o);
    o.CheckGrazed(0);
    o.CheckBulletClash(3);
    if (o.partTicks >= 8 && o.partTicks % 8 == 0) {
        SpawnHere(o, kObjectSpiralShot, o.Param(0), 0.0f, kSpiralTrail);
    }
    if (o.partTicks >= kSpiralLife) {
        o.counters[0] = 1;
        return true;
    }
    MoveUnfaced(o);
    return false;
}

bool RunCentre(Object& o) {
    std::int16_t& phase = o.counters[0];
    if (phase == 0) {
        ScaleUp(o, 0.1f);
        if (o.scaleX >= 1.0f) phase = 1;
    } else if (phase == 1 && o.partTicks % 2 == 0) {
        o.rotationZ = DrawF(360);
        SetScale(o, 2.0f + DrawF(10) * 0.1f);
    }
    if (phase <= 1) {
        const Nebbit& owner = o.Owner();
        const bool showering = owner.action == 610 || owner.action == 660;
        if (showering && owner.part <= 1) {
            o.x = owner.x;
            o.y = owner.y + 275.0f;
        } else {
            phase = 2;
        }
    }
    if (phase != 2) return false;
    ScaleBy(o, 0.9f);
    return FadeWithGreenAndRed(o, 15, 15);
}

// True when the object ended or its frame's program stops there.
bool RunSpiralPart(Object& o) {
    switch (o.part) {
        case kSpiral:
            return RunSpiral(o);
        case kSpiralFlash:
            ScaleUp(o, 0.01f);
            return false;
        case kSpiralTrail:
            o.CheckGrazed(0);
            o.CheckBulletClash(3);
            return RunTrailFade(o);
        case kSpiralSpark:
            EnsureParams(o, 3);
            o.params[1] *= 0.9f;
            PolarVelocity(o);
            if (o.partTicks >= 10) {
                ScaleBy(o, 0.98f);
                if (FadeWithGreenAndRed(o, 5, 5)) return true;
            }
            MoveUnfaced(o);
            return false;
        case kCentre:
            return RunCentre(o);
        case kGlint:
            ScaleUp(o, 0.5f);
            return FadeWithGreenAndRed(o, 15, 15);
        default:
            o.CheckGrazed(0);
            o.CheckBulletClash(0);
            if (o.partTicks >= 4) o.hitsLeft = 0;
            ScaleBy(o, 0.95f);
            return FadeWithGreenAndRed(o, 15, 15);
    }
}

void UpdateSpiralShot(Object& o) {
    if (EndedByClash(o) || RunSpiralPart(o)) return;
    if (StepOrDie(o)) return;
    if (EnteredPart(o, kSpiralTrail)) Die(o);
}

constexpr Object::Entry kNebbitSpellShotObjects[] = {
    {kObjectAimedShot, kObjectAimedShot, EnterAimedShot, UpdateAimedShot},
    {kObjectSpiralShot, kObjectSpiralShot, EnterSpiralShot, UpdateSpiralShot},
};

}  // namespace nebbit_spell_shot_objects_local
using namespace nebbit_spell_shot_objects_local;
}  // namespace

namespace nebbit {

std::span<const NebbitObject::Entry> SpellShotObjects() {
    return kNebbitSpellShotObjects;
}

}  // namespace nebbit
