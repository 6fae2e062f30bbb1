// Objects of the skills of slots 2 and 3: the grapple effect 820 of the vanishing attacks,
// the arcing shots and glows 821 of the vanishing jump, the hovering orbs 822 of the counter
// stance with their glows, flashes, sparkles and bubbles, the bound hit effect 825 of the
// rising attack and the hop, the hop's landing effect 826 and the rush's barrier 827. Most
// of them ride on the owner and end when the owner leaves the action that made them.
#include <algorithm>
#include <initializer_list>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"
#include "fighters/tavren/tavren_object.h"
#include "fighters/tavren/tavren_skill_ids_slot23.h"

using namespace object_kit;

namespace {

using namespace tavren;

constexpr std::size_t kOrbParams = 4;

bool OwnerInAny(const TavrenObject& o, std::initializer_list<std::int16_t> actions) {
    const std::int16_t a = o.Owner().action;
    return std::find(actions.begin(), actions.end(), a) != actions.end();
}

int OwnerLevel(const TavrenObject& o, int cardIndex) {
    return o.Owner().effectiveSkillLevels[static_cast<std::size_t>(cardIndex)];
}

void StandOnOwner(TavrenObject& o) {
    o.x = o.Owner().x;
    o.y = o.Owner().y;
}

void GotoStartPartIfPositiveSlot23(TavrenObject& o) {
    if (o.Param(2) > 0.0f) GotoStartPart(o);
}

void GotoStartPartIfSet(TavrenObject& o) {
    if (o.Param(2) != 0.0f) GotoStartPart(o);
}

// The usual screen box (inclusive).
bool InsideScreenBoxSlot23(const TavrenObject& o) {
    return o.x >= -100.0f && o.x <= 1380.0f && o.y >= -120.0f && o.y <= 1000.0f;
}

// One animation step; the object dies when its action ends or the animation itself enters
// part `until`.
void StepUntilSlot23(TavrenObject& o, std::int16_t until) {
    if (StepOrDie(o)) return;
    if (PartJustBegun(o, until)) Die(o);
}

std::int32_t ColourByte(const TavrenObject& o, int shift) {
    return static_cast<std::int32_t>((o.color >> shift) & 0xFFu);
}

void SetColourByte(TavrenObject& o, int shift, std::int32_t value) {
    const std::uint32_t byte = static_cast<std::uint32_t>(std::max(value, 0)) & 0xFFu;
    o.color = (o.color & ~(0xFFu << shift)) | byte << shift;
}

constexpr int kSlot23RedShift = 16;
constexpr int kSlot23GreenShift = 8;

// Alpha, red and green fall by `step` together (the flashes and sparkles darken as they
// fade).
void DarkenAndFade(TavrenObject& o, std::int32_t step) {
    SetAlpha(o, std::max(Alpha(o) - step, 0));
    SetColourByte(o, kSlot23RedShift, ColourByte(o, kSlot23RedShift) - step);
    SetColourByte(o, kSlot23GreenShift, ColourByte(o, kSlot23GreenShift) - step);
}

// 820: follows the slide of 541 (parts 0 and 1) or the dive of 540 (part 3); part 2 fades.
void EnterGrappleEffect(TavrenObject& o) {
    o.rotationZ = o.Param(0);
    GotoStartPartIfPositiveSlot23(o);
}

void UpdateGrappleEffect(TavrenObject& o) {
    const Tavren& owner = o.Owner();
    if (o.part == 0 || o.part == 1) {
        if (!OwnerInAny(o, {541, 542})) {
            Die(o);
            return;
        }
        if (owner.part != 3 && owner.part != 4) {
            o.GotoPart(2);
            return;
        }
        StandOnOwner(o);
    }
    if (o.part == 3) {
        if (!OwnerInAny(o, {540, 542}) || owner.part != 3) {
            Die(o);
            return;
        }
        StandOnOwner(o);
    }
    StepUntilSlot23(o, 3);
}

// 821: the shot (part 0) bounces off (1) when it is grazed, guarded or reaches the ground,
// leaving a flash (2); part 3 is the charge glow over the jumping owner, part 4 the glow of
// the release.
void EnterArcingShot(TavrenObject& o) {
    o.hitsLeft = 1;
    o.rotationZ = o.Param(0);
    GotoStartPartIfPositiveSlot23(o);
}

// The flash where the shot turns, and the shot bounces off with a random lift.
void BounceShot(TavrenObject& o, float keepVx) {
    const float flash[3] = {-o.rotationZ, 0.0f, 2.0f};
    o.CreateObject(kObjectArcingShot, o.x, o.y, o.facing, kLayerFront, flash, 3);
    o.DetachRibbonTrail();
    o.NextPart();
    o.vx *= keepVx;
    o.vy = 7.0f + 0.1f * DrawF(60);
}

// Part 0; true when the frame ends here.
bool FlyShot(TavrenObject& o) {
    o.rotationZ = o.Param(0);
    o.SetVelocityPolar(o.Param(0), o.Param(1));
    o.CheckGrazed(3);
    if (o.hitsLeft < 1 && o.hitResult != kHitStaggered) {
        BounceShot(o, -0.5f);
        return true;
    }
    if (o.y <= 0.0f) {
        BounceShot(o, 0.25f);
        return true;
    }
    return false;
}

// The charge glow ends once the owner's volley has left (frame 4 of its part 3) or the
// owner left the skill.
bool ChargeGlowOver(const TavrenObject& o) {
    const Tavren& owner = o.Owner();
    if (!OwnerInAny(o, {545, 546})) return true;
    return (owner.part == 3 && owner.frame >= 4) || owner.part > 3;
}

void UpdateArcingShot(TavrenObject& o) {
    if (o.hitResult == kHitOverpoweredInClash || (o.part == 0 && o.CheckOwnerHit(0, 0, 3))) {
        Die(o);
        return;
    }
    if (PartJustBegun(o, 0)) {
        o.AttachRibbonTrail(kObjectTrail, 4.0f, 5, 1, 2);
        o.hitsLeft = 1;
        o.counters[0] = 0;
    }
    if (PartJustBegun(o, 1)) SetScale(o, 2.0f);
    if (o.part == 0 && FlyShot(o)) return;
    if (o.part == 0 || o.part == 1) Move(o);
    if (o.part == 1) {
        o.vy -= 0.25f;
        o.rotationZ += 35.0f;
        if (FadeOut(o, 5)) return;
    }
    if (o.part == 2) {
        ScaleUp(o, 0.02f);
        if (FadeOut(o, 10)) return;
    }
    if (o.part == 3) {
        o.rotationZ -= 35.0f;
        o.x = o.Owner().x;
        o.y = o.Owner().y + 100.0f;
        if (ChargeGlowOver(o)) {
            Die(o);
            return;
        }
    }
    if (o.part == 4) {
        o.x = o.Owner().x;
        o.y = o.Owner().y + 100.0f;
        o.rotationZ += 10.0f;
    }
    if (!InsideScreenBoxSlot23(o)) {
        Die(o);
        return;
    }
    StepUntilSlot23(o, 2);
}

// 822: the orb hovers along the star's edge and launches at the target (part 0, frames 0
// and 1); its glow (1), the flashes of its end (2 shrinking, 3 growing), the sparkles of
// the ring (4) and the bubbles they shed (5, 6).
void EnterHoveringOrb(TavrenObject& o) {
    if (o.params.size() < kOrbParams) o.params.resize(kOrbParams, 0.0f);
    o.skillSlot = kCardIndexCounter;
    o.rotationZ = o.params[0];
    GotoStartPartIfPositiveSlot23(o);
    switch (o.part) {
        case 0:
            o.hitsLeft = static_cast<std::int8_t>(OwnerLevel(o, kCardIndexCounter) == 4 ? 1 : 0);
            break;
        case 1:
            SetAlpha(o, 0);
            break;
        case 4:
            o.rotationZ = DrawF(360);
            SetScale(o, 0.5f + 0.01f * DrawF(100));
            o.values[0] = DrawF(20) - 10.0f;
            break;
        case 5:
        case 6:
            o.vy = 2.0f + 0.1f * DrawF(40);
            SetScale(o, 0.5f + 0.01f * DrawF(50));
            break;
        default:
            break;
    }
}

// The two flashes an orb leaves when it ends early.
void OrbFlashes(TavrenObject& o) {
    for (float part : {2.0f, 3.0f}) {
        const float flash[4] = {0.0f, 0.0f, part, 0.0f};
        o.CreateObject(kObjectHoveringOrb, o.x, o.y, o.facing, kLayerFront, flash, 4);
    }
}

// Frame 0 of part 0; true when the orb launched (the frame ends).
bool Hover(TavrenObject& o) {
    o.params[1] = std::max(o.params[1] * 0.85f, 0.5f);
    if (o.partTicks >= 15) o.hitsLeft = 0;
    if (static_cast<float>(o.partTicks) >= o.params[3]) {
        o.PlayCharacterSound(kVoiceOrbLaunch);
        o.NextFrame();
        o.hitsLeft = 1;
        o.hitResult = kHitNone;
        o.params[1] = 5.0f;
        o.TurnTowardTarget(0.0f, 360.0f, 100.0f);
        o.params[0] += DrawF(30) - 15.0f;
        o.rotationZ = o.params[0];
        const float glow[4] = {o.params[0], 0.0f, 1.0f, 0.0f};
        o.CreateChildObject(kObjectHoveringOrb, o.x, o.y, o.facing, kLayerBack, glow, 4);
        return true;
    }
    o.SetVelocityPolar(o.params[0], o.params[1]);
    return false;
}

// Frame 1 of part 0; true when the orb ended.
bool Launched(TavrenObject& o) {
    if (o.frameTimer == 0) o.AttachRibbonTrail(kObjectSparkTrail, 10.0f, 10, 1, 2);
    if (o.hitResult != kHitNone) {
        OrbFlashes(o);
        Die(o);
        return true;
    }
    o.TurnTowardTarget(0.0f, 0.1f, 100.0f);
    o.rotationZ = o.params[0];
    o.params[1] += 1.5f;
    o.SetVelocityPolar(o.params[0], o.params[1]);
    if (o.x < -100.0f || o.x > 1380.0f || o.y < -400.0f || o.y > 1080.0f) {
        Die(o);
        return true;
    }
    return false;
}

// The spin of a sparkle slows by 0.1 a frame but keeps 0.1 on its side.
float SlowSpin(float spin) {
    if (spin > 0.0f) return std::max(spin - 0.1f, 0.1f);
    if (spin < 0.0f) return std::min(spin + 0.1f, -0.1f);
    return spin;
}

// Part 4; true when it faded away.
bool Sparkle(TavrenObject& o) {
    ScaleUp(o, 0.1f);
    o.rotationZ += o.values[0];
    if (o.frameTimer == 0) {
        const std::uint32_t r4 = Draw(100);
        const std::uint32_t r3 = Draw(100);
        const float r1 = DrawF(200);
        const float r2 = DrawF(200);
        const float bubble[4] = {0.0f, 0.0f, r4 < 50 ? 5.0f : 6.0f, 0.0f};
        o.CreateObject(kObjectHoveringOrb, o.x + 100.0f - r2, o.y + 100.0f - r1,
                       static_cast<std::int8_t>(r3 > 50 ? -1 : 1), kLayerFront, bubble, 4);
    }
    o.values[0] = SlowSpin(o.values[0]);
    if (ColourByte(o, kSlot23RedShift) < 15) {
        Die(o);
        return true;
    }
    DarkenAndFade(o, 15);
    o.vy += 0.1f;
    return false;
}

void UpdateHoveringOrb(TavrenObject& o) {
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return;
    }
    if (o.part == 0 && o.Owner().hp < 1) {
        OrbFlashes(o);
        Die(o);
        return;
    }
    if (o.part == 0 && o.frame == 0 && Hover(o)) return;
    if (o.part == 0 && o.frame == 1 && Launched(o)) return;
    if (o.part == 1) {
        if (!o.parent) {
            Die(o);
            return;
        }
        o.x = o.parent->x;
        o.y = o.parent->y;
        o.rotationZ = o.parent->rotationZ;
        SetScale(o, 1.0f + 0.1f * SinDeg(10.0f * static_cast<float>(o.partTicks)));
        SetAlpha(o, std::min(Alpha(o) + 50, 255));
    }
    if (o.part == 2 || o.part == 3) {
        SetScale(o, o.scaleX + (o.part == 2 ? -0.05f : 0.2f));
        if (Alpha(o) < 20) {
            Die(o);
            return;
        }
        DarkenAndFade(o, 20);
    }
    if (o.part == 4 && Sparkle(o)) return;
    if (o.part == 5 || o.part == 6) {
        o.scaleX *= 0.99f;
        o.scaleY += 0.005f;
        if (Alpha(o) < 4) {
            Die(o);
            return;
        }
        DarkenAndFade(o, 4);
        o.vy = std::max(o.vy - 0.1f, 1.0f);
    }
    Move(o);
    StepUntilSlot23(o, 2);
}

// 825: the hit effect on the owner's rising attack and kicks (part 0), the effect of the
// second kick ahead of it (1) and an afterglow (2 on). It ends with the owner's action.
constexpr std::initializer_list<std::int16_t> kBoundHitActions = {560, 561, 565, 566, 614};

void EnterBoundHit(TavrenObject& o) {
    o.hitsLeft = 1;
    o.rotationZ = -o.Param(0);
    GotoStartPartIfSet(o);
}

void UpdateBoundHit(TavrenObject& o) {
    if (o.part == 0) {
        if (!OwnerInAny(o, kBoundHitActions)) {
            Die(o);
            return;
        }
        StandOnOwner(o);
    }
    if (o.part == 1 && !OwnerInAny(o, {565, 566, 614})) {
        Die(o);
        return;
    }
    // Left to itself an afterglow would hold its frame for as long as the owner did
    // something else: it ends with the owner's action instead.
    if (!OwnerInAny(o, kBoundHitActions)) {
        Die(o);
        return;
    }
    if (o.Owner().hitStop != 0) return;
    if (o.part == 1) {
        o.rotationZ = o.Param(0);
        o.SetVelocityPolar(o.Param(0), 35.0f);
        o.scaleX += 0.1f;
        o.scaleY *= 0.85f;
    }
    StepUntilSlot23(o, 1);
}

// 826: the shock where the hop lands (parts 0 and 1), fading in part 2 once the owner has
// moved on.
void EnterBoundEffect(TavrenObject& o) {
    o.hitsLeft = 1;
    o.rotationZ = -o.Param(0);
    GotoStartPartIfSet(o);
}

void UpdateBoundEffect(TavrenObject& o) {
    if (o.part == 0 || o.part == 1) {
        if (!OwnerInAny(o, {565, 566})) {
            Die(o);
            return;
        }
        if (o.Owner().part > 1) {
            o.GotoPart(2);
            return;
        }
        StandOnOwner(o);
    }
    StepOrDie(o);
}

// 827: the barrier around the rushing owner (part 0, or the larger one of part 2) and its
// fading (parts 1 and 3). Grazes wear it out: 7 at level 0, 3 more per level.
constexpr std::int16_t kBarrierRearm = 6;

void EnterBoundBarrier(TavrenObject& o) {
    o.skillSlot = kCardIndexRush;
    GotoStartPartIfSet(o);
    if (o.part == 0 || o.part == 2) {
        o.hitsLeft = 4;
        SetScale(o, o.Param(1));
    }
}

void UpdateBoundBarrier(TavrenObject& o) {
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return;
    }
    if (o.part == 0 || o.part == 2) {
        o.CheckGrazed(3 * OwnerLevel(o, kCardIndexRush) + 7);
        if (o.hitResult == kHitGrazed) {
            o.NextPart();
            return;
        }
        if (o.hitResult != kHitNone && ++o.counters[0] > kBarrierRearm) {
            o.counters[0] = 0;
            o.hitResult = kHitNone;
        }
        const Tavren& owner = o.Owner();
        if (owner.action < 570 || owner.action > 574 || owner.part != 2) {
            o.NextPart();
            return;
        }
        StandOnOwner(o);
    }
    StepUntilSlot23(o, 2);
}

constexpr TavrenObject::Entry kSkillObjectsSlot23Entries[] = {
    {kObjectGrappleEffect, kObjectGrappleEffect, EnterGrappleEffect, UpdateGrappleEffect},
    {kObjectArcingShot, kObjectArcingShot, EnterArcingShot, UpdateArcingShot},
    {kObjectHoveringOrb, kObjectHoveringOrb, EnterHoveringOrb, UpdateHoveringOrb},
    {kObjectBodyHit, kObjectBodyHit, EnterBoundHit, UpdateBoundHit},
    {kObjectBoundEffect, kObjectBoundEffect, EnterBoundEffect, UpdateBoundEffect},
    {kObjectBoundBarrier, kObjectBoundBarrier, EnterBoundBarrier, UpdateBoundBarrier},
};

}  // namespace

namespace tavren {

std::span<const TavrenObject::Entry> SkillSlot23Objects() {
    return kSkillObjectsSlot23Entries;
}

}  // namespace tavren
