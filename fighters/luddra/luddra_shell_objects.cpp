// The shells of the B and C attacks. 800: a lobbed shell that bounces along the floor and
// bursts on contact (parts 1 and 2), a straight shot that bursts into sparks (parts 4-6),
// and the stamp's flash (part 7). 801: a shell trailing sparks (part 4) that bursts after
// 30 frames into a ring of pieces (part 1) with a flash (part 3).
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_object.h"
#include "fighters/luddra/luddra_object_steps.h"

namespace {

using namespace luddra;
using namespace object_kit;
using fighter_kit::Roll;
using Object = LuddraObject;

constexpr int kShotBurstSound = 4;
constexpr int kRingBurstSound = 5;
constexpr float kBounceLimit = 30.0f;
constexpr std::int32_t kLobClashes = 3;

// 800 ----------------------------------------------------------------------------------
void EnterShell(Object& o) {
    EnsureParams(o, 3);
    o.hitsLeft = 1;
    GotoStartPart(o);
    switch (o.part) {
        case 0:
            o.vx = o.params[0];
            o.vy = o.params[1];
            break;
        case 3:
            PolarFromParams(o);
            break;
        case 5:
            SetScale(o, 1.0f + Roll(10) * 0.1f);
            o.rotationZ = Roll(360);
            o.values[0] = Roll(40) * 0.1f - 2.0f;
            break;
        default:
            break;
    }
}

// Part 0: bounces off the floor; any contact but a graze bursts it (three survived clashes
// too).
bool LobbedShell(Object& o) {
    if (o.CheckOwnerHit(0, 0, 5)) {
        Die(o);
        return false;
    }
    o.rotationZ += 5.0f;
    o.vy -= 1.5f;
    if (o.y + o.vy <= FloorUnder(o) && o.vy < 0.0f) o.vy = std::min(-o.vy, kBounceLimit);
    o.CheckBulletClash(kLobClashes);
    o.CheckGrazed(0);
    if (o.hitResult == 0) return true;
    SpawnHere(o, kObjectShell, 0.0f, 0.0f, 1.0f);
    SpawnHere(o, kObjectShell, 0.0f, 0.0f, 2.0f);
    Die(o);
    return false;
}

// Part 3: any contact bursts it into a flash and sparks.
bool StraightShot(Object& o) {
    if (o.CheckOwnerHit(0, 2, 3)) {
        Die(o);
        return false;
    }
    if (o.hitResult == 0) return true;
    o.Owner().PlayCharacterSound(kShotBurstSound);
    SpawnHere(o, kObjectShell, 0.0f, 0.0f, 4.0f);
    float angle = 0.0f;
    float speed = 0.0f;
    for (int i = 0; i < 6; ++i) {
        angle = Roll(360);
        speed = Roll(10) + 5.0f;
        SpawnHere(o, kObjectShell, angle, speed, 5.0f);
    }
    SpawnHere(o, kObjectShell, angle, speed, 6.0f);
    Die(o);
    return false;
}

bool ShellPart(Object& o) {
    switch (o.part) {
        case 0:
            return LobbedShell(o);
        case 1:
            ScaleUp(o, -0.01f);
            return !Fade(o, 8, 9, kFadeToBlue);
        case 2:
            ScaleUp(o, 0.06f);
            return !Fade(o, 12, 13, kFadeToBlue);
        case 3:
            return StraightShot(o);
        case 4:
            ScaleBy(o, 0.95f);
            return !Fade(o, 15, 16, kFadeToRed);
        case 5:
            ScaleUp(o, 0.01f);
            o.rotationZ += o.values[0];
            o.params[1] = std::max(o.params[1] - 0.5f, 1.0f);
            PolarFromParams(o);
            return !Fade(o, 8, 9, kFadeToRed);
        case 6:
            ScaleUp(o, 0.15f);
            return !Fade(o, 20, 21, kFadeToRed);
        case 7:
            ScaleUp(o, 0.15f);
            return !Fade(o, 15, 16, kFadeToRed);
        default:
            return true;
    }
}

void UpdateShell(Object& o) {
    if (EndedByResult(o) || !ShellPart(o)) return;
    StandardTail(o);
}

// 801 ----------------------------------------------------------------------------------
void EnterRingShell(Object& o) {
    EnsureParams(o, 3);
    o.hitsLeft = 1;
    GotoStartPart(o);
    if (o.part == 0) {
        o.vx = o.params[0];
        o.vy = o.params[1];
    } else if (o.part == 1 || o.part == 4) {
        PolarFromParams(o);
    }
}

// Part 0: slows to 2.5, falls, trails sparks and after 30 frames bursts into a ring of
// eighteen pieces and a flash.
bool FlyingRingShell(Object& o) {
    if (o.CheckOwnerHit(1, 3, 5)) {
        Die(o);
        return false;
    }
    o.vx = o.vx > 2.5f ? o.vx - 1.0f : 2.5f;
    o.vy -= 0.6f;
    SpawnHere(o, kObjectRingShell, Roll(360), 10.0f, 4.0f);
    if (o.partTicks <= 29) return true;
    o.Owner().PlayCharacterSound(kRingBurstSound);
    for (int angle = 0; angle <= 340; angle += 20) {
        SpawnHere(o, kObjectRingShell, static_cast<float>(angle), 17.0f, 1.0f);
    }
    SpawnHere(o, kObjectRingShell, 340.0f, 17.0f, 3.0f);
    Die(o);
    return false;
}

// Part 1: a piece slowing to 2; spent or 60 frames old it shrinks away.
bool RingPiece(Object& o) {
    if (o.CheckOwnerHit(0, 1, 0)) {
        Die(o);
        return false;
    }
    if (o.params[1] > 2.0f) o.params[1] -= 1.0f;
    PolarFromParams(o);
    if (o.hitsLeft >= 1 && o.partTicks <= 59) return true;
    o.hitsLeft = 0;
    ScaleBy(o, 0.85f);
    if (o.scaleX > 0.01f) return true;
    Die(o);
    return false;
}

bool RingShellPart(Object& o) {
    switch (o.part) {
        case 0:
            return FlyingRingShell(o);
        case 1:
            return RingPiece(o);
        case 3:
            ScaleUp(o, 0.3f);
            return !Fade(o, 20, 21, kFadeToRed);
        case 4:
            o.params[1] *= 0.95f;
            PolarFromParams(o);
            return !Fade(o, 20, 21, kFadeToRed);
        default:
            return true;
    }
}

void UpdateRingShell(Object& o) {
    if (EndedByResult(o) || !RingShellPart(o)) return;
    Move(o);
    StepAndRelease(o, 2);
}

constexpr Object::Entry kShellObjectEntries[] = {
    {kObjectShell, kObjectShell, EnterShell, UpdateShell},
    {kObjectRingShell, kObjectRingShell, EnterRingShell, UpdateRingShell},
};

}  // namespace

namespace luddra {

std::span<const LuddraObject::Entry> ShellObjects() {
    return kShellObjectEntries;
}

}  // namespace luddra
