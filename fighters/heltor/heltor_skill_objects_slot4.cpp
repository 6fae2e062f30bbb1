// The objects of the fourth skill slot, which keep the fourth skill cooling down while they
// stand: the orb column 825 (its orb bursts into sparks and bombs when its time is up or
// when it has taken enough damage), the rushing pillar 826 (it rushes along the floor with
// its hitting part) and the lurking geyser 827 (it leaps, sinks below the floor and erupts
// under the opponent). The pillar and the geyser retire when their fighter is struck or when
// the opponent's attacks wear them down.
#include <algorithm>
#include <cmath>

#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/heltor/heltor.h"
#include "fighters/heltor/heltor_ids.h"
#include "fighters/heltor/heltor_object.h"
#include "fighters/heltor/heltor_skill_object_steps.h"

namespace {
namespace heltor_skill_objects_slot4 {

using namespace heltor;
using namespace object_kit;

constexpr std::int16_t kObjectOrbColumn = 825;
constexpr std::int16_t kObjectRushingPillar = 826;
constexpr std::int16_t kObjectLurkingGeyser = 827;
constexpr std::int32_t kEndingCooldown = 180;

// The ending phase of the pillar and the geyser: it shrinks and fades, the cooldown held at
// 180. True while it runs (the frame does nothing else).
bool RunEnding(HeltorObject& o) {
    if (o.counters[0] == 0) return false;
    o.hitsLeft = 0;
    o.scaleX *= 0.9f;
    o.scaleY += o.values[0];
    o.values[0] += 0.05f;
    WriteFourthCooldown(o, kEndingCooldown, kEndingCooldown);
    FadeOut(o, 10);
    return true;
}

// The owner was struck or the object worn down: the ending phase begins.
void Retire(HeltorObject& o) {
    o.counters[0] = 1;
    ShowWhole(o);
}

// --- 825: the column rising (0), standing (1), vanishing (2); its orb (3-5 by level);
// sparks (6); bombs (8) that burst (9) and end (10).

std::int32_t OrbColumnCooldown(const HeltorObject& o) {
    // Level 0 has its own value outside the formula: 330, then 270 at level 1 down to 210 at level
    // 4.
    const int level = OwnerSkillLevel(o, 3);
    return level == 0 ? 330 : 290 - 20 * level;
}

// One id serves the column, its orb, the sparks and the bombs. The spawns in this file pass the
// starting part as the third parameter, and the switch after GotoStartPart depends on it. The
// first two parameters change meaning with the part: heading and speed for a spark, velocity
// components for a bomb.
void EnterOrbColumn(HeltorObject& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    o.skillSlot = 3;
    switch (o.part) {
        case 0:
            EnterColumnRaised(o);
            break;
        case 3:
        case 4:
        case 5:
            // The growth factor of the orb's scale; RunOrb adds 0.05 a frame, so it goes from 0.7
            // to its cap of 1 in six frames.
            o.values[0] = 0.7f;
            SetAlpha(o, 0);
            o.hittable = 1;  // the opponent's attacks wear it down
            break;
        case 6:
            o.rotationZ = DrawF(360);
            SetScale(o, DrawF(50) * 0.01f + 0.75f);
            o.SetVelocityPolar(o.params[0], o.params[1]);
            break;
        case 8:
            o.hitsLeft = 1;
            o.vx = o.params[0];
            o.vy = o.params[1];
            break;
        default:
            break;
    }
}

// Sparks placed 10 x speed along their own headings.
void Sparks(HeltorObject& o, int count, std::uint32_t speedRange, float speedBase) {
    for (int i = 0; i < count; ++i) {
        const float a = DrawF(360);
        const float s = DrawF(speedRange) + speedBase;
        SpawnFrom(o, kObjectOrbColumn, o.x + o.facing * 10.0f * s * CosDeg(-a),
                  o.y + 10.0f * s * SinDeg(-a), kLayerFront, {a, s, 6.0f});
    }
}

// Unlike Sparks, all 15 share the one speed s, so they start on a circle of radius 10 x s, 80 for
// s = 8. Ground sparks are added when the burst is at most 200 above the floor.
void SparkBurst(HeltorObject& o, float s) {
    o.Owner().PlayCharacterSound(52);
    for (int i = 0; i < 15; ++i) {
        const float a = DrawF(360);
        SpawnFrom(o, kObjectOrbColumn, o.x + o.facing * 10.0f * s * CosDeg(-a),
                  o.y + 10.0f * s * SinDeg(-a), kLayerFront, {a, s, 6.0f});
    }
    const float floor = FloorUnder(o);
    if (o.y <= floor + 200.0f) GroundSparks(o, floor);
}

bool OwnerStunned(const HeltorObject& o) {
    return o.Owner().IsInHitStun();
}

// False ends the frame before the animation step and before the orb can be spawned, so a part
// entered here starts its work on the next frame.
bool RunOrbColumnBody(HeltorObject& o) {
    const std::int32_t n = OrbColumnCooldown(o);
    switch (o.part) {
        case 0:
            if (OwnerStunned(o)) {
                o.GotoPart(2);
                ShowWhole(o);
                return false;
            }
            ColumnAppear(o);
            break;
        case 1:
            DriftWithOwner(o, 0.5f, true);
            ShowWhole(o);
            // counters[0] is set by the orb when it expires or is broken; the column then vanishes
            // just as it does when its owner is stunned.
            if (OwnerStunned(o) || o.counters[0] != 0) {
                o.GotoPart(2);
                return false;
            }
            break;
        default:
            ColumnVanish(o);
            WriteFourthCooldown(o, n, n);
            return !FadeOut(o, 10);
    }
    WriteFourthCooldown(o, n, n);
    return true;
}

// The orb wobbles on its column; it bursts when the column goes or when it has taken p1 of
// damage. False when the frame stops.
bool RunOrb(HeltorObject& o) {
    // Every way a burst ends moves the orb off frame 0, so this check removes it on the following
    // frame. It must come first, or a burst orb would burst again.
    if (o.frame != 0) {
        Die(o);
        return false;
    }
    o.values[0] = std::min(1.0f, o.values[0] + 0.05f);
    // The wobble is a tenth of the size, a full cycle every 120 ticks. The height runs a quarter
    // cycle ahead of the width, so the orb squashes and stretches instead of pulsing evenly.
    const float t = 3.0f * static_cast<float>(o.partTicks);
    o.scaleX = (1.0f + 0.1f * SinDeg(t)) * o.values[0];
    o.scaleY = (1.0f + 0.1f * SinDeg(t + 90.0f)) * o.values[0];
    FadeInBy(o, 20);
    HeltorObject* column = o.parent;
    // The parent has to be tested before its position is read; an orb left without a column bursts
    // where it stands.
    if (!column) {
        SparkBurst(o, DrawF(7) + 3.0f);
        o.NextFrame();
        return false;
    }
    o.x = column->x;
    o.y = column->y + 100.0f;
    // Part 2 is the column vanishing, for instance because the owner was stunned. Returning false
    // after NextFrame skips OrbExpires, which would otherwise see frame 1 just begun and release
    // the bombs.
    if (column->part >= 2) {
        SparkBurst(o, DrawF(7) + 8.0f);
        o.NextFrame();
        return false;
    }
    // Damage is counted as hp sinking below zero: with 1500 in params[1] the orb breaks at -1500.
    // A broken orb gives sparks but no bombs, and it tells the column to vanish.
    if (o.hp <= -o.params[1]) {
        SparkBurst(o, DrawF(7) + 3.0f);
        column->counters[0] = 1;
        o.NextFrame();
        return false;
    }
    return true;
}

// A bomb ends in one of three ways: removed quietly by the owner check, removed with four sparks
// after a hit, or planted on the floor, where it goes on to part 9.
bool RunBomb(HeltorObject& o) {
    if (o.CheckOwnerHit(0, 1, 2)) {
        Die(o);
        return false;
    }
    o.vy -= 0.5f;
    if (o.hitResult != 0) {
        Sparks(o, 4, 4, 3.0f);
        Die(o);
        return false;
    }
    const float floor = FloorUnder(o);
    // Landing needs a downward speed, so a bomb still rising from below floor height is not
    // planted at once.
    if (o.vy < 0.0f && o.y <= floor) {
        o.y = floor;
        o.vx = o.vy = 0.0f;
        o.NextPart();
        return false;
    }
    DriftWithOwner(o, 0.5f, false);
    Move(o);
    return true;
}

// The flying pieces, 6 and 8, call Move themselves because UpdateOrbColumn does not. Parts 9 and
// 10 just play their animation.
bool RunOrbColumnPiece(HeltorObject& o) {
    switch (o.part) {
        case 0:
        case 1:
        case 2:
            return RunOrbColumnBody(o);
        case 3:
        case 4:
        case 5:
            return RunOrb(o);
        case 6:
            o.vy -= 0.5f;
            SetScale(o, o.scaleX + 0.025f);
            if (FadeOut(o, 10)) return false;
            Move(o);
            return true;
        case 8:
            return RunBomb(o);
        default:
            return true;
    }
}

// The orb's time is up: sparks and, from level 1, a ring of bombs.
void OrbExpires(HeltorObject& o) {
    if (o.parent) o.parent->counters[0] = 1;
    SparkBurst(o, DrawF(7) + 3.0f);
    const int level = OwnerSkillLevel(o, 3);
    if (level >= 3) {
        for (int i = 0; i < 8; ++i) {
            // Eight bombs 45 degrees apart, turned by 22.5 so that none flies level or straight up
            // or down. The first starts about 69 ahead and 29 up with velocity (2.77, 1.15).
            const float a = 22.5f - 45.0f * static_cast<float>(i);
            SpawnFrom(o, kObjectOrbColumn, o.x + o.facing * 75.0f * CosDeg(a),
                      o.y + 75.0f * SinDeg(a), kLayerFront,
                      {3.0f * CosDeg(a), 3.0f * SinDeg(a), 8.0f});
        }
        Die(o);
    } else if (level >= 1) {
        for (int i = 0; i < 6; ++i) {
            // Six bombs 60 degrees apart, each with 5 of upward speed added. Even the lowest ones,
            // at -60 and -120, start upwards: 2 x -0.87 + 5 is about 3.27.
            const float a = -60.0f * static_cast<float>(i);
            SpawnFrom(o, kObjectOrbColumn, o.x + o.facing * 60.0f * CosDeg(a),
                      o.y + 60.0f * SinDeg(a), kLayerFront,
                      {2.0f * CosDeg(a), 2.0f * SinDeg(a) + 5.0f, 8.0f});
        }
        Die(o);
    }
}

void UpdateOrbColumn(HeltorObject& o) {
    if (!RunOrbColumnPiece(o) || !o.alive) return;
    if (o.StepAnimation()) Die(o);  // marks the end; the tail still runs
    // The column releases its orb on reaching part 1. The orb's part follows the level (3 at level
    // 0, 4 at levels 1 and 2, 5 from level 3), and so does the damage it can take: 1500 at level
    // 0, 3000 at level 2, 4500 at level 4.
    if (PartJustBegun(o, 1)) {
        const int level = OwnerSkillLevel(o, 3);
        const float orb = level >= 3 ? 5.0f : level >= 1 ? 4.0f : 3.0f;
        SpawnChildFrom(o, kObjectOrbColumn, o.x, o.y + 100.0f, kLayerFront,
                       {0.0f, 1500.0f + 750.0f * static_cast<float>(level), orb});
        o.Owner().PlayCharacterSound(51);
    }
    // Reached when the animation itself brings the orb to frame 1, which means its time ran out;
    // the early bursts in RunOrb return before this line.
    if (o.part >= 3 && o.part <= 5 && o.frame == 1 && o.frameTimer == 0) OrbExpires(o);
    if (PartJustBegun(o, 10)) Die(o);
}

// --- 826: the pillar rising (0), raised (1), rushing (2), stopping (3); its hitting part
// (4) and the spinning form (5).

std::int32_t PillarCooldown(const HeltorObject& o) {
    // 320 at level 0, falling by 20 a level to 240 at level 4.
    return (16 - OwnerSkillLevel(o, 7)) * 20;
}

// The pillar has no damage allowance like the orb's: it is worn down as soon as hp is below zero.
bool PillarStruck(const HeltorObject& o) {
    return OwnerStunned(o) || o.hp < 0;
}

void EnterRushingPillar(HeltorObject& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    o.skillSlot = 7;
    // Given to the pillar and to its hitting part alike, but just the pillar, starting in part 0,
    // is made hittable below.
    o.hitsLeft = 99;
    if (o.part == 0) {
        EnterColumnRaised(o);
        o.hittable = 1;
    }
}

bool RunPillar(HeltorObject& o) {
    const std::int32_t n = PillarCooldown(o);
    switch (o.part) {
        case 0:
            if (PillarStruck(o)) {
                Retire(o);
                return false;
            }
            ColumnAppear(o);
            WriteFourthCooldown(o, n, n + 30);
            break;
        case 1:
            ShowWhole(o);
            if (PillarStruck(o)) {
                // Retire is not needed here, since ShowWhole has already run this frame.
                o.counters[0] = 1;
                return false;
            }
            WriteFourthCooldown(o, n, n + 30);
            break;
        case 2:
            if (o.partTicks % 8 == 0) o.Owner().PlayCharacterSound(53);
            if (PillarStruck(o)) {
                Retire(o);
                return false;
            }
            // The rush slows by 0.75 a frame but keeps crawling at 1. Entering at 5, it reaches
            // that minimum on the sixth frame.
            o.vx = std::max(1.0f, o.vx - 0.75f);
            ReArmEvery(o, 8, o.counters[1]);
            // The rush lasts 32 ticks at level 0 and 64 at level 4, re-arming its hit every 8
            // ticks.
            if (o.partTicks >= 32 + 8 * OwnerSkillLevel(o, 7)) {
                o.NextPart();
                return false;
            }
            WriteFourthCooldown(o, n, n + 30);
            break;
        case 3: {
            o.vx = 0.0f;
            if (o.frame == 2) {
                o.scaleX *= 0.9f;
                o.scaleY += o.values[0];
                o.values[0] += 0.05f;
                if (FadeOut(o, 10)) return false;
            }
            // This is 90 below PillarCooldown at the same level, so a pillar that finishes its
            // rush lowers the cooldown as it stops: 230 against 320 at level 0.
            const std::int32_t stopping = 230 - 20 * OwnerSkillLevel(o, 7);
            WriteFourthCooldown(o, stopping, stopping);
            break;
        }
        default: {  // 4, 5: the hitting part rides on the pillar's point
            if (o.part == 5) o.rotationZ += 22.5f;
            const HeltorObject* pillar = o.parent;
            if (!pillar) {
                Die(o);
                return false;
            }
            // Past part 2 the pillar is stopping and the hitting part fades in place. A retired
            // pillar keeps its earlier part, so the hitting part goes on following it until it has
            // no parent.
            if (pillar->part > 2) {
                if (FadeOut(o, 30)) return false;
            } else {
                FollowPoint(o, *pillar, o.facing);
            }
            break;
        }
    }
    Move(o);
    return true;
}

void UpdateRushingPillar(HeltorObject& o) {
    if (RunEnding(o)) return;
    if (!RunPillar(o) || !o.alive) return;
    if (o.StepAnimation()) Die(o);  // marks the end; the tail still runs
    // The frameTimer test limits this to the first tick of frame 1; without it a new hitting part
    // would appear on every tick of that frame.
    if (o.part == 1 && o.frame == 1 && o.frameTimer == 0) {
        const ObjectPoint point = HandPointOf(o, o.facing);
        SpawnChildFrom(o, kObjectRushingPillar, point.x, point.y, kLayerFront, {0.0f, 0.0f, 4.0f});
    }
    // The launch speed comes from params[1] and holds through part 1; entering part 2 cuts it to a
    // quarter, at least 1, before the steady slowing in RunPillar.
    if (PartJustBegun(o, 1)) {
        o.vx = o.params[1];
        GroundSparks(o, FloorUnder(o));
    }
    if (PartJustBegun(o, 2)) o.vx = std::max(1.0f, o.vx * 0.25f);
}

// --- 827: the leap (0, 1), sinking (2), lurking (3), erupting (4) and ending (5); ground
// markers (6), rocks (7), debris (8, 9), the big column (10, which runs into 11 and so into
// 5) and the sparks orbiting it (11).

constexpr float kLurkDepth = 200.0f;

// 390 at level 0, falling by 30 a level to 270 at level 4.
std::int32_t GeyserCooldown(const HeltorObject& o) {
    return (13 - OwnerSkillLevel(o, 11)) * 30;
}

// Orbiting sparks sit higher on screen when this sine is positive, so the upper half of the ring
// is drawn behind the column and the lower half in front, which gives the ring depth.
std::int8_t LayerAboveIfSineOfMinus(float angle) {
    return SinDeg(-angle) > 0.0f ? kLayerBack : kLayerFront;
}

void EnterLurkingGeyser(HeltorObject& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    o.skillSlot = 11;
    switch (o.part) {
        case 0:
            // With 1 taken from the speed each frame, the leap climbs 14 + 13 + ... + 0 = 105
            // before it turns.
            o.vy = 15.0f;
            EnterColumnRaised(o);
            AttachFloorMask(o);
            o.hittable = 1;
            break;
        case 6:
            o.rotationX = 80.0f;
            SetAlpha(o, 0);
            // Markers are spawned with the lurking tick as this parameter, so each starts turned
            // 20 degrees further than the one before.
            o.rotationZ = o.params[0];
            break;
        case 7:
        case 8:
        case 9:
            o.rotationZ = DrawF(360);
            o.values[0] = DrawF(10) - 5.0f;
            SetScale(o, DrawF(5) * 0.1f + 0.75f);
            // Rocks (7) are left out because RunGeyserPiece rebuilds their velocity from the
            // parameters every frame.
            if (o.part != 7) o.SetVelocityPolar(o.params[0], o.params[1]);
            break;
        case 11:
            o.layer = LayerAboveIfSineOfMinus(o.params[0]);
            SetScale(o, DrawF(10) * 0.1f + 0.5f);
            o.rotationZ = DrawF(360);
            AttachFloorMask(o);
            break;
        default:
            break;
    }
}

// The opponent lies down or rolls: the geyser waits.
bool TargetDown(const Character& target) {
    const std::int16_t a = target.action;
    return a == 98 || a == 99 || a == 197 || a == 198 || a == 199;
}

// From level 3 the geyser takes the big form, part 10, with ten sparks as its children, since they
// need its position to orbit; below that it goes on to part 4. The rocks and debris are placed at
// the floor because the geyser itself still lies 200 below it.
void Erupt(HeltorObject& o, float floor) {
    o.Owner().PlayCharacterSound(55);
    if (OwnerSkillLevel(o, 11) >= 3) {
        o.GotoPart(10);
        for (int i = 0; i < 10; ++i) {
            const float angle = 36.0f * static_cast<float>(i) + DrawF(20);
            SpawnChildFrom(o, kObjectLurkingGeyser, o.x, o.y, LayerAboveIfSineOfMinus(angle),
                           {angle, DrawF(50) + 75.0f, 11.0f});
        }
    } else {
        o.NextPart();
    }
    o.vy = o.params[1];
    ShakeCamera(6.0f);
    for (int i = 0; i < 10; ++i) {
        const float angle = 36.0f * static_cast<float>(i) + DrawF(20);
        const std::int8_t layer = SinDeg(angle) > 0.0f ? kLayerBack : kLayerFront;
        SpawnFrom(o, kObjectLurkingGeyser, o.x, floor, layer, {angle, DrawF(5) + 10.0f, 7.0f});
    }
    for (int i = 0; i < 7; ++i) {
        // Headings from -40 to about -140 all point upwards, and the starting x follows the
        // heading, so debris leaning forward also starts forward.
        const float a = -40.0f - DrawF(100);
        const float speed = DrawF(5) + 15.0f;
        const float part = RandomInt(100) >= 50 ? 9.0f : 8.0f;
        SpawnFrom(o, kObjectLurkingGeyser, o.x + o.facing * 100.0f * CosDeg(-a), floor, kLayerFront,
                  {a, speed, part});
    }
}

// Struck while it leaps or sinks: the ending phase, stopped.
bool LeapStruck(HeltorObject& o, bool healthCounts) {
    if (!OwnerStunned(o) && !(healthCounts && o.hp < 0)) return false;
    Retire(o);
    o.vx = o.vy = 0.0f;
    return true;
}

bool RunGeyserBody(HeltorObject& o) {
    const std::int32_t n = GeyserCooldown(o);
    const float floor = FloorUnder(o);
    switch (o.part) {
        case 0:
        case 1:
            if (LeapStruck(o, true)) return false;
            ColumnAppear(o);
            WriteFourthCooldown(o, n, n + 30);
            o.vy -= 1.0f;
            // The downward test matters at the start: a geyser cast from the floor is already at
            // floor height and would sink at once without leaping.
            if (o.vy < 0.0f && floor >= o.y) {
                o.Owner().PlayCharacterSound(54);
                o.GotoPart(2);
                return false;
            }
            return true;
        case 2:
            if (LeapStruck(o, false)) return false;
            WriteFourthCooldown(o, n, n + 30);
            o.vy -= 1.0f;
            if (o.y <= floor - kLurkDepth) {
                o.GotoPart(3);
                o.vy = 0.0f;
                o.y = floor - kLurkDepth;
                return false;
            }
            return true;
        case 3: {
            if (OwnerStunned(o)) {
                Die(o);
                return false;
            }
            // Pinned to the floor every frame, so the depth stays 200 if the floor height changes
            // along the way.
            o.y = floor - kLurkDepth;
            WriteFourthCooldown(o, n, n + 30);
            const Character* target = o.Owner().target;
            // The geyser is due after params[0] ticks or once the opponent is within 100 sideways.
            // It still waits while the opponent is down, and an overdue one erupts on the first
            // frame they are not. With no target it keeps lurking.
            const bool near = target && std::abs(target->x - o.x) <= 100.0f;
            const bool due = o.partTicks >= o.params[0] || near;
            if (due && target && !TargetDown(*target)) {
                Erupt(o, floor);
                return false;
            }
            if (o.partTicks % 20 == 0) {
                SpawnFrom(o, kObjectLurkingGeyser, o.x, floor, kLayerBack,
                          {static_cast<float>(o.partTicks), 0.0f, 6.0f});
            }
            return true;
        }
        default: {  // 4, 5, 10: the column erupting
            WriteFourthCooldown(o, n, o.part == 5 ? n : n + 30);
            // Frame 0 is held for the whole rise and left when the column starts to fall; the
            // orbiting sparks watch for this change to let go.
            if ((o.part == 4 || o.part == 10) && o.frame == 0 && o.vy < 0.0f) o.NextFrame();
            // Crossing the floor arms the hits and, through counters[1], starts gravity. Until
            // then the speed stays as given, so the column is not slowed while it is still
            // underground.
            if (o.counters[1] == 0 && o.y > floor) {
                o.hitsLeft = 3;
                o.counters[1] = 1;
            }
            o.CheckGrazed(0);
            ReArmEvery(o, 2, o.counters[4]);
            // The rise brakes at 1 a frame and the fall gains just 0.35, so the column shoots up
            // quickly and sinks back slowly.
            if (o.counters[1] == 1) o.vy -= o.vy > 0.0f ? 1.0f : 0.35f;
            if (o.vy < 0.0f && o.y < floor - kLurkDepth) {
                Die(o);
                return false;
            }
            return o.part != 5 || !FadeOut(o, 10);
        }
    }
}

bool RunOrbitingSpark(HeltorObject& o) {
    const HeltorObject* column = o.parent;
    if (!column) {
        Die(o);
        return false;
    }
    // While the big column rises, the spark circles it at 10 degrees a frame, one turn in 36
    // frames, on a ring flattened to a quarter: a radius of 100 swings 25 up and down. Afterwards
    // it copies the column's speed once, then falls and fades.
    if (column->part == 10 && column->frame == 0) {
        o.params[0] += 10.0f;
        o.x = column->x + o.facing * CosDeg(-o.params[0]) * o.params[1];
        o.y = column->y + 100.0f + 0.25f * o.params[1] * SinDeg(-o.params[0]);
    } else {
        if (o.counters[1] == 0) {
            o.vy = column->vy;
            o.counters[1] = 1;
        }
        o.vy -= 0.5f;
        if (FadeOut(o, 10)) return false;
    }
    o.layer = LayerAboveIfSineOfMinus(o.params[0]);
    return true;
}

bool RunGeyserPiece(HeltorObject& o) {
    switch (o.part) {
        case 6:
            o.SetHueColor(12 * o.partTicks);
            SetScale(o, o.scaleX + 0.05f);
            o.rotationZ += 2.0f;
            if (o.counters[1] == 0) {
                // The check at 245 keeps the next step of 10 from passing 255. Once full,
                // counters[1] turns the marker over to fading.
                if (Alpha(o) > 245) {
                    SetAlpha(o, 255);
                    o.counters[1] = 1;
                } else {
                    SetAlpha(o, Alpha(o) + 10);
                }
                return true;
            }
            return !FadeOut(o, 10);
        case 7:
            // SetVelocityPolar overwrites vy each frame, so the growing lift is kept apart in
            // values[1] and added afterwards. With the vertical share cut to a fifth, the rocks
            // spread out low in a ring and then drift upwards.
            o.params[1] *= 0.95f;
            o.values[1] += 0.25f;
            o.SetVelocityPolar(o.params[0], o.params[1]);
            o.vy = o.vy * 0.2f + o.values[1];
            o.rotationZ += o.values[0];
            o.values[0] *= 0.995f;
            SetScale(o, o.scaleX + 0.02f);
            return !FadeOut(o, 6);
        case 8:
        case 9:
            o.rotationZ += o.values[0];
            o.vy -= 0.5f;
            // A bounce keeps three quarters of the speed, -8 becoming 6. Testing for a fall first
            // stops a piece still below the floor from being flipped back down.
            if (o.vy < 0.0f && o.y <= FloorUnder(o)) o.vy *= -0.75f;
            return !FadeOut(o, 6);
        case 11:
            return RunOrbitingSpark(o);
        default:
            PlaceFloorMask(o);
            return RunGeyserBody(o);
    }
}

// A false from RunGeyserPiece skips the move as well as the animation, so a frame that changes
// part leaves the object where it was put.
void UpdateLurkingGeyser(HeltorObject& o) {
    if (RunEnding(o)) return;
    if (!RunGeyserPiece(o) || !o.alive) return;
    Move(o);
    if (o.StepAnimation()) Die(o);  // marks the end; the tail still runs
    if (PartJustBegun(o, 11)) o.GotoPart(5);
}

constexpr HeltorObject::Entry kSkillSlot4ObjectEntries[] = {
    {kObjectOrbColumn, kObjectOrbColumn, EnterOrbColumn, UpdateOrbColumn},
    {kObjectRushingPillar, kObjectRushingPillar, EnterRushingPillar, UpdateRushingPillar},
    {kObjectLurkingGeyser, kObjectLurkingGeyser, EnterLurkingGeyser, UpdateLurkingGeyser},
};

}  // namespace heltor_skill_objects_slot4
}  // namespace

namespace heltor {

std::span<const HeltorObject::Entry> SkillSlot4Objects() {
    return heltor_skill_objects_slot4::kSkillSlot4ObjectEntries;
}

}  // namespace heltor
