// The execution 858 of spell 608: five blades circling the fighter (parts 0-2) that strike
// the opponent together (part 3, each dealing its damage directly), and their flashes,
// sparks and dust (parts 4-10).
#include <algorithm>

#include "effects/common_sound.h"
#include "engine/core/cos_table.h"
#include "fighters/kestal/kestal_ids.h"
#include "fighters/kestal/kestal_object_steps.h"

namespace {

using namespace kestal;
using object_kit::Die;
using object_kit::EnsureParams;
using object_kit::Move;
using object_kit::ScaleBy;
using object_kit::ScaleUp;
using object_kit::SetScale;
using Object = KestalObject;

constexpr std::int16_t kExecution = 608;
// The damage of one blade, not of the whole execution: five blades ask for 7500 together, or 9375
// at the rain value, which is a quarter more.
constexpr std::int32_t kStrikeDamage = 1500;
constexpr std::int32_t kStrikeDamageInRain = 1875;
constexpr std::int32_t kRainWeather = 1;
constexpr std::int16_t kStruckReaction = 72;

float Signed(std::uint32_t n, float base) {
    return Turn(n) - base;
}

void EnterExecutionObject(Object& o) {
    EnsureParams(o, 4);
    StartInPart(o);
    switch (o.part) {
        case 0:
            // These are set only on entering as part 0 and are used up to part 3, so a blade has
            // to start in part 0 to turn and strike.
            o.values[1] = 15.0f;  // the orbit's step in degrees
            o.values[2] = 45.0f;  // the strike's speed
            break;
        case 4:
            o.rotationZ = Turn(360);
            SetScale(o, Turn(100) * 0.01f + 0.5f);
            HeadingMotion(o);
            o.values[0] = 5.0f - Turn(10);
            break;
        case 5:
            o.rotationX = Signed(60, 30.0f);
            o.rotationY = Signed(60, 30.0f);
            o.rotationZ = Turn(360);
            o.values[0] = Signed(11, 5.0f);
            o.values[1] = Signed(11, 5.0f);
            o.values[2] = Signed(11, 5.0f);
            SetScale(o, Turn(15) * 0.1f + 1.0f);
            break;
        case 6:
            o.values[0] = 10.0f;
            o.rotationZ = o.Param(0);
            o.rotationX = 70.0f;
            break;
        case 7:
            o.rotationZ = o.Param(0);
            o.rotationX = 70.0f;
            break;
        case 8:
            o.scaleX = 3.0f;
            o.scaleY = 6.0f;
            break;
        case 9:
            o.rotationX = 70.0f;
            break;
        case 10:
            SetScale(o, Turn(125) * 0.01f + 0.75f);
            break;
        default:
            break;
    }
}

// On the flattened circle round the owner, angle p0 and radius p1.
void PlaceOnOrbit(Object& o) {
    // The place is worked out afresh from the owner, so the blades follow it and mirror with its
    // facing. The factor 0.15 flattens the circle: with radius 300, angle 0 is 300 units ahead of
    // the owner and angle 90 is 45 units below it.
    const Kestal& owner = o.Owner();
    o.x = owner.x + owner.facing * CosDeg(-o.Param(0)) * o.Param(1);
    o.y = owner.y + 0.15f * o.Param(1) * SinDeg(-o.Param(0));
}
// Parts 0-2: the radius opens to 300, and the blade passes in front of the owner on the near
// half of the circle.
void Orbit(Object& o) {
    // The radius follows a sine, opening fast and then settling: from zero it is 150 after 20
    // ticks and 300 after 60, where the cap holds it.
    o.values[0] = std::min(90.0f, o.values[0] + 1.5f);
    o.params[1] = 300.0f * SinDeg(o.values[0]);
    PlaceOnOrbit(o);
    const bool near = SinDeg(-o.Param(0)) <= 0.0f;
    o.facing = static_cast<std::int8_t>(near ? -o.Owner().facing : o.Owner().facing);
    o.layer = near ? kLayerFront : kLayerBack;
}

// The blade's pass through the opponent: the first time its radius crosses 0.
void Strike(Object& o) {
    // RunBlade calls this before placing the blade for the tick, so the effects appear where it
    // last stood. The flipped layer serves the sparks; RunBlade works out the blade's own again
    // afterwards.
    Kestal& owner = o.Owner();
    o.layer = static_cast<std::int8_t>(-o.layer);
    // The radius stays negative after the crossing, so this mark is what limits each blade to one
    // strike.
    o.counters[4] = 1;
    // The blades strike together, and only one whose param 3 is 0 makes the sounds.
    if (o.Param(3) == 0.0f) {
        owner.PlayCharacterSound(57);
        PlayCommonSound(7);
    }
    o.CreateEffect(7, o.x, o.y, o.facing, static_cast<std::uint8_t>(kLayerFront));
    owner.DealDirectDamage(owner.weather == kRainWeather ? kStrikeDamageInRain : kStrikeDamage, 900,
                           1, true);
    if (owner.target) {
        owner.target->hitStop = 60;
        owner.target->knockbackX = 0.0f;
        owner.target->knockbackY = 0.0f;
        owner.target->SetAction(kStruckReaction);
    }
    const float sparkY = o.y + 50.0f;
    SpawnFacing(o, kObjectExecution, o.x, sparkY, owner.facing, o.layer, {o.Param(0), 0.5f, 6.0f});
    SpawnFacing(o, kObjectExecution, o.x, sparkY, owner.facing, o.layer, {o.Param(0), 0.75f, 7.0f});
    for (int i = 0; i < 6; ++i) {
        const float a = -Turn(120) - 30.0f;
        const float b = Turn(17) + 3.0f;
        SpawnFacing(o, kObjectExecution, o.x, sparkY, owner.facing, o.layer, {a, b, 5.0f});
    }
}

// True when the frame is over (the blade ended or changed its part).
bool RunBlade(Object& o) {
    Kestal& owner = o.Owner();
    // If the owner's action is broken off, the blades go at once, even on their way in.
    if (owner.action != kExecution) {
        Die(o);
        return true;
    }
    // The owner steers the blades through this counter: 1 lets them slow down, 2 sends them in.
    // Part 0 tests for exactly 1, so a blade must see that value before 2 has any effect on it. A
    // change of part returns true, which skips StepEnds for the tick.
    const std::int16_t phase = owner.actionCounters[1];
    switch (o.part) {
        case 0:
            if (phase == 1) {
                o.NextPart();
                return true;
            }
            if (Turn(6) == 0.0f) {
                const float a = Turn(360);
                const float b = Turn(30) * 0.1f;
                const float dy = Turn(100);
                const float dx = Turn(150);
                SpawnHere(o, kObjectExecution, o.x + 75.0f - dx, o.y + 50.0f + dy, o.layer,
                          {a, b, 10.0f});
            }
            o.params[0] += o.values[1];
            Orbit(o);
            return false;
        case 1:
        case 2:
            if (phase == 2) {
                // The blade is turned towards the centre before it flies in: one ahead of the
                // owner faces against the owner's facing, one behind faces with it.
                const bool behind = CosDeg(-o.Param(0)) <= 0.0f;
                o.facing = static_cast<std::int8_t>(behind ? owner.facing : -owner.facing);
                o.GotoPart(3);
                return true;
            }
            o.params[0] += o.values[1];
            // The step shrinks after use, 15, 12, 9.6 and so on, so the circle coasts to a stop
            // within 75 degrees.
            o.values[1] *= 0.8f;
            Orbit(o);
            return false;
        default:
            break;
    }
    // From 300 the radius drops by 45 a tick and is -15 on the seventh, which sets off the strike.
    // A negative radius carries the blade out on the opposite side, more slowly each tick.
    o.params[1] -= o.values[2];
    if (o.params[1] < 0.0f) {
        o.values[2] *= 0.9f;
        if (o.counters[4] == 0) Strike(o);
    }
    PlaceOnOrbit(o);
    const bool near = SinDeg(-o.Param(0)) <= 0.0f;
    // Past the centre the halves change over: at angle 90 the blade is in front with radius 300
    // but behind with radius -15.
    o.layer = (near == (o.Param(1) > 0.0f)) ? kLayerFront : kLayerBack;
    return false;
}

// Parts 5 and 10: sparks and dust, slowing and sinking.
bool Drift(Object& o) {
    if (o.part == 5) {
        o.rotationZ += o.values[0];
        o.rotationX += o.values[1];
        o.rotationY += o.values[2];
        for (int i = 0; i < 3; ++i) o.values[i] *= 0.95f;
    } else {
        ScaleBy(o, 0.995f);
    }
    if (FadeBy(o, 5)) return true;
    o.params[1] *= 0.97f;
    // The heading's velocity is set again before the sinking is added, so vy takes in the current
    // sink and not the sum of earlier ones. The sink grows by 0.1 a tick up to 3.
    HeadingMotion(o);
    o.values[3] = std::max(-3.0f, o.values[3] - 0.1f);
    o.vy += o.values[3];
    Move(o);
    return false;
}

bool RunEffect(Object& o) {
    switch (o.part) {
        case 4:
            return FadeBy(o, 10);
        case 5:
        case 10:
            return Drift(o);
        case 6:
            // Until the owner reaches its part 4 this object grows without fading and dies with
            // the action; the mark then starts a fade that no longer looks at the owner. A param 1
            // of 0.5 adds 2.75 to the scale over ten ticks, then nothing more.
            if (o.counters[0] == 0) {
                ScaleUp(o, o.Param(1));
                o.params[1] = std::max(0.0f, o.params[1] - 0.05f);
                if (o.Owner().action != kExecution) {
                    Die(o);
                    return true;
                }
                if (o.Owner().part == 4) o.counters[0] = 1;
                return false;
            }
            ScaleUp(o, 0.1f);
            return FadeBy(o, 10);
        case 7:
            ScaleUp(o, o.Param(1));
            o.params[1] = std::max(0.0f, o.params[1] - 0.025f);
            return FadeBy(o, 10);
        case 8:
            o.scaleY *= 0.97f;
            o.scaleX += o.Param(1);
            o.params[1] *= 0.95f;
            return FadeBy(o, 8);
        case 9:
            ScaleUp(o, o.Param(1));
            // The floor of 0.02 keeps it widening until the fade ends it, whereas the growth of
            // parts 6 and 7 can run down to 0.
            o.params[1] = std::max(0.02f, o.params[1] * 0.95f);
            return FadeBy(o, 5);
        default:
            return false;
    }
}

void UpdateExecutionObject(Object& o) {
    const bool ended = o.part <= 3 ? RunBlade(o) : RunEffect(o);
    if (!ended) StepEnds(o, {3});
}

constexpr Object::Entry kExecutionEntries[] = {
    {kObjectExecution, kObjectExecution, EnterExecutionObject, UpdateExecutionObject},
};

}  // namespace

std::span<const KestalObject::Entry> kestal::ExecutionObjects() {
    return kExecutionEntries;
}
