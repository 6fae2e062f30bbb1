// The objects of Nebbit's strikes from above: the strike 852 of spell 602 (falling from high
// up onto the fighter, its core hitting every 5 frames while the spell holds, its glow, its
// sparks and the flashes of the random strikes) and the orb 853 of spell 603 (growing above
// the fighter, then rising with a hit area that may hit 26 times, for 300 frames at most).
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/nebbit/nebbit_attack_steps.h"
#include "fighters/nebbit/nebbit_ids.h"
#include "fighters/nebbit/nebbit_object_steps.h"

namespace {
namespace nebbit_spell_strike_objects_local {

using namespace nebbit;
using namespace object_kit;
using Object = NebbitObject;

bool OwnerIn(const Object& o, std::int16_t action) {
    return o.Owner().action == action;
}

// 852: 0 a falling strike, 1 the descending strike, 2 the core, 3 the glow, 4 a spark, 5 a
// random strike's flash, 6 its burst.
constexpr std::int16_t kFalling = 0;
constexpr std::int16_t kDescending = 1;
constexpr std::int16_t kCore = 2;
constexpr std::int16_t kGlow = 3;
constexpr std::int16_t kSpark = 4;
constexpr std::int16_t kFlash = 5;
constexpr std::int16_t kFlashBurst = 6;
constexpr float kDropHeight = 1000.0f;

void EnterSkyStrike(Object& o) {
    o.rotationZ = o.Param(0);
    o.hitsLeft = 1;
    o.values[0] = kDropHeight;
    GotoStartPart(o);
    if (o.part == kFlash) SpawnHere(o, kObjectSkyStrike, 0.0f, 0.0f, kFlashBurst);
}

// The core hits again 5 frames after each contact while the spell's first parts play.
bool RunCore(Object& o) {
    const Nebbit& owner = o.Owner();
    if (owner.part > 1) return FadeWithGreenAndRed(o, 15, 15);
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    o.x = owner.x;
    o.y = owner.y;
    if (o.hitResult != 0 && ++o.counters[0] >= 5) {
        o.counters[0] = 0;
        o.hitResult = 0;
        o.hitsLeft = 1;
    }
    return false;
}

// True when the object ended.
bool RunSkyStrikePart(Object& o) {
    const Nebbit& owner = o.Owner();
    switch (o.part) {
        case kFalling:
            o.y = std::max(FloorUnder(o), o.y - 160.0f);
            o.CheckGrazed(0);
            ReArm(o, 9, o.counters[0]);
            if (o.partTicks >= 30) {
                o.scaleX *= 0.95f;
                return Fade(o, 15, 15);
            }
            return false;
        case kDescending:
            if (!OwnerIn(o, 602)) break;
            o.values[0] = std::max(0.0f, o.values[0] - 120.0f);
            o.x = owner.x;
            o.y = owner.y + 320.0f + o.values[0];
            o.CheckGrazed(0);
            if (o.partTicks >= 20) o.scaleX *= 0.95f;
            return o.partTicks >= 25 && Fade(o, 15, 15);
        case kCore:
            if (!OwnerIn(o, 602)) break;
            return RunCore(o);
        case kGlow:
            if (!OwnerIn(o, 602)) break;
            if (owner.part > 1) return FadeWithGreenAndRed(o, 15, 15);
            o.x = owner.x;
            o.y = owner.y;
            return false;
        case kSpark:
            return RunSinkingSpark(o);
        case kFlash:
            ScaleBy(o, 0.9f);
            return o.partTicks >= 5 && FadeWithGreenAndRed(o, 10, 11);
        default:
            ScaleUp(o, 0.15f);
            return FadeWithGreenAndRed(o, 15, 16);
    }
    Die(o);
    return true;
}

void UpdateSkyStrike(Object& o) {
    if (RunSkyStrikePart(o)) return;
    StepOrDie(o);
}

// 853: 0 the orb, 1 its flash, 2 its hit area, 3 the hit area's spark, 4 a spark of the
// opening ring. The orb's phase (first work counter): 0 growing, 1 rising, 2 fading.
constexpr std::int16_t kOrb = 0;
constexpr std::int16_t kOrbFlash = 1;
constexpr std::int16_t kHitArea = 2;
constexpr std::int16_t kAreaSpark = 3;
constexpr std::int16_t kOrbSpark = 4;
constexpr std::int16_t kGrowing = 0;
constexpr std::int16_t kRising = 1;
constexpr std::int16_t kFading = 2;
constexpr std::int32_t kOrbHits = 26;
constexpr std::int32_t kOrbLife = 300;

void EnterOrb(Object& o) {
    o.rotationZ = o.Param(0);
    GotoStartPart(o);
    if (o.part == kOrb) {
        o.scaleX = 0.0f;
        o.scaleY = 0.0f;
    } else if (o.part == kOrbFlash) {
        o.scaleY = 4.0f;
    } else if (o.part == kHitArea) {
        o.values[0] = 1.0f;
        o.hitsLeft = kOrbHits;
    }
}

void OpenOrb(Object& o) {
    o.counters[0] = kRising;
    for (int k = 0; k < 8; ++k) {
        const float angle = 45.0f * static_cast<float>(k) + 22.5f + o.values[0];
        Spawn(o, kObjectOrb, o.x, o.y, o.facing, LayerUpTo180(angle), angle, 40.0f,
              static_cast<float>(kOrbSpark));
    }
    SpawnChild(o, kObjectOrb, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
               static_cast<float>(kHitArea));
    SpawnHere(o, kObjectOrb, 0.0f, 0.0f, kOrbFlash);
}

bool RunOrb(Object& o) {
    std::int16_t& phase = o.counters[0];
    if (phase <= kRising && o.Owner().hp <= 0) phase = kFading;
    bool ended = false;
    if (phase == kGrowing) {
        ScaleUp(o, 0.25f);
        if (o.scaleX >= 1.0f) OpenOrb(o);
    } else if (phase == kRising) {
        o.vy = std::min(1.0f, o.vy + 0.1f);
        if (o.partTicks % 2 == 0) {
            o.rotationZ = DrawF(360);
            SetScale(o, 2.0f + DrawF(10) * 0.1f);
        }
        if (o.partTicks >= kOrbLife) phase = kFading;
    } else {
        ScaleBy(o, 0.9f);
        ended = FadeWithGreenAndRed(o, 15, 15);
    }
    if (!ended) o.y += o.vy;
    return ended;
}

// The hit area rides on the orb, growing from 1 to 2 times a 160-wide square, hitting again
// 5 frames after each contact; its last hit sends the orb to its fade.
bool RunHitArea(Object& o) {
    auto* orb = static_cast<Object*>(o.parentObject);
    if (orb) {
        o.x = orb->x;
        o.y = orb->y;
    }
    if (!orb || orb->counters[0] == kFading) o.counters[0] = 1;
    if (o.counters[0] != 0) {
        o.hitsLeft = 0;
        ScaleBy(o, 0.98f);
        return FadeWithGreenAndRed(o, 15, 15);
    }
    if (o.partTicks % 7 == 0) SpawnHere(o, kObjectOrb, 0.0f, 0.0f, kAreaSpark);
    SetScale(o, 2.0f - o.values[0]);
    o.values[0] *= 0.9f;
    const auto half = static_cast<std::int32_t>(80.0f * o.scaleX);
    o.SetExtraAttackBox(-half, half, half, -half, 0, 0, 0);
    if (orb->counters[0] == kRising) {
        o.CheckGrazed(0);
        if (o.hitResult != 0 && ++o.counters[1] >= 5) {
            o.counters[1] = 0;
            o.hitResult = 0;
        }
    }
    if (o.hitsLeft <= 0) orb->counters[0] = kFading;
    return false;
}

bool RunOrbPart(Object& o) {
    const Nebbit& owner = o.Owner();
    switch (o.part) {
        case kOrb:
            return RunOrb(o);
        case kOrbFlash:
            o.scaleX *= 0.99f;
            if (!OwnerIn(o, 603)) {
                Die(o);
                return true;
            }
            if (owner.part <= 1) {
                o.x = owner.x;
                o.y = owner.y + 360.0f;
            }
            return o.frame == 4 && FadeWithGreenAndRed(o, 15, 15);
        case kHitArea:
            return RunHitArea(o);
        case kAreaSpark:
            ScaleUp(o, 0.3f);
            return FadeWithGreenAndRed(o, 20, 20);
        default:
            return RunSinkingSpark(o);
    }
}

void UpdateOrb(Object& o) {
    if (EndedByClash(o) || RunOrbPart(o)) return;
    StepOrDie(o);
}

constexpr Object::Entry kNebbitSpellStrikeObjects[] = {
    {kObjectSkyStrike, kObjectSkyStrike, EnterSkyStrike, UpdateSkyStrike},
    {kObjectOrb, kObjectOrb, EnterOrb, UpdateOrb},
};

}  // namespace nebbit_spell_strike_objects_local
using namespace nebbit_spell_strike_objects_local;
}  // namespace

namespace nebbit {

std::span<const NebbitObject::Entry> SpellStrikeObjects() {
    return kNebbitSpellStrikeObjects;
}

}  // namespace nebbit
