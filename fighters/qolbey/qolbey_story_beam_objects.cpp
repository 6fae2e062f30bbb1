// The beams of the story spells and their parts, all object 920 by part: the charge glow 4
// and its flares 5; the beam 10 of 730 and the sweeping beam 12 of 733, strips cut to their
// length that grow, hit along a box laid over them and drop sub-shots 2 by difficulty; the
// beam parts 9 (at the origin, with flares 3) and 11 (the tip); the sparks 1 and the far-end
// flares 6 of the sweeping beam.
#include <algorithm>
#include <array>
#include <cmath>

#include "battle/collision/hit_result.h"
#include "effects/mask_sprite.h"
#include "engine/core/cos_table.h"
#include "fighters/qolbey/qolbey_story.h"

namespace {
namespace story_beam_objects_local {

using namespace qolbey;
using namespace object_kit;
using Object = QolbeyObject;

constexpr std::int16_t kSparkPart = 1;
constexpr std::int16_t kSubShotPart = 2;
constexpr std::int16_t kPartFlarePart = 3;
constexpr std::int16_t kChargeGlowPart = 4;
constexpr std::int16_t kGlowFlarePart = 5;
constexpr std::int16_t kFarFlarePart = 6;
constexpr std::int16_t kOriginPart = 9;
constexpr std::int16_t kBeamPart = 10;
constexpr std::int16_t kTipPart = 11;
constexpr std::int16_t kSweepPart = 12;
constexpr float kLongest = 1380.0f;
constexpr float kStripHeight = 256.0f;
constexpr float kGoneScale = 0.01f;
constexpr std::uint32_t kRedGreen = 0x00FFFF00u;

void Spawn920(Object& o, float x, float y, std::int8_t layer, float p0, float p1, float p2,
              float p3) {
    const float params[4] = {p0, p1, p2, p3};
    o.CreateObject(kObjectStoryBeam, x, y, o.facing, layer, params, 4);
}
void Attach920(Object& o, float p0, float p1, float p2, float p3) {
    const float params[4] = {p0, p1, p2, p3};
    o.CreateChildObject(kObjectStoryBeam, o.x, o.y, o.facing, kStoryLayer, params, 4);
}

bool OwnerHit(const Object& o) {
    return o.Owner().IsInHitStun();
}

const Object* LiveParent(const Object& o) {
    return o.parent && o.parent->alive > 0 ? o.parent : nullptr;
}

// The speed `params`[1] along the heading `params`[0], then moved.
void FlyOn(Object& o) {
    o.SetVelocityPolar(o.params[0], o.params[1]);
    Move(o);
}

// The beams ---------------------------------------------------------------------------
// `values`[0] the texture scroll, [1] the length; `counters`[0] set once narrowing,
// [1] the frames since a contact.
float& Length(Object& o) {
    return o.values[1];
}
bool Narrowing(const Object& o) {
    return o.counters[0] != 0;
}

// Sub-shots by difficulty: none at 0; every `every` ticks with a life of `life`.
struct SubShots {
    std::int32_t every;
    float life;
};
constexpr std::array<SubShots, kStoryDifficultyCount> kBeamShots = {{
    {0, 0.0f},
    {6, 30.0f},
    {3, 60.0f},
    {2, 120.0f},
}};
constexpr std::array<SubShots, kStoryDifficultyCount> kSweepShots = {{
    {0, 0.0f},
    {6, 180.0f},
    {3, 240.0f},
    {2, 300.0f},
}};

bool SubShotDue(const Object& o, const SubShots& shots) {
    return shots.every > 0 && o.partTicks % shots.every == 0;
}

void EnterBeam(Object& o) {
    o.SetSpriteRect(0.0f, 0.0f, 0.0f, kStripHeight);
    o.scaleX = 1.0f;
    o.scaleY = o.params[3];
    o.hitsLeft = 99;
    Attach920(o, o.params[0], 0.0f, kOriginPart, o.params[3]);
    Attach920(o, o.params[0], 0.0f, kTipPart, o.params[3]);
    if (o.part != kSweepPart) return;
    o.CreateMaskSprite(kObjectStageMask);
    if (o.mask) {
        o.mask->scaleX = 25.0f;
        o.mask->scaleY = 10.0f;
        o.mask->x = 640.0f;
        o.mask->y = 0.0f;
        o.mask->facing = o.facing;
    }
    o.rotationZ = o.params[0];
}

// The hits of a beam that still holds: its box along the length, re-armed after grazes,
// clashes and on the third frame after a contact.
void HitAlong(Object& o) {
    o.params[1] += 3.0f;
    const auto half = static_cast<std::int32_t>(35.0f * o.scaleY);
    o.SetExtraAttackBox(0, half, static_cast<std::int32_t>(Length(o)), -half,
                        static_cast<std::int16_t>(o.params[0]), 0, 0);
    o.CheckGrazed(0);
    ReArm(o, 2, o.counters[1]);
    o.CheckBulletClash(0);
}

// Thinning away; true once it is gone.
bool Narrow(Object& o) {
    o.counters[0] = 1;
    o.params[1] *= 0.8f;
    o.hitsLeft = 0;
    o.scaleY *= 0.85f;
    if (o.scaleY > kGoneScale) return false;
    Die(o);
    return true;
}

// The animation step, then the strip cut to the length with its texture scrolled.
void StepStrip(Object& o) {
    if (StepOrDie(o)) return;
    o.SetSpriteRect(o.values[0], 0.0f, Length(o), kStripHeight);
}

void Grow(Object& o) {
    o.values[0] -= 20.0f;
    Length(o) = std::min(kLongest, Length(o) + o.params[1]);
}

// 730's beam: at the hand while the owner charges it (730 or 731 before part 4).
void UpdateBeam(Object& o) {
    const Qolbey& owner = o.Owner();
    if (owner.action < kStoryBeam || owner.action > kStoryBeam + 2 || OwnerHit(o)) {
        Die(o);
        return;
    }
    Grow(o);
    const bool holding = owner.action <= kStoryBeam + 1 && owner.part < 4;
    if (holding) {
        const WorldPoint hand = EffectPoint(owner);
        o.x = hand.x;
        o.y = hand.y;
        HitAlong(o);
        const SubShots& shots = ByDifficulty(kBeamShots);
        if (SubShotDue(o, shots)) {
            const float heading = DrawF(40) - 20.0f;
            const float speed = DrawF(9) + 6.0f;
            const float along = DrawF(static_cast<std::uint32_t>(std::max(0.0f, Length(o))));
            const float across = DrawF(20);
            Spawn920(o, o.x + o.facing * along, o.y + 10.0f - across, kStoryLayer, heading, speed,
                     kSubShotPart, shots.life);
        }
    } else if (Narrow(o)) {
        return;
    }
    StepStrip(o);
}

// The far end of a beam at `angle` and `length` from (x, y).
WorldPoint FarEnd(const Object& o, float angle, float length) {
    return {o.x + o.facing * CosDeg(-angle) * length, o.y + SinDeg(-angle) * length};
}

// 733's beam: 200 out along its angle from the spinning owner's hand until the owner's part
// 6, turning with the owner; its length reaches no further than the floor line.
void UpdateSweep(Object& o) {
    const Qolbey& owner = o.Owner();
    if (owner.action != kStorySweepingBeam || OwnerHit(o)) {
        Die(o);
        return;
    }
    Grow(o);
    if (owner.part < 6) {
        o.params[0] = owner.rotationZ;
        o.rotationZ = owner.rotationZ;
        const WorldPoint hand = EffectPoint(owner);
        o.x = hand.x + owner.facing * CosDeg(-o.params[0]) * 200.0f;
        o.y = hand.y + SinDeg(-o.params[0]) * 200.0f;
        const float run = TanDeg(90.0f - o.params[0]) * o.y;
        Length(o) = std::min(Length(o), std::sqrt(run * run + o.y * o.y));
        HitAlong(o);
        if (o.partTicks % 2 == 0) {
            const float heading = o.params[0] - 60.0f + DrawF(120);
            const float speed = DrawF(5) + 10.0f;
            Spawn920(o, o.x, o.y, kStoryLayer, heading, speed, kSparkPart, 0.0f);
        }
        const WorldPoint end = FarEnd(o, o.params[0], Length(o));
        if (end.x >= -100.0f && end.x <= 1380.0f && end.y <= 20.0f) {
            const SubShots& shots = ByDifficulty(kSweepShots);
            if (SubShotDue(o, shots)) {
                const float heading = -40.0f - DrawF(80);
                const float speed = DrawF(22) + 3.0f;
                Spawn920(o, end.x, end.y, kStoryLayer, heading, speed, kSubShotPart, shots.life);
            }
            if (o.partTicks % 3 == 0) {
                Spawn920(o, end.x, end.y, -1, 0.0f, 0.0f, kFarFlarePart, 0.0f);
            }
        }
    } else if (Narrow(o)) {
        return;
    }
    StepStrip(o);
}

// The beam parts ------------------------------------------------------------------------
void EnterBeamPart(Object& o) {
    SetScale(o, o.params[3]);
}

// Shrinking by `factor`; true once gone.
bool ShrinkAway(Object& o, float factor, bool atOrBelow) {
    ScaleBy(o, factor);
    if (atOrBelow ? o.scaleX > kGoneScale : o.scaleX >= kGoneScale) return false;
    Die(o);
    return true;
}

// 9: at its beam's origin, shedding flares every 6 ticks while the beam holds.
void UpdateOrigin(Object& o) {
    if (OwnerHit(o)) {
        Die(o);
        return;
    }
    o.rotationZ = DrawF(360);
    const Object* beam = LiveParent(o);
    if (beam) {
        o.x = beam->x;
        o.y = beam->y;
    }
    if (beam && !Narrowing(*beam)) {
        if (o.partTicks % 6 == 0) Attach920(o, 0.0f, 0.0f, kPartFlarePart, 0.0f);
    } else if (ShrinkAway(o, 0.85f, false)) {
        return;
    }
    StepOrDie(o);
}

// 11: at its beam's far end.
void UpdateTip(Object& o) {
    const Object* beam = LiveParent(o);
    if (!beam) {
        Die(o);
        return;
    }
    o.rotationZ = DrawF(360);
    const WorldPoint end = FarEnd(*beam, beam->rotationZ, beam->values[1]);
    o.x = end.x;
    o.y = end.y;
    if (Narrowing(*beam) && ShrinkAway(o, 0.8f, true)) return;
    StepOrDie(o);
}

// 4: the charge glow at the hand while the owner charges 730 (before its part 4).
void UpdateChargeGlow(Object& o) {
    const Qolbey& owner = o.Owner();
    const bool charging = owner.action >= kStoryBeam && owner.action <= kStoryBeam + 2 &&
                          !(owner.action <= kStoryBeam + 1 && owner.part >= 4);
    if (!charging) {
        Die(o);
        return;
    }
    if (o.partTicks % 8 != 0) Attach920(o, 0.0f, 0.0f, kGlowFlarePart, 0.0f);
    const WorldPoint hand = EffectPoint(owner);
    o.x = hand.x;
    o.y = hand.y;
    SetScale(o, 0.9f + 0.2f * static_cast<float>(o.partTicks % 2));
    StepOrDie(o);
}

// 3 and 5: flares that follow their parent, growing and fading.
void UpdateFlare(Object& o, float growth, std::int32_t fade, bool turns) {
    if (const Object* parent = LiveParent(o)) {
        o.x = parent->x;
        o.y = parent->y;
        if (turns) o.rotationZ = parent->rotationZ;
    }
    ScaleUp(o, growth);
    if (FadeOut(o, fade)) return;
    StepOrDie(o);
}

// The shots ------------------------------------------------------------------------------
void EnterShot(Object& o) {
    if (o.part == kSubShotPart) {
        o.hitsLeft = 1;
        o.hitResult = kHitNone;
    }
    SetScale(o, DrawF(75) * 0.01f + 0.75f);
    o.rotationZ = DrawF(360);
}

// 2: armed until a contact, its life or its owner's hit; then it shrinks and fades.
void UpdateSubShot(Object& o) {
    o.rotationZ += 2.0f;
    if (o.counters[0] == 0) {
        o.params[1] = std::max(1.0f, o.params[1] * 0.98f);
        if (o.hitResult != kHitNone || static_cast<float>(o.partTicks) >= o.params[3] ||
            OwnerHit(o)) {
            o.counters[0] = 1;
            o.hitsLeft = 0;
            return;
        }
    } else {
        ScaleBy(o, 0.92f);
        if (FadeOutDarkening(o, 20, kRedGreen)) return;
    }
    FlyOn(o);
    StepOrDie(o);
}

void UpdateSpark(Object& o) {
    o.rotationZ += 2.0f;
    ScaleBy(o, 0.92f);
    if (FadeOutDarkening(o, 15, kRedGreen)) return;
    FlyOn(o);
    StepOrDie(o);
}

// 6: fades in by 50, then out by 10 with its red and blue, growing all the while.
void UpdateFarFlare(Object& o) {
    ScaleUp(o, 0.02f);
    if (o.counters[0] == 0) {
        FadeIn(o, 50);
    } else if (FadeOutDarkening(o, 10, 0x00FF00FFu)) {
        return;
    }
    StepOrDie(o);
}

void EnterStoryBeam(Object& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    switch (o.part) {
        case kBeamPart:
        case kSweepPart:
            EnterBeam(o);
            break;
        case kOriginPart:
        case kTipPart:
            EnterBeamPart(o);
            break;
        case kSparkPart:
        case kSubShotPart:
            EnterShot(o);
            break;
        case kFarFlarePart:
            SetAlpha(o, 0);
            break;
        default:
            break;
    }
}

void UpdateStoryBeam(Object& o) {
    switch (o.part) {
        case kSparkPart:
            UpdateSpark(o);
            break;
        case kSubShotPart:
            UpdateSubShot(o);
            break;
        case kPartFlarePart:
            UpdateFlare(o, 0.3f, 20, true);
            break;
        case kChargeGlowPart:
            UpdateChargeGlow(o);
            break;
        case kGlowFlarePart:
            UpdateFlare(o, 0.4f, 30, false);
            break;
        case kFarFlarePart:
            UpdateFarFlare(o);
            break;
        case kOriginPart:
            UpdateOrigin(o);
            break;
        case kBeamPart:
            UpdateBeam(o);
            break;
        case kTipPart:
            UpdateTip(o);
            break;
        case kSweepPart:
            UpdateSweep(o);
            break;
        default:
            StepOrDie(o);
            break;
    }
}

constexpr QolbeyObject::Entry kStoryBeamObjectEntries[] = {
    {kObjectStoryBeam, kObjectStoryBeam, EnterStoryBeam, UpdateStoryBeam},
};

}  // namespace story_beam_objects_local
}  // namespace

namespace qolbey {

std::span<const QolbeyObject::Entry> StoryBeamObjects() {
    return story_beam_objects_local::kStoryBeamObjectEntries;
}

}  // namespace qolbey
