// The objects of the slot-2 skills: the circling spirits 820 (a ring that spreads, then
// drifts off or holds around its centre), the steered ghost 821 with the wisps it sends and
// its sparkles, and the grab's wisps 822 (its hand glows, and the wisps that rest circling
// the opponent and strike while the owner's wisp timer runs).
#include <algorithm>
#include <cmath>

#include "battle/battle_globals.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/halmet/halmet.h"
#include "fighters/halmet/halmet_ids.h"
#include "fighters/halmet/halmet_object.h"
#include "fighters/halmet/halmet_object_steps.h"

namespace {

using namespace halmet;
using namespace object_kit;
using Object = HalmetObject;

// RingEnds sends a ring to its fade on these three results, whatever life it has left.
constexpr std::int32_t kHitGrazed = 6;
constexpr std::int32_t kHitLostClash = 4;
constexpr std::int32_t kHitSurvivedClash = 8;

// Toward `target` by `step`, within -limit..limit.
float Toward(float value, float target, float step, float limit) {
    // Just the sign of `target` counts, so callers pass a stick direction or a distance, and a
    // zero leaves the value to the clamp alone. With value 9.9, target 3, step 0.25 and limit 10,
    // the sum 10.15 is cut to 10.
    if (target > 0.0f) value += step;
    if (target < 0.0f) value -= step;
    return std::clamp(value, -limit, limit);
}

// 820.
void EnterCirclingSpirit(Object& o) {
    EnsureParams(o, 3);
    StartInPart(o);
    o.skillSlot = kRingCardIndex;
    o.hitsLeft = 3;
    const CharacterEx& owner = o.Owner();
    // The centre is taken from the owner once, here, so the ring doesn't follow an owner who moves
    // on. values[2] is the strength of the drift, which Ring wears down.
    o.values[0] = owner.x + 50.0f * o.facing;
    o.values[1] = owner.y + 170.0f;
    o.values[2] = 1.0f;
    o.counters[3] = 4;
    // counters[3] is the turn in degrees per tick. In part 4 it grows with the card: 4 at level 0,
    // 5 at levels 1 and 2, 6 at level 3 and 7 from level 4.
    if (o.part == 4) {
        const int level = OwnerCardLevel(o, kRingCardIndex);
        if (level >= 1) o.counters[3] = 5;
        if (level >= 3) ++o.counters[3];
        if (level >= 4) ++o.counters[3];
    }
    if (o.part == 3) o.vy = 5.0f;
}

void PlaceOnRing(Object& o) {
    // The angle runs on a count of its own, not on partTicks, so the turn carries on from the
    // spread into the ring. Started at Param(0) = 90 and turning 4 a tick, a spirit stands at 130
    // after ten ticks.
    ++o.counters[4];
    const float angle = static_cast<float>(o.counters[4] * o.counters[3]) + o.Param(0);
    o.x = o.values[0] + o.facing * CosDeg(angle) * o.Param(1);
    o.y = o.values[1] + SinDeg(angle) * o.Param(1);
}

bool Spreading(Object& o) {
    if (o.CheckOwnerHit(0, 0, 4)) {
        Die(o);
        return false;
    }
    // The radius closes in along a quarter cosine: 300 at tick 0, about 256 at tick 5 and 150 at
    // tick 10, where the next part takes over with that radius.
    o.params[1] = 150.0f + 150.0f * CosDegInt(o.partTicks * 9);
    PlaceOnRing(o);
    if (o.partTicks >= 10) o.NextPart();
    return true;
}

// True when the ring ends (it goes on to fade in part 2).
bool RingEnds(const Object& o) {
    return o.hitResult == kHitGrazed || o.hitResult == kHitLostClash ||
           o.hitResult == kHitSurvivedClash;
}

bool Ring(Object& o, bool drifts) {
    if (o.CheckOwnerHit(0, 0, 4)) {
        Die(o);
        return false;
    }
    if (drifts) {
        // The centre's step shrinks by 6% a tick: first 7.05 forward and 14.1 up, then less, so
        // the whole drift nears 117.5 forward and 235 up without passing them.
        o.values[2] *= 0.94f;
        o.values[0] += o.facing * o.values[2] * 7.5f;
        o.values[1] += o.values[2] * 15.0f;
    }
    PlaceOnRing(o);
    if (o.partTicks % 3 == 0) {
        const float dy = DrawF(50) - 25.0f;
        const float dx = DrawF(50) - 25.0f;
        Spawn(o, o.action, o.x + dx, o.y + dy, o.facing, kLayerBack, 0.0f, 0.0f, 3.0f);
    }
    o.CheckGrazed(0);
    if (RingEnds(o)) {
        o.GotoPart(2);
        return true;
    }
    ReArm(o, 19, o.counters[0]);
    const int level = OwnerCardLevel(o, kRingCardIndex);
    std::int32_t life = level >= 4 ? 90 : (level >= 2 ? 70 : 45);
    // The held ring needs the owner in action 540 or 542, outside parts 0 and 3. A life of 0 makes
    // the test below true at any tick, so letting go starts the fade at once.
    if (!drifts) {
        life = level >= 4 ? 90 : 60;
        const CharacterEx& owner = o.Owner();
        const bool held =
            (owner.action == 540 || owner.action == 542) && owner.part != 0 && owner.part != 3;
        if (!held) life = 0;
    }
    if (o.partTicks >= life) o.GotoPart(2);
    return true;
}

bool RingFade(Object& o) {
    if (FadeOut(o, 13)) return false;
    ScaleBy(o, 0.94f);
    if (o.part == 3) o.vy += 0.1f;
    return true;
}

void UpdateCirclingSpirit(Object& o) {
    o.skillSlot = kRingCardIndex;
    bool goesOn = true;
    switch (o.part) {
        case 0:
        case 4:
            goesOn = Spreading(o);
            break;
        case 1:
            goesOn = Ring(o, true);
            break;
        case 5:
            goesOn = Ring(o, false);
            break;
        default:
            goesOn = RingFade(o);
            break;
    }
    if (goesOn) MovingTail(o);
}

// 821.
void EnterSteerableGhost(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kGhostCardIndex;
    StartInPart(o);
    if (o.part == 0) HeadingMotion(o);
    if (o.part == 1) {
        // values[0] changes meaning with the part: for a wisp it is the trail's alpha, for the
        // ghost of part 0 it counts the wisps sent.
        o.values[0] = 255.0f;
        o.hitsLeft = 1;
        HeadingMotion(o);
    }
    if (o.part == 3) {
        if (const Object* parent = o.parent) {
            o.x = parent->x + CosDeg(o.Param(0)) * o.Param(1);
            o.y = parent->y + SinDeg(o.Param(0)) * o.Param(1);
        }
        SetScale(o, DrawF(10) * 0.1f + 0.5f);
    }
}

bool OwnerHoldsGhost(const Object& o) {
    const CharacterEx& owner = o.Owner();
    return owner.action >= 545 && owner.action <= 548 && owner.part <= 2;
}

// The ghost follows the owner's stick while the skill holds it, sending out five wisps.
void SteerGhost(Object& o) {
    const CharacterEx& owner = o.Owner();
    if (o.partTicks % 4 == 0) {
        const float angle = DrawF(360);
        const float radius = DrawF(125) + 50.0f;
        SpawnChild(o, o.action, o.x, o.y, o.facing, kLayerFront, angle, radius, 3.0f);
    }
    // The wisps leave from beside the owner, not from the ghost, six ticks apart. Their headings
    // split the circle evenly: 144, 72, 0, -72 and -144 degrees from Param(0).
    if (o.partTicks % 6 == 0 && o.values[0] < 5.0f) {
        SpawnChild(o, o.action, owner.x + 55.0f * owner.facing, owner.y + 180.0f, o.facing,
                   kLayerFront, o.Param(0) + 144.0f - o.values[0] * 72.0f, 6.0f, 1.0f);
        o.values[0] += 1.0f;
    }
    const int along = owner.stickX * owner.facing;
    // vx counts forward along the facing, hence the stick times facing. With the stick released
    // the target is the opposite of the speed and the step is no larger than the speed, so it
    // brakes to exactly 0 instead of swinging about it: 0.1 goes to 0, not to -0.15.
    o.vx = along != 0 ? Toward(o.vx, static_cast<float>(along), 0.25f, 10.0f)
                      : Toward(o.vx, -o.vx, std::min(0.25f, std::fabs(o.vx)), 10.0f);
    o.vy = owner.stickY != 0 ? Toward(o.vy, static_cast<float>(-owner.stickY), 0.25f, 10.0f)
                             : Toward(o.vy, -o.vy, std::min(0.25f, std::fabs(o.vy)), 10.0f);
}

bool SteeredGhost(Object& o) {
    // counters[0] is a one-way state: 0 steered, 1 coasting, 2 fading. Hit stun jumps straight to
    // 2, and an owner who resumes the skill can't regain a ghost that has left 0.
    if (o.Owner().IsInHitStun()) o.counters[0] = 2;
    const float pulse = SinDeg(static_cast<float>(o.partTicks) * 3.0f) * 0.2f + 0.8f;
    if (o.counters[0] == 0 && OwnerHoldsGhost(o)) {
        SteerGhost(o);
        SetScale(o, pulse);
        return true;
    }
    if (o.counters[0] < 2) {
        o.counters[0] = 1;
        SetScale(o, pulse);
        const int level = OwnerCardLevel(o, kGhostCardIndex);
        const std::int16_t lasts = level >= 4 ? 60 : (level >= 2 ? 45 : 30);
        // The count must exceed the limit, so at level 0 or 1 the ghost coasts for 31 ticks and
        // the fade begins on the next.
        if (++o.counters[1] > lasts) o.counters[0] = 2;
        return true;
    }
    ScaleBy(o, 0.9f);
    return !FadeOut(o, 25);
}

bool OwnerStartsHeldWave(const Object& o) {
    const CharacterEx& owner = o.Owner();
    return owner.action >= 545 && owner.action <= 549 && owner.part == 0 && owner.frame == 0;
}

bool Wisp(Object& o) {
    if (o.CheckOwnerHit(0, 0, 4)) {
        Die(o);
        return false;
    }
    if (o.partTicks == 0) o.AttachRibbonTrail(kObjectTrail, 15.0f, 60, 1, 2);
    o.CheckGrazed(5);
    // A spent wisp brakes and loses its trail first: from 255, ten ticks leave 5 and the eleventh
    // clamps to 0, which also keeps the cast to a byte in range. The || holds FadeOut back until
    // then, so the body fades after the trail.
    if (o.hitsLeft < 1) {
        o.vx *= 0.9f * 0.98f;
        o.vy *= 0.9f * 0.98f;
        ScaleBy(o, 0.99f);
        o.values[0] = std::max(0.0f, o.values[0] - 25.0f);
        o.SetRibbonTrailAlpha(static_cast<std::uint8_t>(o.values[0]));
        return o.values[0] > 0.0f || !FadeOut(o, 10);
    }
    if (OwnerStartsHeldWave(o)) o.hitsLeft = 0;
    float limit = 6.0f;
    float step = 0.2f;
    if (const Object* parent = o.parent) {
        // The ghost's position is stored while it exists, so an orphaned wisp keeps steering
        // toward the last place seen, with a lower top speed but a larger step. Its remaining life
        // starts counting then: 30, 45, 60 or 70 ticks by level.
        o.values[3] = parent->x;
        o.values[4] = parent->y;
        limit = 8.0f;
        step = 0.15f;
    } else {
        const int level = OwnerCardLevel(o, kGhostCardIndex);
        const std::int16_t lasts = level >= 4 ? 70 : (level == 3 ? 60 : (level == 2 ? 45 : 30));
        if (++o.counters[0] >= lasts) o.hitsLeft = 0;
    }
    o.vx = Toward(o.vx, (o.values[3] - o.x) * o.facing, step, limit);
    o.vy = Toward(o.vy, o.values[4] - o.y, step, limit);
    return true;
}

bool GhostSparkle(Object& o) {
    const Object* parent = o.parent;
    if (!parent) return !FadeOut(o, 35);
    o.x = parent->x + CosDeg(o.Param(0)) * o.Param(1);
    o.y = parent->y + SinDeg(o.Param(0)) * o.Param(1);
    // Shrinking the radius while the angle stays draws the sparkle straight into the ghost: 100,
    // 95, 90.25 and so on.
    o.params[1] *= 0.95f;
    return !FadeOut(o, 5);
}

void UpdateSteerableGhost(Object& o) {
    bool goesOn = true;
    if (o.part == 0) {
        goesOn = SteeredGhost(o);
    } else if (o.part == 1) {
        goesOn = Wisp(o);
    } else {
        goesOn = GhostSparkle(o);
    }
    if (goesOn) MovingTail(o);
}

// 822.
void EnterWisp(Object& o) {
    EnsureParams(o, 4);
    o.skillSlot = kGrabCardIndex;
    StartInPart(o);
    if (o.part == 0) SetAlpha(o, 0);
    if (o.part == 1) EnterScatter(o, 2);
    if (o.part == 5) ScaleUp(o, DrawF(30) * 0.1f);
}

bool OwnerInGrabPart(const Object& o, std::int16_t part) {
    const CharacterEx& owner = o.Owner();
    return (owner.action == 550 || owner.action == 551) && owner.part == part;
}

bool CatchGlow(Object& o) {
    const CharacterEx& owner = o.Owner();
    if (o.counters[0] < 2 && OwnerInGrabPart(o, 3)) {
        if (o.partTicks % 3 == 0) {
            const float heading = DrawF(360);
            const float speed = DrawF(75) * 0.1f + 7.5f;
            Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, heading, speed, 1.0f);
        }
        o.x = owner.x + 67.0f * o.facing;
        o.y = owner.y + 150.0f;
        if (o.counters[0] == 0) FadeIn(o, 10);
        return true;
    }
    // The 2 latches: once the owner leaves part 3 of the grab, the glow fades where it is and
    // doesn't pick the owner up again.
    o.counters[0] = 2;
    ScaleBy(o, 0.99f);
    return !FadeOut(o, 8);
}

bool ReachGlow(Object& o) {
    const CharacterEx& owner = o.Owner();
    if (o.counters[0] == 0 && OwnerInGrabPart(o, 1)) {
        if (o.partTicks % 4 == 0) {
            const float heading = DrawF(360);
            const float speed = DrawF(25) * 0.1f + 2.5f;
            Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, heading, speed, 1.0f);
        }
        o.x = owner.x + 51.0f * o.facing;
        o.y = owner.y + 157.0f;
        return true;
    }
    o.counters[0] = 1;
    ScaleBy(o, 0.98f);
    return !FadeOut(o, 15);
}

// The wisps steer toward their place on a circle of 100 about the opponent's middle,
// turning with the battle's frames.
void SteerAroundTarget(Object& o) {
    if (!o.target) return;
    // The angle grows one degree a battle frame, a full turn in 360. The counter is shared, so two
    // wisps whose Param(3) differ by 120 aim at places that stay 120 degrees apart, whenever they
    // were spawned.
    const float turn = static_cast<float>(GetBattleGlobals().BattleFrameCounter) + o.Param(3);
    const float px = o.target->x + CosDeg(turn) * 100.0f;
    const float py = o.target->y + 100.0f + SinDeg(turn) * 100.0f;
    o.vx = Toward(o.vx, (px - o.x) * o.facing, 0.1f, 4.0f);
    o.vy = Toward(o.vy, py - o.y, 0.1f, 4.0f);
}

void SpawnWispFlash(Object& o) {
    Spawn(o, o.action, o.x, o.y, o.facing, o.layer, 0.0f, 0.0f, 5.0f);
}

// The wisps last the round; once the round is decided they die out, and the owner counts
// one wisp fewer.
bool DiesOut(Object& o) {
    const bool decided = o.Owner().hp <= 0 || (o.target && o.target->hp <= 0);
    if (!decided && o.counters[0] != 1) return false;
    o.counters[0] = 1;
    o.hitsLeft = 0;
    o.vx *= 0.9f * 0.98f;
    o.vy *= 0.9f * 0.98f;
    ScaleBy(o, 0.99f);
    o.values[0] = std::max(0.0f, o.values[0] - 25.0f);
    o.SetRibbonTrailAlpha(static_cast<std::uint8_t>(o.values[0]));
    if (o.values[0] > 0.0f) return true;
    // Testing before subtracting keeps alpha from going below 0: 255 reaches 5 after 25 ticks, and
    // on the next the wisp dies and gives its place in the owner's count back.
    if (Alpha(o) < 10) {
        Halmet& owner = o.Owner();
        owner.grabSpiritCount = std::max(0, owner.grabSpiritCount - 1);
        Die(o);
        return true;
    }
    SetAlpha(o, Alpha(o) - 10);
    return true;
}

bool CirclingWisp(Object& o) {
    // DiesOut also returns true on the tick the wisp dies, so `alive` decides whether the caller
    // may still run MovingTail.
    if (DiesOut(o)) return o.alive > 0;
    Halmet& owner = o.Owner();
    if (o.part == 3) {
        o.rotationZ += 1.0f;
        if (o.partTicks == 0) {
            o.AttachRibbonTrail(kObjectTrail, 6.0f, 30, 1, 2);
            o.values[0] = 255.0f;
        }
        if (owner.grabSpiritTimer > 0) {
            // Part 3 rests, part 4 is armed with one hit, and part 6 is spent but still circling.
            // A spent wisp is armed again by way of part 3, after the timer has run out, so one
            // run of the timer gives it one hit.
            o.hitsLeft = 1;
            o.hitResult = 0;
            o.GotoPart(4);
            SpawnWispFlash(o);
            return true;
        }
    } else {
        o.rotationZ += 2.0f;
        if (owner.grabSpiritTimer < 1) {
            o.hitsLeft = 0;
            SpawnWispFlash(o);
            o.GotoPart(3);
            return true;
        }
        if (o.part == 4 && o.hitsLeft < 1) o.GotoPart(6);
    }
    SteerAroundTarget(o);
    return true;
}

bool WispFlash(Object& o) {
    ScaleBy(o, 0.92f);
    return !FadeOutDarkening(o, 10, 0x0000FF00u);
}

void UpdateWisp(Object& o) {
    o.skillSlot = kGrabCardIndex;
    bool goesOn = true;
    switch (o.part) {
        case 0:
            goesOn = CatchGlow(o);
            break;
        case 1:
            StepScatter(o);
            // StepScatter can end the object itself, so its survival is read back here.
            goesOn = o.alive > 0;
            break;
        case 2:
            goesOn = ReachGlow(o);
            break;
        case 5:
            goesOn = WispFlash(o);
            break;
        default:
            goesOn = CirclingWisp(o);
            break;
    }
    if (goesOn) MovingTail(o);
}

constexpr HalmetObject::Entry kHalmetSkillObjectsSlot2[] = {
    {kObjectCirclingSpirit, kObjectCirclingSpirit, EnterCirclingSpirit, UpdateCirclingSpirit},
    {kObjectSteerableGhost, kObjectSteerableGhost, EnterSteerableGhost, UpdateSteerableGhost},
    {kObjectWisp, kObjectWisp, EnterWisp, UpdateWisp},
};

}  // namespace

namespace halmet {

std::span<const HalmetObject::Entry> SkillObjectsSlot2() {
    return kHalmetSkillObjectsSlot2;
}

}  // namespace halmet
