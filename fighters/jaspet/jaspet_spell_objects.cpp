// The objects of the aura and bloom spells. 850 and 851: the auras on the fighter (part 0)
// and their drifting puffs (1); 851 also the spiral's sparks (2-8). 854 and 855: blooms
// (0-3) and the pieces of their polar spread (4). 858: the comets orbiting the stage on a
// flat ellipse (0), a burst core (2) and falling sparks (3-9).
#include <algorithm>
#include <cmath>

#include "engine/core/cos_table.h"
#include "fighters/jaspet/jaspet.h"
#include "fighters/jaspet/jaspet_ids.h"
#include "fighters/jaspet/jaspet_object.h"
#include "fighters/jaspet/jaspet_object_steps.h"

namespace {

using namespace jaspet;
using namespace object_kit;
using Object = JaspetObject;

// Alpha down by `step` (removed below 6 or below the step); false when removed.
bool Dims(Object& o, std::int32_t step) {
    // Testing before subtracting keeps alpha from going negative. With a step of 5, alpha 6 drops
    // to 1 and the object is removed on the next call; with a step of 10, alpha 9 is already too
    // low. After false the caller must leave the object alone.
    if (Alpha(o) < std::max(6, step)) {
        Die(o);
        return false;
    }
    SetAlpha(o, Alpha(o) - step);
    return true;
}

// 850, 851 ------------------------------------------------------------------------------
constexpr std::int16_t kPuff = 1;

void EnterAura(Object& o) {
    EnsureParams(o, 3);
    // Has to come before the tests on o.part, since it chooses the part this object plays.
    GotoStartPart(o);
    const bool spiral = o.action == kObjectSpiral;
    if (o.part == kPuff) {
        o.rotationZ = DrawF(359);
        // Subtracting about half the range centres the spin near zero, so puffs turn either way.
        o.values[1] = spiral ? DrawF(11) - 5.0f : DrawF(9) - 4.0f;
        SetScale(o, (spiral ? 1.0f : 0.8f) + DrawF(5) * 0.1f);
    } else if (o.part > kPuff) {
        o.rotationZ = DrawF(359);
        o.SetVelocityPolar(o.params[0], o.params[1]);
        SetScale(o, 1.0f + DrawF(20) * 0.1f);
        o.values[1] = 10.0f - DrawF(20);
    }
}

// False when removed.
bool UpdateAuraPart(Object& o) {
    if (o.part == 0) {
        // The aura has no motion of its own; it is put back on its owner each update and grows
        // steadily.
        o.x = o.Owner().x;
        o.y = o.Owner().y;
        ScaleUp(o, 0.035f);
        return true;
    }
    if (o.part == kPuff) {
        // The velocity is rebuilt from heading and speed, so the braking below takes effect on the
        // next update. A ring puff starting at 15 loses 0.5 a frame and settles at 0.5 after 29.
        // One spawned with speed 0 rests for one frame and then creeps at 0.5.
        o.SetVelocityPolar(o.params[0], o.params[1]);
        o.params[1] = std::max(0.5f, o.params[1] - 0.5f);
        o.rotationZ += o.values[1];
        o.values[1] *= 0.99f;
        ScaleUp(o, 0.02f);
        if (!Dims(o, 5)) return false;
        // Facing mirrors x, which is how a puff created with the opposite facing drifts backwards.
        // Y moves at a quarter of its speed, flattening a ring of puffs.
        o.x += o.facing * o.vx;
        o.y += 0.25f * o.vy;
        return true;
    }
    o.rotationZ += o.values[1];
    // Sparks got their velocity at entry and are pulled down from then on. After tick 14 the two
    // scalings together shrink them by about 6% a frame while they fade.
    o.vy -= 0.15f;
    ScaleBy(o, 0.99f);
    if (o.partTicks > 14) {
        ScaleBy(o, 0.95f);
        if (FadeOut(o, 10)) return false;
    }
    Move(o);
    return true;
}

void UpdateAura(Object& o) {
    // A removed object must not be stepped, hence the check.
    if (UpdateAuraPart(o)) StepAndRelease(o, kPuff);
}

// 854, 855 ------------------------------------------------------------------------------
constexpr std::int16_t kSpread = 4;

void EnterBloomObject(Object& o) {
    EnsureParams(o, 3);
    o.rotationZ = o.params[0];
    GotoStartPart(o);
    // The growth rate for the first update of parts 1 and 2; UpdateBloomPart lets it decay.
    if (o.part == 1) o.values[0] = 0.3f;
    if (o.part == 2) o.values[0] = 0.45f;
    if (o.part != kSpread) return;
    EnterPolarSpread(o, -45.0f);
    if (o.action == kObjectStrikeBloom) SetScale(o, 2.0f);
}

// False when removed.
bool UpdateBloomPart(Object& o) {
    switch (o.part) {
        case 0:
            ScaleBy(o, 0.99f);
            return Dims(o, 6);
        case 1:
        case 2:
            // Growth is applied before it decays, so part 1 grows by 0.3, then 0.24, then 0.192,
            // down to 0.01 a frame. The bloom opens quickly and then almost stands still.
            ScaleUp(o, o.values[0]);
            o.values[0] = std::max(0.01f, o.values[0] * 0.8f);
            // FadeOut returns true on removal and Dims false, so just the former is negated.
            return o.part == 1 ? Dims(o, 6) : !FadeOut(o, 10);
        case kSpread:
            return o.action == kObjectBloom ? PolarSpread(o, {0.92f, 5.0f, 0.98f, 0.0f})
                                            : PolarSpread(o, {0.95f, 20.0f, 0.97f, 0.0f});
        default:
            return true;
    }
}

void UpdateBloomObject(Object& o) {
    if (UpdateBloomPart(o)) StepOrDie(o);
}

// 858 -----------------------------------------------------------------------------------
constexpr std::int16_t kCore = 2;
constexpr std::int16_t kFirstFalling = 3;
constexpr int kCoreComets = 26;
constexpr float kOrbitEnd = 600.0f;

void EnterComet(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part == 0) {
        // The centre of the orbit, kept because CometOrbit overwrites x and y on each update.
        o.values[0] = o.x;
        o.values[1] = o.y;
        SetScale(o, 0.05f);
    } else if (o.part == kCore) {
        o.values[0] = 20.0f;
        o.values[1] = 0.5f;
        SetScale(o, 0.25f);
        o.rotationX = 84.0f;
        // These run this same entry function, but their part is 3 or higher, so they take the last
        // branch and spawn nothing further.
        for (int i = 0; i < kCoreComets; ++i) {
            const float part = static_cast<float>(kFirstFalling + Draw(6));
            const float direction = -30.0f - DrawF(120);
            const float speed = 10.0f + DrawF(20);
            Spawn(o, kObjectComet, o.x, o.y, o.facing, kLayerFront, direction, speed, part);
        }
    } else if (o.part >= kFirstFalling) {
        o.rotationZ = DrawF(359);
        o.SetVelocityPolar(o.params[0], o.params[1]);
        SetScale(o, 1.0f + DrawF(20) * 0.1f);
        o.values[0] = 10.0f - DrawF(20);
    }
}

// False when the comet faded away.
bool CometOrbit(Object& o) {
    // One degree and 1.5 of radius per update, so the path is a widening spiral; from radius 0 it
    // takes 400 updates to reach 600. The height is 0.075 of the width, at most about 45 up or
    // down at that radius. Facing mirrors the direction of travel.
    o.params[0] += 1.0f;
    o.params[1] += 1.5f;
    o.x = o.values[0] + o.facing * CosDeg(-o.params[0]) * o.params[1];
    o.y = o.values[1] + SinDeg(-o.params[0]) * o.params[1] * 0.075f;
    // The lower half of the ellipse is drawn in front and the upper half behind, which makes the
    // flat path look like a circle seen from the side.
    o.layer = SinDeg(-o.params[0]) < 0.0f ? kLayerFront : kLayerBack;
    o.SetHueColor(static_cast<std::int32_t>(o.params[0]) + o.partTicks);
    // Counter 0 is 0 while the comet is active and 1 once it fades. Nothing here sets it back, so
    // the fade is final, though the orbit above continues during it.
    if (o.counters[0] == 0) {
        SetScale(o, std::min(1.0f, o.scaleX + 0.05f));
        const Jaspet& owner = o.Owner();
        // The target may be null, so it is tested before its hp is read.
        const bool fallen = owner.hp < 1 || (owner.target && owner.target->hp < 1);
        if (o.params[1] >= kOrbitEnd || fallen) {
            // Disarmed along with the switch to fading, so a dying comet keeps no hit from the
            // last crossing.
            o.counters[0] = 1;
            o.hitsLeft = 0;
        } else if (std::fabs(SinDeg(o.params[0])) <= 0.05f) {
            o.hitsLeft = 1;
            o.CheckGrazed(0);
        } else {
            o.hitsLeft = 0;
            o.hitResult = 0;
        }
        return true;
    }
    o.scaleX *= 0.96f;
    o.scaleY *= 0.95f;
    return Dims(o, 5);
}

// False when removed.
bool UpdateCometPart(Object& o) {
    if (o.part == 0) return CometOrbit(o);
    if (o.part == kCore) {
        // The growth of 0.5 loses 0.05 a frame and is down to its minimum of 0.01 after ten, while
        // the spin dies away by 15% a frame.
        ScaleUp(o, o.values[1]);
        o.values[1] = std::max(0.01f, o.values[1] - 0.05f);
        o.rotationZ += o.values[0];
        o.values[0] *= 0.85f;
        return !FadeOut(o, 3);
    }
    // Part 1 has no motion of its own and is just stepped.
    if (o.part < kFirstFalling) return true;
    o.rotationZ += o.values[0];
    ScaleBy(o, 0.99f);
    // A spark loses 0.75 a frame while rising but 0.05 once it falls. One starting upward at 15
    // stops after 20 frames and then sinks slowly.
    o.vy -= o.vy > 0.0f ? 0.75f : 0.05f;
    o.vx *= 0.98f;
    if (o.partTicks > 5) {
        ScaleBy(o, 0.99f);
        if (FadeOut(o, 2)) return false;
    }
    Move(o);
    return true;
}

void UpdateComet(Object& o) {
    if (UpdateCometPart(o)) StepOrDie(o);
}

// A row holds the first and last object id and the shared functions, which compare o.action where
// the two kinds differ.
constexpr JaspetObject::Entry kJaspetSpellObjects[] = {
    {kObjectAura, kObjectSpiral, EnterAura, UpdateAura},
    {kObjectBloom, kObjectStrikeBloom, EnterBloomObject, UpdateBloomObject},
    {kObjectComet, kObjectComet, EnterComet, UpdateComet},
};

}  // namespace

namespace jaspet {

std::span<const JaspetObject::Entry> SpellObjects() {
    return kJaspetSpellObjects;
}

}  // namespace jaspet
