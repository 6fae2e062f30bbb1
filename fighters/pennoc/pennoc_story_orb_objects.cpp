// The barrage orbs 920 of the story barrage 730: each circles its creation point on a
// widening orbit, glows (from about two seconds before its launch), then bursts into a blast
// that grows while it may hit and flies off; the blast leaves a shock ring. Orbs do not count
// in the owner's `storyObjectCount` (that counts the ring units 910 alone).
#include <algorithm>

#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_object.h"

namespace {

using namespace pennoc;
using namespace object_kit;
using fighter_kit::ByDifficulty;
using Object = PennocObject;

constexpr std::int16_t kOrbSpinning = 0;
constexpr std::int16_t kOrbGlowing = 1;
constexpr std::int16_t kOrbKnockedAway = 2;
constexpr std::int16_t kOrbLaunched = 3;
constexpr std::int16_t kOrbBlast = 4;
constexpr std::int16_t kOrbShockRing = 5;
constexpr std::int16_t kOrbSpark = 6;
constexpr std::int32_t kSpinTicks = 120;
constexpr std::int32_t kGlowTicks = 127;
constexpr std::uint32_t kGreyMode = 1;
constexpr std::uint32_t kAddedTintMode = 3;
constexpr int kOwnSoundBlast = 21;
constexpr std::int32_t kFadeStep = 7;

void EnterOrb(Object& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    if (o.part == kOrbSpinning) {
        o.values[1] = o.x;
        o.values[2] = o.y;
    } else if (o.part == kOrbBlast) {
        o.hitsLeft = 1;
        o.counters[1] = ByDifficulty<std::int16_t>({15, 30, 45, 60});
        Spawn(o, kObjectStoryOrb, o.x, o.y, o.facing, kLayerBack, 0.0f, 0.2f, kOrbShockRing);
    }
}

// Around the creation point, the radius growing by a speed that decays (to about 33 times
// the starting speed).
void OrbitStep(Object& o) {
    o.params[0] += 0.25f;
    o.params[1] += o.params[3];
    o.params[3] *= 0.97f;
    o.x = o.values[1] + o.facing * CosDeg(-o.params[0]) * o.params[1];
    o.y = o.values[2] + SinDeg(-o.params[0]) * o.params[1];
}

bool Launch(Object& o) {
    Spawn(o, kObjectStoryOrb, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.1f, kOrbBlast);
    o.PlayCharacterSound(kOwnSoundBlast);
    ShakeCamera(6.0f);
    o.vx = DrawF(10) - 5.0f;
    o.vy = DrawF(50) * 0.1f + 12.5f;
    o.colorMode = kGreyMode;
    o.GotoPart(kOrbLaunched);
    return true;
}

bool Glow(Object& o) {
    const std::int32_t launch = ByDifficulty<std::int32_t>({300, 240, 180, 180});
    if (o.partTicks >= launch - kGlowTicks) {
        o.colorMode = kAddedTintMode;
        const auto glow = static_cast<std::uint8_t>(2 * (o.partTicks - launch + kGlowTicks));
        SetTint(o, glow, glow, glow);
    }
    if (o.partTicks >= launch) return Launch(o);
    o.rotationZ = 0.0f;
    OrbitStep(o);
    return false;
}

// The blast may hit while it grows, until it hit, the owner is hit or its window passed;
// then it shrinks and fades toward red. True when it ended.
bool Blast(Object& o) {
    if (o.counters[0] == 0) {
        o.CheckGrazed(0);
        o.CheckBulletClash(3);
        ScaleUp(o, o.params[1]);
        o.params[1] *= 0.92f;
        if (o.hitsLeft == 0 || o.Owner().IsInHitStun() || o.partTicks > o.counters[1]) {
            o.hitsLeft = 0;
            o.counters[0] = 1;
        }
    }
    if (o.counters[0] != 1) return false;
    o.hitsLeft = 0;
    ScaleBy(o, 0.98f);
    return FadeOutDarkening(o, kFadeStep, 0x0000FFFFu);
}

bool OrbPart(Object& o) {
    if (o.part <= kOrbGlowing && (o.Owner().IsInHitStun() || o.hp < 0)) {
        o.GotoPart(kOrbKnockedAway);
        return true;
    }
    switch (o.part) {
        case kOrbSpinning:
            if (o.partTicks >= kSpinTicks) {
                o.rotationZ = 0.0f;
                o.NextPart();
                return true;
            }
            o.rotationZ += 20.0f;
            OrbitStep(o);
            return false;
        case kOrbGlowing:
            return Glow(o);
        case kOrbKnockedAway:
            // Orbs are placed on their orbit without velocity, so the tumble falls straight.
            return KnockedAway(o, kKnockedAwayFade);
        case kOrbLaunched:
            o.vy -= 0.5f;
            o.rotationZ += 30.0f;
            if (FadeAboveOrEnd(o, 20)) return true;
            Move(o);
            return false;
        case kOrbBlast:
            return Blast(o);
        case kOrbShockRing:
            ScaleUp(o, o.params[1]);
            o.params[1] = std::max(o.params[1] * 0.92f, 0.05f);
            return FadeOutDarkening(o, kFadeStep, 0x0000FFFFu);
        case kOrbSpark:
            ScaleUp(o, 0.01f);
            o.params[1] = std::max(o.params[1] * 0.92f, 0.05f);
            o.SetVelocityPolar(o.params[0], o.params[1]);
            if (FadeOutDarkening(o, kFadeStep, 0x0000FFFFu)) return true;
            Move(o);
            return false;
        default:
            return false;
    }
}

void UpdateOrb(Object& o) {
    if (!OrbPart(o)) StepOrDie(o);
}

constexpr Object::Entry kStoryOrbObjectsEntries[] = {
    {kObjectStoryOrb, kObjectStoryOrb, EnterOrb, UpdateOrb},
};

}  // namespace

namespace pennoc {

std::span<const PennocObject::Entry> StoryOrbObjects() {
    return kStoryOrbObjectsEntries;
}

}  // namespace pennoc
