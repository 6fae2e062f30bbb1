// The standing objects of the spells: the held barrier 852 of card 209, the large barrier
// 854 of card 204, the timed field 856 of card 206 and the slow giant orb 859 of card 210.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"
#include "fighters/tavren/tavren_spell_ids.h"
#include "fighters/tavren/tavren_spell_objects.h"

using namespace object_kit;

namespace {

using namespace tavren;

constexpr std::int32_t kGrazed = 6;
constexpr int kRearmSlot = 4;

void GotoPartOfFirstParam(TavrenObject& o) {
    if (o.Param(0) != 0.0f) o.GotoPart(static_cast<std::int16_t>(o.Param(0)));
}

// 852: held ahead of the fighter while spell 609 holds; part 2 vanishes, part 3 is the
// ripple it sends out every 10 ticks.
void EnterHeldBarrier(TavrenObject& o) {
    o.hitsLeft = 5;
    SetScale(o, 2.0f);
    if (o.Param(2) != 0.0f) GotoStartPart(o);
}

void UpdateHeldBarrier(TavrenObject& o) {
    Tavren& owner = o.Owner();
    if (owner.action == kSpellHeldBarrier) {
        o.x = owner.x + 228.0f * o.facing;
        o.y = owner.y + 93.0f;
    }
    if (o.part == 0 || o.part == 1) {
        const bool holding = owner.action == kSpellHeldBarrier && owner.part <= 1;
        if (!holding || o.hitsLeft == 0) {
            // Ends the spell's hold; an owner already in another action keeps its scratch.
            if (owner.action == kSpellHeldBarrier) owner.actionFlag() = 1;
            SetScale(o, 3.0f);
            o.GotoPart(2);
            return;
        }
        if (o.partTicks % 10 == 0) {
            const float ripple[3] = {0.0f, 0.0f, 3.0f};
            o.CreateObject(kObjectHeldBarrier, o.x, o.y, o.facing, kLayerFront, ripple, 3);
        }
    }
    o.rotationZ -= 2.0f;
    o.CheckGrazed(0);
    ReArm(o, 7, o.counters[kRearmSlot]);
    if (o.part == 2) {
        ScaleBy(o, 0.8f);
        if (Fade(o, 15)) return;
    }
    if (o.part == 3) {
        ScaleUp(o, 0.1f);
        if (Fade(o, 20)) return;
    }
    StepAndRelease(o, 3);
}

// 854: grows (part 0), stands up to 300 ticks with its colour swinging (1), fades (2); part
// 3 is the ring it sends out as it appears.
void EnterLargeBarrier(TavrenObject& o) {
    GotoPartOfFirstParam(o);
    if (o.part != 0) return;
    SetScale(o, 0.0f);
    o.hitsLeft = 5;
    const float ring[1] = {3.0f};
    o.CreateObject(kObjectLargeBarrier, o.x, o.y, o.facing, kLayerFront, ring, 1);
}

void UpdateLargeBarrier(TavrenObject& o) {
    if (o.part == 0) SetScale(o, std::min(o.scaleX + 0.125f, 1.0f));
    o.CheckGrazed(0);
    o.CheckBulletClash(2);
    if (o.part == 1) {
        const float tick = static_cast<float>(o.partTicks);
        SetRedGreen(o, 192 - ToIntUpward(-63.0f * CosDeg(3.0f * tick)));
        SetScale(o, 1.0f);
        ReArm(o, 7, o.counters[kRearmSlot]);
        if (o.hitsLeft < 1 || o.partTicks > 299 || o.Owner().IsInHitStun()) {
            o.NextPart();
            return;
        }
    } else if (o.part == 2) {
        ScaleUp(o, 0.025f * CosDeg(3.0f * static_cast<float>(o.partTicks)));
        if (Fade(o, 20, true)) return;
    } else if (o.part == 3) {
        ScaleUp(o, 0.4f);
        if (Fade(o, 30, true)) return;
    }
    StepOrDie(o);
}

// 856: the field around the fighter hits every third frame of contact until tick 120 of its
// standing part (or the fighter leaving the spell), then bursts: part 2 is the burst.
void EnterField(TavrenObject& o) {
    GotoPartOfFirstParam(o);
    if (o.part == 0) o.hitsLeft = 99;
    if (o.part == 2) o.hitsLeft = 1;
}

void UpdateField(TavrenObject& o) {
    Tavren& owner = o.Owner();
    if (owner.action == kSpellField) {
        o.x = owner.x;
        o.y = owner.y;
    }
    ReArm(o, 2, o.counters[kRearmSlot]);
    if (o.part == 1 && (o.partTicks == 120 || (owner.action != kSpellField && o.partTicks < 120))) {
        o.partTicks = 121;
        const float burst[1] = {2.0f};
        owner.CreateObject(kObjectField, o.x, o.y, o.facing, kLayerFront, burst, 1);
    }
    if (o.part == 1 && o.partTicks > 120) {
        o.hitsLeft = 0;
        o.counters[2] = static_cast<std::int16_t>(o.counters[2] + 4);
        if (o.counters[2] > 90) {
            Die(o);
            return;
        }
        o.scaleX *= 0.75f;
    }
    if (o.part == 2) {
        ScaleUp(o, 0.05f * CosDeg(3.0f * static_cast<float>(o.partTicks)));
        if (Fade(o, 10)) return;
    }
    StepOrDie(o);
}

// 859: stands still (part 0), then rolls forward ever faster (1); grazes do not use it up.
void EnterGiantOrb(TavrenObject& o) {
    o.hitsLeft = 99;
    SetScale(o, 1.5f);
}

void UpdateGiantOrb(TavrenObject& o) {
    if (PartJustBegun(o, 0)) {
        o.hitsLeft = 99;
        o.counters[0] = 0;
    }
    if (o.part == 0) o.vx = o.vy = 0.0f;
    if (o.part == 1) o.vx += 0.05f;
    if (o.hitResult == kGrazed) {
        ++o.hitsLeft;
        o.hitResult = 0;
    }
    ReArm(o, 5, o.counters[kRearmSlot]);
    o.rotationZ -= 1.0f;
    Move(o);
    if (o.x > 1680.0f || o.x < -400.0f) {
        Die(o);
        return;
    }
    StepOrDie(o);
}

constexpr TavrenObject::Entry kSpellObjectsBarriersEntries[] = {
    {kObjectHeldBarrier, kObjectHeldBarrier, EnterHeldBarrier, UpdateHeldBarrier},
    {kObjectLargeBarrier, kObjectLargeBarrier, EnterLargeBarrier, UpdateLargeBarrier},
    {kObjectField, kObjectField, EnterField, UpdateField},
    {kObjectGiantOrb, kObjectGiantOrb, EnterGiantOrb, UpdateGiantOrb},
};

}  // namespace

namespace tavren {

std::span<const TavrenObject::Entry> BarrierObjects() {
    return kSpellObjectsBarriersEntries;
}

}  // namespace tavren
