// The whirl 823 of the vortex grab, harmless: at the owner's chest (part 0) it grows and pulls
// the opponent ever harder up to its greatest pull p1 while the owner's pull lasts, shedding
// rings (1); streaks (2) flow in to it from a ring about the owner. The dust 858 of the slam:
// puffs (0), a shrinking (1) and a growing (2) cloud, an emitter of puffs (3) and a fading
// puff (4).
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_object.h"
#include "fighters/luddra/luddra_object_steps.h"

namespace {
namespace whirl_objects_local {

using namespace luddra;
using namespace object_kit;
using fighter_kit::Roll;
using Object = LuddraObject;

constexpr float kChestHeight = 100.0f;

// 823 ----------------------------------------------------------------------------------
void EnterWhirl(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    o.rotationZ = Roll(360);
    if (o.part == 0) SetScale(o, 0.0f);
    if (o.part == 2) {
        SetAlpha(o, 0);
        SetScale(o, 0.75f + Roll(50) * 0.01f);
    }
}

// True only in part 1 of actions 570 and 571. OwnerGrabs accepts every part of them, so the
// streaks can outlast the pull that keeps the whirl growing.
bool OwnerPulls(const Object& o) {
    const Luddra& owner = o.Owner();
    return (owner.action == 570 || owner.action == 571) && owner.part == 1;
}

bool OwnerGrabs(const Object& o) {
    const Luddra& owner = o.Owner();
    return owner.action == 570 || owner.action == 571;
}

void AtOwnersChest(Object& o) {
    o.x = o.Owner().x;
    o.y = o.Owner().y + kChestHeight;
}

// Part 0; false once gone.
bool Whirl(Object& o) {
    o.rotationZ += 40.0f;
    // Once the pull lapses, counters[0] latches at 1 and the whirl can only shrink, even if the
    // owner pulls again. From then on it no longer follows the chest or pulls the opponent.
    if (!OwnerPulls(o)) o.counters[0] = 1;
    if (o.counters[0] == 1) {
        ScaleUp(o, -0.1f);
        if (o.scaleX > 0.0f) return true;
        Die(o);
        return false;
    }
    AtOwnersChest(o);
    SetScale(o, std::min(o.scaleX + 0.1f, 1.0f));
    if (o.partTicks % 10 == 0) SpawnHere(o, kObjectWhirl, 0.0f, 0.0f, 1.0f);
    // The pull gains 0.5 a frame up to p1: from 0 with p1 at 4 it runs 0.5, 1.0, 1.5 and reaches 4
    // on the eighth frame.
    o.values[0] = std::min(o.values[0] + 0.5f, o.params[1]);
    PullTarget(o, o.values[0]);
    return true;
}

// Part 2; false once gone.
bool FlowIn(Object& o) {
    // counters[0] is the streak's phase: 0 fades in, 1 fades out. From alpha 0 the steps are 30,
    // 60 and so on to 210; the next sum, 240, passes 226 and snaps to 255.
    if (o.counters[0] == 0) {
        const std::int32_t alpha = Alpha(o) + 30;
        if (alpha >= 226) {
            SetAlpha(o, 255);
            o.counters[0] = 1;
        } else {
            SetAlpha(o, alpha);
        }
    } else if (Fade(o, 15, 15, kAlphaOnly)) {
        return false;
    }
    ScaleBy(o, 0.99f);
    const Luddra& owner = o.Owner();
    // p1 is the distance beyond a core of 50, so the streak closes in on that radius without
    // crossing it: p1 at 100 gives 150, then 142, then about 135. The 0.2 below flattens the ring
    // into an ellipse.
    const float reach = o.params[1] + 50.0f;
    o.x = owner.x + o.facing * reach * CosDeg(-o.params[0]);
    o.y = owner.y + reach * SinDeg(-o.params[0]) * 0.2f;
    if (!OwnerGrabs(o)) {
        Die(o);
        return false;
    }
    o.params[1] *= 0.92f;
    return true;
}

bool WhirlPart(Object& o) {
    switch (o.part) {
        case 0:
            return Whirl(o);
        case 1:
            AtOwnersChest(o);
            o.rotationZ += 40.0f;
            ScaleUp(o, -0.1f);
            return !Fade(o, 20, 21, kAlphaOnly);
        case 2:
            return FlowIn(o);
        default:
            return true;
    }
}

void UpdateWhirl(Object& o) {
    // False means the object has ended, so it must not be moved or stepped any more this frame.
    if (!WhirlPart(o)) return;
    Move(o);
    StepOrDie(o);
}

// 858 ----------------------------------------------------------------------------------
void EnterDust(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part != 0) return;
    o.rotationZ = Roll(360);
    SetScale(o, 0.75f + Roll(75) * 0.01f);
    o.values[0] = Roll(50) * 0.1f - 2.5f;
}

bool DustPart(Object& o) {
    switch (o.part) {
        case 0:
            // The speed p1 is damped before PolarFromParams reads it, so the puff slows from its
            // very first frame.
            o.params[1] *= 0.9f;
            o.rotationZ += o.values[0];
            o.values[0] *= 0.98f;
            PolarFromParams(o);
            if (Fade(o, 5, 5, kFadeToRed)) return false;
            DriftFlat(o);
            return true;
        case 1:
            ScaleBy(o, 0.85f);
            // The scale test short-circuits, so fading waits until the cloud is below 0.5: from
            // scale 1, five frames of 0.85 give about 0.44.
            return o.scaleX >= 0.5f || !Fade(o, 50, 50, kFadeToRed);
        case 2:
            ScaleUp(o, 0.4f);
            return o.scaleX <= 2.0f || !Fade(o, 20, 20, kFadeToRed);
        case 3:
            // The end test comes after the spawn, so tick 36 still sheds a last puff.
            if (o.partTicks % 3 == 0) {
                const float heading = Roll(360);
                const float speed = Roll(5);
                SpawnHere(o, kObjectDust, heading, speed, 0.0f);
            }
            if (o.partTicks > 35) {
                Die(o);
                return false;
            }
            o.params[1] *= 0.9f;
            PolarFromParams(o);
            Move(o);
            return true;
        case 4:
            if (Fade(o, 20, 20, kFadeToRed)) return false;
            PolarFromParams(o);
            Move(o);
            return true;
        default:
            return true;
    }
}

// Unlike UpdateWhirl this does not call Move: the travelling parts move themselves in DustPart,
// and a Move here would carry parts 3 and 4 twice a frame.
void UpdateDust(Object& o) {
    if (EndedByResult(o) || !DustPart(o)) return;
    StepOrDie(o);
}

constexpr Object::Entry kWhirlEntries[] = {
    {kObjectWhirl, kObjectWhirl, EnterWhirl, UpdateWhirl},
    {kObjectDust, kObjectDust, EnterDust, UpdateDust},
};

}  // namespace whirl_objects_local
}  // namespace

namespace luddra {

std::span<const LuddraObject::Entry> WhirlObjects() {
    return whirl_objects_local::kWhirlEntries;
}

}  // namespace luddra
