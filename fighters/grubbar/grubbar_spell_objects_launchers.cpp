// The objects of Grubbar's cards 201, 204 and 208. 851: the launcher at the boss's hand (kind
// 4), which sends out wave shots (1) that sway ahead, each ending in a spark (2). 854: the
// launcher on the floor under the opponent (4), drifting after it for 210 frames while it
// sends up swaying bolts (1) and puffs (3). 858: nine blades (1) that fade in and spiral in
// on the opponent, re-arming after each contact, with sparks (2, 3).
#include <algorithm>
#include <cmath>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/common/shot_steps.h"
#include "fighters/grubbar/grubbar_ids.h"
#include "fighters/grubbar/grubbar_object_steps.h"

namespace {
namespace grubbar_spell_objects_launchers_local {

using namespace grubbar;
using object_kit::Die;
using object_kit::DrawF;
using object_kit::FadeOut;

constexpr std::int16_t kTrailAction = 990;
// Objects 851 and 854 share these kinds, which arrive as the third spawn parameter; 858 compares
// its kind with plain 1 and 3, and its 3 is a spark.
constexpr int kLauncherKind = 4;
constexpr int kShotKind = 1;
constexpr int kSparkKind = 2;
constexpr int kPuffKind = 3;
constexpr std::int16_t kFloorLauncherLife = 210;

// A missing opponent does not count as down; the null test must come before its hp is read.
bool EitherFighterDown(const GrubbarObject& o) {
    return o.Owner().hp <= 0 || (o.target && o.target->hp <= 0);
}

// Both launchers: grow in from nothing (counter 1 at 0), then shrink out once closed
// (counter 1 at 2); they end with their sequence.
void EnterLauncher(GrubbarObject& o) {
    object_kit::SetScale(o, 0.0f);
    o.values[0] = 1.0f;
}

// Counter 0 is the stage: 0 growing, 1 open, 2 closing. Value 0 is the size still missing, cut by
// 15 percent a call: the scale runs 0, 0.15, 0.28 and stops near 0.994 on the 33rd call, when the
// stage turns to 1. A launcher closed earlier shrinks from the size it had reached.
void GrowOrShrink(GrubbarObject& o) {
    if (o.counters[0] == 0) {
        object_kit::SetScale(o, 1.0f - o.values[0]);
        o.values[0] *= 0.85f;
        if (o.values[0] < 0.005f) {
            o.values[0] = 0.0f;
            o.counters[0] = 1;
        }
    } else if (o.counters[0] == 2) {
        object_kit::ScaleBy(o, 0.8f);
    }
}

// The swaying shots: a trail, a random phase and size, and the sway's amplitude (value 2).
void EnterSwayingShot(GrubbarObject& o, float trailWidth, std::int32_t trailLength) {
    o.AttachRibbonTrail(kTrailAction, trailWidth, trailLength, 1, 2);
    o.hitsLeft = 1;
    // The steps take the sine of 3 degrees per tick, so a sway repeats every 120 ticks. The random
    // start puts the shots out of step with each other, so partTicks is no measure of a shot's
    // age.
    o.partTicks = static_cast<std::int32_t>(object_kit::Draw(360));
}

void EnterSpark(GrubbarObject& o) {
    o.rotationZ = DrawF(360);
    object_kit::SetScale(o, DrawF(50) * 0.01f + 1.0f);
}

// Sparks fade by 13 and rise ever faster.
bool StepSpark(GrubbarObject& o) {
    if (FadeOut(o, 13)) return false;
    PolarVelocity(o);
    // The lift is kept in value 0 and added after PolarVelocity has set the frame's velocity,
    // growing by 0.2 each time.
    o.vy += o.values[0];
    o.values[0] += 0.2f;
    return true;
}

// 851.
void EnterHandLauncher(GrubbarObject& o) {
    object_kit::EnsureParams(o, 3);
    object_kit::GotoStartPart(o);
    switch (Kind(o)) {
        case kLauncherKind:
            EnterLauncher(o);
            break;
        case kShotKind:
            EnterSwayingShot(o, 20.0f, 10);
            o.vx = o.Param(1);
            object_kit::SetScale(o, DrawF(50) * 0.01f + 1.0f);
            o.values[1] = DrawF(5) + 3.0f;
            break;
        case kSparkKind:
            EnterSpark(o);
            break;
        default:
            break;
    }
}

// Closing only sets the stage: GrowOrShrink has already run, so the shrinking begins on the next
// frame, and a shot can still leave on the closing one.
bool StepHandLauncher(GrubbarObject& o) {
    GrowOrShrink(o);
    if (o.counters[0] > 1) return true;
    const Grubbar& boss = o.Owner();
    if ((boss.action == 601 || boss.action == 651) && boss.part == 1) {
        o.FollowOwner(105, 146);
    } else {
        o.counters[0] = 2;
    }
    if (o.partTicks % 5 == 0) {
        const float heading = 30.0f - DrawF(60);
        const float speed = DrawF(40) * 0.1f + 2.0f;
        object_kit::Spawn(o, kObjectLauncher, o.x, o.y, o.facing, kLayerFront, heading, speed,
                          kShotKind);
    }
    return true;
}

// Leaving the view ends the shot without a spark; a spent hitsLeft leaves one. The heading gives
// only a steady climb or fall under the sway: heading 30 adds sin(-30) * 5 = -2.5 to vy. The speed
// parameter was just the first vx.
bool StepWaveShot(GrubbarObject& o) {
    if (o.x < -200.0f || o.x > 1480.0f) {
        Die(o);
        return false;
    }
    if (o.hitsLeft > 0) {
        o.vx += 0.05f;
        o.vy = SinDeg(-o.Param(0)) * 5.0f +
               SinDeg(3.0f * static_cast<float>(o.partTicks)) * o.values[1];
        o.CheckGrazed(10);
        return true;
    }
    object_kit::Spawn(o, kObjectLauncher, o.x, o.y, o.facing, kLayerFront, 360.0f, DrawF(7) + 7.0f,
                      kSparkKind);
    Die(o);
    return false;
}

void UpdateHandLauncher(GrubbarObject& o) {
    bool goesOn = true;
    switch (Kind(o)) {
        case kLauncherKind:
            goesOn = StepHandLauncher(o);
            break;
        case kShotKind:
            goesOn = StepWaveShot(o);
            break;
        default:
            goesOn = StepSpark(o);
            break;
    }
    if (goesOn) shot_steps::MovingTail(o);
}

// 854.
void EnterFloorLauncher(GrubbarObject& o) {
    object_kit::EnsureParams(o, 3);
    object_kit::GotoStartPart(o);
    switch (Kind(o)) {
        case kLauncherKind:
            EnterLauncher(o);
            break;
        case kShotKind: {
            const float width = 10.0f + DrawF(10);
            const auto length = static_cast<std::int32_t>(5 + object_kit::Draw(10));
            EnterSwayingShot(o, width, length);
            o.vy = o.Param(1);
            object_kit::SetScale(o, DrawF(100) * 0.01f + 1.0f);
            o.values[1] = DrawF(5) + 3.0f;
            break;
        }
        case kPuffKind:
            o.rotationZ = DrawF(360);
            o.values[0] = object_kit::Draw(2) == 0 ? 1.0f : -1.0f;
            break;
        case kSparkKind:
            EnterSpark(o);
            break;
        default:
            EnterDebris(o);
            break;
    }
}

// It closes after 210 frames, or at once when the boss is hit or a fighter is down; until
// then, from part time 20, every fourth frame a bolt and a puff, and it drifts after the
// opponent.
bool StepFloorLauncher(GrubbarObject& o) {
    GrowOrShrink(o);
    if (o.counters[0] > 1) return true;
    // The count stops once the launcher closes. Later frames return above and leave vx as it was,
    // so the shrinking launcher keeps drifting.
    if (++o.counters[1] >= kFloorLauncherLife || o.Owner().IsInHitStun() || EitherFighterDown(o)) {
        o.counters[0] = 2;
    }
    if (o.partTicks >= 20 && o.partTicks % 4 == 0) {
        const float x = o.x + 100.0f - DrawF(200);
        const float heading = -60.0f - DrawF(60);
        const float speed = DrawF(120) * 0.1f + 10.0f;
        object_kit::Spawn(o, kObjectFloorLauncher, x, o.y, o.facing, kLayerFront, heading, speed,
                          kShotKind);
        const float puffHeading = 5.0f * static_cast<float>(o.partTicks) + DrawF(6);
        // The puffs' heading turns 20 degrees every 4 ticks, a full round in 72. It is wrapped for
        // the layer choice alone: at tick 40 the base is 200, so behind; at tick 80 it is 400,
        // wrapped to 40, so in front.
        const float turn = std::fmod(puffHeading, 360.0f);
        object_kit::Spawn(o, kObjectFloorLauncher, o.x, o.y, o.facing,
                          turn < 180.0f ? kLayerFront : kLayerBack, puffHeading, 25.0f, kPuffKind);
    }
    if (o.target) {
        const float toward = o.target->x > o.x ? 1.0f : (o.target->x < o.x ? -1.0f : 0.0f);
        // vx counts along the facing, so the opponent's side is multiplied by it: facing -1 with
        // the opponent at a larger x gives -0.1. From rest, 20 frames reach the limit of 2, and
        // stopping takes as long, so the launcher can overshoot.
        o.vx = std::clamp(o.vx + 0.1f * o.facing * toward, -2.0f, 2.0f);
    }
    return true;
}

// The axes are swapped against the wave shot: the speed parameter is the first climb, and the
// heading gives the sideways drift, 2.5 for -60 and -2.5 for -120. With hitsLeft spent the
// steering stops, but the bolt flies on.
bool StepBolt(GrubbarObject& o) {
    if (o.y > 1000.0f) {
        Die(o);
        return false;
    }
    if (o.hitsLeft > 0) {
        o.vy += 0.05f;
        o.vx = (SinDeg(3.0f * static_cast<float>(o.partTicks)) * o.values[1] +
                CosDeg(-o.Param(0)) * 5.0f) *
               o.facing;
        o.CheckGrazed(10);
    }
    return true;
}

bool StepPuff(GrubbarObject& o) {
    PolarVelocity(o);
    // The speed falls from 25 to its floor of 0.5 in 49 frames. Cutting vy to a fifth below
    // flattens the circle of puffs into an ellipse.
    o.params[1] = std::max(o.params[1] - 0.5f, 0.5f);
    o.vy *= 0.2f;
    o.rotationZ += o.values[0];
    object_kit::ScaleUp(o, 0.02f);
    if (object_kit::Alpha(o) <= 5) {
        Die(o);
        return false;
    }
    object_kit::SetAlpha(o, object_kit::Alpha(o) - 5);
    return true;
}

void UpdateFloorLauncher(GrubbarObject& o) {
    bool goesOn = true;
    switch (Kind(o)) {
        case kLauncherKind:
            // Its part is not the sequence's last: it ends as its part runs out.
            StepFloorLauncher(o);
            object_kit::Move(o);
            object_kit::StepAndRelease(o, kLauncherKind + 1);
            return;
        case kShotKind:
            goesOn = StepBolt(o);
            break;
        case kPuffKind:
            goesOn = StepPuff(o);
            break;
        case kSparkKind:
            goesOn = StepSpark(o);
            break;
        default:
            // StepDebris answers true when the debris is finished, the opposite sense to the other
            // steps, hence the negation.
            goesOn = !StepDebris(o, 14);
            break;
    }
    if (goesOn) shot_steps::MovingTail(o);
}

// 858: the centre (values 0 and 1), the radius (the speed parameter), the turn (counter 5).
void PlaceBlade(GrubbarObject& o) {
    // At 6 degrees a frame a turn takes 60 frames, in which the radius loses 120. The place is
    // worked out afresh from the centre each time, not moved on from the last one.
    const float angle = 6.0f * static_cast<float>(o.counters[4]) + o.Param(0);
    o.x = o.values[0] + CosDeg(angle) * o.Param(1) * o.facing;
    o.y = o.values[1] + SinDeg(angle) * o.Param(1);
}

void EnterBlade(GrubbarObject& o) {
    object_kit::EnsureParams(o, 3);
    object_kit::GotoStartPart(o);
    if (Kind(o) == 1) {
        // The spawn point is the centre and must be saved before PlaceBlade overwrites x and y.
        o.values[0] = o.x;
        o.values[1] = o.y;
        o.hitsLeft = 1;
        object_kit::SetAlpha(o, 0);
        PlaceBlade(o);
    } else if (Kind(o) == 3) {
        o.vy = 5.0f;
        o.rotationZ = DrawF(360);
        object_kit::SetScale(o, DrawF(4) * 0.1f + 0.8f);
    }
}

bool StepBlade(GrubbarObject& o) {
    if (o.counters[0] == 0) {
        object_kit::FadeIn(o, 5);
        // The end of the fade arms the blade afresh, even if its hit was spent while fading in.
        if (o.counters[0] == 1) o.hitsLeft = 1;
    } else {
        o.CheckGrazed(0);
        if (o.partTicks % 4 == 0) {
            const float dy = DrawF(50) - 25.0f;
            const float dx = DrawF(50) - 25.0f;
            object_kit::SpawnChild(o, kObjectBlade, o.x + dx, o.y + dy, o.facing, kLayerFront, 0.0f,
                                   0.0f, 3.0f);
        }
        if (object_kit::ReArm(o, 9, o.counters[1])) o.hitsLeft = 1;
    }
    o.params[1] -= 2.0f;
    ++o.counters[4];
    PlaceBlade(o);
    // The radius is the blade's clock: starting from 400, it would be 98 on the 151st frame, and
    // the blade dies there.
    if (o.Param(1) < 100.0f || EitherFighterDown(o)) {
        Die(o);
        return false;
    }
    return true;
}

void UpdateBlade(GrubbarObject& o) {
    bool goesOn = true;
    if (Kind(o) == 1) {
        goesOn = StepBlade(o);
    } else {
        if (Kind(o) == 3) o.vy += 0.1f;
        object_kit::ScaleBy(o, 0.94f);
        goesOn = !FadeOut(o, 13);
    }
    if (goesOn) shot_steps::MovingTail(o);
}

// Each entry gives a first and a last object id, here equal, then the enter and update functions.
constexpr GrubbarObject::Entry kGrubbarLauncherObjects[] = {
    {kObjectLauncher, kObjectLauncher, EnterHandLauncher, UpdateHandLauncher},
    {kObjectFloorLauncher, kObjectFloorLauncher, EnterFloorLauncher, UpdateFloorLauncher},
    {kObjectBlade, kObjectBlade, EnterBlade, UpdateBlade},
};

}  // namespace grubbar_spell_objects_launchers_local
using namespace grubbar_spell_objects_launchers_local;
}  // namespace

namespace grubbar {

std::span<const GrubbarObject::Entry> LauncherSpellObjects() {
    return kGrubbarLauncherObjects;
}

}  // namespace grubbar
