// Objects of the normal attacks: the accelerating shot 800 of the B volleys, the turning orb
// 801 of the C attacks, the discs 807 and columns 808 of the low B and C attacks, and the
// close-attack effects 848.
#include "battle/character/clamp_wide.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"
#include "fighters/tavren/tavren_object.h"

using namespace object_kit;

namespace {

using namespace tavren;

constexpr std::int32_t kClashLost = 4;
constexpr std::int32_t kDestroyedByClash = 5;

// The usual screen box (inclusive).
bool InsideBox(const TavrenObject& o, float bottom) {
    return o.x >= -100.0f && o.x <= 1380.0f && o.y >= bottom && o.y <= 1000.0f;
}

void GotoStartPartIfPositive(TavrenObject& o) {
    if (o.Param(2) > 0.0f) GotoStartPart(o);
}

// After the animation step: the animation itself has just moved into part `n`.
bool Entered(const TavrenObject& o, std::int16_t n) {
    return PartJustBegun(o, n);
}

// One animation step; the object dies when the action ends or when it enters `until`.
void StepUntil(TavrenObject& o, std::int16_t until) {
    if (StepOrDie(o)) return;
    if (Entered(o, until)) Die(o);
}

// "Fade 15, released below 16": the discs and columns vanish one step before zero.
bool FadeBelow16(TavrenObject& o) {
    if (Alpha(o) < 16) {
        Die(o);
        return true;
    }
    SetAlpha(o, Alpha(o) - 15);
    return false;
}

// 800: the accelerating shot (part 0), its dissolving form (1) and the burst it leaves (2).
void EnterShot(TavrenObject& o) {
    o.hitsLeft = 1;
    o.rotationZ = o.Param(0);
    GotoStartPartIfPositive(o);
}

void UpdateShot(TavrenObject& o) {
    if (o.hitResult == kDestroyedByClash || (o.part == 0 && o.CheckOwnerHit(0, 0, 3))) {
        Die(o);
        return;
    }
    if (PartJustBegun(o, 0)) {
        o.AttachRibbonTrail(kObjectTrail, 10.0f, 10, 1, 2);
        o.hitsLeft = 1;
        o.counters[0] = 0;
    }
    if (PartJustBegun(o, 1)) SetScale(o, 2.0f);
    if (o.part == 0) {
        ++o.counters[0];
        o.rotationZ = o.Param(0);
        o.SetVelocityPolar(o.Param(0), o.Param(1) + 0.2f * o.counters[0]);
    }
    if (o.part == 0 || o.part == 1) Move(o);
    if (o.part == 1) {
        o.scaleX += 0.1f;
        o.scaleY *= 0.65f;
        if (FadeOut(o, 5)) return;
    }
    if (o.part == 2) {
        ScaleUp(o, 0.4f);
        if (FadeOut(o, 25)) return;
    }
    if (o.part == 0 && o.hitResult != 0) {
        o.vx = o.vy = 0.0f;
        o.DetachRibbonTrail();
        o.NextPart();
        const float burst[3] = {-o.rotationZ, 0.0f, 2.0f};
        o.Owner().CreateObject(kObjectShot, o.x, o.y, o.facing, kLayerFront, burst, 3);
        return;
    }
    if (!InsideBox(o, -120.0f)) {
        Die(o);
        return;
    }
    StepUntil(o, 2);
}

// 801: the orb grows (part 0), flies turning toward the target (1), vanishes (2); part 3 is
// the puff the strong orb leaves behind.
void EnterOrb(TavrenObject& o) {
    o.hitsLeft = static_cast<std::int8_t>(o.Param(3) != 0.0f ? 6 : 3);
    SetScale(o, 0.0f);
    o.rotationZ = o.Param(0);
    if (o.Param(2) > 0.0f) {
        GotoStartPart(o);
        SetScale(o, 1.0f);
    }
}

// Contact while flying: slows down, and after six frames of contact may hit again. True
// when the orb turned to vanishing (the frame ends).
bool OrbContact(TavrenObject& o) {
    o.params[1] = 2.0f;
    ++o.counters[2];
    if (o.hitResult == kClashLost) o.hitsLeft = 0;
    if (o.CheckGrazed(10)) {
        o.GotoPart(2);
        return true;
    }
    if (o.hitResult == 0) o.counters[2] = 0;
    if (o.hitsLeft == 0) {
        o.GotoPart(2);
        return true;
    }
    if (o.counters[2] > 5) {
        o.counters[2] = 0;
        o.hitResult = 0;
    }
    return false;
}

void UpdateOrb(TavrenObject& o) {
    if (!InsideBox(o, -240.0f) || o.hitResult == kDestroyedByClash ||
        (o.part < 2 && o.CheckOwnerHit(0, 3, 8))) {
        Die(o);
        return;
    }
    o.rotationZ += 18.0f;
    if (o.params.size() < 4) o.params.resize(4, 0.0f);
    if (o.part == 0) {
        o.SetVelocityPolar(o.params[0], o.params[1]);
        if (o.scaleX < 1.0f) {
            ScaleUp(o, 0.1f);
        } else {
            SetScale(o, 1.0f);
            o.NextPart();
        }
    }
    if (o.part == 1) {
        o.params[1] += 0.35f;
        if (o.params[3] == 0.0f) o.counters[4] = 1;
        if (o.counters[4] == 0) {
            o.TurnTowardTarget(0.0f, 2.5f, 100.0f);
            if (o.partTicks % 5 == 0) {
                const float puff[3] = {o.rotationZ, 0.0f, 3.0f};
                o.CreateObject(kObjectOrb, o.x, o.y, o.facing, kLayerFront, puff, 3);
            }
        } else {
            o.TurnTowardTarget(0.0f, 0.5f, 100.0f);
        }
        o.SetVelocityPolar(o.params[0], o.params[1]);
        if (o.hitResult != 0 && OrbContact(o)) return;
        if (o.partTicks > 60) o.NextPart();
    }
    if (o.part == 2) {
        o.vx = o.vy = 0.0f;
        if (FadeOut(o, 10)) return;
        ScaleUp(o, 0.15f);
    }
    if (o.part == 3) {
        o.vx = o.vy = 0.0f;
        if (FadeOut(o, 15)) return;
        ScaleUp(o, 0.1f);
    }
    Move(o);
    StepUntil(o, 2);
}

// 807: a spinning disc thrown along the floor, in pairs (part 0 and part 1).
void EnterDisc(TavrenObject& o) {
    o.hitsLeft = 1;
    o.vx = 20.0f;
    SetScale(o, 1.5f);
    o.rotationZ = 0.0f;
    o.rotationX = 75.0f;
    GotoStartPartIfPositive(o);
}

void UpdateDisc(TavrenObject& o) {
    if ((o.part == 0 && o.CheckOwnerHit(0, 3, 10)) || (o.part == 1 && o.CheckOwnerHit(0, 0, 0))) {
        Die(o);
        return;
    }
    if (o.part == 0 || o.part == 1) {
        o.rotationZ += 10.0f;
        if (o.CheckGrazed(20)) o.hitsLeft = 0;
        if (o.partTicks >= 10 || o.hitsLeft == 0) {
            o.hitsLeft = 0;
            o.vx = 1.5f;
            if (FadeBelow16(o)) return;
        }
    }
    o.x += o.facing * o.vx;
    StepOrDie(o);
}

// 808: a column rising in pairs of segments, each pair starting the next above it.
void EnterColumn(TavrenObject& o) {
    o.hitsLeft = 1;
    SetScale(o, 2.5f);
    o.rotationZ = 0.0f;
    o.rotationX = 75.0f;
    GotoStartPartIfPositive(o);
}

void UpdateColumn(TavrenObject& o) {
    if (o.part == 0) {
        if (o.CheckOwnerHit(1, 2, 5)) {
            Die(o);
            return;
        }
        o.vy = 5.0f;
        o.rotationZ += 5.0f;
        o.CheckGrazed(0);
        if (o.partTicks == 5 && o.y < 960.0f) {
            for (float pair : {0.0f, 1.0f}) {
                const float next[3] = {0.0f, 0.0f, pair};
                o.CreateObject(kObjectColumn, o.x, o.y + 80.0f, o.facing, kLayerFront, next, 3);
            }
        }
    } else if (o.part == 1) {
        o.vy = 3.0f;
        o.rotationZ += 5.0f;
    }
    if ((o.part == 0 || o.part == 1) && o.partTicks >= 11) {
        o.hitsLeft = 0;
        if (FadeBelow16(o)) return;
    }
    o.y += o.vy;
    StepOrDie(o);
}

// 848: the effects of the close normals: 302's streak (part 1), 306's spinning ring (3) and
// its trail (4), 308's swirl (5).
void EnterCloseEffect(TavrenObject& o) {
    o.rotationZ = o.Param(0);
    GotoStartPart(o);
    if (o.part == 3 || o.part == 4) {
        o.rotationX = static_cast<float>(o.facing) * 35.0f;
        o.rotationY = 75.0f;
    }
}

void UpdateCloseEffect(TavrenObject& o) {
    Tavren& owner = o.Owner();
    if (o.part == 1) {
        SetScale(o, o.scaleX + 0.025f);
        if (owner.action != 302 || owner.frame == 0) {
            Die(o);
            return;
        }
    } else if (o.part == 3) {
        o.rotationZ += 6.0f;
        if (o.counters[0] == 0) {
            if (o.partTicks % 3 == 0) {
                const float trail[3] = {o.rotationZ, 0.0f, 4.0f};
                o.CreateObject(kObjectCloseEffect, o.x, o.y, o.facing, kLayerFront, trail, 3);
            }
            if (owner.action != 306 || (owner.part == 0 && owner.frame == 0) || owner.part == 2) {
                o.counters[0] = 1;
                return;
            }
            o.FollowOwner(150, 65);
        } else if (FadeOut(o, 20)) {
            return;
        }
    } else if (o.part == 4) {
        o.rotationZ -= 5.0f;
        SetScale(o, o.scaleX + 0.05f);
        if (FadeOut(o, 20)) return;
    } else if (o.part == 5) {
        if (owner.action != 308) {
            Die(o);
            return;
        }
        o.FollowOwner(0, 0);
    }
    if (owner.hitStop != 0) return;
    if (StepOrDie(o)) return;
    if (Entered(o, 2) || Entered(o, 6)) Die(o);
}

constexpr TavrenObject::Entry kNormalObjectsEntries[] = {
    {kObjectShot, kObjectShot, EnterShot, UpdateShot},
    {kObjectOrb, kObjectOrb, EnterOrb, UpdateOrb},
    {kObjectDisc, kObjectDisc, EnterDisc, UpdateDisc},
    {kObjectColumn, kObjectColumn, EnterColumn, UpdateColumn},
    {kObjectCloseEffect, kObjectCloseEffect, EnterCloseEffect, UpdateCloseEffect},
};

}  // namespace

namespace tavren {

std::span<const TavrenObject::Entry> NormalAttackObjects() {
    return kNormalObjectsEntries;
}

}  // namespace tavren
