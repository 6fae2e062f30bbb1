// 869, the orbs of the hit chain (spell 619) and of its finisher 669: part 0 the seven orbs
// circling the fighter, 1 the glow of a lit orb, 2 a flash, 3 a shot, 4 a ring, 5 a swirl.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"
#include "fighters/tavren/tavren_spell_ids.h"
#include "fighters/tavren/tavren_spell_objects.h"

using namespace object_kit;

namespace {

using namespace tavren;

constexpr std::int32_t kChainDestroyedByClash = 5;
constexpr std::int16_t kChainOrb = 0;
constexpr std::int16_t kChainGlow = 1;
constexpr std::int16_t kChainFlash = 2;
constexpr std::int16_t kChainShot = 3;
constexpr std::int16_t kChainRing = 4;
constexpr std::int16_t kChainSwirl = 5;
// A swirl spins and stretches for this many ticks before it fades.
constexpr std::int32_t kSwirlFadeTick = 15;

float Random10ths(std::uint32_t n) {
    return 0.1f * static_cast<float>(RandomInt(n));
}

void EnterChainOrb(TavrenObject& o) {
    o.freezeExempt = 1;
    EnsureParams(o, 2);
    if (o.Param(2) != 0.0f) GotoStartPart(o);
    switch (o.part) {
        case kChainOrb:
            o.values[0] = 0.2f;    // vertical squash
            o.values[1] = 360.0f;  // wobble amplitude
            o.values[2] = 10.0f;   // radius growth
            break;
        case kChainFlash:
            o.rotationZ = static_cast<float>(RandomInt(360));
            break;
        case kChainShot:
            o.rotationZ = o.params[0];
            o.SetVelocityPolar(o.params[0], o.params[1]);
            o.hitsLeft = 1;
            break;
        case kChainSwirl:
            o.values[0] = 10.0f - static_cast<float>(RandomInt(20));
            o.scaleX = 0.5f + Random10ths(10);
            o.scaleY = 0.5f + Random10ths(10);
            break;
        default:
            break;
    }
}

void SpawnFlash(TavrenObject& o) {
    const float flash[3] = {0.0f, 0.0f, static_cast<float>(kChainFlash)};
    o.CreateObject(kObjectChainOrb, o.x, o.y, o.facing, kLayerFront, flash, 3);
}

// Around the fighter: the angle `params`[0], the radius `params`[1], squashed vertically.
void Circle(TavrenObject& o, const Tavren& owner) {
    o.rotationZ = SinDeg(4.0f * static_cast<float>(o.partTicks)) * o.values[1];
    o.x = owner.x + CosDeg(-o.params[0]) * o.params[1];
    o.y = owner.y + 100.0f + SinDeg(-o.params[0]) * o.params[1] * o.values[0];
}

// True when the orb was released.
bool UpdateRingOrb(TavrenObject& o) {
    const Tavren& owner = o.Owner();
    if (owner.action == kHitChainFinish) {
        // The finisher spins the ring up until the fighter's part 1 is over.
        o.values[3] = std::max(o.values[3] - 0.5f, -15.0f);
        o.params[0] += o.values[3];
        o.values[0] = std::min(o.values[0] + 0.05f, 1.0f);
        Circle(o, owner);
        if (owner.part > 1) {
            SpawnFlash(o);
            Die(o);
            return true;
        }
    } else {
        o.values[3] = 10.0f * SinDeg(static_cast<float>(o.partTicks));
        o.params[0] += o.values[3];
        Circle(o, owner);
        o.layer = SinDeg(o.params[0]) >= 0.0f ? kLayerFront : kLayerBack;
        o.params[1] += o.values[2];
        o.values[2] = std::max(o.values[2] - 0.4f, 0.0f);
    }
    if (o.counters[0] == 0 && o.Param(3) < static_cast<float>(owner.hitChainCount)) {
        // Lit by the counted hit of its number.
        o.counters[0] = 1;
        const float glow[3] = {0.0f, 0.0f, static_cast<float>(kChainGlow)};
        o.CreateChildObject(kObjectChainOrb, o.x, o.y, o.facing, kLayerFront, glow, 3);
        SpawnFlash(o);
        o.PlayCharacterSound(kVoiceBeams);
    }
    if (owner.hitChainTimer < 1 && owner.action != kHitChainFinish) {
        SpawnFlash(o);
        Die(o);
        return true;
    }
    return false;
}

// The glow pulses with its orb's part tick; true when it lost its orb.
bool UpdateGlow(TavrenObject& o) {
    if (!o.parent) {
        Die(o);
        return true;
    }
    o.x = o.parent->x;
    o.y = o.parent->y;
    const float pulse = SinDeg(3.0f * static_cast<float>(o.parent->partTicks));
    const std::int32_t level = ToIntUpward(127.0f + 127.0f * pulse);
    SetAlpha(o, level);
    SetRedGreen(o, level);
    return false;
}

void UpdateChainOrb(TavrenObject& o) {
    if (o.hitResult == kChainDestroyedByClash) {
        Die(o);
        return;
    }
    switch (o.part) {
        case kChainOrb:
            if (UpdateRingOrb(o)) return;
            break;
        case kChainGlow:
            if (UpdateGlow(o)) return;
            break;
        case kChainFlash:
            ScaleUp(o, 0.15f);
            if (Fade(o, 15, true)) return;
            break;
        case kChainShot:
            o.CheckGrazed(0);
            Move(o);
            if (o.x > 1380.0f || o.x < -100.0f || o.y > 1000.0f || o.y < -200.0f) {
                Die(o);
                return;
            }
            break;
        case kChainRing:
            ScaleUp(o, 0.5f);
            if (Fade(o, 10)) return;
            break;
        case kChainSwirl:
            o.rotationZ += o.values[0];
            o.values[0] *= 0.95f;
            o.scaleX += 0.15f;
            o.scaleY *= 0.97f;
            if (o.partTicks > kSwirlFadeTick && Fade(o, 15)) return;
            break;
        default:
            break;
    }
    StepOrDie(o);
}

constexpr TavrenObject::Entry kSpellObjectsChainEntries[] = {
    {kObjectChainOrb, kObjectChainOrb, EnterChainOrb, UpdateChainOrb},
};

}  // namespace

namespace tavren {

std::span<const TavrenObject::Entry> ChainOrbObjects() {
    return kSpellObjectsChainEntries;
}

}  // namespace tavren
