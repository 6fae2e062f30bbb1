// The objects of Orvane's spell cards that run along the borders of the camera's view: the
// runner 852 of 602 (five turns round the view, then it fades) and the shots 855 of 605,
// which split into two runners on the border they reach.
#include "battle/object/actions/object_program_kit.h"
#include "effects/battle_camera.h"
#include "fighters/orvane/orvane.h"
#include "fighters/orvane/orvane_ids.h"
#include "fighters/orvane/orvane_object.h"
#include "fighters/orvane/orvane_object_steps.h"

namespace {

using namespace orvane;
using namespace object_kit;
using Object = OrvaneObject;

// Headings in degrees, negative upward although y itself grows upward. The border code compares
// them with ==, so params[0] must hold one of these exact values there; 89.9 would match no leg
// and no border.
constexpr float kAlong = 0.0f;
constexpr float kUp = -90.0f;
constexpr float kBack = 180.0f;
constexpr float kDown = 90.0f;

bool OwnerKnockedOut(const Object& o) {
    return o.Owner().hp < 1;
}

// 852 -----------------------------------------------------------------------------------
constexpr std::int16_t kRunnerTurns = 5;

void EnterRunner(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part == 0) o.hitsLeft = 1;
}

void Turn(Object& o, float heading) {
    o.params[0] = heading;
    o.hitsLeft = 1;
    o.hitResult = 0;
    ++o.counters[0];
}

// The four legs round the view in order; a turn in one is seen by the next.
void FollowTheBorder(Object& o) {
    // These are separate ifs rather than an else chain: a runner facing right that passes
    // viewRight is pinned there, turned to -90 and then checked against the top in the same call.
    // Facing left swaps the side borders, while the floor and the top keep their places in the
    // order.
    const BattleCamera& camera = GetBattleCamera();
    const bool right = o.facing > 0;
    if (o.params[0] == kAlong) {
        o.y = 0.0f;
        if (o.x >= camera.viewRight) {
            o.x = camera.viewRight;
            Turn(o, kUp);
        } else if (!right && o.x <= camera.viewLeft) {
            o.x = camera.viewLeft;
            Turn(o, kUp);
        }
    }
    if (o.params[0] == kUp) {
        o.x = right ? camera.viewRight : camera.viewLeft;
        if (o.y >= camera.viewTop) {
            o.y = camera.viewTop;
            Turn(o, kBack);
        }
    }
    if (o.params[0] == kBack) {
        o.y = camera.viewTop;
        if (!right && o.x >= camera.viewRight) {
            o.x = camera.viewRight;
            Turn(o, kDown);
        } else if (right && o.x <= camera.viewLeft) {
            o.x = camera.viewLeft;
            Turn(o, kDown);
        }
    }
    if (o.params[0] == kDown) {
        o.x = right ? camera.viewLeft : camera.viewRight;
        if (o.y <= 0.0f) {
            o.y = 0.0f;
            // The floor test has already been passed, so the new leg is handled on the next
            // update. A runner that started on the floor leg has now made four turns, and its
            // fifth comes at the corner of its first.
            Turn(o, kAlong);
        }
    }
}

void UpdateRunner(Object& o) {
    if (o.part <= 1 && OwnerKnockedOut(o)) {
        o.GotoPart(2);
        return;
    }
    if (o.part <= 2) {
        Move(o);
        FollowTheBorder(o);
        // The part test keeps a fading runner, whose count stays at five or more, from being sent
        // to part 2 again on each update.
        if (o.part <= 1 && o.counters[0] >= kRunnerTurns) {
            o.GotoPart(2);
            return;
        }
        if (o.part == 2) {
            // Cleared on every fading update and after FollowTheBorder, because a turn made during
            // the fade sets hitsLeft back to 1.
            o.hitsLeft = 0;
            if (FadeOutDarkening(o, 6, 0x00FFFF00u)) return;
            o.params[1] *= 0.95f;
        }
    }
    HeadingMotion(o);
    o.rotationZ = o.params[0];
    StepOrDie(o);
}

// 855 -----------------------------------------------------------------------------------
constexpr std::int16_t kSparkPart = 1;
constexpr std::int16_t kEdgeRunnerPart = 3;
constexpr std::int16_t kTracePart = 4;
// The edges a runner names in p3.
constexpr float kFloorEdge = -2.0f;
constexpr float kTopEdge = 2.0f;
// The left border is written -kRightEdge, so the sign picks the side and the size picks the axis:
// 1 for an upright edge, 2 for a level one.
constexpr float kRightEdge = 1.0f;

void EnterCrossShot(Object& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    if (o.part == kSparkPart) SetScale(o, DrawF(10) * 0.1f + 0.5f);
    if (o.part == kEdgeRunnerPart) {
        o.hitsLeft = 1;
        HeadingMotion(o);
    }
    if (o.part == kTracePart) {
        o.scaleX = DrawF(10) * 0.05f + 1.0f;
        o.scaleY = DrawF(10) * 0.1f + 1.0f;
        o.rotationZ = o.params[0];
    }
}

// The four values are heading, speed, part and edge; the 3.0f must stay equal to kEdgeRunnerPart.
// Facing is passed as 1 whichever way the shot faced. The shot dies here, so its update must
// return without moving or stepping it.
void TwoRunners(Object& o, float x, float y, float first, float second, float edge) {
    for (const float heading : {first, second}) {
        const float params[4] = {heading, 6.0f, 3.0f, edge};
        o.Owner().CreateObject(kObjectCrossShot, x, y, 1, kLayerFront, params, 4);
    }
    Die(o);
}

// The shot splits into two runners on the border it heads for; true when it did.
bool SplitsAtTheBorder(Object& o) {
    const BattleCamera& camera = GetBattleCamera();
    const float heading = o.params[0];
    // The runners start on the border itself, not where the shot overshot it: with viewRight at
    // 1280 and the shot at 1290, both begin at 1280.
    if (heading == kAlong && o.x >= camera.viewRight) {
        TwoRunners(o, camera.viewRight, o.y, kDown, kUp, kRightEdge);
    } else if (heading == kBack && o.x <= camera.viewLeft) {
        TwoRunners(o, camera.viewLeft, o.y, kDown, kUp, -kRightEdge);
    } else if (heading == kUp && o.y >= camera.viewTop) {
        TwoRunners(o, o.x, camera.viewTop, kAlong, kBack, kTopEdge);
    } else if (heading == kDown && o.y <= 0.0f) {
        TwoRunners(o, o.x, 0.0f, kAlong, kBack, kFloorEdge);
    } else {
        return false;
    }
    return true;
}

void Rearm(Object& o) {
    o.hitsLeft = 1;
    o.hitResult = 0;
}

// A runner turns back at the ends of its edge, re-armed at each turn.
void BounceAlongTheEdge(Object& o) {
    const BattleCamera& camera = GetBattleCamera();
    const float edge = o.params[3];
    if (edge == kFloorEdge || edge == kTopEdge) {
        // The velocity test lets a runner that has already turned keep moving inward even if the
        // camera has shifted and left it beyond the border; by position alone it would be reversed
        // again.
        if ((o.x >= camera.viewRight && o.vx > 0.0f) || (o.x <= camera.viewLeft && o.vx < 0.0f)) {
            // Set before vx is negated, since the sign of vx tells which end was reached.
            o.x = o.vx > 0.0f ? camera.viewRight : camera.viewLeft;
            o.vx = -o.vx;
            Rearm(o);
        }
        return;
    }
    if ((o.y >= camera.viewTop && o.vy > 0.0f) || (o.y <= 0.0f && o.vy < 0.0f)) {
        o.y = o.vy > 0.0f ? camera.viewTop : 0.0f;
        o.vy = -o.vy;
        Rearm(o);
    }
}

// The heading of the trace a runner leaves on its edge.
float TraceHeading(float edge) {
    // The heading doubles as the edge's code for RunTrace, which goes by the heading alone: 0 is
    // the floor, 180 the top, -90 the right and 90 the left. Both functions must agree on this
    // mapping.
    if (edge == kFloorEdge) return kAlong;
    if (edge == kTopEdge) return kBack;
    return edge == kRightEdge ? kUp : kDown;
}

bool RunEdgeRunner(Object& o) {
    if (o.partTicks >= 240) {
        Die(o);
        return false;
    }
    if (o.partTicks % 5 == 0) {
        // Drawn in its own statement because C++ leaves the order of argument evaluation open;
        // this way the heading takes the first random draw and the speed the second.
        const float heading = DrawF(360);
        SpawnAt(o, kObjectCrossShot, o.x, o.y, heading, DrawF(50) * 0.1f + 3.0f, kSparkPart);
    }
    Move(o);
    if (o.partTicks % 5 == 0) {
        SpawnAt(o, kObjectCrossShot, o.x, o.y, TraceHeading(o.params[3]), 0.0f, kTracePart);
    }
    BounceAlongTheEdge(o);
    return true;
}

// A trace stays on its edge while it fades.
bool RunTrace(Object& o) {
    const BattleCamera& camera = GetBattleCamera();
    o.scaleX += 0.025f;
    o.scaleY *= 0.95f;
    if (FadeOut(o, 15)) return false;
    if (o.params[0] == kAlong) o.y = 0.0f;
    if (o.params[0] == kBack) o.y = camera.viewTop;
    if (o.params[0] == kUp) o.x = camera.viewRight;
    if (o.params[0] == kDown) o.x = camera.viewLeft;
    return true;
}

void UpdateCrossShot(Object& o) {
    // Sparks and traces are left out of this test, so they finish their fade after the owner
    // falls.
    if (OwnerKnockedOut(o) && (o.part == 0 || o.part == kEdgeRunnerPart)) {
        Die(o);
        return;
    }
    bool goesOn = true;
    switch (o.part) {
        case 0:
            HeadingMotion(o);
            if (o.partTicks % 2 == 0) {
                const float heading = DrawF(360);
                SpawnAt(o, kObjectCrossShot, o.x, o.y, heading, DrawF(30) * 0.1f + 2.0f,
                        kSparkPart);
            }
            if (SplitsAtTheBorder(o)) return;
            Move(o);
            break;
        case kSparkPart:
            o.params[1] *= 0.98f;
            HeadingMotion(o);
            ScaleBy(o, 0.99f);
            goesOn = !FadeOut(o, 8);
            if (goesOn) Move(o);
            break;
        case kEdgeRunnerPart:
            goesOn = RunEdgeRunner(o);
            break;
        case kTracePart:
            goesOn = RunTrace(o);
            break;
        default:
            break;
    }
    if (goesOn && o.alive) StepOrDie(o);
}

constexpr OrvaneObject::Entry kOrvaneEdgeObjects[] = {
    {kObjectEdgeRunner, kObjectEdgeRunner, EnterRunner, UpdateRunner},
    {kObjectCrossShot, kObjectCrossShot, EnterCrossShot, UpdateCrossShot},
};

}  // namespace

namespace orvane {

std::span<const OrvaneObject::Entry> EdgeObjects() {
    return kOrvaneEdgeObjects;
}

}  // namespace orvane
