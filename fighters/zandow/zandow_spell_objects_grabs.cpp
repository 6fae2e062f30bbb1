// The objects of the grab and volley spells: the gate 851 gathering over the held opponent
// and bursting at the slam; the snaking shots 852 of the aimed volley; the sine waves 853
// of the storm; the orbiting pairs 854 that carry the exchange of health.
#include <algorithm>

#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/zandow/zandow.h"
#include "fighters/zandow/zandow_ids.h"
#include "fighters/zandow/zandow_object.h"
#include "fighters/zandow/zandow_object_steps.h"

namespace {

using namespace zandow;
using namespace object_kit;
using Object = ZandowObject;

// 851: parts 0 the burst flash, 1 the gathering, 2 the ring, 3 debris.
void EnterGate(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    // The gathering starts unseen and at a quarter of its size; Gather brings both up.
    if (o.part == 1) {
        SetAlpha(o, 0);
        SetScale(o, 0.25f);
    } else if (o.part == 3) {
        SetScale(o, static_cast<float>(RandomInt(10)) * 0.1f + 0.5f);
        o.rotationZ = RandomTurn();
        o.SetVelocityPolar(o.params[0], o.params[1]);
    }
}
// Frame 14 with its timer at 0 lasts a single tick, so the gate is told to burst once and in step
// with the owner's slam.
bool SlamComes(const Zandow& owner) {
    return owner.action == 601 && owner.part == 1 && owner.frame == 14 && owner.frameTimer == 0;
}
// Turns this same object into the flash, which also stops Gather from running again, and adds one
// ring and twelve pieces of debris. They take the gate's last place over the opponent.
void BurstGate(Object& o) {
    o.GotoPart(0);
    SetScale(o, 6.0f);
    SpawnHere(o, kObjectGate, 0.0f, 0.6f, 2.0f);
    // Negating the facing gives an int, and a braced list needs one type, hence the cast. Six
    // pieces go to each side, with headings from -45 to 44 and speeds from 5 to 19.
    for (const std::int8_t facing : {o.facing, static_cast<std::int8_t>(-o.facing)}) {
        for (int i = 0; i < 6; ++i) {
            const float heading = static_cast<float>(RandomInt(90)) - 45.0f;
            const float speed = static_cast<float>(RandomInt(15) + 5);
            Spawn(o, kObjectGate, o.x, o.y, facing, kLayerFront, heading, speed, 3.0f);
        }
    }
}
bool Gather(Object& o) {
    // From 0.25 the full size takes 150 ticks, while the alpha is full after 51, so the gate is
    // solid long before it stops growing.
    o.scaleX = o.scaleY = std::min(1.0f, o.scaleX + 0.005f);
    if (Alpha(o) < 255) SetAlpha(o, std::min(255, Alpha(o) + 5));
    if (o.target) {
        o.x = o.target->x;
        // Follows the opponent and climbs 1 a tick above the point 100 over them. Without a target
        // it keeps its place, but values[0] still counts up.
        o.y = o.target->y + 100.0f + o.values[0];
    }
    o.values[0] += 1.0f;
    if (SlamComes(o.Owner())) BurstGate(o);
    return true;
}
bool RunGatePart(Object& o) {
    switch (o.part) {
        case 1:
            return Gather(o);
        case 2:
            ScaleUp(o, o.params[1]);
            // The growth slows by 2 percent a tick but never below 0.01, so the ring still widens
            // while it fades after tick 20.
            o.params[1] = std::max(0.01f, o.params[1] * 0.98f);
            return o.partTicks < 20 || !FadeOut(o, 6);
        case 3:
            o.vx *= 0.98f;
            // Y grows upward, so the debris bends up while its sideways speed dies away.
            o.vy += 0.2f;
            if (o.partTicks >= 30) {
                ScaleBy(o, 0.995f);
                if (FadeOut(o, 6)) return false;
            }
            Move(o);
            return true;
        default:
            return true;
    }
}
void UpdateGate(Object& o) {
    if (EndedByResult(o)) {
        Die(o);
        return;
    }
    if (RunGatePart(o)) StepAndRelease(o, 1);
}

// 852: the aimed volley's snaking shot.
constexpr SnakeRules kVolleySnake = {0, 0, false, 0, 2, nullptr, 1, 0.0f};
void EnterVolleySnake(Object& o) {
    EnsureParams(o, 3);
    o.hitsLeft = 1;
    GotoStartPart(o);
    if (o.part == 0) {
        o.AttachRibbonTrail(kObjectShotTrail, 20.0f, 30, 2, 2);
        StartWobble(o);
        o.SetVelocityPolar(o.params[0], o.params[1]);
    } else if (o.part == 1) {
        o.SetVelocityPolar(o.params[0], o.params[1]);
        o.rotationZ = RandomTurn();
        SetScale(o, 1.25f);
    }
}
// The shot and its spark share this update, and whichever part is current runs its own step. A
// false from it skips the animation step.
void UpdateVolleySnake(Object& o) {
    if (EndedByResult(o) || OutsideWideField(o)) {
        Die(o);
        return;
    }
    if (o.part == 0 && !SnakeFlight(o, kVolleySnake)) return;
    if (o.part == 1 && !SparkDrift(o)) return;
    StepEndingAtParts1And2(o);
}

// 853: parts 0 the wave, 1 its trail, 3 debris.
void EnterStormWave(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part == 0) {
        o.vx = o.params[0];
        o.hitsLeft = 1;
        // The tick count drives the sine, so a random start puts waves spawned together at
        // different points of their swing. In part 0 it therefore does not tell the wave's age.
        o.partTicks = static_cast<std::int32_t>(RandomInt(360));
        SetScale(o, static_cast<float>(RandomInt(50)) * 0.01f + 1.0f);
    } else if (o.part == 3) {
        o.rotationZ = RandomTurn();
        o.values[0] = 0.5f;
        o.SetVelocityPolar(o.params[0], o.params[1]);
        SetScale(o, static_cast<float>(RandomInt(10)) * 0.1f + 1.0f);
    }
}
bool RunStormWavePart(Object& o) {
    switch (o.part) {
        case 0:
            // Each tick adds 0.1 to the speed whatever its sign, so a wave gains 6 over 60 ticks.
            o.vx += 0.1f;
            // Three degrees a tick make a full swing in 120 ticks. params[1] is the peak speed up
            // or down: reached at tick 30, back to 0 at 60, reversed at 90.
            o.vy = SinDeg(3.0f * static_cast<float>(o.partTicks)) * o.params[1];
            o.CheckGrazed(0);
            // Every third tick leaves a trail piece within 25 of the wave and behind it. The
            // pieces start in part 1, which spawns nothing, so trails do not breed trails.
            if (o.partTicks % 3 == 0) {
                const float dx = static_cast<float>(RandomInt(50)) - 25.0f;
                const float dy = static_cast<float>(RandomInt(50)) - 25.0f;
                Spawn(o, kObjectStormWave, o.x + dx, o.y + dy, o.facing, kLayerBack, 0.0f, 0.0f,
                      1.0f);
            }
            return true;
        case 1:
            if (FadeOut(o, 13)) return false;
            ScaleBy(o, 0.94f);
            o.vy -= 0.1f;
            return true;
        case 3:
            ScaleUp(o, o.values[0]);
            o.vy -= 0.3f;
            // The growth is 0.5 on the first tick, 0.2 on the second and 0.05 from then on: a
            // quick swell that almost stops.
            o.values[0] = std::max(0.05f, o.values[0] - 0.3f);
            return o.partTicks < 30 || !FadeOut(o, 15);
        default:
            return true;
    }
}
void UpdateStormWave(Object& o) {
    if (EndedByResult(o) || o.x < -200.0f || o.x > 1480.0f || o.y < -600.0f || o.y > 1860.0f) {
        Die(o);
        return;
    }
    if (!RunStormWavePart(o)) return;
    Move(o);
    StepOrDie(o);
}

// 854: parts 0 (around the owner) and 1 (around the opponent) orbit in four phases and
// fly to the other fighter; 2-5 sparks and flashes.
void EnterPair(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (o.part) {
        case 0:
        case 1:
            // In the orbit, params[0] is the angle and params[1] the radius. values[1] is how fast
            // the radius grows, values[0] the height gained, and vy the climb that feeds it; Move
            // is not called until the flight.
            o.values[1] = 10.0f;
            o.vy = 10.0f;
            break;
        case 2:
        case 3:
            o.rotationZ = RandomTurn();
            o.values[0] = 0.5f;
            o.SetVelocityPolar(o.params[0], o.params[1]);
            SetScale(o, static_cast<float>(RandomInt(10)) * 0.1f + 1.0f);
            break;
        case 4:
            SetScale(o, static_cast<float>(RandomInt(15)) * 0.1f + 0.5f);
            break;
        default:
            break;
    }
}
// The orbit around the owner (part 0) or the opponent (part 1).
void Orbit(Object& o) {
    const Zandow& owner = o.Owner();
    const Character* centre = o.part == 0 ? &owner : o.target;
    // The two orbits turn opposite ways, 2 degrees a tick, so a full turn takes 180 ticks. The
    // angle advances even when there is no centre to circle.
    o.params[0] += o.part == 0 ? 2.0f : -2.0f;
    if (!centre) return;
    o.x = centre->x + CosDeg(-o.params[0]) * o.params[1] * o.facing;
    // The factor 0.2 flattens the circle into an ellipse: a radius of 100 swings 20 up and down.
    // The owner's height is used for both orbits.
    o.y = (SinDeg(-o.params[0]) * o.params[1] + owner.y) * 0.2f + 100.0f + o.values[0];
}
// The last phase. Without a goal the object waits where it is.
bool FlyToTheOther(Object& o) {
    Zandow& owner = o.Owner();
    const Character* goal = o.part == 0 ? o.target : &owner;
    if (!goal) return true;
    const float dx = goal->x - o.x;
    const float dy = goal->y + 100.0f - o.y;
    // The heading is worked out anew each tick, so the flight bends after a fighter who moves.
    o.params[0] = -Atan2Deg(dy, dx * o.facing);
    o.SetVelocityPolar(o.params[0], 20.0f);
    // Compares squares, so arrival means within 10. At 20 a tick a still goal cannot be jumped
    // over for good: from 15 away the next step ends 5 past it, which counts as arrived.
    if (dx * dx + dy * dy > 100.0f) {
        Move(o);
        return true;
    }
    o.x = goal->x;
    o.y = goal->y + 100.0f;
    // Tells the owner's spell that the pair has reached the opponent. The test for 0 makes the
    // first arrival count and keeps later ones from setting back a counter that has moved on. Part
    // 1 arrives without a signal.
    if (o.part == 0 && owner.actionCounter() == 0) owner.actionCounter() = 1;
    Die(o);
    return false;
}
// counters[0] walks through four phases: spiral out and climb, circle, draw in, fly across. Orbit
// places the object in the first three.
bool RunPairPhase(Object& o) {
    std::int16_t& phase = o.counters[0];
    switch (phase) {
        case 0:
            Orbit(o);
            // Half of each turn is drawn behind the fighters and half in front, which makes the
            // flat ellipse read as a circle around them.
            o.layer = SinDeg(o.params[0]) >= 0.0f ? kLayerBack : kLayerFront;
            o.params[1] += o.values[1];
            // The steps shrink by 5 percent each, so their sum nears 10 / 0.05: the radius levels
            // off about 200 beyond its start.
            o.values[1] *= 0.95f;
            o.values[0] += o.vy;
            // The climb slows only while the object is at 150 or higher. From 10, less 0.5 a tick,
            // vy drops below 0 on the 21st such tick and ends the phase.
            if (o.y >= 150.0f) o.vy -= 0.5f;
            if (o.vy < 0.0f) {
                o.vx = 0.0f;
                phase = 1;
            }
            return true;
        case 1:
            Orbit(o);
            // Holds the full orbit for 45 ticks, a quarter turn at 2 degrees each.
            if (++o.counters[1] >= 45) {
                o.counters[1] = 0;
                phase = 2;
            }
            return true;
        case 2:
            // Clamped so that the radius lands on exactly 0, which the comparison below depends
            // on. From 200 it takes 20 ticks.
            o.params[1] = std::max(0.0f, o.params[1] - 10.0f);
            Orbit(o);
            o.layer = kLayerFront;
            if (o.params[1] == 0.0f) phase = 3;
            return true;
        default:
            return FlyToTheOther(o);
    }
}
bool RunPairPart(Object& o) {
    switch (o.part) {
        case 0:
        case 1:
            // When the owner leaves the spell, the pairs die on their next update, so none arrives
            // later to signal a different action.
            if (o.Owner().action != 604) {
                Die(o);
                return false;
            }
            return RunPairPhase(o);
        case 2:
        case 3:
            if (FadeOut(o, 13)) return false;
            ScaleBy(o, 0.94f);
            o.vy -= 0.1f;
            Move(o);
            return true;
        case 4:
            ScaleBy(o, 0.98f);
            o.SetVelocityPolar(o.params[0], o.params[1]);
            o.params[1] *= 0.95f;
            if (o.partTicks >= 30 && FadeOut(o, 15)) return false;
            Move(o);
            return true;
        case 5:
            ScaleUp(o, 0.2f);
            return !FadeOut(o, 15);
        default:
            return true;
    }
}
void UpdatePair(Object& o) {
    if (EndedByResult(o)) {
        Die(o);
        return;
    }
    if (RunPairPart(o)) StepOrDie(o);
}

constexpr ZandowObject::Entry kZandowGrabSpellObjects[] = {
    {kObjectGate, kObjectGate, EnterGate, UpdateGate},
    {kObjectSnakeVolley, kObjectSnakeVolley, EnterVolleySnake, UpdateVolleySnake},
    {kObjectStormWave, kObjectStormWave, EnterStormWave, UpdateStormWave},
    {kObjectPair, kObjectPair, EnterPair, UpdatePair},
};

}  // namespace

namespace zandow {

std::span<const ZandowObject::Entry> GrabSpellObjects() {
    return kZandowGrabSpellObjects;
}

}  // namespace zandow
