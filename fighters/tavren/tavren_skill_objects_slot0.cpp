// Objects of the slot-0 skills: the charging orb 810 that stops, rests and homes in; the
// needle 811 of the needle volley with its companion, flash, sparks and glints; the orb 812
// that stops and bursts into a ring of pieces. Their hits, graze limits and ring sizes grow
// with the owner's levels of cards 100, 104 and 108.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"
#include "fighters/tavren/tavren_object.h"
#include "fighters/tavren/tavren_skill_objects.h"

using namespace object_kit;

namespace {

using namespace tavren;

constexpr std::int16_t kChargingOrb = 810;
constexpr std::int16_t kNeedle = 811;
constexpr std::int16_t kBurstingOrb = 812;
constexpr std::int16_t kNeedleTrail = 990;
constexpr int kVoiceOrbRests = 26;
constexpr int kVoiceBurst = 20;

// Part 0 of both orbs: flies while it grows to full size, then brakes (part 1).
void GrowWhileFlying(TavrenObject& o) {
    o.SetVelocityPolar(o.params[0], o.params[1]);
    if (o.scaleX >= 1.0f) {
        SetScale(o, 1.0f);
        o.NextPart();
    } else {
        ScaleUp(o, 0.1f);
    }
}

// Part 1 of both orbs: the speed falls by 1.5 a frame down to 0; true once at rest.
bool BrakeToRest(TavrenObject& o) {
    o.params[1] -= 1.5f;
    if (o.params[1] > 0.0f) return false;
    o.params[1] = 0.0f;
    return true;
}

// --- 810: grows (part 0), brakes and rests (1), homes in (2), vanishes (3); part 4 is the
// puff it leaves while homing.

std::int32_t OrbGrazeLimit(int level) {
    constexpr std::int32_t kLimits[] = {4, 10, 10, 15, 20};
    return kLimits[level];
}

void EnterChargingOrb(TavrenObject& o) {
    EnsureParams(o, 3);
    o.skillSlot = 0;
    o.hitsLeft = 2;
    SetScale(o, 0.0f);
    o.rotationZ = o.Param(0);
    if (o.Param(2) > 0.0f) {
        GotoStartPart(o);
        SetScale(o, 1.0f);
    }
}

// Contact in parts 1 and 2: the orb slows; grazes up to the level's limit and (at level 4)
// one clash are forgiven; after six frames of contact it may hit again. True when it
// turned to vanishing (the frame ends).
bool ChargingOrbContact(TavrenObject& o) {
    if (o.hitResult == kHitNone) return false;
    const int level = OwnerSkillLevel(o, 100);
    o.params[1] = 2.0f;
    ++o.counters[2];
    o.CheckGrazed(OrbGrazeLimit(level));
    if (o.hitResult == kHitGrazed) o.hitsLeft = 0;
    if (level == 4) o.CheckBulletClash(2);
    if (o.hitResult == kHitDestroyedInClash || o.hitResult == kHitSurvivedClash) o.hitsLeft = 0;
    if (o.hitsLeft == 0) {
        o.GotoPart(3);
        return true;
    }
    if (o.counters[2] > 5) {
        o.counters[2] = 0;
        o.hitResult = kHitNone;
    }
    return false;
}

void UpdateChargingOrb(TavrenObject& o) {
    if (!InsideScreenBox(o, -240.0f) || o.hitResult == kHitOverpoweredInClash ||
        (o.part <= 2 && o.CheckOwnerHit(0, 2, 8))) {
        Die(o);
        return;
    }
    o.rotationZ += 18.0f;
    if (o.part == 0) {
        GrowWhileFlying(o);
    } else if (o.part == 1) {
        if (BrakeToRest(o)) {
            if (++o.counters[0] > 15) {
                o.Owner().PlayCharacterSound(kVoiceOrbRests);
                o.NextPart();
                return;
            }
        }
        o.SetVelocityPolar(o.params[0], o.params[1]);
        if (ChargingOrbContact(o)) return;
    } else if (o.part == 2) {
        o.params[1] += 0.75f;
        o.TurnTowardTarget(0.0f, 2.0f, 100.0f);
        if (o.partTicks % 5 == 0) {
            Spawn(o, kChargingOrb, o.x, o.y, o.facing, kLayerFront, o.rotationZ, 0.0f, 4.0f);
        }
        o.SetVelocityPolar(o.params[0], o.params[1]);
        if (ChargingOrbContact(o)) return;
        if (o.partTicks > 60 || o.hitsLeft < 1) o.NextPart();
    } else if (o.part == 3) {
        o.vx = o.vy = 0.0f;
        if (FadeOut(o, 10)) return;
        ScaleUp(o, 0.15f);
    } else if (o.part == 4) {
        o.vx = o.vy = 0.0f;
        if (FadeOut(o, 15)) return;
        ScaleUp(o, 0.1f);
    }
    Move(o);
    StepAndRelease(o, 2);
}

// --- 811: the needle (part 0) with its companion (1), the spent needle (2), the contact
// flash (3), sparks (4) and glints (5).

void EnterNeedle(TavrenObject& o) {
    EnsureParams(o, 3);
    o.skillSlot = 4;
    o.rotationZ = o.Param(0);
    if (o.Param(2) > 0.0f) GotoStartPart(o);
    if (o.part == 0) {
        const int level = OwnerSkillLevel(o, 104);
        o.hitsLeft = static_cast<std::int8_t>(level > 3 ? 8 : (level > 2 ? 7 : 6));
        SpawnChild(o, kNeedle, o.x, o.y, o.facing, kLayerFront, o.rotationZ, 0.0f, 1.0f);
        o.values[0] = 1.0f;
    } else if (o.part == 4) {
        o.scaleX = 1.0f + 0.01f * DrawF(20);
        o.scaleY = 1.0f + 0.01f * DrawF(20);
    }
}

// The flying needle; true when the frame ends here.
bool FlyNeedle(TavrenObject& o) {
    if (o.CheckOwnerHit(0, 1, 4)) {
        Die(o);
        return true;
    }
    if (o.partTicks == 0) o.AttachRibbonTrail(kNeedleTrail, 20.0f, 10, 1, 2);
    o.rotationZ = o.params[0];
    o.SetVelocityPolar(o.params[0], o.params[1] * o.values[0]);
    if (o.CheckGrazed(15)) o.hitsLeft = 0;
    if (o.CheckBulletClash(1)) o.hitsLeft = 0;
    if (o.hitResult == kHitNone) {
        o.values[0] = std::min(o.values[0] + 0.5f, 1.0f);
    } else {
        // A flash and two sparks on the first frame of each three-frame contact cycle; the
        // needle almost stops in the target while it has hits left.
        if (o.counters[0] == 0) {
            Spawn(o, kNeedle, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, 3.0f);
            for (int i = 0; i < 2; ++i) {
                Spawn(o, kNeedle, o.x, o.y, o.facing, kLayerFront, DrawF(360), 0.0f, 4.0f);
            }
        }
        if (o.hitsLeft > 0) o.values[0] = 0.1f;
        if (++o.counters[0] == 3) {
            o.counters[0] = 0;
            o.values[0] = 0.5f;
            o.hitResult = kHitNone;
        }
    }
    if (o.partTicks % 4 == 0) {
        const float r1 = DrawF(32);
        const float r2 = DrawF(32);
        Spawn(o, kNeedle, o.x + r2 - 16.0f, o.y + r1 - 16.0f, o.facing, kLayerFront, o.rotationZ,
              5.0f, 5.0f);
    }
    if (o.hitsLeft == 0) {
        o.DetachRibbonTrail();
        o.GotoPart(2);
        o.scaleY = 2.0f;
        return true;
    }
    Move(o);
    return false;
}

// The companion rides on its needle; true when it was released.
bool FollowNeedle(TavrenObject& o) {
    const TavrenObject* needle = o.parent;
    if (!needle || needle->part == 2) {
        Die(o);
        return true;
    }
    o.rotationZ = needle->Param(0);
    o.x = needle->x;
    o.y = needle->y;
    return false;
}

void UpdateNeedle(TavrenObject& o) {
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return;
    }
    switch (o.part) {
        case 0:
            if (FlyNeedle(o)) return;
            break;
        case 1:
            if (FollowNeedle(o)) return;
            break;
        case 2:
            o.params[1] = std::max(o.params[1] - 1.5f, 2.0f);
            o.SetVelocityPolar(o.params[0], o.params[1]);
            Move(o);
            o.scaleX += 0.01f;
            o.scaleY *= 0.85f;
            if (o.scaleY < 0.02f) {
                Die(o);
                return;
            }
            break;
        case 3:
            SetScale(o, o.scaleX + 0.1f);
            if (Alpha(o) < 30) {
                Die(o);
                return;
            }
            SetAlpha(o, Alpha(o) - 30);
            SetGreen(o, Green(o) - 30);
            break;
        case 4:
            if (Green(o) < 40) {
                SetGreen(o, 0);
                if (Alpha(o) < 40) {
                    Die(o);
                    return;
                }
                SetAlpha(o, Alpha(o) - 40);
            } else {
                SetGreen(o, Green(o) - 40);
            }
            break;
        case 5:
            o.SetVelocityPolar(o.params[0], o.params[1]);
            Move(o);
            o.scaleX += 0.02f;
            o.scaleY *= 0.95f;
            if (Alpha(o) < 11) {
                Die(o);
                return;
            }
            SetAlpha(o, Alpha(o) - 10);
            break;
        default:
            break;
    }
    if (!InsideScreenBox(o, -120.0f)) {
        Die(o);
        return;
    }
    StepAndRelease(o, 2);
}

// --- 812: grows (part 0), brakes and bursts (1); the ring pieces (2) fly along the orb's
// heading pushed outward at their own angle; vanishing (3) and puffs (4).

std::int32_t BurstGrazeLimit(int level) {
    constexpr std::int32_t kLimits[] = {5, 5, 10, 15, 20};
    return kLimits[level];
}

int RingPieces(int level) {
    return level >= 4 ? 10 : (level >= 2 ? 8 : 6);
}

void EnterBurstingOrb(TavrenObject& o) {
    EnsureParams(o, 4);
    o.skillSlot = 8;
    o.rotationZ = o.Param(0);
    GotoStartPart(o);
    if (o.part == 0) {
        o.hitsLeft = 1;
        SetScale(o, 0.0f);
    } else if (o.part == 2) {
        o.hitsLeft = 1;
        o.values[0] = 13.0f;
    }
}

// The orb has rested long enough: a last puff, the sound and the ring; the orb goes.
void Burst(TavrenObject& o) {
    Spawn(o, kBurstingOrb, o.x, o.y, o.facing, kLayerFront, o.params[0], 0.0f, 3.0f);
    o.Owner().PlayCharacterSound(kVoiceBurst);
    const int pieces = RingPieces(OwnerSkillLevel(o, 108));
    for (int i = 0; i < pieces; ++i) {
        const float params[4] = {o.params[0], 0.0f, 2.0f,
                                 o.params[0] + 60.0f * static_cast<float>(i)};
        o.CreateObject(kBurstingOrb, o.x, o.y, o.facing, kLayerFront, params, 4);
    }
    Die(o);
}

void UpdateBurstingOrb(TavrenObject& o) {
    if (!InsideScreenBox(o, -240.0f) || o.hitResult == kHitOverpoweredInClash ||
        (o.part <= 1 && o.CheckOwnerHit(0, 2, 8)) || (o.part == 2 && o.CheckOwnerHit(0, 0, 4))) {
        Die(o);
        return;
    }
    o.rotationZ += 18.0f;
    if (o.part == 0) {
        GrowWhileFlying(o);
    } else if (o.part == 1) {
        if (BrakeToRest(o)) {
            ++o.counters[0];
            if (o.partTicks % 3 == 0) {
                Spawn(o, kBurstingOrb, o.x, o.y, o.facing, kLayerFront, o.rotationZ, 0.0f, 3.0f);
            }
            if (o.counters[0] > 3) {
                Burst(o);
                return;
            }
        }
        o.SetVelocityPolar(o.params[0], o.params[1]);
        o.CheckGrazed(BurstGrazeLimit(OwnerSkillLevel(o, 108)));
        if (o.hitResult != kHitNone) {
            o.GotoPart(3);
            return;
        }
    } else if (o.part == 2) {
        o.params[1] += 0.75f;
        if (o.partTicks % 5 == 0) {
            Spawn(o, kBurstingOrb, o.x, o.y, o.facing, kLayerFront, o.rotationZ, 0.0f, 4.0f);
        }
        o.SetVelocityPolar(o.params[0], o.params[1]);
        o.vx += CosDeg(o.params[3]) * o.values[0];
        o.vy += SinDeg(o.params[3]) * o.values[0];
        o.values[0] = std::max(o.values[0] - 0.25f, 0.0f);
        if (o.hitResult != kHitNone) {
            o.GotoPart(3);
            return;
        }
    }
    if (o.part <= 2) {
        Move(o);
    } else {
        if (FadeOut(o, 25)) return;
        ScaleUp(o, 0.1f);
    }
    StepAndRelease(o, 2);
}

constexpr TavrenObject::Entry kSkillObjectsSlot0Entries[] = {
    {kChargingOrb, kChargingOrb, EnterChargingOrb, UpdateChargingOrb},
    {kNeedle, kNeedle, EnterNeedle, UpdateNeedle},
    {kBurstingOrb, kBurstingOrb, EnterBurstingOrb, UpdateBurstingOrb},
};

}  // namespace

namespace tavren {

std::span<const TavrenObject::Entry> SkillSlot0Objects() {
    return kSkillObjectsSlot0Entries;
}

}  // namespace tavren
