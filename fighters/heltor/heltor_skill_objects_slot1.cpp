// The objects of the first skill slot: the swelling shot 810 (grows to half size, swells to
// full size while its fighter drifts fast), the geyser chain 811 (each geyser raises a
// smaller one 80 further on) and the hovering orb 812 (waits above the fighter, then dives
// at the opponent).
#include <algorithm>
#include <cmath>

#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/heltor/heltor.h"
#include "fighters/heltor/heltor_ids.h"
#include "fighters/heltor/heltor_object.h"
#include "fighters/heltor/heltor_skill_object_steps.h"

namespace {
namespace heltor_skill_objects_slot1 {

using namespace heltor;
using namespace object_kit;

constexpr std::int16_t kObjectSwellingShot = 810;
constexpr std::int16_t kObjectGeyser = 811;
constexpr std::int16_t kObjectHoveringOrb = 812;
constexpr std::int16_t kObjectOrbTrail = 993;

// --- 810: the swelling shot (4), its vanishing (5) and the dust it raises (2).

constexpr std::int16_t kShotPart = 4;
constexpr std::int16_t kDustPart = 2;
constexpr float kFastDrift = 3.0f;

// The spawns here put the starting part third in the params; the first two hold the angle and
// speed that RunShot and RunDust turn into velocity. Shot and dust use values[] differently:
// growth step and full size for the shot, spin for the dust.
void EnterSwellingShot(HeltorObject& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    o.skillSlot = 0;
    if (o.part == kShotPart) {
        SetScale(o, 0.1f);
        // Full size is 1.0 plus 0.1 per skill level, and the step is 3.5% of it. At level 0 the
        // shot goes from 0.1 by 0.035 a tick and passes half size, 0.5, on the 12th step.
        // GrowToHalf and HoldFull both read these two values, so they must be set before the first
        // update.
        o.values[1] = static_cast<float>(OwnerSkillLevel(o, 0)) * 0.1f + 1.0f;
        o.values[0] = o.values[1] * 0.035f;
    } else if (o.part == kDustPart) {
        o.rotationZ = DrawF(360);
        SetScale(o, DrawF(75) * 0.01f + 0.75f);
        o.values[0] = DrawF(9) - 4.0f;
    }
}

// Takes the absolute value, so drifting backwards counts too. A drift of exactly 3 is not fast.
bool DriftingFast(const HeltorObject& o) {
    return std::abs(o.Owner().driftSpeed) > kFastDrift;
}

// The shot gives up: its vanishing part, no hits left.
void Vanish(HeltorObject& o) {
    o.NextPart();
    o.hitsLeft = 0;
}

// Phase 0: it grows to half size, then holds with hits by level.
void GrowToHalf(HeltorObject& o) {
    o.scaleX += o.values[0];
    const float half = o.values[1] * 0.5f;
    // The size is clamped before scaleY copies it, so phase 1 starts at exactly half size.
    if (o.scaleX > half) {
        o.scaleX = half;
        o.counters[0] = 1;
        const int level = OwnerSkillLevel(o, 0);
        // Levels 1 and 2 give four hits, levels 3 and up five, and level 0 three.
        o.hitsLeft = static_cast<std::int8_t>(level >= 3 ? 5 : level >= 1 ? 4 : 3);
        // The lifetimes in kHalfLife count from reaching half size, not from the spawn, so the
        // ticks spent growing must be cleared.
        o.partTicks = 0;
    }
    o.scaleY = o.scaleX;
}

// The contact results both held phases share; false when the shot vanished (the frame
// stops).
bool TakeContact(HeltorObject& o) {
    // A graze ends the shot at once, while a lost clash only empties hitsLeft and returns true.
    // The callers' own test for zero hits then makes it vanish in the same frame, so that test has
    // to stay after this call.
    if (o.hitResult == kHitGrazed) {
        Vanish(o);
        return false;
    }
    if (o.hitResult == kHitDestroyedInClash) {
        o.hitsLeft = 0;
    } else {
        // Both held phases pass the same counters[1], and nothing resets it when the shot swells
        // from half to full size.
        ReArmEvery(o, 8, o.counters[1]);
    }
    return true;
}

// Both tables are indexed directly by the owner's skill level, which must therefore lie in 0 to 4.
// At level 1 the shot lasts 180 ticks at half size or 90 at full size.
constexpr std::int32_t kHalfLife[5] = {150, 180, 180, 210, 240};
constexpr std::int32_t kFullLife[5] = {30, 90, 90, 110, 120};

// Phase 1 at half size; false when the frame stops.
bool HoldHalf(HeltorObject& o) {
    o.CheckGrazed(10);
    // The drift is tested before the contact. On the change to phase 2 this returns true, so
    // RunShot goes straight on to HoldFull in the same frame, which handles the pending hitResult
    // with the tick count back at zero.
    if (DriftingFast(o)) {
        o.counters[0] = 2;
        o.partTicks = 0;
        return true;
    }
    if (!TakeContact(o)) return false;
    if (o.hitsLeft == 0 || o.partTicks >= kHalfLife[OwnerSkillLevel(o, 0)]) {
        Vanish(o);
        return false;
    }
    return true;
}

// Dust is raised only while the shot is at most 200 above the floor. It lands on a flat ellipse
// around the shot's x, five times as wide as it is tall: with s = 12 it lies up to 60 to the side
// and up to 12 above or below the floor line.
void RaiseDust(HeltorObject& o) {
    const float floor = FloorUnder(o);
    if (o.y > floor + 200.0f) return;
    const float a = DrawF(360);
    const float s = DrawF(30) * 0.1f + 12.0f;
    const std::int8_t layer = SinDeg(-a) > 0.0f ? kLayerBack : kLayerFront;
    // The angle and distance that placed the dust are passed on as its direction and speed, so
    // RunDust moves it along the same line.
    SpawnFrom(o, kObjectSwellingShot, o.x + o.facing * 5.0f * s * CosDeg(-a), floor + s * SinDeg(a),
              layer, {a, s, 2.0f});
}

// Phase 2 at full size while the fighter drifts fast; false when the frame stops.
bool HoldFull(HeltorObject& o) {
    // The box follows the current scale, so it is set again each frame. At scale 0.5 it reaches 50
    // to either side and 15 up and down; at scale 1.0 it reaches 100 and 30.
    o.SetExtraAttackBox(static_cast<std::int32_t>(-100.0f * o.scaleX),
                        static_cast<std::int32_t>(30.0f * o.scaleY),
                        static_cast<std::int32_t>(100.0f * o.scaleX),
                        static_cast<std::int32_t>(-30.0f * o.scaleY), 0, 0, 0);
    o.CheckGrazed(10);
    // There is no way back to phase 1: once the drift drops to 3 or less the shot moves on to its
    // vanishing part instead of shrinking.
    if (!DriftingFast(o)) {
        o.NextPart();
        return false;
    }
    o.scaleX = std::min(o.values[1], o.scaleX + o.values[0]);
    o.scaleY = o.scaleX;
    if (!TakeContact(o)) return false;
    if (o.hitsLeft == 0 || o.partTicks >= kFullLife[OwnerSkillLevel(o, 0)]) Vanish(o);
    if (o.partTicks % 5 == 0) RaiseDust(o);
    return true;
}

// False when the frame stops.
bool RunShot(HeltorObject& o) {
    if (o.CheckOwnerHit(0, 4, 5)) {
        Die(o);
        return false;
    }
    const Heltor& owner = o.Owner();
    // Owner states 505 to 699 end the shot at any point. In 500 to 504 only the very first frame
    // does, so a new start of that move clears the old shot while the rest of the move leaves it
    // standing.
    if (OwnerIn(o, 505, 699) || (owner.part == 0 && owner.frame == 0 && OwnerIn(o, 500, 504))) {
        Vanish(o);
        return false;
    }
    // These are separate tests, not an else chain, so phases can follow one another within a
    // frame. A shot that reaches half size while its fighter drifts fast passes through phases 0,
    // 1 and 2 in one update.
    if (o.counters[0] == 0) GrowToHalf(o);
    if (o.counters[0] == 1 && !HoldHalf(o)) return false;
    if (o.counters[0] == 2 && !HoldFull(o)) return false;
    // The drag is applied before the velocity is rebuilt, so a shot given speed 10 first moves at
    // 9.2, then at about 8.5. The owner's drift comes on top of this and is not damped by it.
    o.params[1] *= 0.92f;
    o.SetVelocityPolar(o.params[0], o.params[1]);
    Move(o);
    DriftWithOwner(o, 1.0f, true);
    return true;
}

// False when the dust faded away.
bool RunDust(HeltorObject& o) {
    o.rotationZ += o.values[0];
    o.values[0] *= 0.95f;
    SetScale(o, o.scaleX + 0.0005f);
    if (FadeOut(o, 4)) return false;
    o.params[1] *= 0.98f;
    o.SetVelocityPolar(o.params[0], o.params[1]);
    // The velocity is rebuilt from the params each frame, so this flattening does not build up. A
    // fifth of the vertical speed matches the five to one ellipse on which RaiseDust places the
    // dust.
    o.vy *= 0.2f;
    Move(o);
    return true;
}

void UpdateSwellingShot(HeltorObject& o) {
    bool goOn = true;
    if (o.part == kShotPart) {
        goOn = RunShot(o);
    } else if (o.part == kShotPart + 1) {
        // The vanishing part keeps the last velocity and goes on drifting with the owner, so the
        // shot does not stop dead when it gives up.
        Move(o);
        DriftWithOwner(o, 1.0f, true);
    } else if (o.part == kDustPart) {
        goOn = RunDust(o);
    }
    if (!goOn || !o.alive) return;
    if (o.StepAnimation()) Die(o);  // marks the end; the tail still runs
    // This has to follow StepAnimation, which may just have entered a new part. Part 6 is the one
    // after the vanishing part 5, so a shot that has finished vanishing ends there.
    if (PartJustBegun(o, kDustPart) || PartJustBegun(o, 6)) Die(o);
}

// --- 811: a geyser of the chain (0) and its debris (1).

constexpr float kStageRight = 1280.0f;
// The chain ends by size: a first geyser of 1.0 raises one of 0.8, which raises one of 0.6, and
// that is below 0.75 and raises none.
constexpr float kSmallestParentScale = 0.75f;

// The second param means different things by part: for a geyser it is the scale, which also
// decides whether the chain goes on, and for debris it is the speed.
void EnterGeyser(HeltorObject& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    o.skillSlot = 4;
    if (o.part == 0) {
        o.hitsLeft = 1;
        // The height comes from the floor, not from the spawn point, so each link of the chain
        // stands on the ground at its own x.
        o.y = FloorUnder(o);
        SetScale(o, o.params[1]);
    } else if (o.part == 1) {
        o.rotationZ = DrawF(360);
        SetScale(o, DrawF(50) * 0.01f + 0.75f);
        o.SetVelocityPolar(o.params[0], o.params[1]);
    }
}

// Frame 5: the next geyser of the chain (on the stage, from one big enough) and debris.
void RaiseNextGeyser(HeltorObject& o) {
    const float nextX = o.x + 80.0f * o.facing;
    // The stage test is on the next position, not on this one. At x = 1210 facing right the next
    // would be 1290, so the chain stops there, but this geyser still throws its debris.
    if (nextX >= 0.0f && nextX <= kStageRight && o.params[1] >= kSmallestParentScale) {
        SpawnFrom(o, kObjectGeyser, nextX, o.y, kLayerFront, {0.0f, o.params[1] - 0.2f, 0.0f});
    }
    for (int i = 0; i < 6; ++i) {
        // Negative angles point upwards, so the debris leaves in a fan from 60 to about 120
        // degrees, centred on straight up.
        SpawnFrom(o, kObjectGeyser, o.x, o.y, kLayerFront,
                  {-60.0f - DrawF(60), DrawF(10) + 10.0f, 1.0f});
    }
    // The geyser can hit only until frame 5; the rest of its animation is harmless.
    o.hitsLeft = 0;
}

// False when the geyser ended.
bool RunGeyser(HeltorObject& o) {
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return false;
    }
    // After frame 7 a hit on the owner no longer removes the geyser, and it plays to its end.
    if (o.frame <= 7 && o.CheckOwnerHit(0, 1, 2)) {
        Die(o);
        return false;
    }
    if (o.frame == 2 && o.frameTimer == 0) {
        o.SetExtraAttackBox(static_cast<std::int32_t>(-40.0f * o.scaleX),
                            static_cast<std::int32_t>(-90.0f * o.scaleY),
                            static_cast<std::int32_t>(40.0f * o.scaleX), 0, 0, 0, 0);
    }
    // The frameTimer test limits this to the first tick of frame 5. Without it a new geyser and
    // six more pieces of debris would appear on each tick the frame lasts.
    if (o.frame == 5 && o.frameTimer == 0) RaiseNextGeyser(o);
    o.CheckGrazed(0);
    return true;
}

void UpdateGeyser(HeltorObject& o) {
    if (o.part == 0) {
        if (!RunGeyser(o)) return;
    } else {
        // Debris falls under its own pull of 0.25 a tick and swells as it fades. When FadeOut
        // reports the end, the move and the animation step are skipped.
        o.vy -= 0.25f;
        SetScale(o, o.scaleX + 0.025f);
        if (FadeOut(o, 10)) return;
        Move(o);
    }
    if (o.StepAnimation()) Die(o);
    if (PartJustBegun(o, 1)) Die(o);
}

// --- 812: the hovering orb (0, 1), its fizzle (2) and its halo (3).

constexpr std::int16_t kFizzlePart = 2;
constexpr std::int16_t kHaloPart = 3;

// The fourth param is the base speed of the dive, kept until Launch adds a random part to it. The
// orb starts invisible because RunOrb fades it in while it hovers.
void EnterHoveringOrb(HeltorObject& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    o.skillSlot = 8;
    if (o.part == 0) {
        o.values[0] = DrawF(60) * 0.1f - 3.0f;
        SetAlpha(o, 0);
        const int level = OwnerSkillLevel(o, 8);
        float scale = DrawF(25) * 0.01f + 0.5f;
        // The two factors stack: a drawn size of 0.5 stays 0.5 below level 2, becomes 0.75 at
        // levels 2 and 3, and 1.125 at level 4.
        if (level >= 2) scale *= 1.5f;
        if (level == 4) scale *= 1.5f;
        SetScale(o, scale);
        o.rotationZ = DrawF(360);
    } else if (o.part == kHaloPart) {
        SetAlpha(o, 0);
        if (o.parent) SetScale(o, o.parent->scaleX);
        o.rotationX = DrawF(80) - 40.0f;
        o.rotationY = DrawF(80) - 40.0f;
    }
}

void Fizzle(HeltorObject& o) {
    o.hitsLeft = 0;
    o.GotoPart(kFizzlePart);
    // The orb may still be fading in when it fizzles. Full alpha makes the fade-out of part 2
    // start from the same point each time.
    SetAlpha(o, 255);
}

// The dive at the opponent, always downward.
void Launch(HeltorObject& o) {
    const Character* target = o.Owner().target;
    const float tx = target ? target->x : o.x;
    const float ty = target ? target->y : o.y;
    // Positive headings point down. The aim is 100 above the target's y, and x is mirrored by the
    // facing so that ahead is positive. An aim point 300 ahead and 300 below gives 45; one below
    // and behind gives more than 90 and is clamped to straight down.
    float heading = -Atan2Deg(ty + 100.0f - o.y, static_cast<float>(o.facing) * (tx - o.x));
    heading = std::clamp(heading, 20.0f, 90.0f);
    // The scatter of up to 20 degrees either way is added after the clamp, so the final angle can
    // lie outside 20 to 90.
    o.params[0] = heading + 20.0f - DrawF(40);
    o.params[1] = DrawF(100) * 0.1f + o.params[3];
    o.hitsLeft = 1;
    // This flag takes RunOrb out of its hovering branch. The first dive step, with its attack box
    // and velocity, comes on the next update.
    o.counters[0] = 1;
    SetAlpha(o, 255);
    o.AttachRibbonTrail(kObjectOrbTrail, 10.0f * o.scaleX, 15, 1, 2);
}

// False when the frame stops.
bool RunOrb(HeltorObject& o) {
    o.rotationZ += o.values[0];
    // Tick 0 counts as well, so the first halo appears at once and another follows each 40 ticks,
    // in hover and dive alike.
    if (o.partTicks % 40 == 0) {
        SpawnChildFrom(o, kObjectHoveringOrb, o.x, o.y, kLayerFront, {0.0f, 0.0f, 3.0f});
    }
    if (o.counters[0] == 0) {
        FadeInBy(o, 20);
        if (o.CheckOwnerHit(0, 0, 2)) {
            Die(o);
            return false;
        }
        // While hovering, the orb depends on its owner staying in 510 to 514. The tests for ending
        // come before Launch, so an orb whose owner has left the move fizzles even if the launch
        // signal comes in the same frame.
        if (!OwnerIn(o, 510, 514)) {
            Fizzle(o);
            return false;
        }
        if (o.Owner().part == 3) {
            o.GotoPart(kFizzlePart);
            return false;
        }
        if (OwnerLinked(o)) Launch(o);
        return true;
    }
    o.SetExtraAttackBox(static_cast<std::int32_t>(-30.0f * o.scaleX),
                        static_cast<std::int32_t>(-30.0f * o.scaleY),
                        static_cast<std::int32_t>(30.0f * o.scaleX),
                        static_cast<std::int32_t>(30.0f * o.scaleY), 0, 0, 0);
    o.params[1] += 0.25f;
    o.SetVelocityPolar(o.params[0], o.params[1]);
    const Heltor& owner = o.Owner();
    // A dive ends on any contact result, or when the owner starts 510 to 514 afresh. The trail
    // that Launch attached must be detached here, because the fizzle part does not handle it.
    if (o.hitResult != 0 || (owner.part == 0 && owner.frame == 0 && OwnerIn(o, 510, 514))) {
        o.DetachRibbonTrail();
        Fizzle(o);
        return false;
    }
    return true;
}

// False when the halo ended.
bool RunHalo(HeltorObject& o) {
    const HeltorObject* parent = o.parent;
    // The halo copies its parent's position each frame, so it cannot go on without one.
    if (!parent) {
        Die(o);
        return false;
    }
    o.x = parent->x;
    o.y = parent->y;
    SetScale(o, o.scaleX + 0.0125f);
    // Ten ticks of fading in by 25 bring the halo almost to full alpha before it starts to fade
    // out again.
    if (o.partTicks < 10) {
        FadeInBy(o, 25);
        return true;
    }
    return !FadeOut(o, 10);
}

void UpdateHoveringOrb(HeltorObject& o) {
    bool goOn = true;
    if (o.part <= 1) {
        goOn = RunOrb(o);
    } else if (o.part == kFizzlePart) {
        o.hitsLeft = 0;
        // The fizzle shares the Move at the end of this function, so its velocity is cleared to
        // keep it in place.
        o.vx = o.vy = 0.0f;
        SetScale(o, o.scaleX * 0.98f);
        goOn = !FadeOut(o, 5);
    } else {
        goOn = RunHalo(o);
    }
    if (!goOn || !o.alive) return;
    // The limits lie 200 outside the stage's sides at 0 and 1280, so an orb is well past the side
    // before it is removed.
    if (o.x > 1480.0f || o.x < -200.0f || o.y > 1280.0f || o.y < -400.0f) {
        Die(o);
        return;
    }
    Move(o);
    StepOrDie(o);
}

constexpr HeltorObject::Entry kSkillSlot1ObjectEntries[] = {
    {kObjectSwellingShot, kObjectSwellingShot, EnterSwellingShot, UpdateSwellingShot},
    {kObjectGeyser, kObjectGeyser, EnterGeyser, UpdateGeyser},
    {kObjectHoveringOrb, kObjectHoveringOrb, EnterHoveringOrb, UpdateHoveringOrb},
};

}  // namespace heltor_skill_objects_slot1
}  // namespace

namespace heltor {

// The span points at a constant array with static storage, so it stays valid for the whole run and
// the caller owns nothing.
std::span<const HeltorObject::Entry> SkillSlot1Objects() {
    return heltor_skill_objects_slot1::kSkillSlot1ObjectEntries;
}

}  // namespace heltor
