// The spells' objects built so far: the fireballs 854 of spell 604 (two rings of five, parts
// 0 and 5, with their trails, part 1) and the glows at the hand (parts 2-4).
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_object_steps.h"

namespace {
namespace vossel_spell_objects_local {

using namespace vossel;
using Object = VosselObject;
using object_kit::DrawF;

// The fireball's work fields.
constexpr int kSweep = 0;   // counters: degrees of the widening, to 90
constexpr int kRehit = 3;   // counters
constexpr int kSpeed = 0;   // values: the orbit's speed
constexpr int kRadius = 1;  // values
constexpr int kGrowth = 2;  // values
constexpr int kRise = 3;    // values
constexpr int kLift = 4;    // values: the rise's own growth
constexpr std::int16_t kInnerRing = 0;
constexpr std::int16_t kTrailPart = 1;
constexpr std::int8_t kGrownHits = 99;

// Shared by fireballs and glows: once the fighter leaves action 604 or reaches part 3, they stop
// following and fade out.
bool OwnerCasting(const Vossel& owner) {
    return owner.action == 604 && owner.part < 3;
}

void EnterFireball(Object& o) {
    object_kit::GotoStartPart(o);
    // Both rings start at size 0 and unable to hit; RunFireball grows them and gives them their
    // hits. Trails and glows skip this.
    if (o.part == kInnerRing || o.part == 5) {
        o.hitsLeft = 0;
        object_kit::SetScale(o, 0.0f);
    }
}

void RunFireball(Object& o) {
    const Vossel& owner = o.Owner();
    const bool inner = o.part == kInnerRing;
    if (!OwnerCasting(owner)) {
        o.hitsLeft = 0;
        object_kit::ScaleBy(o, 0.8f);
        if (TintFade(o, 5)) return;
        object_kit::StepOrDie(o);
        return;
    }
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    // ReArm stands on the left of the && so that it runs for both rings; only the inner ring has
    // its hits set back to 1 by it.
    if (object_kit::ReArm(o, 15, o.counters[kRehit]) && inner) o.hitsLeft = 1;
    if (o.values[kGrowth] < 1.0f) {
        o.values[kGrowth] += 0.1f;
        // Ten float steps of 0.1 from 0 end slightly above 1, which triggers this branch and hands
        // out the hits. A step that met 1 exactly, such as 0.125, would end the growth without
        // them.
        if (o.values[kGrowth] > 1.0f) {
            o.values[kGrowth] = 1.0f;
            o.hitsLeft = kGrownHits;
        }
    }
    object_kit::SetScale(o, (1.0f + 0.1f * SinDegInt(4 * o.partTicks)) * o.values[kGrowth]);
    o.values[kSpeed] = std::min(inner ? 10.0f : 8.0f, o.values[kSpeed] + 0.05f);
    object_kit::EnsureParams(o, 3);
    // The rings turn in opposite directions. From rest, the inner one takes 200 ticks to reach its
    // top speed of 10, the outer one 160 to reach 8.
    o.params[0] += inner ? o.values[kSpeed] : -o.values[kSpeed];
    o.counters[kSweep] = static_cast<std::int16_t>(std::min(90, o.counters[kSweep] + 2));
    // The sine makes the ring open quickly and then settle: the inner radius is 135 after 15 ticks
    // (30 degrees) and the full 270 after 45.
    o.values[kRadius] = (inner ? 270.0f : 450.0f) * SinDegInt(o.counters[kSweep]);
    o.values[kRise] += o.values[kLift];
    // Raised after it is used, so the climb speeds up from nothing: starting at 0, the rise is 9.5
    // after 20 ticks and 88.5 after 60.
    o.values[kLift] += 0.05f;
    const float angle = o.params[0];
    o.x = owner.x + CosDeg(-angle) * o.values[kRadius] * static_cast<float>(owner.facing);
    // The factor 0.15 flattens the circle into a ring seen from the side: a radius of 270 moves
    // the ball only 40.5 up or down. The upper half counts as the far side, so the layer below
    // puts it behind the fighter.
    o.y = owner.y + 100.0f - SinDeg(-angle) * o.values[kRadius] * 0.15f + o.values[kRise];
    o.layer = SinDeg(angle) > 0.0f ? kLayerBack : kLayerFront;
    if (o.partTicks % 20 == 0) {
        object_kit::SpawnChild(o, kObjectFireball, o.x, o.y, o.facing, o.layer, 0.0f, 0.0f, 1.0f);
    }
    object_kit::StepOrDie(o);
}

void RunTrail(Object& o) {
    // Must come first, since the lines below read the parent's place and layer. A trail stays on
    // its fireball while it grows and fades.
    if (ParentGone(o)) {
        object_kit::Die(o);
        return;
    }
    object_kit::ScaleUp(o, 0.03f);
    if (TintFade(o, 5)) return;
    o.x = o.parent->x;
    o.y = o.parent->y;
    o.layer = o.parent->layer;
    object_kit::StepOrDie(o);
}

void RunGlow(Object& o) {
    const Vossel& owner = o.Owner();
    if (o.part == 2) o.rotationZ += 3.0f;
    if (o.part == 3) o.rotationZ -= 3.0f;
    // Part 4 takes a new random angle every tick and so flickers, while parts 2 and 3 turn
    // steadily in opposite directions.
    if (o.part == 4) o.rotationZ = DrawF(360);
    if (OwnerCasting(owner)) {
        const WorldPoint hand = FramePointPosition(owner, kEffectPoint);
        o.x = hand.x;
        o.y = hand.y;
        if (o.part != 4) object_kit::SetScale(o, std::min(1.0f, o.scaleX + 0.025f));
    } else {
        object_kit::ScaleBy(o, o.part == 4 ? 0.95f : 0.98f);
        // A fade that returns true has ended the object, so the step below must not run on it.
        if (o.part == 2 ? TintFade(o, 5) : Fade(o, 10)) return;
    }
    object_kit::StepOrDie(o);
}

void UpdateFireball(Object& o) {
    switch (o.part) {
        case 0:
        case 5:
            RunFireball(o);
            return;
        case kTrailPart:
            RunTrail(o);
            return;
        default:
            RunGlow(o);
            return;
    }
}

constexpr Object::Entry kVosselSpellObjects[] = {
    {kObjectFireball, kObjectFireball, EnterFireball, UpdateFireball},
};

}  // namespace vossel_spell_objects_local
using namespace vossel_spell_objects_local;
}  // namespace

namespace vossel {

std::span<const VosselObject::Entry> SpellObjects() {
    return kVosselSpellObjects;
}

}  // namespace vossel
